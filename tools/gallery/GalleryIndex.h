#pragma once
#include <juce_graphics/juce_graphics.h>
#include <vector>

namespace gallery
{
// The pictures of a gallery run, each written as a PNG file into the output folder, and the index page that names
// each by the way a player reaches it.
class GalleryIndex
{
public:
    explicit GalleryIndex(juce::File folder);

    // Writes the picture under a file name made from the way; notes (what the program asked meanwhile) go with it
    // on the index page. False when the picture is empty or the file could not be written.
    bool Add(const juce::String& section, const juce::String& way, const juce::Image& picture,
             const juce::StringArray& notes = {});
    // A way that gave no picture, with the reason, listed on the index page.
    void AddMissing(const juce::String& section, const juce::String& way, const juce::String& reason);

    // Writes index.html; false when it could not be written.
    bool WriteIndex(const juce::String& heading) const;
    int PictureCount() const { return m_pictures; }

private:
    struct Entry
    {
        juce::String section, way, file;
        juce::StringArray notes;
    };

    juce::String UniqueFileName(const juce::String& way);

    juce::File m_folder;
    std::vector<Entry> m_entries;
    juce::StringArray m_usedNames;
    int m_pictures = 0;
};
}

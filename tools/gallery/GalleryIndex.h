#pragma once
#include "support/FindingList.h"
#include "support/ScreenChecks.h"
#include <juce_graphics/juce_graphics.h>
#include <vector>

namespace gallery
{
// The pictures of a gallery run, each written as a PNG file into the output folder, and the index page that names
// each by the way a player reaches it, with what the gallery's checks found there. Without a folder, the run keeps
// only the findings.
class GalleryIndex
{
public:
    explicit GalleryIndex(juce::File folder);

    // Writes the picture under a file name made from the way; notes (what the program asked meanwhile) and the
    // findings go with it on the index page, and a copy of the picture shows each finding's box. False when the
    // picture is empty or the file could not be written.
    bool Add(const juce::String& section, const juce::String& way, const juce::Image& picture,
             const juce::StringArray& notes = {}, const std::vector<testsupport::ScreenFault>& findings = {});
    // A way that gave no picture, with the reason: a finding of its own, listed on the index page.
    void AddMissing(const juce::String& section, const juce::String& way, const juce::String& reason);

    // What the checks found, by picture, for the list of accepted findings.
    const testsupport::RunFindings& Findings() const { return m_findings; }
    // Marks the findings the list does not accept on the index page.
    void MarkAgainst(const testsupport::FindingList& accepted) { m_accepted = accepted; }

    // Writes index.html; false when it could not be written.
    bool WriteIndex(const juce::String& heading) const;
    int PictureCount() const { return m_pictures; }

private:
    struct Entry
    {
        juce::String section, way, file, boxesFile;
        juce::StringArray notes;
        std::vector<testsupport::ScreenFault> findings;
    };

    juce::String UniqueFileName(const juce::String& way);
    bool WritePicture(const juce::Image& picture, const juce::String& name) const;
    juce::String FindingsHtml(const Entry& entry) const;

    juce::File m_folder;
    std::vector<Entry> m_entries;
    juce::StringArray m_usedNames;
    int m_pictures = 0;
    testsupport::RunFindings m_findings;
    testsupport::FindingList m_accepted;
};
}

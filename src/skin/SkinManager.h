#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>

namespace skin
{
// The in-memory skin: the parsed "__components.xml" and every resource of the skin archive, decoded once and
// then served by name. Skins are compiled into the program; there is no file-based loading.
// Loaded and read on the message thread only: the lazily decoded drawables and typefaces hold no lock.
class SkinManager
{
public:
    static constexpr double kEngineVersion = 2.0;

    SkinManager() = default;
    virtual ~SkinManager();
    SkinManager(const SkinManager&) = delete;
    SkinManager& operator=(const SkinManager&) = delete;

    // Parses the skin description; null data succeeds and leaves no document.
    juce::Result LoadSkin(const juce::MemoryBlock* data);

    // Decodes every image and typeface of the archive; drawables are parsed on first use.
    juce::Result LoadResources(juce::ZipFile& zip);
    // Decodes the images now and keeps the archive: each typeface is unpacked on first use.
    juce::Result LoadResources(std::unique_ptr<juce::ZipFile> archive);

    // The kept drawable (owned by the manager), or a new copy owned by the caller when makeCopy is set.
    juce::Drawable* GetDrawable(const juce::String& name, bool makeCopy) const;

    // The image cached under the key, else the "missing_image_release.png" placeholder, else an invalid image.
    juce::Image GetImage(juce::int64 key) const;

    // The typeface of the named archive entry, else "_missing_font.stf", else null.
    juce::Typeface::Ptr GetTypeface(const juce::String& name) const;
    // The archive entries that hold typefaces, in archive order.
    juce::StringArray GetTypefaceEntryNames() const;

    // The image cache key of an archive entry name.
    static juce::int64 ImageKey(const juce::String& entryName) { return entryName.hashCode64(); }
    juce::Image GetImageNamed(const juce::String& entryName) const { return GetImage(ImageKey(entryName)); }

    // The first child of the root whose tag matches the name (case ignored), or null.
    const juce::XmlElement* FindSection(const juce::String& sectionName) const;

    const juce::XmlElement* GetRoot() const { return m_skinXml.get(); }
    bool IsLoaded() const { return m_loaded; }
    const juce::String& GetArchiveName() const { return m_archiveName; }

private:
    juce::Result ReadResources(juce::ZipFile& zip, bool typefacesOnFirstUse);
    void AddImage(const juce::String& name, const juce::Image& image);
    static std::unique_ptr<juce::Font> MakeTypefaceFont(const juce::String& name, const juce::MemoryBlock& bytes);
    juce::Typeface::Ptr FindTypeface(const juce::String& name) const;

    std::unique_ptr<juce::XmlElement> m_skinXml;
    juce::String m_archiveName;
    double m_engineVersion = 0.0;
    double m_skinEngineVersion = 0.0;
    bool m_loaded = false;
    // The skin's images by key; the first image of a key is the one kept.
    std::map<juce::int64, juce::Image> m_images;
    // Drawables are parsed on first use from their kept bytes; typefaces are unpacked on first use from the kept
    // archive when their entry index is set. Either then holds its object (null when the entry does not decode).
    struct DrawableSlot
    {
        juce::String name;
        juce::MemoryBlock pendingBytes;
        std::unique_ptr<juce::Drawable> drawable;
    };
    struct TypefaceSlot
    {
        juce::String name;
        int pendingEntry = -1;
        std::unique_ptr<juce::Font> font;
    };
    std::unique_ptr<juce::ZipFile> m_archive;
    mutable std::vector<DrawableSlot> m_drawables;
    mutable std::vector<TypefaceSlot> m_typefaces;
};
}

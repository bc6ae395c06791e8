#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>

namespace skin
{
// The in-memory skin: the parsed "__components.xml" and every resource of the skin archive, decoded once and
// then served by name. Skins are compiled into the program; there is no file-based loading.
// A skin comes from a zip archive (LoadSkin, then LoadResources) or already prepared (AdoptSkin, then
// AddStoredResource for each resource).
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

    // Takes a description that was read already, with the checks LoadSkin makes; null fails.
    juce::Result AdoptSkin(std::unique_ptr<juce::XmlElement> description);

    // Takes one resource whose bytes stay in place for the manager's life: a PNG image is decoded when first
    // drawn, drawables and typefaces are read on first use. Entries that are none of them are left out.
    void AddStoredResource(const juce::String& name, const void* data, size_t size);

    // Keeps a copy of bytes that may go away, for stored resources to be read from; returns the copy.
    const void* KeepBytes(const void* data, size_t size);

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
    static bool IsTypefaceName(const juce::String& name);
    static std::unique_ptr<juce::Font> MakeTypefaceFont(const juce::String& name, const void* data, size_t size);
    juce::Typeface::Ptr FindTypeface(const juce::String& name) const;

    std::unique_ptr<juce::XmlElement> m_skinXml;
    juce::String m_archiveName;
    double m_engineVersion = 0.0;
    double m_skinEngineVersion = 0.0;
    bool m_loaded = false;
    // The skin's images by key; the first image of a key is the one kept.
    std::map<juce::int64, juce::Image> m_images;
    // Bytes read on first use: a copy of their own, or stored bytes that stay in place.
    struct PendingBytes
    {
        juce::MemoryBlock copy;
        const void* stored = nullptr;
        size_t storedSize = 0;

        const void* GetData() const { return stored != nullptr ? stored : copy.getData(); }
        size_t GetSize() const { return stored != nullptr ? storedSize : copy.getSize(); }
        bool IsEmpty() const { return GetSize() == 0; }
        void Reset()
        {
            copy.reset();
            stored = nullptr;
            storedSize = 0;
        }
    };
    // Drawables are parsed on first use from their pending bytes; typefaces are read on first use from theirs, or
    // unpacked from the kept archive when their entry index is set. Either then holds its object (null when the
    // entry does not decode).
    struct DrawableSlot
    {
        juce::String name;
        PendingBytes pending;
        std::unique_ptr<juce::Drawable> drawable;
    };
    struct TypefaceSlot
    {
        juce::String name;
        int pendingEntry = -1;
        PendingBytes pending;
        std::unique_ptr<juce::Font> font;
    };
    std::unique_ptr<juce::ZipFile> m_archive;
    juce::MemoryBlock m_keptBytes;
    mutable std::vector<DrawableSlot> m_drawables;
    mutable std::vector<TypefaceSlot> m_typefaces;
};
}

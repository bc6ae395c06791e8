/*
 * Holds a loaded skin: its XML description, images, SVG drawables and typefaces. A load first goes
 * through LoadSkin or AdoptSkin, which accept or refuse the description, and then through
 * LoadResources or AddStoredResource, which sort entries by content and file name. Drawables, and
 * typefaces whose bytes stay at hand, are stored as pending slots and made on first request, so
 * the const getters change those slots. They do so without a lock, which is why they belong on the
 * message thread.
 */
#include "skin/SkinManager.h"
#include "app/GuardedXml.h"
#include "skin/ArchiveMember.h"
#include "skin/DeferredImage.h"
#include "skin/FontDataCheck.h"
#include "skin/FontDataTypeface.h"
#include "skin/FramedSvg.h"
#include "skin/ImageDecoder.h"

namespace skin
{
namespace
{
const char* const kNotValid = "Not a valid Skin file";
// Served by GetImage for a key that has no picture.
const char* const kPlaceholderImage = "missing_image_release.png";
// Served by GetTypeface for a name that gives no typeface.
const char* const kMissingFont = "_missing_font.stf";

bool HasSuffix(const juce::String& name, const char* suffix)
{
    return name.endsWithIgnoreCase(suffix);
}

// Drops every <image> element: JUCE's SVG reader decodes their embedded pictures with its own image loaders.
void RemoveEmbeddedImages(juce::XmlElement& element)
{
    for (auto* child = element.getFirstChildElement(); child != nullptr;)
    {
        // Fetched before the child may be deleted, since a deleted element can no longer give its
        // sibling.
        auto* next = child->getNextElement();
        // The namespace prefix is left out of the comparison, so "svg:image" is dropped as well.
        if (child->getTagNameWithoutNamespace().equalsIgnoreCase("image"))
            element.removeChildElement(child, true);
        else
            RemoveEmbeddedImages(*child);
        child = next;
    }
}

// True when the byte lies in the manager's own copy of a skin. An image may outlive the manager, so a picture
// read from that copy is decoded at once rather than on first draw.
bool IsKeptByte(const juce::MemoryBlock& kept, const void* byte)
{
    const auto* begin = static_cast<const char*>(kept.getData());
    const auto* at = static_cast<const char*>(byte);
    // std::less orders pointers even into unrelated blocks, which the plain operators do not
    // promise. The end is exclusive: a byte at begin + size is outside.
    return begin != nullptr && std::less_equal<>()(begin, at) && std::less<>()(at, begin + kept.getSize());
}

// An SVG read through the guarded XML parser; pictures go through DecodeSkinImage instead.
std::unique_ptr<juce::Drawable> SvgDrawableFrom(const void* data, size_t size)
{
    auto svg = app::ParseXml(data, size);
    if (svg == nullptr || !svg->getTagNameWithoutNamespace().equalsIgnoreCase("svg"))
        return nullptr;
    RemoveEmbeddedImages(*svg);
    return DrawableFromSvg(*svg);
}
}

SkinManager::~SkinManager() = default;

juce::Result SkinManager::LoadSkin(const juce::MemoryBlock* data)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_skinXml.reset();
    // Null data is a valid request for no skin: the manager counts as loaded, and FindSection
    // finds nothing.
    if (data == nullptr)
    {
        m_loaded = true;
        return juce::Result::ok();
    }

    return AdoptSkin(app::ParseXml(*data));
}

// Takes ownership of the description. Null, as from a failed parse, is refused like a wrong root
// tag.
juce::Result SkinManager::AdoptSkin(std::unique_ptr<juce::XmlElement> description)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_engineVersion = kEngineVersion;
    m_skinXml = std::move(description);

    auto result = juce::Result::ok();
    if (m_skinXml == nullptr || !app::HasTag(*m_skinXml, "SKIN", app::TagCase::ignored))
    {
        result = juce::Result::fail(kNotValid);
    }
    else
    {
        m_archiveName = m_skinXml->getStringAttribute("skin");
        m_skinEngineVersion = m_skinXml->getDoubleAttribute("skinEngineVersion", 0.0);
        // Versions must be equal, not merely high enough; a missing attribute reads as 0.0. This
        // comes before the name test, so a skin that fails both reports its version.
        if (m_skinEngineVersion != m_engineVersion)
            result = juce::Result::fail("Wrong Skin Engine Version; " + juce::String(m_skinEngineVersion)
                                        + " != " + juce::String(m_engineVersion));
        else if (m_archiveName.isEmpty())
            result = juce::Result::fail(kNotValid);
    }

    // A refused description is not kept, so FindSection gives null after a failure.
    if (result.failed())
        m_skinXml.reset();
    m_loaded = result.wasOk();
    return result;
}

juce::Result SkinManager::LoadResources(juce::ZipFile& zip)
{
    // The zip stays with the caller and may go away, so typefaces are made at once.
    return ReadResources(zip, false);
}

juce::Result SkinManager::LoadResources(std::unique_ptr<juce::ZipFile> archive)
{
    if (archive == nullptr)
        return juce::Result::fail(kNotValid);
    auto result = ReadResources(*archive, true);
    // Typeface slots hold entry indexes into this archive, so it must stay with the manager until
    // they are unpacked.
    m_archive = std::move(archive);
    return result;
}

juce::Result SkinManager::ReadResources(juce::ZipFile& zip, bool typefacesOnFirstUse)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (zip.getNumEntries() <= 0)
        return juce::Result::fail(kNotValid);

    for (int index = 0; index < zip.getNumEntries(); ++index)
    {
        const auto* entry = zip.getEntry(index);
        if (entry == nullptr)
            continue;
        const auto& name = entry->filename;
        const bool typeface = IsTypefaceName(name);
        if (typeface && typefacesOnFirstUse)
        {
            // Only the index is noted; FindTypeface unpacks the entry when the typeface is first
            // asked for.
            m_typefaces.push_back({ name, index, {}, nullptr });
            continue;
        }

        juce::MemoryBlock bytes;
        // An unreadable entry is skipped and the others still load, so the result stays ok.
        if (!ReadArchiveMember(zip, index, bytes))
            continue;
        // The content is tested before the suffix: a picture is taken as an image even if its name
        // ends in ".svg".
        if (LooksLikeImage(bytes.getData(), bytes.getSize()))
        {
            AddImage(name, DecodeSkinImage(bytes.getData(), bytes.getSize()));
        }
        else if (HasSuffix(name, ".svg"))
            m_drawables.push_back({ name, { std::move(bytes) }, nullptr });
        else if (typeface)
            m_typefaces.push_back({ name, -1, {}, MakeTypefaceFont(name, bytes.getData(), bytes.getSize()) });
    }
    return juce::Result::ok();
}

// Copies nothing itself: data must stay in place for as long as slots or deferred images may read
// it.
void SkinManager::AddStoredResource(const juce::String& name, const void* data, size_t size)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const PendingBytes stored { {}, data, size };
    if (IsTypefaceName(name))
        m_typefaces.push_back({ name, -1, stored, nullptr });
    else if (LooksLikeImage(data, size))
        AddImage(name, IsKeptByte(m_keptBytes, data) ? DecodeSkinImage(data, size) : DeferredSkinImage(data, size));
    else if (HasSuffix(name, ".svg"))
        m_drawables.push_back({ name, stored, nullptr });
}

// Returns the address of the copy. A later call overwrites or frees it, so addresses given out
// earlier must be out of use by then.
const void* SkinManager::KeepBytes(const void* data, size_t size)
{
    m_keptBytes.replaceAll(data, size);
    return m_keptBytes.getData();
}

bool SkinManager::IsTypefaceName(const juce::String& name)
{
    return HasSuffix(name, ".stf") || HasSuffix(name, ".ttf") || HasSuffix(name, ".otf");
}

void SkinManager::AddImage(const juce::String& name, const juce::Image& image)
{
    // A picture that did not decode takes no key, so a later entry of the same name can still fill
    // it.
    if (!image.isValid())
        return;
    // The first image of a key is the one served: a later entry of the same name is not taken.
    m_images.emplace(ImageKey(name), image);
}

// Reads ".stf" data as a serialised juce::CustomTypeface and other names as plain font data.
// Either is tested before a typeface is made, and null means there is none.
std::unique_ptr<juce::Font> SkinManager::MakeTypefaceFont(const juce::String& name, const void* data, size_t size)
{
    juce::Typeface::Ptr typeface;
    if (HasSuffix(name, ".stf"))
    {
        if (IsUsableSerialisedTypeface(data, size))
        {
            juce::MemoryInputStream serialised(data, size, false);
            typeface = new juce::CustomTypeface(serialised);
        }
    }
    else if (IsUsableFontData(data, size))
    {
        typeface = CreateTypefaceFromFontData(data, size);
    }
    return typeface != nullptr ? std::make_unique<juce::Font>(typeface) : nullptr;
}

// With makeCopy the caller owns the result and must delete it; without it the drawable stays the
// manager's. Names must match exactly, and an unknown one gives null, not a placeholder.
juce::Drawable* SkinManager::GetDrawable(const juce::String& name, bool makeCopy) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    for (auto& slot : m_drawables)
    {
        if (slot.name != name)
            continue;
        if (!slot.pending.IsEmpty())
        {
            slot.drawable = SvgDrawableFrom(slot.pending.GetData(), slot.pending.GetSize());
            // Dropped even if the SVG could not be read, so it is tried once and the slot stays
            // null from then on.
            slot.pending.Reset();
        }
        auto* kept = slot.drawable.get();
        if (!makeCopy || kept == nullptr)
            return kept;
        return kept->createCopy().release();
    }
    return nullptr;
}

// The key is what ImageKey gives for the entry's name. Without a placeholder in the skin, an
// unknown key gives a null image.
juce::Image SkinManager::GetImage(juce::int64 key) const
{
    if (const auto found = m_images.find(key); found != m_images.end())
        return found->second;
    const auto placeholder = m_images.find(ImageKey(kPlaceholderImage));
    return placeholder != m_images.end() ? placeholder->second : juce::Image();
}

juce::Typeface::Ptr SkinManager::FindTypeface(const juce::String& name) const
{
    for (auto& slot : m_typefaces)
    {
        if (slot.name != name)
            continue;
        // A slot waits either for an archive entry or for stored bytes, or it has been settled
        // already.
        if (slot.pendingEntry >= 0 && m_archive != nullptr)
        {
            juce::MemoryBlock bytes;
            if (ReadArchiveMember(*m_archive, slot.pendingEntry, bytes))
                slot.font = MakeTypefaceFont(name, bytes.getData(), bytes.getSize());
            // Cleared after a failed read too, so that later calls do not unpack the same entry
            // again.
            slot.pendingEntry = -1;
        }
        else if (!slot.pending.IsEmpty())
        {
            slot.font = MakeTypefaceFont(name, slot.pending.GetData(), slot.pending.GetSize());
            slot.pending.Reset();
        }
        // The first slot of the name decides, even if it has no font; a later one of the same name
        // is not tried.
        return slot.font != nullptr ? slot.font->getTypefacePtr() : nullptr;
    }
    return nullptr;
}

// Lists what the skin contains, including typefaces not yet made and those that turned out
// unusable.
juce::StringArray SkinManager::GetTypefaceEntryNames() const
{
    juce::StringArray names;
    for (const auto& slot : m_typefaces)
        names.add(slot.name);
    return names;
}

juce::Typeface::Ptr SkinManager::GetTypeface(const juce::String& name) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (auto typeface = FindTypeface(name))
        return typeface;
    return FindTypeface(kMissingFont);
}

// The element belongs to m_skinXml: the next LoadSkin or AdoptSkin frees it, so callers must not
// keep the pointer across a load.
const juce::XmlElement* SkinManager::FindSection(const juce::String& sectionName) const
{
    if (m_skinXml == nullptr)
        return nullptr;
    return app::ChildByTag(*m_skinXml, sectionName, app::TagCase::ignored);
}
}

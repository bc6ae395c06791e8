#include "skin/SkinManager.h"
#include "app/GuardedXml.h"
#include "skin/ArchiveMember.h"
#include "skin/FontDataCheck.h"
#include "skin/FontDataTypeface.h"
#include "skin/FramedSvg.h"
#include "skin/ImageDecoder.h"

namespace skin
{
namespace
{
const char* const kNotValid = "Not a valid Skin file";
const char* const kPlaceholderImage = "missing_image_release.png";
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
        auto* next = child->getNextElement();
        if (child->getTagNameWithoutNamespace().equalsIgnoreCase("image"))
            element.removeChildElement(child, true);
        else
            RemoveEmbeddedImages(*child);
        child = next;
    }
}

// An SVG read through the guarded XML parser; pictures go through DecodeSkinImage instead.
std::unique_ptr<juce::Drawable> SvgDrawableFrom(const juce::MemoryBlock& bytes)
{
    auto svg = app::ParseXml(bytes);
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
    if (data == nullptr)
    {
        m_loaded = true;
        return juce::Result::ok();
    }

    m_engineVersion = kEngineVersion;
    m_skinXml = app::ParseXml(*data);

    auto result = juce::Result::ok();
    if (m_skinXml == nullptr || !app::HasTag(*m_skinXml, "SKIN", app::TagCase::ignored))
    {
        result = juce::Result::fail(kNotValid);
    }
    else
    {
        m_archiveName = m_skinXml->getStringAttribute("skin");
        m_skinEngineVersion = m_skinXml->getDoubleAttribute("skinEngineVersion", 0.0);
        if (m_skinEngineVersion != m_engineVersion)
            result = juce::Result::fail("Wrong Skin Engine Version; " + juce::String(m_skinEngineVersion)
                                        + " != " + juce::String(m_engineVersion));
        else if (m_archiveName.isEmpty())
            result = juce::Result::fail(kNotValid);
    }

    if (result.failed())
        m_skinXml.reset();
    m_loaded = result.wasOk();
    return result;
}

juce::Result SkinManager::LoadResources(juce::ZipFile& zip)
{
    return ReadResources(zip, false);
}

juce::Result SkinManager::LoadResources(std::unique_ptr<juce::ZipFile> archive)
{
    if (archive == nullptr)
        return juce::Result::fail(kNotValid);
    auto result = ReadResources(*archive, true);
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
        const bool typeface = HasSuffix(name, ".stf") || HasSuffix(name, ".ttf") || HasSuffix(name, ".otf");
        if (typeface && typefacesOnFirstUse)
        {
            m_typefaces.push_back({ name, index, nullptr });
            continue;
        }

        juce::MemoryBlock bytes;
        if (!ReadArchiveMember(zip, index, bytes))
            continue;
        if (LooksLikeImage(bytes.getData(), bytes.getSize()))
        {
            AddImage(name, DecodeSkinImage(bytes.getData(), bytes.getSize()));
        }
        else if (HasSuffix(name, ".svg"))
            m_drawables.push_back({ name, std::move(bytes), nullptr });
        else if (typeface)
            m_typefaces.push_back({ name, -1, MakeTypefaceFont(name, bytes) });
    }
    return juce::Result::ok();
}

void SkinManager::AddImage(const juce::String& name, const juce::Image& image)
{
    if (!image.isValid())
        return;
    // The first image of a key is the one served: a later entry of the same name is not taken.
    m_images.emplace(ImageKey(name), image);
}

std::unique_ptr<juce::Font> SkinManager::MakeTypefaceFont(const juce::String& name, const juce::MemoryBlock& bytes)
{
    const auto* data = bytes.getData();
    const auto size = bytes.getSize();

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

juce::Drawable* SkinManager::GetDrawable(const juce::String& name, bool makeCopy) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    for (auto& slot : m_drawables)
    {
        if (slot.name != name)
            continue;
        if (!slot.pendingBytes.isEmpty())
        {
            slot.drawable = SvgDrawableFrom(slot.pendingBytes);
            slot.pendingBytes.reset();
        }
        auto* kept = slot.drawable.get();
        if (!makeCopy || kept == nullptr)
            return kept;
        return kept->createCopy().release();
    }
    return nullptr;
}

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
        if (slot.pendingEntry >= 0 && m_archive != nullptr)
        {
            juce::MemoryBlock bytes;
            if (ReadArchiveMember(*m_archive, slot.pendingEntry, bytes))
                slot.font = MakeTypefaceFont(name, bytes);
            slot.pendingEntry = -1;
        }
        return slot.font != nullptr ? slot.font->getTypefacePtr() : nullptr;
    }
    return nullptr;
}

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

const juce::XmlElement* SkinManager::FindSection(const juce::String& sectionName) const
{
    if (m_skinXml == nullptr)
        return nullptr;
    return app::ChildByTag(*m_skinXml, sectionName, app::TagCase::ignored);
}
}

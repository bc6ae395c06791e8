#pragma once
#include "skin/SkinManager.h"
#include <gtest/gtest.h>

namespace paramctrltest
{
// Loads a skin document whose body is the given XML.
inline void LoadSkinXml(skin::SkinManager& skin, const juce::String& body)
{
    const juce::String xml = "<SKIN skinEngineVersion=\"2.0\" skin=\"r.zip\">" + body + "</SKIN>";
    const juce::MemoryBlock bytes(xml.toRawUTF8(), xml.getNumBytesAsUTF8());
    ASSERT_TRUE(skin.LoadSkin(&bytes).wasOk());
}

// Loads archive entries (name, content; SVG drawables, say) as the skin's resources.
inline void LoadEntries(skin::SkinManager& skin, const std::vector<std::pair<juce::String, juce::String>>& entries)
{
    juce::ZipFile::Builder builder;
    for (const auto& [name, content] : entries)
        builder.addEntry(
            new juce::MemoryInputStream(juce::MemoryBlock(content.toRawUTF8(), content.getNumBytesAsUTF8()), true), 6,
            name, juce::Time(2024, 0, 1, 12, 0));
    juce::MemoryOutputStream zipBytes;
    builder.writeToStream(zipBytes, nullptr);
    juce::MemoryInputStream stream(zipBytes.getMemoryBlock(), true);
    juce::ZipFile zip(stream);
    ASSERT_TRUE(skin.LoadResources(zip).wasOk());
}

// Adds one archive entry to the skin's resources.
inline void LoadEntry(skin::SkinManager& skin, const juce::String& name, const juce::String& content)
{
    LoadEntries(skin, { { name, content } });
}

inline std::unique_ptr<juce::XmlElement> Element(const char* xml)
{
    return juce::parseXML(juce::String(xml));
}
}

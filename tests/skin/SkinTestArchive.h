#pragma once
#include "skin/SkinManager.h"

namespace skintest
{
// A zip archive assembled in memory, member by member.
class ArchiveBuilder
{
public:
    ArchiveBuilder& Add(const juce::String& name, const juce::MemoryBlock& bytes);
    ArchiveBuilder& Add(const juce::String& name, const juce::String& text);
    juce::MemoryBlock Build() const;

private:
    juce::Array<std::pair<juce::String, juce::MemoryBlock>> m_members;
};

juce::MemoryBlock PngBytes(int width, int height, juce::Colour colour);
juce::MemoryBlock JpegBytes(int width, int height, juce::Colour colour);
juce::MemoryBlock SystemFontBytes(const juce::String& pathUnderFonts);

// A skin description with the given root attributes and body.
juce::String SkinXml(const juce::String& rootAttributes, const juce::String& body = {});
juce::String ValidSkinXml(const juce::String& body = {});
}

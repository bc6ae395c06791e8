/*
 * Builds the inputs for the skin tests in memory: zip archives, solid-colour pictures and skin
 * descriptions. The one exception is the font data, which is read from the system's font folder.
 */
#include "SkinTestArchive.h"

namespace skintest
{
ArchiveBuilder& ArchiveBuilder::Add(const juce::String& name, const juce::MemoryBlock& bytes)
{
    // Names are not checked for duplicates and order is kept, so a test can store two entries
    // under one name and see which the skin keeps.
    m_members.add({ name, bytes });
    return *this;
}

ArchiveBuilder& ArchiveBuilder::Add(const juce::String& name, const juce::String& text)
{
    return Add(name, juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

// Leaves the members untouched, so an archive can be built more than once.
juce::MemoryBlock ArchiveBuilder::Build() const
{
    juce::ZipFile::Builder builder;
    // The zip builder takes ownership of each stream, and each stream holds its own copy of the
    // bytes. The fixed time keeps the output independent of the clock; JUCE counts months from 0.
    for (const auto& member : m_members)
        builder.addEntry(new juce::MemoryInputStream(member.second, true), 6, member.first,
                         juce::Time(2024, 0, 1, 12, 0));
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

namespace
{
juce::MemoryBlock Encode(juce::ImageFileFormat& format, int width, int height, juce::Colour colour)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    image.clear(image.getBounds(), colour);
    juce::MemoryOutputStream out;
    format.writeImageToStream(image, out);
    return out.getMemoryBlock();
}
}

juce::MemoryBlock PngBytes(int width, int height, juce::Colour colour)
{
    juce::PNGImageFormat format;
    return Encode(format, width, height, colour);
}

juce::MemoryBlock JpegBytes(int width, int height, juce::Colour colour)
{
    juce::JPEGImageFormat format;
    return Encode(format, width, height, colour);
}

juce::MemoryBlock SystemFontBytes(const juce::String& pathUnderFonts)
{
    juce::MemoryBlock bytes;
    // A missing file is not reported here: the caller gets an empty block.
    juce::File("/usr/share/fonts/truetype").getChildFile(pathUnderFonts).loadFileAsData(bytes);
    return bytes;
}

juce::String SkinXml(const juce::String& rootAttributes, const juce::String& body)
{
    // Both strings are inserted as they are, so callers must escape them, or can leave them
    // malformed on purpose.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SKIN " + rootAttributes + ">" + body + "</SKIN>\n";
}

juce::String ValidSkinXml(const juce::String& body)
{
    return SkinXml("name=\"Test\" skinEngineVersion=\"2.0\" skin=\"resources.zip\"", body);
}
}

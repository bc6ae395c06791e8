#include "skin/FontDataTypeface.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

using namespace skin;

namespace
{
juce::MemoryBlock EditorSkinMember(const juce::String& entryName)
{
    juce::MemoryBlock bytes;
    ReadSkinArchiveMember(GetEditorSkinArchive(), entryName, bytes);
    return bytes;
}

juce::Path GlyphOutline(juce::Typeface& typeface, juce::juce_wchar character)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    typeface.getGlyphPositions(juce::String::charToString(character), glyphs, offsets);
    juce::Path outline;
    if (!glyphs.isEmpty())
        typeface.getOutlineForGlyph(glyphs.getFirst(), outline);
    return outline;
}
}

// A typeface made from a font file's bytes measures and outlines text as JUCE's own reader of the same bytes does:
// the same name and style, ascent, advances with the font's kerning pairs, and glyph outlines.
TEST(FontDataTypeface, DrawsAsJucesOwnReaderOfTheSameBytes)
{
    const char* const entries[] = { "Fonts/LiberationSans-Regular.ttf", "Fonts/LiberationSans-Bold.ttf",
                                    "Fonts/Roboto-Regular.ttf", "Fonts/Roboto-Medium.ttf", "Fonts/DejaVuSans.ttf" };
    const char* const texts[] = { "AVATAR Wave To", "Preset 12: Brit 800", "Gain 7.5 dB", "\xc3\x84\xc3\xb6 \xc3\x9f" };
    for (const auto* entry : entries)
    {
        SCOPED_TRACE(entry);
        const auto bytes = EditorSkinMember(entry);
        ASSERT_GT(bytes.getSize(), 0u);
        const auto ours = CreateTypefaceFromFontData(bytes.getData(), bytes.getSize());
        const auto juces = juce::Typeface::createSystemTypefaceFor(bytes.getData(), bytes.getSize());
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(juces, nullptr);
        EXPECT_EQ(ours->getName(), juces->getName());
        EXPECT_EQ(ours->getStyle(), juces->getStyle());
        EXPECT_FLOAT_EQ(ours->getAscent(), juces->getAscent());
        for (const auto& text : texts)
        {
            const auto utf8 = juce::String::fromUTF8(text);
            EXPECT_NEAR(ours->getStringWidth(utf8), juces->getStringWidth(utf8), 1.0e-4f) << utf8;
        }
        // Glyphs of straight and curved strokes, the same to the last bit: a point placed a fraction of a
        // font unit aside changes the edge pixels of small text.
        for (const juce::juce_wchar character : { L'a', L'g', L'Q', L'8', L'@', L'%', L'S', L'\u00df' })
        {
            const auto outline = GlyphOutline(*ours, character);
            EXPECT_FALSE(outline.isEmpty()) << (int) character;
            EXPECT_TRUE(outline == GlyphOutline(*juces, character)) << (int) character;
        }
    }
}

// Bytes that hold no font make no typeface, rather than one that draws nothing.
TEST(FontDataTypeface, BytesThatHoldNoFontMakeNone)
{
    const char notAFont[] = "this is a text file, not a font";
    EXPECT_EQ(CreateTypefaceFromFontData(notAFont, sizeof(notAFont)), nullptr);
    EXPECT_EQ(CreateTypefaceFromFontData(notAFont, 0), nullptr);
    EXPECT_EQ(CreateTypefaceFromFontData(nullptr, 16), nullptr);
}

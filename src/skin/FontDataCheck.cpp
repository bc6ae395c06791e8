/*
 * Decides whether font bytes can be used before a typeface is made from them. Plain font files are
 * opened with FreeType and their basic properties examined. Serialised typefaces are unpacked
 * under a size cap, then walked field by field without building any glyph.
 */
#include "skin/FontDataCheck.h"
#include "skin/ArchiveMember.h"
#include <ft2build.h>
#include FT_FREETYPE_H

namespace skin
{
bool IsUsableFontData(const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    FT_Face face = nullptr;
    bool usable = false;
    if (FT_New_Memory_Face(library, static_cast<const FT_Byte*>(data), (FT_Long) size, 0, &face) == 0)
    {
        // Requires a character map, both names and a line height other than zero; an ascender of
        // 800 with a descender of -200 gives 1000.
        usable = face->num_charmaps > 0 && face->charmaps != nullptr && face->family_name != nullptr
                 && face->style_name != nullptr && face->ascender - face->descender != 0;
        // The face belongs to the library, so it is released first.
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return usable;
}

namespace
{
// Walks the serialised custom typeface layout, checking every read against the bytes present.
class SerialisedTypefaceWalker
{
public:
    // The stream reads the block in place, so the block must outlive the walker.
    SerialisedTypefaceWalker(const juce::MemoryBlock& block) : m_in(block, false) {}

    bool Walk()
    {
        m_in.readString();
        if (!Skip(1 + 1 + 4) || !SkipChar())
            return false;
        const int numGlyphs = m_in.readInt();
        // A glyph takes at least 7 bytes: a 2-byte character, 4 bytes and a path of one end
        // marker. A count of 1000 therefore needs 7000 bytes left, so an absurd count is refused
        // before the loop.
        if (!Plausible(numGlyphs, 2 + 4 + 1))
            return false;
        for (int i = 0; i < numGlyphs; ++i)
            if (!SkipChar() || !Skip(4) || !SkipPath())
                return false;
        if (Remaining() < 4)
            return false;
        const int numKerningPairs = m_in.readInt();
        if (!Plausible(numKerningPairs, 2 + 2 + 4))
            return false;
        for (int i = 0; i < numKerningPairs; ++i)
            if (!SkipChar() || !SkipChar() || !Skip(4))
                return false;
        return true;
    }

private:
    juce::int64 Remaining() { return m_in.getNumBytesRemaining(); }

    bool Plausible(int count, int minBytesEach)
    {
        // The product is formed in 64 bits so that a large count cannot overflow.
        return count >= 0 && (juce::int64) count * minBytesEach <= Remaining();
    }

    bool Skip(juce::int64 bytes)
    {
        if (Remaining() < bytes)
            return false;
        m_in.skipNextBytes(bytes);
        return true;
    }

    bool SkipChar()
    {
        if (Remaining() < 2)
            return false;
        const auto unit = (juce::uint32)(juce::uint16) m_in.readShort();
        // A surrogate is half of a UTF-16 pair, so two more bytes belong to the same character.
        return (unit >= 0xd800 && unit <= 0xdfff) ? Skip(2) : true;
    }

    bool SkipPath()
    {
        while (Remaining() > 0)
        {
            // Each marker fixes how many coordinate bytes follow, at 8 per point: one point for m
            // and l, two for q, three for b.
            switch (m_in.readByte())
            {
                case 'm':
                case 'l':
                    if (!Skip(8))
                        return false;
                    break;
                case 'q':
                    if (!Skip(16))
                        return false;
                    break;
                case 'b':
                    if (!Skip(24))
                        return false;
                    break;
                case 'c':
                case 'n':
                case 'z': break;
                case 'e': return true;
                default: return false;
            }
        }
        // Data that runs out before the end marker is refused.
        return false;
    }

    juce::MemoryInputStream m_in;
};
}

bool IsUsableSerialisedTypeface(const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return false;
    juce::MemoryInputStream compressed(data, size, false);
    juce::GZIPDecompressorInputStream unzipped(compressed);
    juce::MemoryBlock plain;
    // The unpacked size is capped at 16 MiB, however small the compressed data is.
    if (!ReadStreamCapped(unzipped, plain))
        return false;
    if (plain.getSize() == 0)
        return false;
    return SerialisedTypefaceWalker(plain).Walk();
}
}

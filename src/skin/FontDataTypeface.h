#pragma once
#include <juce_graphics/juce_graphics.h>

namespace skin
{
// A typeface read from the bytes of a TrueType or OpenType font file, its glyphs outlined when first drawn. It
// needs none of the system's fonts, so making one does not scan them as JUCE's own font file reader does (every
// font file of the system read before the first text is drawn). Null when the bytes hold no font.
juce::Typeface::Ptr CreateTypefaceFromFontData(const void* data, size_t size);
}

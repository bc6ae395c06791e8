#pragma once
#include <juce_graphics/juce_graphics.h>

namespace skin
{
// Largest picture the skin loader decodes, in pixels.
constexpr juce::uint64 kMaxSkinImagePixels = 16u * 1024u * 1024u;

// Decodes a PNG, JPEG or GIF held in memory; an invalid image when the data is not one of them, is
// corrupt, or is larger than kMaxSkinImagePixels. PNG and JPEG go straight to libpng and libjpeg
// with their errors caught, so corrupt data never reaches a decoder that cannot recover from it.
// With a minimum side, a JPEG is decoded at a half, a quarter or an eighth of its size, as small as keeps its
// shorter side at least that long: libjpeg scales while it decodes, far faster than a whole decode shrunk after.
// The pixel limit applies to the picture's own size.
juce::Image DecodeSkinImage(const void* data, size_t size, int minimumSide = 0);

// True when the data starts like a PNG, JPEG or GIF (tested in that order).
bool LooksLikeImage(const void* data, size_t size);
}

#pragma once
#include <juce_graphics/juce_graphics.h>

namespace skin
{
// A skin picture whose bytes stay in memory for as long as the image is used. A PNG whose header gives a size
// within the pixel limit becomes an image of that size at once and is decoded by DecodeSkinImage when it is
// first drawn or its pixels are first read, from whichever thread does so first; should the data then not
// decode, the image stays fully transparent. Other pictures are decoded now, as DecodeSkinImage does.
juce::Image DeferredSkinImage(const void* data, size_t size);
}

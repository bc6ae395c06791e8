#pragma once
#include <juce_graphics/juce_graphics.h>

namespace ui
{
// The centred square of a picture, halved while it is at least twice the side asked for and then resampled
// once to it; never enlarged (a 40 x 30 picture asked for at 64 gives 30 x 30). Null for a null picture.
juce::Image MakeThumbnail(const juce::Image& picture, int size);

// Decodes bytes of any origin with the guarded decoder (a large JPEG already scaled down while it decodes, by as
// many halvings as the thumbnail would make), then makes the thumbnail; null when they are no PNG or JPEG (remote GIFs are refused: the GIF reader beneath the decoder is not safe on corrupt data).
juce::Image DecodeThumbnail(const void* data, size_t bytes, int size);
bool IsPngOrJpeg(const void* data, size_t bytes);
}

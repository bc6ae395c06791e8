#include "t3b/Thumbnail.h"
#include "skin/ImageDecoder.h"
#include <cmath>

namespace ui
{
juce::Image MakeThumbnail(const juce::Image& picture, int size)
{
    if (!picture.isValid())
        return {};
    const int w = picture.getWidth();
    const int h = picture.getHeight();
    const int t = juce::jmin(w, h, size);
    if (t < 1)
        return {};
    const int side =
        juce::jlimit(1, juce::jmin(w, h), (int) std::lround(juce::jmin(w / (double) t, h / (double) t) * t));
    auto image = picture.getClippedImage({ (w - side) / 2, (h - side) / 2, side, side });
    while (image.getWidth() >= 2 * t && image.getHeight() >= 2 * t)
        image = image.rescaled(image.getWidth() / 2, image.getHeight() / 2, juce::Graphics::mediumResamplingQuality);
    if (image.getWidth() != t || image.getHeight() != t)
        image = image.rescaled(t, t, juce::Graphics::highResamplingQuality);
    return image.convertedToFormat(juce::Image::ARGB);
}

juce::Image DecodeThumbnail(const void* data, size_t bytes, int size)
{
    return MakeThumbnail(skin::DecodeSkinImage(data, bytes), size);
}
}

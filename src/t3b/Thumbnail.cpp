/*
 * Turns encoded bytes or a decoded picture into a small square ARGB image; the signature test runs
 * before the decoder, and refused input gives a null image.
 */
#include "t3b/Thumbnail.h"
#include "skin/ImageDecoder.h"
#include <cmath>
#include <cstring>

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
    // A 1000 x 600 picture at size 64 has t = 64 and side = 600, so the crop starts at (200, 0);
    // the loop halves it to 300, 150 and 75, and the last step resamples 75 to 64.
    const int side =
        juce::jlimit(1, juce::jmin(w, h), (int) std::lround(juce::jmin(w / (double) t, h / (double) t) * t));
    auto image = picture.getClippedImage({ (w - side) / 2, (h - side) / 2, side, side });
    while (image.getWidth() >= 2 * t && image.getHeight() >= 2 * t)
        image = image.rescaled(image.getWidth() / 2, image.getHeight() / 2, juce::Graphics::mediumResamplingQuality);
    if (image.getWidth() != t || image.getHeight() != t)
        image = image.rescaled(t, t, juce::Graphics::highResamplingQuality);
    return image.convertedToFormat(juce::Image::ARGB);
}

bool IsPngOrJpeg(const void* data, size_t bytes)
{
    static const unsigned char png[] = { 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A };
    static const unsigned char jpeg[] = { 0xFF, 0xD8, 0xFF };
    // Each length is tested before its memcmp, so short data is not read past its end.
    return data != nullptr
           && ((bytes >= sizeof(png) && std::memcmp(data, png, sizeof(png)) == 0)
               || (bytes >= sizeof(jpeg) && std::memcmp(data, jpeg, sizeof(jpeg)) == 0));
}

juce::Image DecodeThumbnail(const void* data, size_t bytes, int size)
{
    if (!IsPngOrJpeg(data, bytes))
        return {};
    return MakeThumbnail(skin::DecodeSkinImage(data, bytes, size), size);
}
}

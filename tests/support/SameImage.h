#pragma once
#include <juce_graphics/juce_graphics.h>

namespace testsupport
{
// Pixel for pixel: two pictures of one size that hold the same colours everywhere.
inline bool SameImage(const juce::Image& a, const juce::Image& b)
{
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}
}

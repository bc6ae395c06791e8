#include "TestSkinImages.h"
#include <gtest/gtest.h>

namespace controlstest
{
void LoadImages(skin::SkinManager& skin, std::initializer_list<NamedImage> images)
{
    juce::ZipFile::Builder builder;
    for (const auto& image : images)
    {
        juce::Image pixels(juce::Image::ARGB, image.width, image.height, true);
        pixels.clear(pixels.getBounds(), image.colour);
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream(pixels, png);
        builder.addEntry(new juce::MemoryInputStream(png.getMemoryBlock(), true), 6, image.name, juce::Time(2024, 0, 1, 12, 0));
    }
    juce::MemoryOutputStream zipBytes;
    builder.writeToStream(zipBytes, nullptr);
    juce::MemoryInputStream stream(zipBytes.getMemoryBlock(), true);
    juce::ZipFile zip(stream);
    ASSERT_TRUE(skin.LoadResources(zip).wasOk());
}
}

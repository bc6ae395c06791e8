/*
 * Makes skins in memory for the control tests: solid-colour PNGs are packed into a zip, which the
 * skin manager then loads through its normal archive path. Nothing is written to disk.
 */
#include "TestSkinImages.h"
#include <gtest/gtest.h>

namespace controlstest
{
juce::MemoryBlock PngBytes(int width, int height, juce::Colour colour)
{
    juce::Image pixels(juce::Image::ARGB, width, height, true);
    pixels.clear(pixels.getBounds(), colour);
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream(pixels, png);
    return png.getMemoryBlock();
}

void LoadArchive(skin::SkinManager& skin, const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries)
{
    juce::ZipFile::Builder builder;
    // The builder takes ownership of each stream, and true makes the stream keep its own copy of
    // the bytes. Months count from 0, so this is January.
    for (const auto& [name, bytes] : entries)
        builder.addEntry(new juce::MemoryInputStream(bytes, true), 6, name, juce::Time(2024, 0, 1, 12, 0));
    juce::MemoryOutputStream zipBytes;
    builder.writeToStream(zipBytes, nullptr);
    // The block is a temporary, so the stream must copy it. The zip reads through this stream,
    // which therefore has to outlive it.
    juce::MemoryInputStream stream(zipBytes.getMemoryBlock(), true);
    juce::ZipFile zip(stream);
    ASSERT_TRUE(skin.LoadResources(zip).wasOk());
}

void LoadImages(skin::SkinManager& skin, std::initializer_list<NamedImage> images)
{
    std::vector<std::pair<juce::String, juce::MemoryBlock>> entries;
    for (const auto& image : images)
        entries.emplace_back(image.name, PngBytes(image.width, image.height, image.colour));
    LoadArchive(skin, entries);
}
}

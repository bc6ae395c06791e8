#pragma once
#include "skin/SkinManager.h"
#include <vector>

namespace controlstest
{
// PNG bytes of an image of the given size filled with one colour.
juce::MemoryBlock PngBytes(int width, int height, juce::Colour colour);

// Loads a skin whose archive holds these entries (name and bytes).
void LoadArchive(skin::SkinManager& skin, const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries);

// Loads a skin whose archive holds one PNG per name, each of the given size filled with its colour.
struct NamedImage
{
    const char* name;
    int width;
    int height;
    juce::Colour colour;
};
void LoadImages(skin::SkinManager& skin, std::initializer_list<NamedImage> images);
}

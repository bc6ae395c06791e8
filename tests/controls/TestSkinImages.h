#pragma once
#include "skin/SkinManager.h"

namespace controlstest
{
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

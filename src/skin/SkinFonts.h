#pragma once
#include "skin/SkinManager.h"

namespace skin
{
// A font of the named skin typeface; when the skin or the typeface is missing, the fallback font
// (the library default unless given). A font is never made from a null typeface.
juce::Font MakeSkinFont(const SkinManager* skin, const juce::String& typefaceName, const juce::Font& fallback = {});

// The same at the given height.
juce::Font MakeSkinFont(const SkinManager* skin, const juce::String& typefaceName, float height);
}

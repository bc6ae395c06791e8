/*
 * Makes a juce::Font from a skin's typeface name, with a fallback font wherever no typeface can be
 * had.
 */
#include "skin/SkinFonts.h"

namespace skin
{
juce::Font MakeSkinFont(const SkinManager* skin, const juce::String& typefaceName, const juce::Font& fallback)
{
    if (skin == nullptr || typefaceName.isEmpty())
        return fallback;
    if (auto typeface = skin->GetTypeface(typefaceName))
        return juce::Font(typeface);
    return fallback;
}

juce::Font MakeSkinFont(const SkinManager* skin, const juce::String& typefaceName, float height)
{
    // The height also applies to the fallback font.
    return MakeSkinFont(skin, typefaceName).withHeight(height);
}
}

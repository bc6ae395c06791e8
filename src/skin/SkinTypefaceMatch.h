#pragma once
#include "skin/SkinManager.h"

namespace skin
{
// The skin's typeface of the given family and style ("Liberation Sans", "Bold"), or null when the skin carries
// none. Typefaces whose entry names hold the family's name are unpacked first, so a lookup seldom unpacks others.
juce::Typeface::Ptr FindSkinTypeface(const SkinManager& skin, const juce::String& family, const juce::String& style);
}

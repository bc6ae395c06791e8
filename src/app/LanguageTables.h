#pragma once
#include "app/IdTextTable.h"

namespace app
{
// Language file name by language id.
extern const IdTextEntry LanguageFileNameTable[];

// Translatable texts by string id: the key in a language file, and the built-in English text.
extern const IdTextEntry LanguageKeyTable[];
extern const IdTextEntry LanguageDefaultTextTable[];
constexpr int kLanguageStringCount = 143;
// The texts a missing web site leaves in the player's words (what cannot be done, and what to do).
constexpr juce::uint32 kTextNoUpdateSite = 139;
constexpr juce::uint32 kTextNoExchangeSite = 140;
// Help > About's link to the product page (%1: its address), and the note that stands in its place where no web
// browser opens the page.
constexpr juce::uint32 kTextAboutUpdateLink = 141;
constexpr juce::uint32 kTextAboutNoBrowser = 142;
}

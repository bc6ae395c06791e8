#pragma once
#include <juce_core/juce_core.h>

namespace paramctrl
{
// Re-cases an upper-case device value text word by word ("PLEXI 100W HIGH" -> "Plexi 100W High"),
// keeping acronyms, units and ordinals as they are written.
juce::String CapitaliseValueText(const juce::String& text);

// True when the word is one that capitalisation keeps exactly as written.
bool IsValueTextAcronym(const juce::String& word);
}

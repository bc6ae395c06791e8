#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
// Reads a scene number the user typed ("1" to "8", also "Scene 3"): keeps the digits, takes the
// number minus one and stores it when it is 0 to 7. Otherwise false and index untouched.
bool ParseSceneNumber(const juce::String& text, std::uint32_t& index);
}

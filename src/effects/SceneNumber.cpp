#include "effects/SceneNumber.h"

namespace effects
{
bool ParseSceneNumber(const juce::String& text, std::uint32_t& index)
{
    const juce::String digits = text.retainCharacters("0123456789").trimCharactersAtStart("0");
    // Long digit runs would overflow; anything beyond a few digits is out of range anyway.
    if (digits.length() > 3)
        return false;
    const int scene = digits.getIntValue() - 1;
    if (scene < 0 || scene > 7)
        return false;
    index = static_cast<std::uint32_t>(scene);
    return true;
}
}

#pragma once
#include <juce_core/juce_core.h>

namespace driver
{
// An area of the screen, in its pixels.
struct ScreenArea
{
    int x = 0, y = 0, width = 0, height = 0;
};

// Where the Preset menu drops down over the grid: below its title in the menu bar (titles: the driver's "titles"
// answer), clear of the control bar's meters, whose readings change on their own. Empty without a Preset menu.
inline ScreenArea UnderThePresetMenu(const juce::StringArray& titles)
{
    for (const auto& title : titles)
        if (title.startsWith("Preset|"))
        {
            const auto numbers = juce::StringArray::fromTokens(title.fromFirstOccurrenceOf("|", false, false), " ", "");
            return { numbers[0].getIntValue() + 8, numbers[1].getIntValue() + numbers[3].getIntValue() + 120, 140,
                     150 };
        }
    return {};
}
}

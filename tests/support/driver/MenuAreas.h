#pragma once
#include <juce_core/juce_core.h>
#include <vector>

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

// Whether the closed menu's picture has gone from an area of the screen (each a picture of the area, pixel for
// pixel): no pixel that the open menu showed differently from what lay under it still shows the menu's colour. The
// area need not come back to its old picture: what lies under the menu may change with the item's work (a control
// bar button's corner takes another shade while the device is busy), and an equality with the old picture would
// then wait for the end of that work, or for ever.
inline bool MenuPictureGone(const std::vector<unsigned long>& now, const std::vector<unsigned long>& under,
                            const std::vector<unsigned long>& menu)
{
    if (now.size() != under.size() || now.size() != menu.size())
        return false;
    for (size_t i = 0; i < now.size(); ++i)
        if (menu[i] != under[i] && now[i] == menu[i])
            return false;
    return true;
}
}

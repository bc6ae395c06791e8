#pragma once
#include <juce_core/juce_core.h>

namespace managerjobs
{
// The context-menu items of the manager's lists.
enum ManagerMenuItem : int
{
    MENU_SELECT_ALL = 2100,
    MENU_RENAME = 2101,
    MENU_CLEAR = 2102,
    MENU_COPY = 2103,
    MENU_PASTE = 2104,
    MENU_CUT = 2105,
    MENU_LOAD = 2106,
    MENU_IMPORT = 2107,
    MENU_EXPORT = 2108,
    MENU_REVERT = 2109,
    MENU_AUDITION = 2538,
    MENU_RESET_AMPS = 2539,
    MENU_BLOCKS_TO_LIBRARY = 2540,
    MENU_ALPHABETIZE = 2541,
};

// What the enable rules read of the list when the menu opens.
struct MenuSelection
{
    int tab = 0;
    // Selected cells, in list order.
    int selected = 0;
    // The selected cells form one unbroken run.
    bool contiguous = false;
    // The first selected cell may be renamed in place, lies inside the list, and its slot holds other content
    // than the device's (LOCATION_CHANGED).
    bool firstEditable = false;
    bool firstValid = false;
    bool firstChanged = false;
    // Every selected cell may be dragged (true with none selected).
    bool allDrag = true;
    // Selected cells whose cab or NAM slot is empty or cleared (cab and NAM tabs).
    int blocked = 0;
    bool clipboardFilled = false;
    // An amp reset can run: the device soft-resets amp channels, or the amps' editor layouts are known for the
    // capture, reset and restore of each channel.
    bool ampReset = false;
};

// Whether the item is enabled for that selection. Reset Amp Blocks needs a way to reset amps.
bool IsMenuItemEnabled(int item, const MenuSelection& s);
}

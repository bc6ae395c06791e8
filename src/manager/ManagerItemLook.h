#pragma once
#include "controls/list/SLC_ITEM.h"
#include "managerjobs/ManagerEntries.h"
#include "paramctrl/nam/NamGearTypes.h"
#include "paramctrl/records/CabPickerBadges.h"

namespace app
{
struct ColorAssignments;
}

namespace manager
{
// What the device list's items are decorated with; any part may be missing.
struct ManagerItemLook
{
    const app::ColorAssignments* colours = nullptr;
    const paramctrl::CabPickerSettings* cabBadges = nullptr;
    paramctrl::CellIconSet namIcons;
};

// The colour-assignment kind of a tab's names: presets 0, cabs 11, NAM models 60.
int ColourKindOfTab(int tab);

// One device-list item of the tab: numbered, renamable within the device's name rules, its assigned colour as the
// number box (transparent when none), on the standard cab tab the resolution badge of a listed cab, on the NAM tab
// the gear-type text and icon columns.
SLC_ITEM MakeManagerItem(const managerjobs::ManagerEntry& entry, int tab, const ManagerItemLook& look);

// "Nothing selected", "1 item selected", "%d items selected".
juce::String SelectionMessage(int selectedCount);
}

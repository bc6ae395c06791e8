#pragma once
#include "controls/list/SLC_ITEM.h"
#include "filebrowser/BrowserData.h"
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

// Appends a NAM row's two columns: the gear-type text (empty without a model), then the amp, cab and pedal icons
// the gear type names (the "other" icon across the three slots when it names none; three empty slots without a
// model).
void AddNamColumns(SLC_ITEM& item, const juce::String& gearType, bool hasModel, const paramctrl::CellIconSet& icons);

// The browser pane's row decorator: the row of a ".nam" file or of a NAM model ".syx" gets the NAM columns of the
// model the file holds (read once and cached in the record); rows of other files are left as they are.
void DecorateNamBrowserRow(BROWSER_DATA& record, SLC_ITEM& row, const paramctrl::CellIconSet& icons);

// The cab resolution badge of an item: the settings' badge for a resolution of 0 or more, else none.
void SetCabBadge(SLC_ITEM& item, int resolution, const paramctrl::CabPickerSettings* badges);

// An item's assigned colour, drawn as its number box; colour 0 shows no mark.
void SetColourMark(SLC_ITEM& item, bool hasColour, juce::uint32 colour);

// The foot-controller bank stripe of the item at position: with a striped bank size of 1 or more, the first bank
// of items, the third and so on take the stripe colour; every other item, and every item with size 0, none.
void SetBankStripe(SLC_ITEM& item, int position, int stripedBankSize, juce::Colour stripe);

// "Nothing selected", "1 item selected", "%d items selected".
juce::String SelectionMessage(int selectedCount);
}

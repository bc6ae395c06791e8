#pragma once
#include "footctrl/editor/LayoutAddresses.h"
#include <array>

namespace footctrl
{
// How the twelve switch widgets show a layout as a foot controller of 3, 6, 9 or 12 switches would. The widgets
// stand in two rows of six: widgets 0-5 below, 6-11 above.
enum class ShowAs
{
    Three = 0,
    Six = 1,
    Nine = 2,
    Twelve = 3
};

constexpr int kViewCount = 4;

// The show-as mode of a controller with that many switches (3, 6, 9 or 12); any other count gives none.
bool ShowAsOfSwitchCount(int switchCount, ShowAs& mode);
// The settings' "FC_DEVICE": the mode's switch count; a count the editor does not know shows twelve.
int SwitchCountOf(ShowAs mode);
ShowAs ShowAsOfSetting(int switchCount);
// Whether view button v (0..3) can be used in that mode: all four with three switches, two with six or nine,
// none with twelve.
bool ViewEnabled(ShowAs mode, int view);

struct SwitchArrangement
{
    std::array<int, fcparam::kSwitchCount> switchOf {}; // widget → switch (0..11)
    std::array<bool, fcparam::kSwitchCount> visible {};
};

// Which switch each widget shows in view (0..3) of the mode, and which widgets show. The controller numbering is
// the device's global setting; at 0 a six-switch controller's second view shows switches 7-9 below 4-6.
SwitchArrangement ArrangeSwitches(ShowAs mode, int view, int controllerNumbering);
}

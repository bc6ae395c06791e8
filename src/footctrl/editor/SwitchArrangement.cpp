/*
 * Maps the twelve switch widgets to the switches of a smaller controller and decides which of them
 * show. ArrangeSwitches starts from the identity map, swaps whole rows of three where the mode
 * needs it, then reveals the rows of the chosen view.
 */
#include "footctrl/editor/SwitchArrangement.h"

namespace footctrl
{
namespace
{
constexpr int kRow = 3;

void ShowWidgets(SwitchArrangement& arrangement, int firstWidget)
{
    for (int w = firstWidget; w < firstWidget + kRow; ++w)
        arrangement.visible[static_cast<size_t>(w)] = true;
}

// Widgets first..first+2 show switches firstSwitch..firstSwitch+2.
void ShowSwitches(SwitchArrangement& arrangement, int firstWidget, int firstSwitch)
{
    for (int i = 0; i < kRow; ++i)
        arrangement.switchOf[static_cast<size_t>(firstWidget + i)] = firstSwitch + i;
}
}

bool ShowAsOfSwitchCount(int switchCount, ShowAs& mode)
{
    switch (switchCount)
    {
        case 3: mode = ShowAs::Three; return true;
        case 6: mode = ShowAs::Six; return true;
        case 9: mode = ShowAs::Nine; return true;
        case 12: mode = ShowAs::Twelve; return true;
        default: return false;
    }
}

int SwitchCountOf(ShowAs mode)
{
    // Relies on the enumerators running from 0 in steps of three switches: Nine is 2, giving 3 * 3
    // = 9.
    return 3 * (static_cast<int>(mode) + 1);
}

ShowAs ShowAsOfSetting(int switchCount)
{
    // The lookup leaves mode untouched for an unknown count, so this start value is the fallback.
    ShowAs mode = ShowAs::Twelve;
    ShowAsOfSwitchCount(switchCount, mode);
    return mode;
}

bool ViewEnabled(ShowAs mode, int view)
{
    switch (mode)
    {
        case ShowAs::Three: return view >= 0 && view < kViewCount;
        case ShowAs::Six:
        case ShowAs::Nine: return view == 0 || view == 1;
        case ShowAs::Twelve: return false;
    }
    return false;
}

SwitchArrangement ArrangeSwitches(ShowAs mode, int view, int controllerNumbering)
{
    SwitchArrangement arrangement;
    for (int w = 0; w < fcparam::kSwitchCount; ++w)
        arrangement.switchOf[static_cast<size_t>(w)] = w;
    const bool second = view == 1;
    switch (mode)
    {
        case ShowAs::Twelve: arrangement.visible.fill(true); break;
        // View 2 shows widgets 6-8; a view outside 0..3 falls back to the first three.
        case ShowAs::Three: ShowWidgets(arrangement, kRow * (view >= 0 && view < kViewCount ? view : 0)); break;
        case ShowAs::Six:
            if (controllerNumbering == 0)
            {
                // Swapping these two rows puts switches 0-5 in the first view and 6-11 in the
                // second.
                ShowSwitches(arrangement, 3, 6);
                ShowSwitches(arrangement, 6, 3);
            }
            ShowWidgets(arrangement, second ? 3 : 0);
            ShowWidgets(arrangement, second ? 9 : 6);
            break;
        case ShowAs::Nine:
            if (second)
            {
                // The second view has only switches 9-11 left to show, on widgets 0-2. The hidden
                // widgets take the displaced switches, so no switch is mapped twice.
                ShowSwitches(arrangement, 0, 9);
                ShowSwitches(arrangement, 6, 0);
                ShowSwitches(arrangement, 9, 6);
                ShowWidgets(arrangement, 0);
            }
            else
            {
                ShowSwitches(arrangement, 9, 6);
                ShowSwitches(arrangement, 6, 9);
                // Widgets 6-8 stay hidden; they hold switches 9-11, which belong to the second
                // view.
                for (int first : { 0, 3, 9 })
                    ShowWidgets(arrangement, first);
            }
            break;
    }
    return arrangement;
}
}

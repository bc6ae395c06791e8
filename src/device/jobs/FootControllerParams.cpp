/*
 * Turns a switch position into the device parameter numbers of its tap or hold half. This is pure
 * arithmetic over parameter tables that lie one after another, so changing a base or stride can
 * run one table into the next.
 */
#include "device/jobs/FootControllerParams.h"
#include "device/jobs/FootControllerJobs.h"

namespace device::jobs
{
FunctionParams LayoutSwitchParams(uint32_t layout, uint32_t sw, bool tap)
{
    jassert(IsLayoutSwitch(layout, sw));
    const uint32_t n = 12 * layout + sw;
    FunctionParams p;
    p.effectId = kFootControllerEffect;
    // The three values sit in separate runs of 108, while a switch's name characters and six
    // values are adjacent. Hold on layout 2, switch 3: n is 27 and values[1] is 972 + 108 + 27 =
    // 1107.
    for (uint32_t k = 0; k < 3; ++k)
        p.values[k] = (tap ? 0 : 972) + 108 * k + n;
    p.firstNameChar = (tap ? 2241 : 3429) + 132 * layout + 11 * sw;
    p.firstSixValue = (tap ? 324 : 1296) + 72 * layout + 6 * sw;
    p.hasRingColour = tap;
    p.ringColourParam = 4618 + n;
    for (uint32_t j = 0; j < 4; ++j)
    {
        p.layoutLinks[j] = (tap ? 4730 : 5162) + 108 * j + n;
        p.viewLinks[j] = (tap ? 5653 : 6085) + 108 * j + n;
    }
    return p;
}

FunctionParams PresetSwitchParams(uint32_t sw, bool tap)
{
    jassert(sw < kFcPresetSwitchCount);
    FunctionParams p;
    p.effectId = kPresetFcEffect;
    for (uint32_t k = 0; k < 3; ++k)
        p.values[k] = (tap ? 0 : 216) + 24 * k + sw;
    p.firstNameChar = (tap ? 432 : 696) + 11 * sw;
    p.firstSixValue = (tap ? 72 : 288) + 6 * sw;
    p.hasRingColour = tap;
    // Filled for hold as well, so hasRingColour must be checked before this is used.
    p.ringColourParam = 1069 + sw;
    for (uint32_t j = 0; j < 4; ++j)
    {
        p.layoutLinks[j] = (tap ? 1093 : 1189) + 24 * j + sw;
        p.viewLinks[j] = (tap ? 1333 : 1429) + 24 * j + sw;
    }
    return p;
}

uint32_t OverrideParam(uint32_t layout, uint32_t sw)
{
    jassert(IsLayoutSwitch(layout, sw));
    return 960 + 12 * layout + sw;
}

uint32_t LayoutNameParam(uint32_t layout)
{
    jassert(layout < kFcLayoutCount);
    return 1944 + 32 * layout;
}
}

#pragma once
#include "footctrl/editor/LayoutAddresses.h"

// Where the current preset's "Preset FC" block (effect 200) keeps its 24 per-preset switches.
namespace footctrl::ppparam
{
constexpr int kSwitchCount = 24;
// The layout switches a preset may override: 9 layouts of 12.
constexpr int kOverrideCount = fcparam::kLayoutCount * fcparam::kSwitchCount;
constexpr int kNoOverride = -1;

constexpr int TapCategory(int sw)
{
    return sw;
}
constexpr int TapFunction(int sw)
{
    return 24 + sw;
}
constexpr int HoldCategory(int sw)
{
    return 216 + sw;
}
constexpr int HoldFunction(int sw)
{
    return 240 + sw;
}
constexpr int TapDisplay(int sw)
{
    return 48 + sw;
}
constexpr int HoldDisplay(int sw)
{
    return 264 + sw;
}
// Value k (0..5) of a function.
constexpr int TapValue(int sw, int k)
{
    return 72 + 6 * sw + k;
}
constexpr int HoldValue(int sw, int k)
{
    return 288 + 6 * sw + k;
}
// Character c (0..10) of a function's custom label.
constexpr int TapCustom(int sw, int c = 0)
{
    return 432 + 11 * sw + c;
}
constexpr int HoldCustom(int sw, int c = 0)
{
    return 696 + 11 * sw + c;
}
constexpr int RingColour(int sw)
{
    return 1069 + sw;
}
// The override of layout switch slot (layout × 12 + switch).
constexpr int Override(int slot)
{
    return 960 + slot;
}
}

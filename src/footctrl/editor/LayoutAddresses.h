#pragma once
#include "comm/wire/BlockTypeIds.h"
#include <cstdint>

namespace footctrl
{
// Where the Foot Controller block (effect 199) keeps each field of the nine layouts of twelve switches, and the
// Preset FC block (effect 200) the overrides. layout 0..8, switch 0..11, value 0..5, character 0..31 or 0..10.
namespace fcparam
{
constexpr std::uint16_t kFootControllerEffect = kestrel::kEffectIdFootController;
constexpr std::uint16_t kPresetFcEffect = kestrel::kEffectIdPresetFc;
constexpr int kLayoutCount = 9;
constexpr int kSwitchCount = 12;
constexpr int kValueCount = 6;
constexpr int kLayoutNameLength = 32;
constexpr int kCustomLabelLength = 11;

constexpr int Slot(int layout, int sw)
{
    return sw + kSwitchCount * layout;
}

constexpr int TapCategory(int layout, int sw)
{
    return Slot(layout, sw);
}
constexpr int TapFunction(int layout, int sw)
{
    return 108 + Slot(layout, sw);
}
constexpr int TapDisplay(int layout, int sw)
{
    return 216 + Slot(layout, sw);
}
constexpr int TapValue(int layout, int sw, int value)
{
    return 324 + 6 * sw + 72 * layout + value;
}
constexpr int HoldCategory(int layout, int sw)
{
    return 972 + Slot(layout, sw);
}
constexpr int HoldFunction(int layout, int sw)
{
    return 1080 + Slot(layout, sw);
}
constexpr int HoldDisplay(int layout, int sw)
{
    return 1188 + Slot(layout, sw);
}
constexpr int HoldValue(int layout, int sw, int value)
{
    return 1296 + 6 * sw + 72 * layout + value;
}
constexpr int LayoutName(int layout, int character = 0)
{
    return 1944 + kLayoutNameLength * layout + character;
}
constexpr int TapCustom(int layout, int sw, int character = 0)
{
    return 2241 + 132 * layout + 11 * sw + character;
}
constexpr int HoldCustom(int layout, int sw, int character = 0)
{
    return 3429 + 132 * layout + 11 * sw + character;
}
constexpr int RingColour(int layout, int sw)
{
    return 4618 + Slot(layout, sw);
}
constexpr int ControllerSwitchCount(int controller)
{
    return 4726 + controller;
}
// The layout whose switches the LCD texts describe, and switch sw's two LCD texts in that layout.
constexpr int LcdLayout = 5602;
constexpr int LcdTexts(int sw)
{
    return 5603 + sw;
}
constexpr int EzMode = 2232;
constexpr int EzController = 2233;
constexpr int EzSelectedSwitch = 2234;
constexpr int ControllerCount = 2236;
constexpr int EzLayout = 4617;
constexpr int EzView = 5652;
// Effect 200: the 24 per-preset switches' ring colours, and the category (S) and function (24 + S) of the per-preset
// switch that overrides switch S.
constexpr int kPerPresetCount = 24;
constexpr int kPresetColours = 1069;
constexpr int kOverridingFunctions = 24;
// The tap category that stands for a per-preset switch (its value 1 names it, 1..24).
constexpr int kPlaceholder = 9;
// Effect 200: the per-preset override of a layout switch (-1 none, 0..23 "PP# 1".."PP# 24").
constexpr int Override(int layout, int sw)
{
    return 960 + Slot(layout, sw);
}
}

// The layout a parameter of effect 199 belongs to, or -1 for one that is no per-layout field.
int LayoutOfParameter(int parameterId);
// Sign-extends the low 16 bits of a reply's value: the switch values and overrides are signed 16-bit.
int SignedWord(std::int64_t replyValue);
}

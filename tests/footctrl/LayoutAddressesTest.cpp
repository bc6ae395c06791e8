/*
 * Pins the parameter numbers of the foot controller's fields to fixed values. The fcparam helpers
 * turn a layout, a switch and sometimes an offset, all counted from zero, into one flat number;
 * LayoutOfParameter goes back from a number to its layout, and SignedWord reads a raw value as
 * signed.
 */
#include "footctrl/editor/LayoutAddresses.h"
#include <gtest/gtest.h>

using namespace footctrl;

// The parameter of every field for a few layouts and switches, among them the fields a paste of a hold
// function into layout 3, switch 6 writes.
TEST(LayoutAddresses, FormulasGiveTheDeviceParameters)
{
    using namespace fcparam;
    struct Case
    {
        const char* field;
        int parameter;
        int expected;
    };
    // Switch fields run layout by layout, twelve switches each: L9 S12 is 8 * 12 + 11 = 107. Tap
    // values take six numbers a switch from 324 on, so the last is 324 + 107 * 6 + 5 = 971.
    const Case cases[] = {
        { "tap category L1 S1", TapCategory(0, 0), 0 },
        { "tap category L9 S12", TapCategory(8, 11), 107 },
        { "tap function L1 S4", TapFunction(0, 3), 111 },
        { "tap display L2 S1", TapDisplay(1, 0), 228 },
        { "tap value 1 L1 S4", TapValue(0, 3, 0), 342 },
        { "tap value 6 L9 S12", TapValue(8, 11, 5), 971 },
        { "hold category L3 S6", HoldCategory(2, 5), 1001 },
        { "hold function L3 S6", HoldFunction(2, 5), 1109 },
        { "hold display L3 S6", HoldDisplay(2, 5), 1217 },
        { "hold value 1 L3 S6", HoldValue(2, 5, 0), 1470 },
        { "hold value 6 L3 S6", HoldValue(2, 5, 5), 1475 },
        { "hold custom L3 S6 first", HoldCustom(2, 5), 3748 },
        { "hold custom L3 S6 last", HoldCustom(2, 5, 10), 3758 },
        { "tap custom L2 S3", TapCustom(1, 2), 2395 },
        { "layout name L1", LayoutName(0), 1944 },
        { "layout name L9 last", LayoutName(8, 31), 2231 },
        { "ring colour L1 S4", RingColour(0, 3), 4621 },
        { "ring colour L9 S12", RingColour(8, 11), 4725 },
        { "switch count of controller 3", ControllerSwitchCount(2), 4728 },
        { "display texts S12", LcdTexts(11), 5614 },
        { "override L2 S1", Override(1, 0), 972 },
    };
    for (const auto& entry : cases)
        EXPECT_EQ(entry.parameter, entry.expected) << entry.field;
}

TEST(LayoutAddresses, LayoutOfAParameterAndSignedValues)
{
    struct Case
    {
        int parameter;
        int layout;
    };
    // Parameter 500 is 176 past the first tap value; at 72 per layout that is layout index 2.
    // Numbers that belong to no layout, such as the switch counts from 4726 on, and negative ones
    // give -1.
    const Case layouts[] = { { 0, 0 },     { 107, 8 },   { 342, 0 },  { 396, 1 },  { 1470, 2 },  { 1944, 0 },
                             { 2231, 8 },  { 3758, 2 },  { 4621, 0 }, { 4725, 8 }, { 2232, -1 }, { 4617, -1 },
                             { 5603, -1 }, { 4726, -1 }, { -5, -1 },  { 500, 2 } };
    for (const auto& entry : layouts)
        EXPECT_EQ(LayoutOfParameter(entry.parameter), entry.layout) << entry.parameter;

    EXPECT_EQ(SignedWord(0xFFFF), -1);
    // The low word is 0xFFFD, or 65533, and 65533 - 65536 = -3.
    EXPECT_EQ(SignedWord(0xFFFFFFFDll), -3);
    EXPECT_EQ(SignedWord(0x8000), -32768);
    EXPECT_EQ(SignedWord(0x7FFF), 32767);
    EXPECT_EQ(SignedWord(0x10005), 5) << "only the low 16 bits count";
}

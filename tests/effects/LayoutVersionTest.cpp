/*
 * Checks how version bounds are read from text and how a pair of them limits the firmware a layout
 * entry applies to. The lower bound is inclusive and the upper one exclusive, and an empty bound
 * leaves its side open.
 */
#include "effects/layouts/VersionControl.h"

#include <gtest/gtest.h>

using effects::FirmwareVersion;
using effects::VersionControl;

TEST(LayoutVersion, BoundTextReadsMajorAndMinor)
{
    struct Case
    {
        const char* text;
        int major;
        int minor;
    };
    // Comma, semicolon and space separate the two numbers, but a dot does not, so "11.3" has minor
    // 0. A blank second item also gives 0: "20;;2" is 20.0. Leading zeros change nothing.
    const Case cases[] = { { "16,1", 16, 1 },  { "16,01", 16, 1 }, { "24", 24, 0 },
                           { "15,00", 15, 0 }, { "28,09", 28, 9 }, { "11.3", 11, 0 },
                           { " 20;2", 20, 2 }, { "20;;2", 20, 0 }, { "20 10", 20, 10 } };
    for (const auto& c : cases)
    {
        const auto version = effects::ReadVersionBound(c.text);
        EXPECT_EQ(version.major, c.major) << c.text;
        EXPECT_EQ(version.minor, c.minor) << c.text;
    }
}

TEST(LayoutVersion, RangeGatesFirmware)
{
    struct Case
    {
        const char* lower;
        const char* upper;
        FirmwareVersion firmware;
        bool applies;
    };
    // Major decides first, so 23.99 is still below 24.0. Minor is compared as a whole number and
    // not as a decimal fraction: 20.10 is above 20.9.
    const Case cases[] = {
        { "20,1", "", { 20, 1 }, true },      { "20,1", "", { 20, 0 }, false },    { "", "20,1", { 20, 0 }, true },
        { "", "20,1", { 20, 1 }, false },     { "", "24", { 23, 99 }, true },      { "", "24", { 24, 0 }, false },
        { "28,09", "", { 28, 9 }, true },     { "28,09", "", { 28, 8 }, false },   { "28,09", "", { 29, 0 }, true },
        { "16,4", "19,2", { 16, 3 }, false }, { "16,4", "19,2", { 16, 4 }, true }, { "16,4", "19,2", { 19, 1 }, true },
        { "16,4", "19,2", { 19, 2 }, false }, { "", "", { 1, 0 }, true },          { "20,9", "", { 20, 10 }, true },
    };
    for (const auto& c : cases)
    {
        VersionControl range;
        range.ReadRange(c.lower, c.upper);
        EXPECT_EQ(range.AppliesTo(c.firmware), c.applies)
            << c.lower << " / " << c.upper << " at " << c.firmware.major << "." << c.firmware.minor;
    }
}

TEST(LayoutVersion, EmptyBoundSetsNoFlag)
{
    VersionControl range;
    range.ReadRange("", "");
    EXPECT_EQ(range.flags, 0);
    range.ReadRange("", "24");
    EXPECT_EQ(range.flags, VersionControl::kHasUpperBound);
}

TEST(LayoutVersion, SplitRangesNeverOverlap)
{
    VersionControl before;
    before.ReadRange("", "20,1");
    VersionControl after;
    after.ReadRange("20,1", "");
    // With one entry ending where the other begins, exactly one of them must apply at 20.0, 20.1
    // and 20.2.
    for (int minor = 0; minor < 3; ++minor)
        EXPECT_NE(before.AppliesTo({ 20, minor }), after.AppliesTo({ 20, minor })) << minor;
}

TEST(LayoutVersion, DeviceMajorFlagBitIsIgnored)
{
    // The device sends 0x40 | 24 = 88; the added bit is masked off and 24 remains.
    const auto firmware = FirmwareVersion::FromDevice(0x40u | 24u, 5u);
    EXPECT_EQ(firmware.major, 24);
    EXPECT_EQ(firmware.minor, 5);
}

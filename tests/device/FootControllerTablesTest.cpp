/*
 * The tests identify a GateModel with firmware versions around the points where the foot
 * controller tables and the device parameter addresses change, and check the labels, category
 * records and address ranges it then returns. The version selects a table band or opens a gate,
 * and identifying the same model again switches the answers. What a refused call does with its
 * output arguments differs between methods, so these are filled with a marker first.
 */
#include "GateModel.h"
#include <gtest/gtest.h>

namespace
{
using devicetest::GateModel;

// One label lookup. answered is the expected return value, which can be true even when the label
// is empty.
struct LabelCase
{
    juce::uint32 major;
    juce::uint32 minor;
    int category;
    int function;
    int parameter;
    bool answered;
    const char* label;
};

TEST(FootControllerTables, LabelsByFirmwareBand)
{
    // Pairs such as 12.03 and 12.04 or 19.01 and 19.02 stand on both sides of a band change. An
    // address inside the table's limits is answered even if the band has no label for it; only an
    // index beyond those limits, such as category 14 or -1, returns false.
    const LabelCase cases[] = {
        { 33, 0, 1, 0, 2, true, "2nd Press = Prev. Bank" },
        { 19, 1, 1, 0, 2, true, "" }, // band B lacks the second-press labels
        { 19, 2, 11, 0, 0, true, "Setlist" },
        { 19, 1, 11, 0, 0, true, "" }, // no entry below 19.02, still answered
        { 19, 1, 4, 1, 2, true, "Smart Bypass" },
        { 32, 7, 4, 1, 2, true, "2nd Press" },
        { 12, 3, 6, 1, 0, true, "" }, // band A: Master Layout has no label
        { 12, 4, 6, 1, 0, true, "View" },
        { 12, 4 + 0, 10, 0, 0, true, "View" },
        { 12, 3, 10, 0, 0, true, "" },
        { 12 + 64, 4, 6, 1, 0, true, "View" }, // beta flag masked off
        { 33, 0, 14, 0, 0, false, "" },
        { 33, 0, 1, 6, 0, false, "" },
        { 33, 0, 1, 0, 6, false, "" },
        { 33, 0, -1, 0, 0, false, "" },
    };
    for (const auto& c : cases)
    {
        GateModel model;
        model.Identify(c.major, c.minor);
        // The old text must be gone in either case, since a refused lookup is expected to empty it
        // too.
        juce::String text = "stale";
        EXPECT_EQ(model.Features().GetVersionedTableText(c.category, c.function, c.parameter, text), c.answered)
            << c.major << "." << c.minor << " " << c.category << "/" << c.function << "/" << c.parameter;
        EXPECT_EQ(text, c.label) << c.major << "." << c.minor << " " << c.category << "/" << c.function;
    }
}

TEST(FootControllerTables, CategoryRecordsByBand)
{
    GateModel model;
    EXPECT_EQ(model.Features().GetVersionedTableValue(1), nullptr); // before the device is known

    model.Identify(33, 0);
    const auto* reveal = model.Features().GetVersionedTableValue(5);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->categoryId, 5u);
    ASSERT_EQ(reveal->FunctionCount(), 5u);
    // The fifth function is what band A lacks: the same category has only four at 12.03 below.
    EXPECT_STREQ(reveal->functionNames[4], "Scene Level+Save");
    const auto* looper = model.Features().GetVersionedTableValue(8);
    ASSERT_NE(looper, nullptr);
    EXPECT_EQ(looper->FunctionCount(), 6u);
    EXPECT_EQ(model.Features().GetVersionedTableValue(14), nullptr);

    model.Identify(12, 3);
    ASSERT_NE(model.Features().GetVersionedTableValue(5), nullptr);
    EXPECT_EQ(model.Features().GetVersionedTableValue(5)->FunctionCount(), 4u);
    EXPECT_EQ(model.Features().GetVersionedTableValue(10), nullptr);
    EXPECT_EQ(model.Features().GetVersionedTableValue(11), nullptr);
    // One minor version later category 10 exists, in line with its "View" label at 12.04 above.
    model.Identify(12, 4);
    EXPECT_NE(model.Features().GetVersionedTableValue(10), nullptr);
}

// One firmware version and the answer expected from each of the four address gates.
struct AddressCase
{
    juce::uint32 major;
    juce::uint32 minor;
    bool fw10;
    bool fw0605;
    bool fw1204;
    bool fw2808;
};

TEST(FeatureGates, DeviceParameterAddressesByFirmware)
{
    // The gates open at 6.05, 10.00, 12.04 and 28.08 and stay open for later versions. 6.04 and
    // 28.07 check the version just below a limit.
    const AddressCase cases[] = {
        { 6, 4, false, false, false, false }, { 6, 5, false, true, false, false }, { 10, 0, true, true, false, false },
        { 12, 4, true, true, true, false },   { 28, 7, true, true, true, false },  { 28, 8, true, true, true, true },
    };
    for (const auto& c : cases)
    {
        GateModel model;
        model.Identify(c.major, c.minor);
        // The 9 tells an argument that was set to 0 from one that was not touched.
        juce::uint16 a = 9, b = 9, d = 9, e = 9;
        EXPECT_EQ(model.Features().GetRangeFw10(a, b), c.fw10);
        // GetRangeFw10 writes zeros when it refuses, while the other three leave their arguments
        // at 9.
        EXPECT_EQ(a, c.fw10 ? 1 : 0);
        EXPECT_EQ(b, c.fw10 ? 7500 : 0);
        // The call above has changed a and b, so they need the marker again; d and e still have
        // it.
        a = b = 9;
        EXPECT_EQ(model.Features().GetRangesFw0605(a, b, d, e), c.fw0605);
        EXPECT_EQ(juce::Array<int>({ a, b, d, e }),
                  c.fw0605 ? juce::Array<int>({ 1, 7499, 199, 2235 }) : juce::Array<int>({ 9, 9, 9, 9 }));
        juce::uint16 constant = 9;
        EXPECT_EQ(model.Features().GetConstantFw1204(constant), c.fw1204);
        EXPECT_EQ(constant, c.fw1204 ? 5648 : 9);
        juce::uint16 effect = 9, parameter = 9;
        EXPECT_EQ(model.Features().GetRangeFw2808(effect, parameter), c.fw2808);
        EXPECT_EQ(parameter, c.fw2808 ? 14654 : 9);
    }
}

TEST(FeatureGates, SecondaryGatesFollowTheirTwins)
{
    GateModel model;
    // These three answers are constant and hold before a device has been identified.
    EXPECT_TRUE(model.Features().GateAlwaysOn());
    EXPECT_FALSE(model.Features().GateAlwaysOffA());
    EXPECT_FALSE(model.Features().GateAlwaysOffB());
    model.Identify(31, 0);
    EXPECT_TRUE(model.Features().SupportsFw31B());
    EXPECT_TRUE(model.Features().SupportsFw17B());
    EXPECT_TRUE(model.Features().SupportsFw1405B());
    // 14.04 is one minor version short of the 14.05 gate, and its major number is below 17.
    model.Identify(14, 4);
    EXPECT_FALSE(model.Features().SupportsFw1405B());
    EXPECT_FALSE(model.Features().SupportsFw17B());
}
}

#include "FakeFcOperations.h"
#include "app/OperationStatusCodes.h"
#include "device/DeviceOperation.h"
#include "footctrl/editor/LayoutClipboards.h"
#include <gtest/gtest.h>

using footctrl::DropMode;
using Started = fctest::FakeFcOperations::Started;

namespace
{
device::FcLayoutRecord NamedLayout(const juce::String& name)
{
    device::FcLayoutRecord layout;
    layout.valid = true;
    layout.name = name;
    layout.switches[4].presetOverride = 7;
    return layout;
}

device::FcSwitchRecord ReadSwitch(bool tapRead, bool holdRead)
{
    device::FcSwitchRecord record;
    record.tap.valid = tapRead;
    record.hold.valid = holdRead;
    record.tap.name = "Solo";
    return record;
}

class Clipboards : public ::testing::Test
{
protected:
    fctest::FakeFcOperations operations;
    app::ScriptedUiPrompts prompts;
    footctrl::LayoutClipboards clipboards { operations, prompts };
};
}

// The drop argument packs mode, target, source and layout one byte each; whole-switch operations switch and layout.
TEST(LayoutArguments, PackOneFieldAByte)
{
    struct Case
    {
        DropMode mode;
        int target, source, layout;
        juce::uint32 expected;
    };
    const Case cases[] = {
        { DropMode::Copy, 6, 2, 1, 2u + 6u * 256u + 2u * 65536u + 1u * 16777216u },
        { DropMode::Move, 0, 11, 8, 1u + 0u * 256u + 11u * 65536u + 8u * 16777216u },
        { DropMode::Swap, 11, 0, 0, 3u + 11u * 256u },
    };
    for (const auto& c : cases)
        EXPECT_EQ(footctrl::SwapArgument(c.mode, c.target, c.source, c.layout), c.expected) << c.target;
    EXPECT_EQ(footctrl::SwitchArgument(2, 5), 5u + 2u * 65536u);
    EXPECT_EQ(footctrl::SwitchArgument(0, 0), 0u);
}

// A layout copy fills the clipboard only when the device model reports its end; a paste hands over exactly that
// layout (override included) and writes it into the layout shown.
TEST_F(Clipboards, CopiedLayoutIsPastedIntoTheCurrentLayout)
{
    clipboards.CopyLayout(2);
    EXPECT_EQ(operations.started, (std::vector<Started> { { device::OP_FC_COPY_LAYOUT, 2u } }));
    EXPECT_FALSE(clipboards.HasLayout()) << "not before the copy has ended";

    operations.copiedLayouts.add(NamedLayout("Gig"));
    EXPECT_FALSE(clipboards.OnOperationStatus(app::kStatusFcCopySwitchEnd));
    EXPECT_TRUE(clipboards.OnOperationStatus(app::kStatusFcCopyLayoutEnd));
    ASSERT_TRUE(clipboards.HasLayout());

    clipboards.PasteLayout(5);
    ASSERT_EQ(operations.givenLayouts.size(), 1);
    EXPECT_EQ(operations.givenLayouts[0].name, "Gig");
    EXPECT_EQ(operations.givenLayouts[0].switches[4].presetOverride, 7);
    EXPECT_EQ(operations.started.back(), (Started { device::OP_FC_PASTE_LAYOUT, 5u }));
    EXPECT_TRUE(prompts.shown.empty());
}

// Empty clipboards warn and write nothing; a copy that could not start (already running) leaves the clipboard
// empty and says why; a paste while its operation runs touches neither the list nor the operation; a switch copy whose reads
// failed holds no data.
TEST_F(Clipboards, EmptyClipboardsAndRunningOperationsWriteNothing)
{
    operations.running = { device::OP_FC_COPY_LAYOUT };
    clipboards.CopyLayout(0);
    clipboards.PasteLayout(0);
    clipboards.PasteSwitch(0, 1);
    EXPECT_TRUE(operations.started.empty());
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(prompts.shown[0].message,
              "The device is still copying layouts. Choose \"Copy Layout\" again when it has finished.");
    EXPECT_EQ(prompts.shown[1].message, "Layout clipboard has no data.");
    for (const auto& shown : prompts.shown)
    {
        EXPECT_EQ(shown.title, "Corvane");
        EXPECT_EQ(shown.icon, app::UiPrompts::Icon::Warning);
    }
    EXPECT_EQ(prompts.shown[2].message, "Switch clipboard has no data.");

    for (const auto& failed : { ReadSwitch(false, true), ReadSwitch(true, false) })
    {
        operations.copiedSwitches = { failed };
        clipboards.OnOperationStatus(app::kStatusFcCopySwitchEnd);
        EXPECT_FALSE(clipboards.HasSwitch());
    }
    operations.copiedSwitches = { ReadSwitch(true, true) };
    clipboards.OnOperationStatus(app::kStatusFcCopySwitchEnd);
    ASSERT_TRUE(clipboards.HasSwitch());
    operations.running = { device::OP_FC_PASTE_SWITCH };
    clipboards.PasteSwitch(1, 4);
    EXPECT_TRUE(operations.started.empty());
    EXPECT_TRUE(operations.givenSwitches.isEmpty());

    operations.running.clear();
    clipboards.PasteSwitch(1, 4);
    ASSERT_EQ(operations.givenSwitches.size(), 1);
    EXPECT_EQ(operations.givenSwitches[0].tap.name, "Solo");
    EXPECT_EQ(operations.started, (std::vector<Started> { { device::OP_FC_PASTE_SWITCH, 4u + 65536u } }));

    clipboards.CopySwitch(1, 4);
    EXPECT_FALSE(clipboards.HasSwitch()) << "a new copy empties the clipboard first";
}

// A layout copy that could not read the whole layout says so when it ends, naming the layout, and leaves the clipboard
// empty; so does one that brought no layout at all. A copy the clipboard did not start (an export's) says nothing.
TEST_F(Clipboards, UnreadLayoutCopySaysSoAtOnce)
{
    device::FcLayoutRecord unread = NamedLayout("Gig");
    unread.valid = false;
    for (const auto& copied : { device::FcLayoutList { unread }, device::FcLayoutList {} })
    {
        prompts.shown.clear();
        clipboards.CopyLayout(2);
        operations.copiedLayouts = copied;
        clipboards.OnOperationStatus(app::kStatusFcCopyLayoutEnd);
        EXPECT_FALSE(clipboards.HasLayout());
        ASSERT_EQ(prompts.shown.size(), 1u) << copied.size();
        EXPECT_EQ(prompts.shown[0].message,
                  "Layout 3 could not be read from the device, so nothing was copied. Try again.");
        EXPECT_EQ(prompts.shown[0].icon, app::UiPrompts::Icon::Warning);
    }
    prompts.shown.clear();
    clipboards.OnOperationStatus(app::kStatusFcCopyLayoutEnd);
    EXPECT_TRUE(prompts.shown.empty()) << "no copy of the clipboard's own under way";
}

// Clearing asks first: Cancel starts nothing, OK clears the layout, the switch, or every layout (-1).
TEST_F(Clipboards, ClearsAskFirst)
{
    prompts.okCancelAnswers = { false, false, false, true, true, true };
    for (int round = 0; round < 2; ++round)
    {
        clipboards.ClearLayout(3);
        clipboards.ClearAllLayouts();
        clipboards.ResetSwitch(3, 9);
    }
    EXPECT_EQ(operations.started, (std::vector<Started> { { device::OP_FC_CLEAR_LAYOUT, 3u },
                                                          { device::OP_FC_CLEAR_LAYOUT, 0xFFFFFFFFu },
                                                          { device::OP_FC_CLEAR_SWITCH, 9u + 3u * 65536u } }));
    ASSERT_EQ(prompts.shown.size(), 6u);
    EXPECT_EQ(prompts.shown[0].message,
              "Are you sure you want to reset ALL tap and hold switches in the current layout?");
    EXPECT_EQ(prompts.shown[1].message, "Are you sure you want to reset ALL tap and hold switches in ALL layouts?");
    EXPECT_EQ(prompts.shown[2].message, "Are you sure you want to reset the tap and hold in the current switch?");
}

// A switch dropped on another starts "Swap Switch"; dropped on itself, or while a swap runs, nothing.
TEST_F(Clipboards, DropStartsSwapSwitch)
{
    clipboards.DropSwitch(1, 2, 6, DropMode::Copy);
    clipboards.DropSwitch(1, 4, 4, DropMode::Swap);
    operations.running = { device::OP_FC_SWAP_SWITCH };
    clipboards.DropSwitch(1, 3, 5, DropMode::Move);
    EXPECT_EQ(operations.started,
              (std::vector<Started> { { device::OP_FC_SWAP_SWITCH, 2u + 6u * 256u + 2u * 65536u + 16777216u } }));
}

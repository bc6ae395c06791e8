#include "app/OperationStatusCodes.h"
#include "device/DeviceOperation.h"
#include "footctrl/editor/LayoutAddresses.h"
#include "footctrl/editor/LayoutClipboards.h"
#include "LayoutsOverDevice.h"
#include <gtest/gtest.h>

namespace
{
using ClipboardsOverDevice = fctest::LayoutsOverDevice;
}

// "Copy Layout" on layout 1 and "Paste Layout" on layout 3 leave the emulated Kestrel's layout 3 a copy of layout
// 1: its name and every switch's tap category, function and first value.
TEST_F(ClipboardsOverDevice, CopiedLayoutReachesTheDevicesOtherLayout)
{
    using namespace footctrl::fcparam;
    clipboards->CopyLayout(0);
    ASSERT_TRUE(Settle());
    const auto copied = operations->GetLayouts();
    ASSERT_EQ(copied.size(), 1);
    EXPECT_TRUE(copied.getReference(0).valid);
    ASSERT_TRUE(clipboards->HasLayout()) << "the copy filled the clipboard";
    clipboards->PasteLayout(2);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(prompts.shown.empty());
    for (int c = 0; c < 17; ++c)
        EXPECT_EQ(Value(LayoutName(2, c)), Value(LayoutName(0, c))) << "name character " << c;
    const auto tapOf = [](int layout, int sw) {
        return std::vector<int> { TapCategory(layout, sw), TapFunction(layout, sw), TapValue(layout, sw, 0) };
    };
    for (int sw = 0; sw < kSwitchCount; ++sw)
        for (size_t field = 0; field < 3; ++field)
            EXPECT_EQ(Value(tapOf(2, sw)[field]), Value(tapOf(0, sw)[field]))
                << "switch " << sw + 1 << " field " << field;
    EXPECT_NE(Value(TapCategory(2, 0)), 0) << "layout 1's switch 1 has a function";
}

// A paste waits behind a copy that is still running (an export's): the copy's end leaves what the paste writes
// alone, so layout 3 takes the pasted layout 2, not the layout 1 the export read.
TEST_F(ClipboardsOverDevice, APasteQueuedBehindAnotherCopyWritesWhatWasPasted)
{
    using namespace footctrl::fcparam;
    // Layout 2 is named "Solo" and holds layout 1's switches shifted by one, so that each differs from layout 1's.
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        const juce::String name = "Solo";
        for (int c = 0; c < name.length(); ++c)
            emulator::StoreFootControllerValue(state, LayoutName(1, c), static_cast<int>(name[c]));
        for (int sw = 0; sw < kSwitchCount; ++sw)
            for (const auto field : { TapCategory, TapFunction })
                emulator::StoreFootControllerValue(state, field(1, sw),
                                                   emulator::FootControllerValue(state, field(0, (sw + 1) % 12)));
        for (int sw = 0; sw < kSwitchCount; ++sw)
            emulator::StoreFootControllerValue(state, TapValue(1, sw, 0),
                                               emulator::FootControllerValue(state, TapValue(0, (sw + 1) % 12, 0)));
    });
    clipboards->CopyLayout(1);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(clipboards->HasLayout());

    ASSERT_TRUE(operations->Start(device::OP_FC_COPY_LAYOUT, 0));
    clipboards->PasteLayout(2);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(prompts.shown.empty());
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Value(LayoutName(2, c)), Value(LayoutName(1, c))) << "name character " << c;
    for (int sw = 0; sw < kSwitchCount; ++sw)
    {
        EXPECT_EQ(Value(TapCategory(2, sw)), Value(TapCategory(1, sw))) << "switch " << sw + 1;
        EXPECT_EQ(Value(TapFunction(2, sw)), Value(TapFunction(1, sw))) << "switch " << sw + 1;
        EXPECT_EQ(Value(TapValue(2, sw, 0)), Value(TapValue(1, sw, 0))) << "switch " << sw + 1;
    }
}

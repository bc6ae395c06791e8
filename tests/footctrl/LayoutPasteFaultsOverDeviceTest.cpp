#include "app/OperationStatusCodes.h"
#include "comm/wire/CommandRecord.h"
#include "device/DeviceOperation.h"
#include "footctrl/editor/LayoutAddresses.h"
#include "footctrl/editor/LayoutClipboards.h"
#include "footctrl/editor/LayoutFileTransfer.h"
#include "footctrl/files/LayoutFile.h"
#include "LayoutsOverDevice.h"
#include "support/FaultSwitches.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace layoutpastefaults
{
using namespace footctrl::fcparam;

// One misbehaviour of the emulated Kestrel from a chosen layout of a paste on, and whether the paste still ends
// whole.
struct PasteFault
{
    const char* name;
    std::function<void(emulator::VirtualKestrel&)> apply;
    bool whole;
};

const PasteFault kPasteFaults[] = {
    { "PortVanishes", [](emulator::VirtualKestrel& device) { device.SetVanished(true); }, false },
    { "WritesRefused", [](emulator::VirtualKestrel& device) { device.Faults().forcedStatus = 1; }, false },
    { "RepliesSlow", [](emulator::VirtualKestrel& device) { device.Faults().replyDelayMs = 150; }, true },
};

// A layout as the device holds it: its name's characters, then each switch's tap category, function and first
// value.
using LayoutValues = std::vector<int>;

// The layout editor's clipboards and layout files over the device model of an identified emulated Kestrel; the
// statuses reach them as they reach the editor, through the model's change messages.
class LayoutPasteOverDevice : public fctest::LayoutsOverDevice, public ::testing::WithParamInterface<PasteFault>
{
protected:
    void SetUp() override
    {
        LayoutsOverDevice::SetUp();
        if (HasFatalFailure())
            return;
        files = std::make_unique<footctrl::LayoutFileTransfer>(
            footctrl::LayoutFileTransfer::Links { *operations, prompts, owner, codec, nullptr, manager.get() });
    }

    LayoutValues Values(int layout)
    {
        LayoutValues values;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            for (int c = 0; c < kLayoutNameLength; ++c)
                values.push_back(emulator::FootControllerValue(state, LayoutName(layout, c)));
            for (int sw = 0; sw < kSwitchCount; ++sw)
                for (const int id : { TapCategory(layout, sw), TapFunction(layout, sw), TapValue(layout, sw, 0) })
                    values.push_back(emulator::FootControllerValue(state, id));
        });
        return values;
    }

    // The values of a layout named name whose switch sw is switch sw + shift of the layout whose values are given.
    static LayoutValues Renamed(const LayoutValues& source, const juce::String& name, int shift)
    {
        LayoutValues values;
        for (int c = 0; c < kLayoutNameLength; ++c)
            values.push_back(c < name.length() ? static_cast<int>(name[c]) : 0);
        for (int sw = 0; sw < kSwitchCount; ++sw)
            for (size_t field = 0; field < 3; ++field)
                values.push_back(
                    source[(size_t) kLayoutNameLength + (size_t) ((sw + shift) % kSwitchCount) * 3 + field]);
        return values;
    }

    // Switches the fault on as the Kestrel takes in the first write of the layout's name, on its own thread, so
    // that it falls between two layouts however fast the paste runs.
    void FaultFromLayout(const PasteFault& fault, int layout)
    {
        testsupport::FaultAtFirstCommandOn(Device(), fault.apply, static_cast<juce::uint32>(LayoutName(layout)));
    }

    // Pumps until the paste has ended, then lets the Kestrel come back as it was.
    void FinishPaste()
    {
        ASSERT_TRUE(Settle());
        testsupport::EndFaults(Device());
    }

    // The messages shown from first on.
    juce::String ToldSince(size_t first) const
    {
        juce::String told;
        for (size_t i = first; i < prompts.shown.size(); ++i)
            if (!prompts.shown[i].isChooser)
                told << prompts.shown[i].message << "\n";
        return told;
    }

    std::unique_ptr<footctrl::LayoutFileTransfer> files;
    juce::Component owner;
    comm::SysExCodec codec;
    testsupport::TempFolder temp;

private:
    void OnStatus(juce::uint32 status) override
    {
        if (files != nullptr)
            files->OnOperationStatus(status);
    }
};
}

using layoutpastefaults::LayoutPasteOverDevice;
using layoutpastefaults::LayoutValues;

// "Import All Layouts..." of a file of three layouts, with the Kestrel misbehaving from the second layout on: the
// import stores the first, leaves the third as it was, and tells the player which were stored, which not, and
// that the file can be imported again; a Kestrel that only answers slowly takes all three and nothing is said.
TEST_P(LayoutPasteOverDevice, AnImportCutShortSaysWhichLayoutsWereStored)
{
    using namespace footctrl::fcparam;
    const auto& fault = GetParam();
    ASSERT_TRUE(operations->Start(device::OP_FC_COPY_LAYOUT, footctrl::kAllLayouts));
    ASSERT_TRUE(Settle());
    const auto copied = operations->GetLayouts();
    ASSERT_EQ(copied.size(), kLayoutCount);
    std::vector<LayoutValues> before;
    for (int layout = 0; layout < kLayoutCount; ++layout)
        before.push_back(Values(layout));

    constexpr int kImported = 3;
    device::FcLayoutList imported;
    std::vector<LayoutValues> expected;
    for (int k = 0; k < kImported; ++k)
    {
        auto record = copied.getReference(5);
        record.name = "Imported " + juce::String(k + 1);
        for (int sw = 0; sw < kSwitchCount; ++sw)
            record.switches[(size_t) sw] = copied.getReference(5).switches[(size_t) ((sw + k + 1) % kSwitchCount)];
        imported.add(record);
        expected.push_back(Renamed(before[5], record.name, k + 1));
        ASSERT_NE(expected.back(), before[(size_t) k]) << "a stored layout must show on the device";
    }
    const auto file = temp.child("three.fclayout");
    ASSERT_TRUE(footctrl::WriteLayoutFile(file, files->ConnectedDevice(), imported).wasOk());

    const auto shownBefore = prompts.shown.size();
    FaultFromLayout(fault, 1);
    prompts.fileAnswers = { file };
    files->ImportLayoutFile(true, 0);
    FinishPaste();
    if (HasFatalFailure())
        return;

    const auto told = ToldSince(shownBefore);
    if (fault.whole)
    {
        for (int k = 0; k < kImported; ++k)
            EXPECT_EQ(Values(k), expected[(size_t) k]) << "layout " << k + 1;
        EXPECT_TRUE(told.isEmpty()) << told;
        return;
    }
    EXPECT_EQ(Values(0), expected[0]) << "layout 1 was taken before the fault";
    EXPECT_EQ(Values(2), before[2]) << "layout 3 was written past the layout the device did not take";
    EXPECT_TRUE(told.contains("did not take layout 2")) << told;
    EXPECT_TRUE(told.contains("1 of 3 layouts were stored (1). Not stored: 2, 3.")) << told;
    EXPECT_TRUE(told.contains("import it once more")) << told;
}

// "Paste Layout" of layout 1 onto layout 4, with the Kestrel misbehaving from the paste's first write on: the
// player is told that layout 4 was not taken and that the clipboard still holds the layout to paste again.
TEST_P(LayoutPasteOverDevice, APasteCutShortSaysTheLayoutWasNotTaken)
{
    using namespace footctrl::fcparam;
    const auto& fault = GetParam();
    clipboards->CopyLayout(0);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(clipboards->HasLayout());
    const auto source = Values(0);
    ASSERT_NE(Values(3), source) << "a stored paste must show on the device";

    const auto shownBefore = prompts.shown.size();
    FaultFromLayout(fault, 3);
    clipboards->PasteLayout(3);
    FinishPaste();
    if (HasFatalFailure())
        return;

    const auto told = ToldSince(shownBefore);
    if (fault.whole)
    {
        EXPECT_EQ(Values(3), source);
        EXPECT_TRUE(told.isEmpty()) << told;
        return;
    }
    EXPECT_TRUE(told.contains("did not take layout 4")) << told;
    EXPECT_FALSE(told.contains("layouts were stored")) << told;
    EXPECT_TRUE(told.contains("The clipboard still holds the layout")) << told;
    EXPECT_TRUE(clipboards->HasLayout());
}

INSTANTIATE_TEST_SUITE_P(EachFault, LayoutPasteOverDevice, ::testing::ValuesIn(layoutpastefaults::kPasteFaults),
                         [](const ::testing::TestParamInfo<layoutpastefaults::PasteFault>& param) {
                             return param.param.name;
                         });

// "Paste Switch" of layout 1's first switch onto layout 4's third, with the Kestrel misbehaving from the paste on:
// the player is told that the switch was not taken and that the clipboard still holds it; a Kestrel that only
// answers slowly takes it and nothing is said.
TEST_P(LayoutPasteOverDevice, ASwitchPasteCutShortSaysSo)
{
    using namespace footctrl::fcparam;
    const auto& fault = GetParam();
    const auto functionsOf = [this](int layout, int sw) {
        return std::vector<int> { Value(TapCategory(layout, sw)), Value(TapFunction(layout, sw)),
                                  Value(TapValue(layout, sw, 0)) };
    };
    clipboards->CopySwitch(0, 0);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(clipboards->HasSwitch());
    ASSERT_NE(functionsOf(3, 2), functionsOf(0, 0)) << "a stored paste must show on the device";

    const auto shownBefore = prompts.shown.size();
    fault.apply(Device());
    clipboards->PasteSwitch(3, 2);
    FinishPaste();
    if (HasFatalFailure())
        return;

    const auto told = ToldSince(shownBefore);
    if (fault.whole)
    {
        EXPECT_EQ(functionsOf(3, 2), functionsOf(0, 0));
        EXPECT_TRUE(told.isEmpty()) << told;
        return;
    }
    EXPECT_TRUE(told.contains("did not take switch 3 of layout 4")) << told;
    EXPECT_TRUE(told.contains("The clipboard still holds the switch")) << told;
    EXPECT_TRUE(clipboards->HasSwitch());
}

#include "emulator/EmulatorEngineFixture.h"
#include "app/UiPrompts.h"
#include "device/KvDeviceManager.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/EngineIdle.h"
#include "support/EditorSkin.h"

using namespace setlists;

namespace
{
// The performance panel over one emulated Kestrel (no control factory: tiles show no widget); prompts answer
// from their script.
class PerformPanel : public emutest::EmulatorThroughEngine
{
protected:
    std::unique_ptr<PerformCtrlsPanel> MakePanel()
    {
        PerformPanelLinks links;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.skin = &testsupport::EditorSkin();
        return std::make_unique<PerformCtrlsPanel>(links);
    }

    // Lets the engine finish, then hands the replies to the panel and its tiles.
    void Settle(PerformCtrlsPanel& panel)
    {
        testsupport::WaitUntilEngineIdle(*engine, 20000);
        panel.RefreshFromDevice(0, 0, false);
    }

    float Stored(int effectId, int parameterId)
    {
        float value = -1.0f;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto& values =
                effectId == 1 ? state.deviceBlocks[1].values[0] : state.working.blocks[effectId].values[0];
            const auto found = values.find(parameterId);
            value = found == values.end() ? 0.0f : found->second;
        });
        return value;
    }

    static comm::PerformCtrlRecord Record(int kind, int effectId, int parameterId, const juce::String& label1,
                                          const juce::String& label2)
    {
        comm::PerformCtrlRecord record;
        record.mainWord = kind;
        record.wordA = effectId;
        record.wordB = parameterId;
        record.textA = label1;
        record.textB = label2;
        return record;
    }

    app::ScriptedUiPrompts prompts;
};
}

// A record written into a slot is stored on the device, captions of 16, 15 and no characters as the device
// keeps them, and the slot's next read brings it back with both captions' texts.
TEST_F(PerformPanel, RecordsAreWrittenAndReadBackWithTheirCaptions)
{
    auto panel = MakePanel();
    auto& top = panel->GetCtrl(false, 2);
    top.AssignRecord(Record(PerformKnob, 58, 3, "ABCDEFGHIJKLMNOP", "Gain of the Amp"));
    auto& global = panel->GetCtrl(true, 9);
    global.AssignRecord(Record(PerformToggle, 70, 1, "", "Bypass"));
    Settle(*panel);

    EXPECT_EQ(Stored(201, 2), 1.0f);
    EXPECT_EQ(Stored(201, 12), 58.0f);
    EXPECT_EQ(Stored(201, 22), 3.0f);
    EXPECT_EQ(Stored(201, 30 + 32 + 15), static_cast<float>('P'));
    EXPECT_EQ(Stored(201, 190 + 32 + 14), static_cast<float>('p'));
    EXPECT_EQ(Stored(201, 190 + 32 + 15), 0.0f);
    EXPECT_EQ(Stored(1, 7148 + 9), 7.0f);
    EXPECT_EQ(Stored(1, 7178 + 16 * 9), 0.0f);

    panel->setVisible(true);
    panel->Open();
    panel->RefreshFromDevice(1000, 100, true);
    Settle(*panel);
    const auto record = top.CurrentRecord();
    EXPECT_EQ(record.mainWord, PerformKnob);
    EXPECT_EQ(record.wordA, 58);
    EXPECT_EQ(record.wordB, 3);
    EXPECT_EQ(record.textA, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(record.textB, "Gain of the Amp");
    EXPECT_EQ(global.CurrentRecord().mainWord, PerformToggle);
    EXPECT_EQ(global.CurrentRecord().textA, "");
    EXPECT_EQ(global.CurrentRecord().textB, "Bypass");
}

// Clearing a set asks first: Cancel writes nothing and starts no hold-off; Yes empties the set's ten slots,
// after which no record is re-read for 2000 ms.
TEST_F(PerformPanel, ClearingASetAsksThenHoldsOffTheReads)
{
    auto panel = MakePanel();
    panel->GetCtrl(true, 4).AssignRecord(Record(PerformKnob, 58, 3, "Amp 1", "Gain"));
    Settle(*panel);
    ASSERT_EQ(Stored(1, 7148 + 4), 1.0f);
    panel->setVisible(true);
    auto& tally = Device().Emulator().Tally();

    prompts.okCancelAnswers = { false };
    tally.Reset();
    panel->ClearSet(true);
    Settle(*panel);
    EXPECT_EQ(tally.Total(), 0);
    EXPECT_FALSE(panel->IsHoldingOff());
    EXPECT_EQ(Stored(1, 7148 + 4), 1.0f);

    prompts.okCancelAnswers = { true };
    clock.Set(10000);
    panel->ClearSet(true);
    Settle(*panel);
    EXPECT_TRUE(panel->IsHoldingOff());
    EXPECT_EQ(Stored(1, 7148 + 4), 0.0f);
    EXPECT_EQ(Stored(1, 7158 + 4), 0.0f);
    EXPECT_EQ(Stored(1, 7178 + 16 * 4), 0.0f);

    tally.Reset();
    panel->RefreshFromDevice(11999, 100, true);
    Settle(*panel);
    EXPECT_EQ(tally.CommandCount(27, 1, 7148), 0);
    panel->RefreshFromDevice(12000, 100, true);
    Settle(*panel);
    EXPECT_FALSE(panel->IsHoldingOff());
    EXPECT_EQ(tally.CommandCount(27, 1, 7148), 1);
}

// Copy takes the selected filled slot; Paste writes it into the selected slot of either set.
TEST_F(PerformPanel, ClipboardNeedsASelectedSlot)
{
    auto panel = MakePanel();
    panel->CopySelected();
    EXPECT_FALSE(panel->IsClipboardValid());
    panel->GetCtrl(false, 0).setToggleState(true, juce::dontSendNotification);
    panel->CopySelected();
    EXPECT_FALSE(panel->IsClipboardValid()) << "an empty slot copies nothing";
    auto& tally = Device().Emulator().Tally();
    tally.Reset();
    panel->Paste();
    Settle(*panel);
    EXPECT_EQ(tally.Total(), 0);
}

namespace
{
// A device model that keeps the reset requests it was asked to send.
class ResetRecorder : public device::KvDeviceManager
{
public:
    explicit ResetRecorder(const device::DeviceManagerLinks& links) : device::KvDeviceManager(links) {}
    void SendResetCommand(juce::uint16 effectId) override { resets.push_back(effectId); }
    std::vector<juce::uint16> resets;
};
}

// Only the end of a block paste (status 80) has the panel ask the device for the performance block's values.
TEST(PerformPanelStatus, BlockPasteEndAsksForThePerformanceBlockAgain)
{
    app::ScriptedUiPrompts prompts;
    device::DeviceManagerLinks deviceLinks;
    deviceLinks.prompts = &prompts;
    ResetRecorder device(deviceLinks);
    PerformPanelLinks links;
    links.device = &device;
    links.prompts = &prompts;
    PerformCtrlsPanel panel(links);
    for (juce::uint32 status : { 0u, 79u, 81u, 56u })
        panel.OnDeviceStatus(status);
    EXPECT_TRUE(device.resets.empty());
    panel.OnDeviceStatus(80);
    EXPECT_EQ(device.resets, (std::vector<juce::uint16> { 201 }));
}

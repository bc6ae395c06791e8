#include "emulator/EmulatorEngineFixture.h"
#include "app/UiPrompts.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "paramctrl/NexoControlManager.h"
#include "device/KvDeviceManager.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/Display.h"
#include "support/EngineIdle.h"
#include "support/QuietXErrors.h"
#include "support/EditorSkin.h"
#include "support/StoredPerformSlot.h"

using namespace setlists;

namespace
{
// A control factory whose every perform widget is a plain knob bound to the entry's parameter.
class KnobFactory : public paramctrl::NexoControlManager
{
public:
    KnobFactory() : paramctrl::NexoControlManager(paramctrl::ControlManagerServices {}) {}
    std::unique_ptr<LUMEffectParam> CreateParameterCtrl(juce::uint16 effectId, const effects::EditorControl* entry,
                                                        const paramctrl::PageLayout*, bool) override
    {
        auto knob = std::make_unique<LUMRotaryKnob>();
        knob->effectId = effectId;
        knob->paramId = entry->parameterId;
        knob->setSize(60, 60);
        knob->face.pointerRect = { 0.0f, 0.0f, 60.0f, 60.0f };
        return knob;
    }
    bool GetValueList(juce::uint16, juce::uint16, juce::StringArray&, juce::StringArray&, juce::Array<int>&,
                      juce::Array<bool>&) override
    {
        return false;
    }
};

// A device model known to run a firmware that counts each block's changes, which the panel then watches.
class CountingFirmware : public device::KvDeviceManager
{
public:
    explicit CountingFirmware(const device::DeviceManagerLinks& links) : device::KvDeviceManager(links)
    {
        EditIdentity().firmware.major = 20;
        EditIdentity().versionKnown = true;
        EditIdentity().identified = true;
    }
};

// The performance panel over one emulated Kestrel (without a control factory its tiles show no widget);
// prompts answer from their script.
class PerformPanel : public emutest::EmulatorThroughEngine
{
protected:
    std::unique_ptr<PerformCtrlsPanel> MakePanel(paramctrl::NexoControlManager* controls = nullptr,
                                                 device::NexoDeviceManager* device = nullptr)
    {
        PerformPanelLinks links;
        links.controls = controls;
        links.device = device;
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

// "Copy >>" copies only the filled per-preset slots onto the global slots of the same index, the rest of the
// global set keeping what it had, and holds off the reads; Paste writes the clipboard into the selected slot of
// the other set, whatever slot it was copied from.
TEST_F(PerformPanel, CopiesAndPastesReachTheOtherSet)
{
    using testsupport::StoredPerformSlot;
    KnobFactory knobs;
    auto panel = MakePanel(&knobs);
    const StoredPerformSlot amp { PerformKnob, 58, 3, "Amp 1", "Gain" }, delay { PerformKnob, 70, 4, "Delay 1", "Mix" },
        reverb { PerformKnob, 66, 2, "Reverb 1", "Time" }, empty { 0, 0, 0, "", "" };
    const auto write = [&](bool global, std::uint32_t slot, const StoredPerformSlot& record) {
        panel->GetCtrl(global, slot)
            .AssignRecord(Record(record.kind, record.effectId, record.paramId, record.label1, record.label2));
    };
    write(false, 0, amp);
    write(false, 3, delay);
    write(true, 1, reverb);
    Settle(*panel);
    panel->Open();
    clock.Set(10000);
    panel->RefreshFromDevice(10000, 100, true);
    Settle(*panel);
    ASSERT_NE(panel->GetCtrl(false, 3).GetWidget(), nullptr) << "the filled slots were read back";

    panel->CopySet(true);
    Settle(*panel);
    EXPECT_TRUE(panel->IsHoldingOff());
    const std::vector<StoredPerformSlot> globals {
        amp, reverb, empty, delay, empty, empty, empty, empty, empty, empty
    };
    for (std::uint32_t slot = 0; slot < globals.size(); ++slot)
    {
        const auto stored = testsupport::ReadStoredPerformSlot(Device().Emulator(), slot, true);
        EXPECT_TRUE(stored == globals[slot]) << "global slot " << slot << ": " << stored.Describe();
    }

    panel->GetCtrl(true, 1).setToggleState(true, juce::dontSendNotification);
    panel->CopySelected();
    ASSERT_TRUE(panel->IsClipboardValid());
    panel->GetCtrl(false, 7).setToggleState(true, juce::dontSendNotification);
    panel->Paste();
    Settle(*panel);
    const auto pasted = testsupport::ReadStoredPerformSlot(Device().Emulator(), 7, false);
    EXPECT_TRUE(pasted == reverb) << pasted.Describe();
    EXPECT_TRUE(testsupport::ReadStoredPerformSlot(Device().Emulator(), 1, true) == reverb) << "the copy is kept";
}

// A tile dragged by a caption onto another: a plain drop swaps the two slots on the device, a drop with Ctrl
// held moves the record there and empties the source; Ctrl pressed or let go during the drag decides, and a
// drop may cross from one set into the other.
TEST_F(PerformPanel, ACaptionDropSwapsOrWithCtrlMovesTheSlot)
{
    using testsupport::StoredPerformSlot;
    const StoredPerformSlot amp { PerformKnob, 58, 3, "Amp 1", "Gain" };
    const StoredPerformSlot delay { PerformToggle, 70, 1, "Delay 1", "Bypass" };
    const StoredPerformSlot empty { 0, 0, 0, "", "" };
    struct Case
    {
        const char* what;
        bool sourceGlobal;
        std::uint32_t sourceSlot;
        bool targetGlobal;
        std::uint32_t targetSlot;
        bool ctrlAtStart, ctrlAtDrop;
        StoredPerformSlot source, target;
    };
    const Case cases[] = {
        { "plain drop", false, 0, false, 1, false, false, delay, amp },
        { "Ctrl drop", false, 0, false, 1, true, true, empty, amp },
        { "Ctrl pressed during the drag, into the global set", false, 2, true, 2, false, true, empty, amp },
        { "Ctrl let go during the drag, into the per-preset set", true, 4, false, 4, true, false, delay, amp },
    };
    auto panel = MakePanel();
    juce::uint32 now = 1000;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto& source = panel->GetCtrl(c.sourceGlobal, c.sourceSlot);
        auto& target = panel->GetCtrl(c.targetGlobal, c.targetSlot);
        source.AssignRecord(Record(amp.kind, amp.effectId, amp.paramId, amp.label1, amp.label2));
        target.AssignRecord(Record(delay.kind, delay.effectId, delay.paramId, delay.label1, delay.label2));
        Settle(*panel);
        panel->Open();
        panel->RefreshFromDevice(now += 1000, 100, true);
        Settle(*panel);
        ASSERT_EQ(source.CurrentRecord().mainWord, PerformKnob) << "the source was read back";

        const auto mods = [](bool ctrl) {
            return ctrl ? juce::ModifierKeys(juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier)
                        : juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier);
        };
        auto& caption = source.GetCaption(0);
        const auto onCaption = [&](bool ctrl) {
            const auto time = juce::Time::getCurrentTime();
            return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), { 20.0f, 5.0f }, mods(ctrl),
                                    0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &caption, &caption, time, { 2.0f, 5.0f }, time, 1,
                                    true);
        };
        source.mouseDrag(onCaption(c.ctrlAtStart));
        if (c.ctrlAtDrop != c.ctrlAtStart)
            source.modifierKeysChanged(mods(c.ctrlAtDrop));
        EXPECT_EQ(source.GetDragCursor(), c.ctrlAtDrop ? PerformCtrl::DragCursor::Move : PerformCtrl::DragCursor::Swap);
        target.itemDropped({ juce::var(PerformCtrl::kDragDescription), &source, {} });
        source.mouseUp(onCaption(c.ctrlAtDrop));
        Settle(*panel);

        const auto storedSource = testsupport::ReadStoredPerformSlot(Device().Emulator(), c.sourceSlot, c.sourceGlobal);
        const auto storedTarget = testsupport::ReadStoredPerformSlot(Device().Emulator(), c.targetSlot, c.targetGlobal);
        EXPECT_TRUE(storedSource == c.source) << "source: " << storedSource.Describe();
        EXPECT_TRUE(storedTarget == c.target) << "target: " << storedTarget.Describe();
    }
}

// Two tiles host one parameter and the first one's knob is dragged with the mouse, the panel polling while the
// button is held. Once it is let go and the polls settle, the device holds the drag's last value and both tiles
// show it, knob and readout alike.
TEST_F(PerformPanel, AKnobDraggedWhileThePanelPollsShowsTheDevicesValueOnceLetGo)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    KnobFactory knobs;
    device::DeviceManagerLinks deviceLinks;
    deviceLinks.prompts = &prompts;
    CountingFirmware device(deviceLinks);
    ASSERT_TRUE(device.Features().SupportsFw1405());
    auto panel = MakePanel(&knobs, &device);
    auto& topA = panel->GetCtrl(false, 0);
    auto& topB = panel->GetCtrl(false, 1);
    topA.AssignRecord(Record(PerformKnob, 58, 3, "Amp 1", "Gain"));
    topB.AssignRecord(Record(PerformKnob, 58, 3, "Amp 1", "Gain"));
    Settle(*panel);
    panel->addToDesktop(juce::ComponentPeer::windowIsTemporary);
    panel->setVisible(true);
    panel->Open();
    juce::uint32 now = 10000;
    const auto poll = [&] {
        clock.Set(now += 1000);
        panel->RefreshFromDevice(now, 100, true);
        Settle(*panel);
    };
    poll();
    // The widgets built from the records read their value.
    Settle(*panel);
    auto* knobA = dynamic_cast<LUMRotaryKnob*>(topA.GetWidget());
    auto* knobB = dynamic_cast<LUMRotaryKnob*>(topB.GetWidget());
    auto* peer = panel->getPeer();
    ASSERT_TRUE(knobA != nullptr && knobB != nullptr && peer != nullptr);
    const auto before = knobA->valueText;
    ASSERT_TRUE(before.isNotEmpty()) << "the tile read its value";

    const auto centre = knobA->getLocalBounds().getCentre();
    const auto mouse = [&](int rise, juce::ModifierKeys mods) {
        const auto where = panel->getLocalPoint(knobA, centre.translated(0, -rise)).toFloat();
        peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, where, mods,
                               juce::MouseInputSource::defaultPressure, 0.0f, juce::Time::currentTimeMillis());
    };
    mouse(0, {});
    mouse(0, juce::ModifierKeys::leftButtonModifier);
    for (int rise = 10; rise <= 40; rise += 10)
    {
        mouse(rise, juce::ModifierKeys::leftButtonModifier);
        knobA->dispatchPendingMessages();
        Settle(*panel);
        poll();
    }
    poll();
    ASSERT_TRUE(knobA->isMouseButtonDown()) << "the button is still held";
    const auto dragged = knobA->GetWireValue().value;
    mouse(40, {});
    for (int i = 0; i < 3; ++i)
        poll();

    EXPECT_FLOAT_EQ(Stored(58, 3), dragged) << "the device holds the drag's last value";
    EXPECT_NE(knobA->valueText, before);
    EXPECT_EQ(knobA->valueText, knobB->valueText);
    EXPECT_FLOAT_EQ(knobA->GetWireValue().value, knobB->GetWireValue().value);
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

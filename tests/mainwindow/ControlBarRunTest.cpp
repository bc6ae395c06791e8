/*
 * Drives the main window's control bar against an emulated Kestrel and checks what the bar shows
 * and what the device receives. The fixture's tests open the window, beat until the device is
 * ready, and then act through the bar or change the emulated state. Device changes need further
 * beats to reach the bar, so those checks wait with BeatUntil, while a check straight after a call
 * covers what the bar does at once. The last test needs neither window nor device and compares the
 * skin's widget names with the bar's own list.
 */
#include <gtest/gtest.h>
#include "WindowRunFixture.h"
#include "support/EditorSkin.h"
#include "EmulatedRig.h"
#include "comm/wire/FloatWord.h"
#include "controls/LUMMeter.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/readout/KestrelReadout.h"
#include "device/DeviceOperation.h"
#include "emulator/BlockChangeCounters.h"
#include "mainwindow/MainAppWindow.h"
#include "mainwindow/MainContentComponent.h"
#include "mainwindow/controlbar/ControlBarWidgets.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"

namespace
{
using mainwindow::KvControlUnitContent;

// The main window over one emulated Kestrel, its heartbeat ticked by the test on the manual clocks.
class ControlBarRun : public mwtest::WindowRun
{
protected:
    // Has to run before Ready or Text, which use bar without a null check. It must stay void,
    // because gtest's ASSERT macros return without a value.
    void OpenWindow()
    {
        // As in the editor, the bar reads the tempo's range from the device's definitions.
        WindowRun::OpenWindow([this](mainwindow::WindowLinks& links) { links.effects = &rig->effects; });
        bar = window->GetContent()->GetControlBar();
        ASSERT_NE(bar, nullptr);
    }

    // A valid preset status alone is not enough: the controls must be on and the initialization
    // operation ended, or start-up traffic could mix with what a test does next.
    bool Ready()
    {
        return bar->IsPresetStatusValid() && bar->AreControlsEnabled()
               && !rig->device->Operations().IsRunning(device::OP_INITIALIZATION);
    }

    // Reads a widget's text whichever of the two kinds it is. A dynamic_cast of null gives null,
    // so an absent widget and one of another kind both fall through to the marker.
    juce::String Text(const char* name) const
    {
        if (auto* readout = dynamic_cast<KestrelReadout*>(bar->FindWidget(name)))
            return readout->GetText();
        if (auto* label = dynamic_cast<juce::Label*>(bar->FindWidget(name)))
            return label->getText();
        // A marker instead of an assertion lets Text be polled inside BeatUntil, and a failed
        // comparison then names the widget.
        return "<missing " + juce::String(name) + ">";
    }

    // Callers must spell out T, since it can't be deduced from a lambda passed as a std::function.
    // T also needs a default value.
    template <class T>
    T Emulated(const std::function<T(emulator::DeviceState&)>& read)
    {
        T value {};
        // The state is touched only inside the callback and the result leaves by value, so a test
        // keeps no reference into the device. This relies on WithState having run the callback
        // before it returns.
        rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& state) { value = read(state); });
        return value;
    }

    // Borrowed from the window's content, not owned here; null until OpenWindow has run.
    KvControlUnitContent* bar = nullptr;
};

TEST_F(ControlBarRun, ShowsTheConnectedDeviceAndItsPresetAndScene)
{
    OpenWindow();
    EXPECT_EQ(bar->getBounds(), juce::Rectangle<int>(0, 0, 1280, 147));
    // Checked before the first beat, while nothing can have connected yet.
    EXPECT_EQ(Text("labelConnectedStatus"), "Disconnected!");
    ASSERT_TRUE(BeatUntil([this] { return Ready(); }));
    // Comes after Ready and before a test changes the device, so that later rigs are offered
    // unaltered definitions.
    rig->PublishDefinitionsCache();
    EXPECT_EQ(Text("labelConnectedStatus"), "Connected!");
    EXPECT_TRUE(bar->FindWidget("svgConnected")->isVisible());
    EXPECT_FALSE(bar->FindWidget("svgDisonnected")->isVisible());
    // The escaped bytes are UTF-8 for a long dash, hence fromUTF8. The space after them matters: a
    // hex escape takes in following hex digits, and the F of Firmware is one.
    EXPECT_EQ(Text("labelConnectedDevice"), juce::String::fromUTF8("Virtual Kestrel \xe2\x80\x94 Firmware 33.02"));
    EXPECT_EQ(Text("editPresetNumber"), "000");
    EXPECT_EQ(Text("editPresetName"), Emulated<juce::String>([](auto& s) { return s.working.name; }));
    // Scenes count from 0 inside and from 1 on screen, so scene 0 reads S01 and lights button 0.
    EXPECT_EQ(Text("editSceneNumber"), "S01");
    EXPECT_TRUE(bar->GetSceneButton(0)->getToggleState());
    EXPECT_FALSE(bar->GetSceneButton(1)->getToggleState());
    EXPECT_TRUE(Text("labelCpu").startsWith("CPU ")) << Text("labelCpu");
    EXPECT_GT(dynamic_cast<LUMMeter*>(bar->FindWidget("meterCpu"))->GetLevel(), 0.0f);
}

TEST_F(ControlBarRun, PresetSceneAndTempoEntriesReachTheDeviceWithoutATempoWrite)
{
    OpenWindow();
    ASSERT_TRUE(BeatUntil([this] { return Ready(); }));
    rig->PublishDefinitionsCache();
    auto& tally = rig->backend->Device(1).Emulator().Tally();
    // Waits for the first tempo reply before the tally is reset, so the reads made while
    // connecting are not counted below.
    ASSERT_TRUE(BeatUntil([this] { return bar->GetStatusValue(KvControlUnitContent::kTempo).replies > 0; }));
    EXPECT_EQ(Text("editTempo"), "120");
    tally.Reset();

    bar->OnPresetNumberEntered("5");
    // The device is checked first and the field after it, which shows that the number went out and
    // came back.
    ASSERT_TRUE(BeatUntil([this] { return Emulated<int>([](auto& s) { return s.currentPreset; }) == 5; }));
    ASSERT_TRUE(BeatUntil([this] { return Text("editPresetNumber") == "005"; }));

    // The entry takes a small s and counts from 1: s3 becomes scene index 2 and is shown as S03.
    bar->OnSceneNumberEntered("s3");
    ASSERT_TRUE(BeatUntil([this] { return Emulated<int>([](auto& s) { return s.currentScene; }) == 2; }));
    ASSERT_TRUE(BeatUntil([this] { return bar->GetSceneButton(2)->getToggleState(); }));
    EXPECT_EQ(Text("editSceneNumber"), "S03");
    // The device model's periodic editor-refresh clear is a command 9 too, to its own parameter.
    EXPECT_EQ(tally.CommandCount(9, 2, 32), 0) << "a preset or scene change writes no tempo";
    // Each change asks for the Controllers block's parameter 32 with command 0, which only reads it back.
    EXPECT_GE(tally.CommandCount(0, 2, 32), 2) << "one read per preset or scene change";

    // There are eight scenes, so 9 is out of range. No beat runs before the check: the field must
    // be restored within the call itself.
    bar->OnSceneNumberEntered("S9");
    EXPECT_EQ(Text("editSceneNumber"), "S03") << "a refused scene restores the field";

    // The tempo field follows the device.
    rig->backend->Device(1).Emulator().WithState([](emulator::DeviceState& s) {
        auto* controllers = emulator::FindLiveBlock(s, 2);
        if (controllers == nullptr)
            return;
        // Values are stored per channel, so the write goes to the channel the current scene uses.
        // The tempo is scaled to 0..1 over 24 to 250 BPM: 100 gives 76 / 226, about 0.336.
        controllers->values[controllers->channel[static_cast<size_t>(s.currentScene)]][32] =
            (100.0f - 24.0f) / (250.0f - 24.0f);
        emulator::NoteBlockChanged(s, *controllers);
    });
    ASSERT_TRUE(BeatUntil([this] { return Text("editTempo") == "100"; })) << Text("editTempo").toStdString();
    // One beat lasts 60000 / 100 = 600 ms.
    EXPECT_EQ(bar->GetBeatPeriodMs(), 600u);
}

TEST_F(ControlBarRun, TheTempoAndItsBeatComeFromTheReplysValueWhateverItsText)
{
    OpenWindow();
    ASSERT_TRUE(BeatUntil([this] { return Ready(); }));
    rig->PublishDefinitionsCache();
    ASSERT_TRUE(BeatUntil([this] { return bar->GetTempo() == 120; })) << bar->GetTempo();
    EXPECT_EQ(bar->GetBeatPeriodMs(), 500u);

    // A reply whose text leads with no number: the field shows the text, the beat follows the value.
    comm::ParamValueEntry reply;
    reply.effectId = 2;
    reply.parameterId = KvControlUnitContent::kTempoParameter;
    reply.value = (90.0f - 24.0f) / (250.0f - 24.0f);
    reply.text = "Tempo: 90 BPM";
    // Delivered straight to the bar's reply handling, with no beat in between, so the checks below
    // see the effect of this reply alone.
    bar->Conversation().Replies().value.Deliver(reply);
    EXPECT_EQ(bar->GetTempo(), 90u);
    // 60000 / 90 is 666.67, and the fraction is dropped.
    EXPECT_EQ(bar->GetBeatPeriodMs(), 666u);
    EXPECT_EQ(Text("editTempo"), "90");
    // The status keeps the value as its wire word, so the comparison is exact, with no float
    // tolerance.
    EXPECT_EQ(bar->GetStatusValue(KvControlUnitContent::kTempo).current, comm::FloatToWord(reply.value));
}

TEST_F(ControlBarRun, SceneArrowsWrapAndTheDisplayOffsetComesFromTheDevice)
{
    OpenWindow();
    ASSERT_TRUE(BeatUntil([this] { return Ready(); }));
    rig->PublishDefinitionsCache();
    rig->backend->Device(1).Emulator().WithState([](emulator::DeviceState& s) {
        if (auto* global = emulator::FindLiveBlock(s, 1))
        {
            global->values[0][72] = 1.0f;
            emulator::NoteBlockChanged(s, *global);
        }
        // Sets the starting point for the arrows: one step down from scene 0 has to wrap to 7.
        s.currentScene = 0;
    });
    ASSERT_TRUE(BeatUntil([this] { return rig->settings->m_presetDisplayOffset == 1; }));
    // The offset is added for display only: preset 0 reads 001 while the device stays on 0.
    ASSERT_TRUE(BeatUntil([this] { return Text("editPresetNumber") == "001"; }));

    bar->buttonClicked(dynamic_cast<juce::Button*>(bar->FindWidget("btnSceneDown")));
    ASSERT_TRUE(BeatUntil([this] { return Emulated<int>([](auto& s) { return s.currentScene; }) == 7; }));
    // The bar must have caught up with scene 7 before the next click, which is meant to step on
    // from there.
    ASSERT_TRUE(BeatUntil([this] { return bar->GetSceneButton(7)->getToggleState(); }));
    bar->buttonClicked(dynamic_cast<juce::Button*>(bar->FindWidget("btnSceneUp")));
    ASSERT_TRUE(BeatUntil([this] { return Emulated<int>([](auto& s) { return s.currentScene; }) == 0; }));

    bar->OnPresetNumberEntered("0");
    // Waits for the operation to end, not for preset 0: the device is on 0 already, so that
    // condition would hold at once and prove nothing. With an offset of 1, the entry 0 would mean
    // preset -1.
    ASSERT_TRUE(BeatUntil([this] { return !rig->device->Operations().IsRunning(device::OP_CHANGE_PRESET); }));
    EXPECT_EQ(Emulated<int>([](auto& s) { return s.currentPreset; }), 0) << "below the offset gives preset 0";
}

// Tries both sides of the limit: 85.0 brings up the warning and hides the meter, 84.9 brings the
// meter back.
TEST_F(ControlBarRun, CpuLoadOfEightyFivePercentShowsTheWarning)
{
    OpenWindow();
    ASSERT_TRUE(BeatUntil([this] { return Ready(); }));
    rig->PublishDefinitionsCache();
    rig->backend->Device(1).Emulator().WithState([](emulator::DeviceState& s) { s.cpuLoadPercent = 85.0f; });
    ASSERT_TRUE(BeatUntil([this] { return Text("labelCpu") == "CPU 85.0%"; }));
    EXPECT_TRUE(bar->FindWidget("labelCpuWarning")->isVisible());
    EXPECT_TRUE(bar->FindWidget("btnCpuInfo")->isVisible());
    EXPECT_FALSE(bar->FindWidget("meterCpu")->isVisible());

    rig->backend->Device(1).Emulator().WithState([](emulator::DeviceState& s) { s.cpuLoadPercent = 84.9f; });
    ASSERT_TRUE(BeatUntil([this] { return Text("labelCpu") == "CPU 84.9%"; }));
    EXPECT_FALSE(bar->FindWidget("labelCpuWarning")->isVisible());
    EXPECT_TRUE(bar->FindWidget("meterCpu")->isVisible());

    bar->ShowCpuInfo();
    ASSERT_FALSE(rig->prompts.shown.empty());
    EXPECT_EQ(rig->prompts.shown.back().icon, app::UiPrompts::Icon::Info);
}

TEST_F(ControlBarRun, MarkTwoTakesTheWideFieldsAndFourDigitNumbers)
{
    // Set before the window opens, so that the unit already answers as a Mark II when it is
    // identified.
    rig->backend->Device(1).Emulator().SetMarkII(true);
    OpenWindow();
    auto* plainNumber = bar->FindWidget("editPresetNumber");
    ASSERT_NE(plainNumber, nullptr);
    EXPECT_EQ(plainNumber->getWidth(), 41);
    ASSERT_TRUE(BeatUntil([this] { return Ready() && bar->IsWideLayout(); }));
    // Looked up again by name, because the wide layout may answer to it with another widget than
    // plainNumber.
    auto* wideNumber = bar->FindWidget("editPresetNumber");
    ASSERT_NE(wideNumber, nullptr);
    EXPECT_EQ(wideNumber->getWidth(), 55);
    EXPECT_TRUE(wideNumber->isVisible());
    ASSERT_TRUE(BeatUntil([this] { return Text("editPresetNumber") == "0000"; }));

    // Identifying the same unit again leaves the fields alone.
    bar->UpdateDeviceInfo();
    // Compares pointers: the same widget must still be in place, not an equal new one.
    EXPECT_EQ(bar->FindWidget("editPresetNumber"), wideNumber);
}

TEST_F(ControlBarRun, DrawsTheBarAndItsSceneButtonsFromTheSkin)
{
    OpenWindow();
    ASSERT_TRUE(BeatUntil([this] { return Ready(); }));
    rig->PublishDefinitionsCache();
    // Drawn at scale 1, so pixel positions in the image are the bar's own coordinates.
    const auto image = bar->createComponentSnapshot(bar->getLocalBounds(), true, 1.0f);
    // The background is the skin's dark gradient; the field panels are darker still.
    const auto background = image.getPixelAt(640, 110);
    EXPECT_LT(background.getBrightness(), 0.25f);
    EXPECT_GT(background.getAlpha(), 200);
    const auto presetField = image.getPixelAt(282, 30);
    // The margin of 0.05 lets a field of about the background's brightness pass too.
    EXPECT_LT(presetField.getBrightness(), background.getBrightness() + 0.05f);

    // Eight scene buttons in two rows of four, stepped by the slot's deltas.
    for (int i = 0; i < 8; ++i)
    {
        auto* button = bar->GetSceneButton(i);
        ASSERT_NE(button, nullptr);
        // Button 5, for example, is column 1 of row 1: x = 742 + 48 = 790 and y = 26 + 40 = 66.
        EXPECT_EQ(button->getPosition(), juce::Point<int>(742 + (i % 4) * 48, 26 + (i / 4) * 40)) << i;
        EXPECT_TRUE(button->isVisible());
    }
    // The current scene's button looks different from the others.
    const auto on = image.getPixelAt(742 + 6, 26 + 6);
    const auto off = image.getPixelAt(742 + 48 + 6, 26 + 6);
    EXPECT_NE(on, off);
}

TEST(ControlBarSkin, OurSkinNamesEveryWidgetOfTheBar)
{
    const auto* section = testsupport::EditorSkin().FindSection("ControlUnitSkin");
    ASSERT_NE(section, nullptr);
    juce::StringArray names;
    for (const auto* widget : section->getChildIterator())
        names.add(widget->getStringAttribute("name"));
    for (const auto* def : mainwindow::AllBarWidgets())
    {
        EXPECT_TRUE(names.contains(def->name)) << def->name;
        // A field widget needs a second skin entry under the markII_ prefix, besides its plain
        // one.
        if (mainwindow::IsFieldWidgetName(def->name))
        {
            EXPECT_TRUE(names.contains("markII_" + juce::String(def->name))) << def->name;
        }
    }
    // The scene slot must come before the scene buttons that step by its deltas.
    EXPECT_LT(names.indexOf("slotSceneButton"), names.indexOf("btnScene"));
}
}

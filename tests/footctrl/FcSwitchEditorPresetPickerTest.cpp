#include "FcDialogRig.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "emulator/FootControllerLayouts.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "paramctrl/FakePicker.h"

using namespace footctrl;

namespace
{
// The layout editor over the device model of an identified emulated Kestrel, whose preset names fill the preset
// rows.
class LayoutEditorOverModel : public fcdialogtest::FcDialogRig<FcSwitchEditor>
{
protected:
    void SetUp() override
    {
        FcDialogRig::SetUp();
        FcSwitchEditorLinks links;
        links.skin = &testsupport::EditorSkin();
        links.device = manager.get();
        links.effects = &effects;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        editor = std::make_unique<FcSwitchEditor>(links);
        editor->Conversation().GetCodec().model = 16;
        editor->InitializeSkinComponents();
    }
    void TearDown() override
    {
        editor.reset();
        FcDialogRig::TearDown();
    }

    // Heartbeats of 33 ms at the 500 ms refresh until done() holds (bounded in real time).
    bool EditorBeatUntil(const std::function<bool()>& done)
    {
        return PumpUntil([&] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            editor->RefreshFromDevice(static_cast<std::uint32_t>(clock.NowMs()), 500, 0, false);
            return done();
        });
    }

    int EmulatedValue(int paramId)
    {
        int value = 0;
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { value = emulator::FootControllerValue(state, paramId); });
        return value;
    }

    void SetEmulated(int paramId, int value)
    {
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { emulator::StoreFootControllerValue(state, paramId, value); });
    }

    std::unique_ptr<FcSwitchEditor> editor;
};
}

// A preset row ("Toggle by #") lists the device's presets and opens in the preset picker, whatever its length;
// the field shows the chosen preset's number with its name as the tooltip, and the preset picked there reaches the
// device. Another list of the same row opens in its own menu again.
TEST_F(LayoutEditorOverModel, PresetRowsAreChosenInThePresetPicker)
{
    paramtest::FakePicker picker;
    editor->SetPresetPicker(&picker);
    SetEmulated(fcparam::TapCategory(0, 0), 2);
    SetEmulated(fcparam::TapFunction(0, 0), 2);
    SetEmulated(fcparam::TapValue(0, 0, 0), 1);
    juce::StringArray names;
    manager->GetPresetNames(names, false);
    ASSERT_GT(names.size(), 2);

    editor->ShowEditor();
    editor->SelectSwitch(0);
    const auto& tap = editor->GetColumn(true);
    auto* first = tap.values[0];
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(EditorBeatUntil([&] { return first->isVisible() && first->GetItems().size() == names.size(); }));
    ASSERT_TRUE(EditorBeatUntil([&] { return first->GetSelectedIndex() == 1; }));
    EXPECT_TRUE(first->showShortText);
    EXPECT_EQ(first->GetItems()[1]->text, names[1]);
    EXPECT_EQ(first->getTooltip(), names[1]);

    first->showPopup();
    EXPECT_EQ(picker.shows, 1);
    EXPECT_EQ(picker.shownCells, names.size());
    EXPECT_EQ(picker.firstName, names[0]);
    picker.Answer(PickerAccepted, 2);
    ASSERT_TRUE(EditorBeatUntil([&] { return EmulatedValue(fcparam::TapValue(0, 0, 0)) == 2; }));
    EXPECT_FALSE(picker.open) << "closed once a preset is chosen";

    // The scene function's values are no presets: they leave the picker.
    SetEmulated(fcparam::TapCategory(0, 0), 3);
    SetEmulated(fcparam::TapFunction(0, 0), 0);
    ASSERT_TRUE(EditorBeatUntil([&] { return !first->showShortText && first->GetItems().size() < names.size(); }));
    EXPECT_EQ(first->getTooltip(), "Click to show menu.");
}

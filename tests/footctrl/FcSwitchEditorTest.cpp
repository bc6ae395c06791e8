#include "FakeFcOperations.h"
#include "app/OperationStatusCodes.h"
#include "device/DeviceOperation.h"
#include "device/GateModel.h"
#include "DropDownTexts.h"
#include "emulator/EmulatorEngineFixture.h"
#include "emulator/FootControllerLayouts.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "footctrl/editor/RingPalette.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "app/NexoGlobalConfiguration.h"
#include "support/EngineIdle.h"
#include "support/TempFolder.h"
#include "support/EditorSkin.h"
#include "support/t3k/Pump.h"

using namespace footctrl;

namespace
{
// The layout editor built from our skin, talking to one emulated Kestrel through the real engine.
class LayoutEditor : public emutest::EmulatorThroughEngine
{
protected:
    LayoutEditor()
    {
        language.SetLanguage(1);
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        Build(Links());
    }
    ~LayoutEditor() override { editor.reset(); }

    FcSwitchEditorLinks Links()
    {
        FcSwitchEditorLinks links;
        links.skin = &testsupport::EditorSkin();
        links.prompts = &prompts;
        links.language = &language;
        links.settings = &settings;
        links.engine = engine.get();
        links.clock = &clock;
        links.operations = &operations;
        links.editPerPresetSwitch = [this](int perPresetSwitch) { editedPerPresetSwitches.push_back(perPresetSwitch); };
        return links;
    }

    void Build(const FcSwitchEditorLinks& links)
    {
        editor.reset();
        editor = std::make_unique<FcSwitchEditor>(links);
        editor->Conversation().GetCodec().model = 16;
        editor->InitializeSkinComponents();
    }

    // A click as the player's: the button reports it through the message loop, which delivers it with what was
    // posted before it.
    static void Click(juce::Button& button)
    {
        button.triggerClick();
        EXPECT_TRUE(t3ktest::pumpPosted()) << "the click was never delivered";
    }

    // The copy's end as the device model announces it, then what it posted, delivered.
    void EndCopy()
    {
        editor->OnOperationStatus(app::kStatusFcCopyLayoutEnd);
        EXPECT_TRUE(t3ktest::pumpPosted()) << "what the copy's end posted was never delivered";
    }

    // Heartbeats of 33 ms with the refresh interval of 500 ms until the condition holds (bounded).
    bool BeatUntil(const std::function<bool()>& condition, int queued = 0)
    {
        for (int beat = 0; beat < 400; ++beat)
        {
            testsupport::WaitUntilEngineIdle(*engine);
            clock.Advance(33);
            editor->RefreshFromDevice(static_cast<std::uint32_t>(clock.NowMs()), 500, queued, false);
            if (condition())
                return true;
        }
        return false;
    }

    int EmulatedValue(int paramId)
    {
        int value = 0;
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { value = emulator::FootControllerValue(state, paramId); });
        return value;
    }

    int EmulatedOverride(int paramId)
    {
        float value = 0;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            value = state.working.blocks[fcparam::kPresetFcEffect].values[0][paramId];
        });
        return static_cast<int>(value);
    }

    void SetPresetOverride(int paramId, int value)
    {
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            state.working.blocks[fcparam::kPresetFcEffect].values[0][paramId] = static_cast<float>(value);
        });
    }

    void SetEmulated(int paramId, int value)
    {
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { emulator::StoreFootControllerValue(state, paramId, value); });
    }

    testsupport::TempFolder temp;
    app::LanguageManager language { temp.child("languages") };
    app::ScriptedUiPrompts prompts;
    fctest::FakeFcOperations operations;
    app::NexoGlobalConfiguration settings { "", "", "colors.xml", prompts,
                                            app::SettingsLocations { temp.child("config"), temp.child("docs") } };
    std::vector<int> editedPerPresetSwitches;
    std::unique_ptr<FcSwitchEditor> editor;
};
}

// Shown, the editor reads layout 1 from the device: its name and each switch's display texts and ring.
TEST_F(LayoutEditor, ShowsTheDevicesLayoutOnTwelveSwitches)
{
    SetEmulated(fcparam::RingColour(0, 3), 1);
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(11)->GetTapText() == "Play/Stop"; }));
    const char* const expected[] = { "Scene 1", "Scene 2", "Scene 3", "Scene 4",   "Scene 5", "Scene 6",
                                     "Scene 7", "Scene 8", "Tuner",   "Tap Tempo", "Record",  "Play/Stop" };
    for (int sw = 0; sw < 12; ++sw)
    {
        EXPECT_EQ(editor->GetSwitch(sw)->GetTapText(), expected[sw]);
        EXPECT_EQ(editor->GetSwitch(sw)->GetHoldText(), "");
    }
    ASSERT_TRUE(BeatUntil([&] { return editor->GetShownLayoutName() == "Scenes and Looper"; }));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetMirror().GetSwitch(3).ringColour.replyCount > 0; }));
    EXPECT_EQ(editor->GetSwitch(3)->GetRingColour(), juce::Colour(0xFFE0302A)) << "red";
    EXPECT_NE(editor->GetSwitch(2)->GetRingColour(), juce::Colour(0xFFE0302A));
}

// A layout button tells the device which layout to report and shows that layout's switches.
TEST_F(LayoutEditor, LayoutButtonShowsAnotherLayout)
{
    SetEmulated(fcparam::TapCategory(1, 3), 3);
    SetEmulated(fcparam::TapValue(1, 3, 0), 3);
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(3)->GetTapText() == "Scene 4"; }));

    Click(*editor->Layout().GetLayoutButton(1));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(3)->GetTapText() == "Scene 3"; }));
    EXPECT_EQ(EmulatedValue(fcparam::LcdLayout), 1);
    EXPECT_EQ(editor->GetLayout(), 1);
    EXPECT_TRUE(editor->Layout().GetLayoutButton(1)->getToggleState());
    EXPECT_FALSE(editor->Layout().GetLayoutButton(0)->getToggleState());
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(0)->GetTapText() == "--"; }));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetShownLayoutName() == "Layout 2"; }));
}

// No cycle runs while 20 requests wait in the engine, while hidden, while a dialog shows or with polling off;
// 19 waiting is still few enough.
TEST_F(LayoutEditor, NoCycleWithALongQueueHiddenOrUnderADialog)
{
    auto& tally = Device().Emulator().Tally();
    const auto reads = [&] {
        testsupport::WaitUntilEngineIdle(*engine, 2000);
        return tally.CommandCount(26) + tally.CommandCount(27);
    };
    editor->RefreshFromDevice(100, 500, 0, false);
    EXPECT_EQ(reads(), 0) << "hidden";
    editor->ShowEditor();
    editor->RefreshFromDevice(100, 500, 20, false);
    editor->RefreshFromDevice(100, 500, 0, true);
    editor->RefreshFromDevice(100, 0, 0, false);
    EXPECT_EQ(reads(), 0);
    editor->RefreshFromDevice(100, 500, 19, false);
    EXPECT_EQ(reads(), 1 + 11 + 4 + 4 + 9 + 12 + 12 + 12 * 3 + 6)
        << "bank size, default rings, tap and hold rows without the hidden values, names, displays, rings, each "
           "switch's override, tap category and function, then EZ mode, the controllers, EZ view, layout and switch "
           "(the controller's switch count once its index is known)";
    EXPECT_EQ(tally.CommandCount(9, 199, 5602), 1) << "the layout reported before its displays were read";
}

// The switches: numbered 1 to 12, two rows of six, the LCD or the function view, blinking while selected.
TEST_F(LayoutEditor, SwitchButtonsViewsAndBlinking)
{
    for (int sw = 0; sw < 12; ++sw)
        ASSERT_NE(editor->GetSwitch(sw), nullptr);
    EXPECT_EQ(editor->GetSwitch(0)->getBounds(), juce::Rectangle<int>(208, 235, 129, 103));
    EXPECT_EQ(editor->GetSwitch(11)->getBounds(), juce::Rectangle<int>(958, 123, 129, 103));
    EXPECT_TRUE(editor->GetSwitch(0)->getToggleState()) << "switch 1 starts selected";

    auto& footSwitch = *editor->GetSwitch(4);
    footSwitch.SetTexts("Scene 5", "Reverse");
    EXPECT_TRUE(footSwitch.IsLcdView());
    Click(*editor->GetWidgetButton("btnFunctionFuncs"));
    EXPECT_FALSE(footSwitch.IsLcdView());
    Click(*editor->GetWidgetButton("btnFunctionLcd"));
    EXPECT_TRUE(footSwitch.IsLcdView());

    footSwitch.SetBlinking(true);
    std::string pattern;
    for (int tick = 0; tick < 9; ++tick)
    {
        footSwitch.BlinkTick();
        pattern += footSwitch.IsBlinkLit() ? 'L' : '.';
    }
    EXPECT_EQ(pattern, "LL..LLL..");
    footSwitch.SetBlinking(false);
    EXPECT_FALSE(footSwitch.IsBlinking());

    for (auto* name : { "btnDevices", "btnCsMidi", "btnFSConfig", "btnLayoutLinks" })
    {
        ASSERT_NE(editor->GetWidgetButton(name), nullptr) << name;
        EXPECT_TRUE(editor->GetWidgetButton(name)->isEnabled()) << name << ": its dialog opens from it";
    }
}

// Layout 9 is the Master Layout Menu: its button asks first, Cancel stays, OK shows it; with the question turned
// off in the settings it shows at once.
TEST_F(LayoutEditor, MasterLayoutAsksFirst)
{
    editor->ShowEditor();
    prompts.okCancelAnswers = { false, true };
    Click(*editor->Layout().GetLayoutButton(8));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_TRUE(prompts.shown[0].message.startsWith("Layout 9 is the \"Master Layout Menu\""));
    EXPECT_EQ(editor->GetLayout(), 0);
    EXPECT_FALSE(editor->Layout().GetLayoutButton(8)->getToggleState()) << "the button follows the layout kept";
    Click(*editor->Layout().GetLayoutButton(8));
    EXPECT_EQ(editor->GetLayout(), 8);
    EXPECT_TRUE(BeatUntil([&] { return EmulatedValue(fcparam::LcdLayout) == 8; }));

    Click(*editor->Layout().GetLayoutButton(2));
    settings.m_promptFcMlm = false;
    Click(*editor->Layout().GetLayoutButton(8));
    EXPECT_EQ(editor->GetLayout(), 8);
    EXPECT_EQ(prompts.shown.size(), 2u);
}

// "Next Layout" and "Previous Layout" step through the layouts and are disabled at either end; stepping onto layout 9
// asks the Master Layout question first, and Cancel stays.
TEST_F(LayoutEditor, NextAndPreviousLayoutStepAndStopAtEitherEnd)
{
    editor->ShowEditor();
    auto* next = editor->Layout().GetNextLayoutButton();
    auto* previous = editor->Layout().GetPreviousLayoutButton();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(next->getTooltip(), "Next Layout");
    EXPECT_EQ(previous->getTooltip(), "Previous Layout");
    prompts.okCancelAnswers = { false, true };
    const struct
    {
        juce::Button* button;
        int layout;
        size_t questions;
    } steps[] = {
        { next, 1, 0 },
        { next, 2, 0 },
        { previous, 1, 0 },
        { previous, 0, 0 },
    };
    EXPECT_FALSE(previous->isEnabled()) << "nothing before layout 1";
    for (const auto& step : steps)
    {
        Click(*step.button);
        EXPECT_EQ(editor->GetLayout(), step.layout);
        EXPECT_TRUE(editor->Layout().GetLayoutButton(step.layout)->getToggleState());
        EXPECT_EQ(editor->Layout().GetLayoutNumberField()->getText(), juce::String(step.layout + 1));
    }
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    Click(*editor->Layout().GetLayoutButton(7));
    Click(*next);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.startsWith("Layout 9 is the \"Master Layout Menu\""));
    EXPECT_EQ(editor->GetLayout(), 7) << "Cancel stays on layout 8";
    Click(*next);
    EXPECT_EQ(editor->GetLayout(), 8);
    EXPECT_FALSE(next->isEnabled()) << "nothing after layout 9";
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_TRUE(BeatUntil([&] { return EmulatedValue(fcparam::LcdLayout) == 8; }));
}

// The EZ Mode button turns the device's EZ mode on: the switches blink and take no clicks, and a layout button or
// "Next Layout" then asks the device to change its layout, which the editor follows once the device reports it.
TEST_F(LayoutEditor, EzModeBlinksAndFollowsTheDevice)
{
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetEz().GetOn().replyCount > 0; }));
    Click(*editor->GetWidgetButton("btnEZMode"));
    ASSERT_TRUE(BeatUntil([&] { return editor->IsEzMode(); }));
    EXPECT_EQ(EmulatedValue(fcparam::EzMode), 1);
    EXPECT_TRUE(editor->GetSwitch(0)->IsBlinking());
    EXPECT_FALSE(editor->GetSwitch(0)->isEnabled());
    EXPECT_TRUE(editor->GetWidgetButton("btnEZMode")->getToggleState());

    Click(*editor->Layout().GetLayoutButton(4));
    EXPECT_EQ(editor->GetLayout(), 0) << "not before the device reports it";
    ASSERT_TRUE(BeatUntil([&] { return editor->GetLayout() == 4; }));
    EXPECT_EQ(EmulatedValue(fcparam::EzLayout), 4);
    Click(*editor->Layout().GetNextLayoutButton());
    EXPECT_EQ(editor->GetLayout(), 4);
    ASSERT_TRUE(BeatUntil([&] { return editor->GetLayout() == 5; }));
    EXPECT_EQ(EmulatedValue(fcparam::EzLayout), 5);

    SetEmulated(fcparam::EzLayout, 9);
    for (int beat = 0; beat < 40; ++beat)
        BeatUntil([] { return true; });
    EXPECT_EQ(editor->GetLayout(), 5) << "an EZ layout out of range is ignored";

    editor->HideEditor();
    EXPECT_TRUE(BeatUntil([&] { return EmulatedValue(fcparam::EzMode) == 0; })) << "hiding turns EZ mode off";
}

// In EZ mode the editor shows which controller makes the selections and follows its switch count, view and
// selected switch; a switch count that stays the same is not applied again (the layout is not read anew each
// cycle). Off, the selections are forgotten and apply again when EZ mode is back on.
TEST_F(LayoutEditor, EzModeFollowsTheControllersSelections)
{
    auto& tally = Device().Emulator().Tally();
    SetEmulated(fcparam::EzSelectedSwitch, 4);
    editor->ShowEditor();
    Click(*editor->GetWidgetButton("btnEZMode"));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetCurrentSwitch() == 4; }));
    EXPECT_TRUE(editor->GetSwitch(4)->getToggleState());
    auto* label = editor->Layout().GetEzModeLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getText(), "(FC# 1 of 1)") << "the emulator's one controller";
    EXPECT_EQ(editor->GetShowAs(), ShowAs::Twelve);

    // The player uses a six-switch controller and its second view; then no switch is selected on it.
    SetEmulated(fcparam::ControllerSwitchCount(0), 6);
    SetEmulated(fcparam::EzView, 1);
    ASSERT_TRUE(BeatUntil([&] { return editor->GetShowAs() == ShowAs::Six && editor->GetView() == 1; }));
    SetEmulated(fcparam::EzSelectedSwitch, 12);
    ASSERT_TRUE(BeatUntil([&] {
        for (int w = 0; w < 12; ++w)
            if (editor->GetWidget(w)->getToggleState())
                return false;
        return true;
    }));
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    const auto layoutReports = tally.CommandCount(9, 199, fcparam::LcdLayout);
    const auto cycles = tally.CommandCount(27, 199, fcparam::EzMode);
    ASSERT_TRUE(BeatUntil([&] { return tally.CommandCount(27, 199, fcparam::EzMode) >= cycles + 4; }));
    EXPECT_EQ(tally.CommandCount(9, 199, fcparam::LcdLayout), layoutReports) << "no layout read anew";
    EXPECT_EQ(editor->GetView(), 1);

    // Out-of-range values change nothing.
    SetEmulated(fcparam::ControllerSwitchCount(0), 7);
    SetEmulated(fcparam::EzView, 2);
    const auto stable = tally.CommandCount(27, 199, fcparam::EzMode);
    ASSERT_TRUE(BeatUntil([&] { return tally.CommandCount(27, 199, fcparam::EzMode) >= stable + 3; }));
    EXPECT_EQ(editor->GetShowAs(), ShowAs::Six);
    EXPECT_EQ(editor->GetView(), 1);

    Click(*editor->GetWidgetButton("btnEZMode"));
    ASSERT_TRUE(BeatUntil([&] { return !editor->IsEzMode(); }));
    EXPECT_FALSE(label->isVisible());
    editor->SelectSwitch(2);
    SetEmulated(fcparam::EzSelectedSwitch, 6);
    Click(*editor->GetWidgetButton("btnEZMode"));
    ASSERT_TRUE(BeatUntil([&] { return editor->IsEzMode() && editor->GetCurrentSwitch() == 6; }));
    EXPECT_TRUE(editor->GetSwitch(6)->getToggleState());
}

// From firmware 6.05 the device model names the parameter that reports the switch selected on the controller
// (2235); before, it is 2234. With both set differently on the device, EZ mode follows the one of the firmware.
TEST_F(LayoutEditor, EzModeReadsTheSelectedSwitchFromTheFirmwaresParameter)
{
    const struct
    {
        juce::uint32 major, minor;
        int parameter, followed;
    } cases[] = { { 6, 4, fcparam::EzSelectedSwitch, 3 }, { 6, 5, 2235, 7 }, { 33, 2, 2235, 7 } };
    SetEmulated(fcparam::EzSelectedSwitch, 3);
    SetEmulated(2235, 7);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.major) + "." + juce::String(c.minor));
        devicetest::GateModel model;
        model.Identify(c.major, c.minor);
        auto links = Links();
        links.device = &model;
        Build(links);
        editor->ShowEditor();
        EXPECT_EQ(editor->GetEz().GetSelectedSwitchParameter(), c.parameter);
        Click(*editor->GetWidgetButton("btnEZMode"));
        ASSERT_TRUE(BeatUntil([&] { return editor->IsEzMode() && editor->GetCurrentSwitch() == c.followed; }))
            << editor->GetCurrentSwitch();
        EXPECT_TRUE(editor->GetSwitch(c.followed)->getToggleState());
        Click(*editor->GetWidgetButton("btnEZMode"));
        ASSERT_TRUE(BeatUntil([&] { return !editor->IsEzMode(); }));
        editor.reset();
    }
}

// A name typed into the layout name field reaches the device one character a parameter, trimmed, with 0 after its
// end; a number typed into the layout number field shows that layout, clamped to 1 to 9.
TEST_F(LayoutEditor, TypedNameAndNumberReachTheDevice)
{
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetShownLayoutName() == "Scenes and Looper"; }));
    editor->Layout().GetLayoutNameField()->setText("  Gig  ", juce::sendNotificationSync);
    ASSERT_TRUE(BeatUntil([&] { return editor->GetShownLayoutName() == "Gig"; }));
    EXPECT_EQ(EmulatedValue(fcparam::LayoutName(0, 0)), 'G');
    EXPECT_EQ(EmulatedValue(fcparam::LayoutName(0, 2)), 'g');
    EXPECT_EQ(EmulatedValue(fcparam::LayoutName(0, 3)), 0);

    editor->Layout().GetLayoutNumberField()->setText("3", juce::sendNotificationSync);
    EXPECT_EQ(editor->GetLayout(), 2);
    EXPECT_EQ(editor->Layout().GetLayoutNumberField()->getText(), "3");
    prompts.okCancelAnswers = { true };
    editor->Layout().GetLayoutNumberField()->setText("12", juce::sendNotificationSync);
    EXPECT_EQ(editor->GetLayout(), 8) << "past the last layout: the Master Layout, after its question";
    EXPECT_EQ(editor->Layout().GetLayoutNumberField()->getText(), "9");
}

// The display texts the refresh cycle reads go on arriving while the player types a layout name or number: the
// typing stays open and keeps its text, and Return then sends what was typed.
TEST_F(LayoutEditor, TypingALayoutNameOrNumberOutlastsTheDevicesReplies)
{
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetShownLayoutName() == "Scenes and Looper"; }));
    struct Typing
    {
        LUMLabelComponent* field;
        const char* typed;
        int sceneShownMeanwhile;
    };
    for (const auto& typing : { Typing { editor->Layout().GetLayoutNameField(), "Riffs", 5 },
                                Typing { editor->Layout().GetLayoutNumberField(), "4", 2 } })
    {
        SCOPED_TRACE(typing.typed);
        typing.field->showEditor();
        ASSERT_NE(typing.field->getCurrentTextEditor(), nullptr);
        typing.field->getCurrentTextEditor()->setText(typing.typed);
        SetEmulated(fcparam::TapValue(0, 0, 0), typing.sceneShownMeanwhile);
        const auto sceneText = "Scene " + juce::String(typing.sceneShownMeanwhile);
        ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(0)->GetTapText() == sceneText; }));
        ASSERT_TRUE(typing.field->isBeingEdited());
        EXPECT_EQ(typing.field->getCurrentTextEditor()->getText(), typing.typed);
        typing.field->hideEditor(false);
    }
    EXPECT_EQ(editor->GetLayout(), 3);
    EXPECT_EQ(EmulatedValue(fcparam::LayoutName(0, 0)), 'R');
    EXPECT_EQ(EmulatedValue(fcparam::LayoutName(0, 5)), 0);
}

// Over the layout number's open editor the wheel steps the typed number by one within 1 to 9 (up for a positive
// delta); Return then shows that layout. Over the closed field, the wheel changes nothing.
TEST_F(LayoutEditor, WheelStepsTheTypedLayoutNumber)
{
    editor->ShowEditor();
    auto* number = editor->Layout().GetLayoutNumberField();
    ASSERT_NE(number, nullptr);
    const auto wheelOver = [&](juce::Component& target, float deltaY) {
        juce::MouseWheelDetails wheel {};
        wheel.deltaY = deltaY;
        const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), { 2.0f, 2.0f }, {}, 0.0f, 0.0f,
                                     0.0f, 0.0f, 0.0f, &target, &target, juce::Time::getCurrentTime(), {},
                                     juce::Time::getCurrentTime(), 0, false);
        target.mouseWheelMove(event, wheel);
    };
    wheelOver(*number, 1.0f);
    EXPECT_EQ(number->getText(), "1") << "closed";
    EXPECT_EQ(number->getCurrentTextEditor(), nullptr);

    const struct
    {
        const char* typed;
        float deltaY;
        const char* stepped;
    } cases[] = { { "3", 0.5f, "4" }, { "3", -0.5f, "2" }, { "1", -1.0f, "1" }, { "9", 1.0f, "9" }, { "", 1.0f, "" } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.typed) + " by " + juce::String(c.deltaY));
        number->showEditor();
        auto* typing = number->getCurrentTextEditor();
        ASSERT_NE(typing, nullptr);
        typing->setText(c.typed, false);
        wheelOver(*typing, c.deltaY);
        EXPECT_EQ(typing->getText(), c.stepped);
        number->hideEditor(true);
    }

    number->showEditor();
    number->getCurrentTextEditor()->setText("5", false);
    wheelOver(*number->getCurrentTextEditor(), 1.0f);
    number->hideEditor(false);
    EXPECT_EQ(editor->GetLayout(), 5) << "layout 6 shows";
}

namespace
{
// The enabled flags of a menu's items by id.
std::map<int, bool> EnabledItems(const juce::PopupMenu& menu)
{
    std::map<int, bool> enabled;
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().itemID != 0)
            enabled[it.getItem().itemID] = it.getItem().isEnabled;
    return enabled;
}
}

// The switches show the current preset's overrides; the switch menu copies a switch's override (none is -1) and
// pastes it onto another, and clears one; "Paste Override" waits for a first copy, "Clear Override" for an override.
TEST_F(LayoutEditor, SwitchMenuCopiesPastesAndClearsOverrides)
{
    SetPresetOverride(fcparam::Override(0, 0), -1);
    SetPresetOverride(fcparam::Override(0, 1), 1);
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(1)->GetOverrideText() == "Override: PP# 2"; }));
    EXPECT_EQ(editor->GetSwitch(0)->GetOverrideText(), "");

    enum
    {
        kPasteSwitch = 2,
        kCopyOverride = 4,
        kPasteOverride = 5,
        kClearOverride = 6
    };
    auto items = EnabledItems(editor->Menus().BuildSwitchMenu());
    EXPECT_EQ(items.size(), 6u);
    EXPECT_FALSE(items[kPasteSwitch]);
    EXPECT_FALSE(items[kPasteOverride]) << "nothing copied yet";
    EXPECT_FALSE(items[kClearOverride]) << "switch 1 has no override";

    Click(*editor->GetSwitch(1));
    EXPECT_EQ(editor->GetCurrentSwitch(), 1);
    EXPECT_TRUE(EnabledItems(editor->Menus().BuildSwitchMenu())[kClearOverride]);
    prompts.menuAnswers = { kClearOverride };
    Click(*editor->GetSwitchEditMenuButton());
    ASSERT_TRUE(BeatUntil([&] { return EmulatedOverride(fcparam::Override(0, 1)) == -1; }));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(1)->GetOverrideText().isEmpty(); }));

    SetPresetOverride(fcparam::Override(0, 3), 23);
    Click(*editor->GetSwitch(3));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(3)->GetOverrideText() == "Override: PP# 24"; }));
    editor->Menus().RunSwitchMenuItem(kCopyOverride);
    EXPECT_TRUE(EnabledItems(editor->Menus().BuildSwitchMenu())[kPasteOverride]);
    Click(*editor->GetSwitch(5));
    editor->Menus().RunSwitchMenuItem(kPasteOverride);
    ASSERT_TRUE(BeatUntil([&] { return EmulatedOverride(fcparam::Override(0, 5)) == 23; }));

    Click(*editor->GetSwitch(0));
    editor->Menus().RunSwitchMenuItem(kCopyOverride);
    Click(*editor->GetSwitch(3));
    editor->Menus().RunSwitchMenuItem(kPasteOverride);
    EXPECT_TRUE(BeatUntil([&] { return EmulatedOverride(fcparam::Override(0, 3)) == -1; }))
        << "a switch without override pastes -1";
}

// The layout area's menus: the chooser shows the layout picked, the edit menu copies the layout shown and pastes
// what the copy read; the switch menu copies and pastes the current switch; a switch dropped on another swaps them.
TEST_F(LayoutEditor, LayoutMenusAndDropsStartTheirOperations)
{
    using Started = fctest::FakeFcOperations::Started;
    editor->ShowEditor();
    ASSERT_NE(editor->Layout().GetLayoutChooserButton(), nullptr);
    prompts.menuAnswers = { 3 };
    Click(*editor->Layout().GetLayoutChooserButton());
    EXPECT_EQ(editor->GetLayout(), 2);

    prompts.menuAnswers = { 1, 2 };
    Click(*editor->Layout().GetLayoutEditMenuButton());
    EXPECT_EQ(operations.started, (std::vector<Started> { { device::OP_FC_COPY_LAYOUT, 2u } }));
    device::FcLayoutRecord copied;
    copied.valid = true;
    copied.name = "Solo";
    operations.copiedLayouts = { copied };
    editor->OnOperationStatus(app::kStatusFcCopyLayoutEnd);
    Click(*editor->Layout().GetLayoutEditMenuButton());
    ASSERT_EQ(operations.givenLayouts.size(), 1);
    EXPECT_EQ(operations.givenLayouts[0].name, "Solo");
    EXPECT_EQ(operations.started.back(), (Started { device::OP_FC_PASTE_LAYOUT, 2u }));
    EXPECT_TRUE(editor->Layout().GetLayoutEditMenuButton()->isEnabled());

    Click(*editor->GetSwitch(1));
    prompts.menuAnswers = { 1 };
    Click(*editor->GetSwitchEditMenuButton());
    EXPECT_EQ(operations.started.back(), (Started { device::OP_FC_COPY_SWITCH, 1u + 2u * 65536u }));

    auto& source = *editor->GetSwitch(2);
    auto& target = *editor->GetSwitch(6);
    target.itemDropped({ juce::var(FootswitchCtrl::kDragDescription), &source, {} });
    EXPECT_EQ(operations.started.back(),
              (Started { device::OP_FC_SWAP_SWITCH, 3u + 6u * 256u + 2u * 65536u + 2u * 16777216u }))
        << "a plain drop swaps";
    EXPECT_TRUE(prompts.shown.empty());
}

// The layout menu's file items: an export writes what the device's copy read (nothing when a layout could not
// be read), and the import hands a file's layouts to "Paste Layout" once it suits the chosen item.
TEST_F(LayoutEditor, LayoutFilesExportAndImportThroughTheMenu)
{
    using Started = fctest::FakeFcOperations::Started;
    enum
    {
        kImportOne = 5,
        kExportOne,
        kImportAll,
        kExportAll
    };
    const auto choose = [&](int item) {
        prompts.menuAnswers = { item };
        Click(*editor->Layout().GetLayoutEditMenuButton());
    };
    const auto lastMessage = [&] { return prompts.shown.empty() ? juce::String() : prompts.shown.back().message; };
    editor->ShowEditor();
    device::FcLayoutList nine;
    for (int l = 0; l < 9; ++l)
    {
        device::FcLayoutRecord record;
        record.valid = l != 2 && l != 5;
        record.name = "Layout " + juce::String(l + 1);
        record.switches[1].presetOverride = l;
        nine.add(record);
    }
    choose(kExportAll);
    EXPECT_EQ(operations.started.back(), (Started { device::OP_FC_COPY_LAYOUT, kAllLayouts }));
    operations.copiedLayouts = nine;
    EndCopy();
    EXPECT_EQ(lastMessage(), "Layouts 3, 6 could not be read from the device, so no file was written.");

    for (auto& record : nine)
        record.valid = true;
    operations.copiedLayouts = nine;
    choose(kExportAll);
    const auto file = temp.child("gig.fclayout");
    prompts.fileAnswers = { temp.child("gig") };
    EndCopy();
    ASSERT_TRUE(file.existsAsFile()) << "the extension is added";
    EXPECT_FALSE(editor->GetClipboards().HasLayout()) << "an export leaves the layout clipboard alone";

    prompts.okCancelAnswers = { true };
    prompts.fileAnswers = { file };
    choose(kImportAll);
    EXPECT_EQ(operations.started.back(), (Started { device::OP_FC_PASTE_LAYOUT, kAllLayouts }));
    ASSERT_EQ(operations.givenLayouts.size(), 9);
    EXPECT_EQ(operations.givenLayouts[8].switches[1].presetOverride, 8);
    EXPECT_EQ(settings.m_mruDirImport, temp.child("").getFullPathName() + "/");

    const auto startedBefore = operations.started.size();
    prompts.okCancelAnswers = { true };
    prompts.fileAnswers = { file };
    choose(kImportOne);
    EXPECT_TRUE(lastMessage().startsWith("The selected layout file is an 'All Layouts' file."));

    // A file from another model asks first; declined, the import ends without a word.
    const auto other = temp.child("other.fclayout");
    ASSERT_TRUE(WriteLayoutFile(other, { 2, 17, 5, 0 }, { nine.getReference(0) }).wasOk());
    prompts.okCancelAnswers = { true, false };
    prompts.fileAnswers = { other };
    choose(kImportOne);
    EXPECT_TRUE(lastMessage().startsWith("The selected layout is from the Osprey"));

    // While a paste still runs, the import says that it applied nothing.
    ASSERT_TRUE(WriteLayoutFile(other, { 2, 16, 0, 0 }, { nine.getReference(0) }).wasOk());
    operations.running = { device::OP_FC_PASTE_LAYOUT };
    prompts.okCancelAnswers = { true };
    prompts.fileAnswers = { other };
    choose(kImportOne);
    EXPECT_TRUE(lastMessage().contains("nothing was imported"));
    EXPECT_EQ(operations.started.size(), startedBefore);

    // A file with a value out of range is refused before anything is sent.
    auto wild = nine.getReference(0);
    wild.switches[7].tap.valid = true;
    wild.switches[7].tap.ringColour = 40;
    ASSERT_TRUE(WriteLayoutFile(other, { 2, 16, 0, 0 }, { wild }).wasOk());
    operations.running.clear();
    prompts.okCancelAnswers = { true };
    prompts.fileAnswers = { other };
    choose(kImportOne);
    EXPECT_TRUE(lastMessage().startsWith("Layout 1 (\"Layout 1\"), switch 8: the tap ring colour 40"));
    EXPECT_EQ(operations.started.size(), startedBefore);
    for (const auto& shown : prompts.shown)
        EXPECT_NE(shown.message, "Unknown Error");
}

// "Copy Layout" chosen while an export's copy still runs starts nothing and tells the player to choose it again;
// the clipboard stays empty, so "Paste Layout" warns.
TEST_F(LayoutEditor, CopyLayoutWhileAnExportCopiesSaysSo)
{
    using Started = fctest::FakeFcOperations::Started;
    const auto choose = [&](int item) {
        prompts.menuAnswers = { item };
        Click(*editor->Layout().GetLayoutEditMenuButton());
    };
    editor->ShowEditor();
    choose(6); // "Export Layout..."
    ASSERT_EQ(operations.started, (std::vector<Started> { { device::OP_FC_COPY_LAYOUT, 0u } }));
    operations.running = { device::OP_FC_COPY_LAYOUT };
    choose(1); // "Copy Layout"
    EXPECT_EQ(operations.started.size(), 1u);
    choose(2); // "Paste Layout"
    EXPECT_EQ(operations.started.size(), 1u);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].message,
              "The device is still copying layouts. Choose \"Copy Layout\" again when it has finished.");
    EXPECT_EQ(prompts.shown[0].icon, app::UiPrompts::Icon::Warning);
    EXPECT_EQ(prompts.shown[1].message, "Layout clipboard has no data.");
}

// An export's save chooser opens after the heartbeat that announced the copy's end has returned: opened inside
// it, the chooser would hold the heartbeat (a beat reached from inside itself returns at once) until it closed.
TEST_F(LayoutEditor, ExportChooserOpensOutsideTheHeartbeat)
{
    const struct
    {
        int item;
        int layouts;
        const char* file;
    } cases[] = { { 6, 1, "one.fclayout" }, { 8, 9, "all.fclayout" } };
    bool inBeat = false;
    int beats = 0;
    const auto beat = [&](juce::uint32 status) {
        if (inBeat)
            return;
        const juce::ScopedValueSetter<bool> beating(inBeat, true);
        ++beats;
        if (status != 0)
            editor->OnOperationStatus(status);
        testsupport::WaitUntilEngineIdle(*engine);
        clock.Advance(33);
        editor->RefreshFromDevice(static_cast<std::uint32_t>(clock.NowMs()), 500, 0, false);
    };
    std::vector<bool> beatWhileOpen;
    prompts.whileChooserOpen = [&] {
        const int before = beats;
        beat(0);
        beatWhileOpen.push_back(beats > before);
    };
    editor->ShowEditor();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        beatWhileOpen.clear();
        prompts.menuAnswers = { c.item };
        Click(*editor->Layout().GetLayoutEditMenuButton());
        operations.copiedLayouts.clearQuick();
        for (int l = 0; l < c.layouts; ++l)
        {
            device::FcLayoutRecord record;
            record.valid = true;
            record.name = "Layout " + juce::String(l + 1);
            operations.copiedLayouts.add(record);
        }
        prompts.fileAnswers = { temp.child(c.file) };
        beat(app::kStatusFcCopyLayoutEnd);
        EXPECT_TRUE(beatWhileOpen.empty()) << "no chooser inside the beat";
        // The chooser opens from a message the beat posted.
        t3ktest::pumpUntil([&] { return !beatWhileOpen.empty(); });
        EXPECT_EQ(beatWhileOpen, std::vector<bool> { true });
        EXPECT_TRUE(temp.child(c.file).existsAsFile());
    }
}

using footctrltest::ChoiceOf;
using footctrltest::ItemTexts;

// Clicking switch 4 fills the tap rows from the device; choosing Value 1 "3" writes parameter 342 and the switch's
// display follows; the Red swatch writes 1 to the switch's ring colour.
TEST_F(LayoutEditor, RowsFollowTheClickedSwitchAndWriteTheDevice)
{
    editor->ShowEditor();
    Click(*editor->GetSwitch(3));
    const auto& tap = editor->GetColumn(true);
    ASSERT_NE(tap.values[0], nullptr);
    ASSERT_TRUE(BeatUntil([&] { return tap.values[0]->isVisible() && ChoiceOf(*tap.values[0]) == "4"; }));
    EXPECT_EQ(editor->GetRows().Column(true).category.value, 3) << "Scene";
    EXPECT_EQ(ChoiceOf(*tap.function), "Select");
    EXPECT_EQ(ItemTexts(*tap.function), juce::StringArray({ "Select", "Toggle", "Inc / Dec" }));
    EXPECT_TRUE(tap.values[1]->isVisible()) << "2nd Press = Prev. Scene";
    EXPECT_FALSE(tap.values[2]->isVisible());
    EXPECT_EQ(ItemTexts(*editor->GetColumn(false).function), juce::StringArray({ "--" })) << "hold: none";

    tap.values[0]->SetSelectedId(3, true);
    ASSERT_TRUE(BeatUntil([&] { return EmulatedValue(342) == 3; }));
    EXPECT_EQ(EmulatedValue(3), 3);
    EXPECT_EQ(EmulatedValue(111), 0);
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(3)->GetTapText() == "Scene 3"; }));

    Click(*editor->GetRingSwatch(1));
    ASSERT_TRUE(BeatUntil([&] { return EmulatedValue(4621) == 1; }));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetRingSwatch(1)->getToggleState(); }));
    EXPECT_EQ(editor->GetSwitch(3)->GetRingColour(), juce::Colour(0xFFE0302A));
    EXPECT_FALSE(editor->GetRingSwatch(0)->getToggleState());
}

// Default rings show the category's colour: the looper's by function, a placeholder the per-preset switch's.
TEST_F(LayoutEditor, DefaultRingsShowTheirCategorysColour)
{
    SetEmulated(fcparam::TapCategory(0, 0), 9);
    SetEmulated(fcparam::TapValue(0, 0, 0), 3);
    SetPresetOverride(1069 + 2, 6);
    SetPresetOverride(fcparam::Override(0, 1), 2);
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(0)->GetRingColour() == RingColourOf(6); }))
        << "placeholder for PP# 3, cyan";
    EXPECT_EQ(editor->GetSwitch(1)->GetRingColour(), RingColourOf(6)) << "overridden by PP# 3";
    EXPECT_EQ(editor->GetSwitch(10)->GetRingColour(), RingColourOf(1)) << "looper Record, red";
    EXPECT_EQ(editor->GetSwitch(11)->GetRingColour(), RingColourOf(4)) << "looper Play/Stop, green";
}

// A category change refills the function rows; a category the tables lack leaves them as they were.
TEST_F(LayoutEditor, CategoryChangeRefillsTheRows)
{
    editor->ShowEditor();
    const auto& tap = editor->GetColumn(true);
    ASSERT_TRUE(BeatUntil([&] { return ChoiceOf(*tap.function) == "Select"; }));
    SetEmulated(fcparam::TapCategory(0, 0), 8);
    SetEmulated(fcparam::TapFunction(0, 0), 2);
    ASSERT_TRUE(BeatUntil([&] { return ChoiceOf(*tap.function) == "Reverse"; }));
    EXPECT_EQ(ItemTexts(*tap.function).size(), 6);
    EXPECT_FALSE(tap.values[0]->isVisible()) << "the looper functions have no values";

    SetEmulated(fcparam::TapCategory(0, 0), 14);
    ASSERT_TRUE(BeatUntil([&] { return editor->GetRows().Column(true).category.value == 14; }));
    EXPECT_EQ(ItemTexts(*tap.function).size(), 6) << "kept";
}

// The function clipboard: paste before a copy only warns; a tap function copied on layout 1 and pasted into the
// hold function of layout 3, switch 6, goes as 20 parameters to that switch's hold addresses; a reset asks first
// and then resets nine parameters, leaving the custom label.
TEST_F(LayoutEditor, FunctionCopyPasteAndReset)
{
    auto& tally = Device().Emulator().Tally();
    editor->ShowEditor();
    editor->PasteFunction(false);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Function clipboard has no data.");

    SetEmulated(fcparam::TapCustom(0, 0, 0), 'H');
    SetEmulated(fcparam::TapCustom(0, 0, 1), 'i');
    ASSERT_TRUE(BeatUntil([&] { return editor->GetRows().Column(true).custom.text == "Hi"; }));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetRows().Column(true).values[0].replyCount > 0; }));
    editor->CopyFunction(true);
    Click(*editor->Layout().GetLayoutButton(2));
    Click(*editor->GetSwitch(5));
    testsupport::WaitUntilEngineIdle(*engine);
    tally.Reset();
    editor->PasteFunction(false);
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    EXPECT_EQ(tally.CommandCount(9), 20);
    for (const int parameter : { 1001, 1109, 1217 })
        EXPECT_EQ(tally.CommandCount(9, 199, static_cast<std::uint32_t>(parameter)), 1) << parameter;
    for (int parameter = 3748; parameter <= 3758; ++parameter)
        EXPECT_EQ(tally.CommandCount(9, 199, static_cast<std::uint32_t>(parameter)), 1) << parameter;
    for (int parameter = 1470; parameter <= 1475; ++parameter)
        EXPECT_EQ(tally.CommandCount(9, 199, static_cast<std::uint32_t>(parameter)), 1) << parameter;
    EXPECT_EQ(EmulatedValue(1001), 3);
    EXPECT_EQ(EmulatedValue(1470), 1);
    EXPECT_EQ(EmulatedValue(3748), 'H');
    EXPECT_EQ(EmulatedValue(3750), 0);

    prompts.okCancelAnswers = { false, true };
    tally.Reset();
    editor->ResetFunction(false);
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    EXPECT_EQ(tally.CommandCount(15), 0) << "cancelled";
    editor->ResetFunction(false);
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    EXPECT_EQ(tally.CommandCount(15), 9);
    EXPECT_EQ(prompts.shown.back().message, "Reset hold function for switch 6?");
    EXPECT_EQ(EmulatedValue(1001), 0);
    EXPECT_EQ(EmulatedValue(1470), 0);
    EXPECT_EQ(EmulatedValue(3748), 'H') << "the custom label stays";
}

// "Show As" Treadle-6 (kept in the settings): view 2 shows switches 7-9 on the lower row and 10-12 above, read
// from the device; Treadle-12 shows all twelve again and needs no view buttons.
TEST_F(LayoutEditor, ShowAsArrangesTheSwitchesAsTheControllerShowsThem)
{
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(11)->GetTapText() == "Play/Stop"; }));
    auto* showAs = editor->GetShowAsList();
    ASSERT_NE(showAs, nullptr);
    EXPECT_EQ(showAs->GetSelectedIndex(), 1) << "Treadle-12, the settings' FC_DEVICE";
    for (const auto* name : { "btnView1", "btnView2" })
        EXPECT_FALSE(editor->GetWidgetButton(name)->isEnabled()) << name;

    // The player steps the list up to Treadle-6.
    showAs->keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    EXPECT_EQ(editor->GetShowAs(), ShowAs::Six);
    EXPECT_EQ(showAs->GetSelectedIndex(), 0);
    EXPECT_EQ(settings.m_fcDevice, 6);
    EXPECT_EQ(editor->GetView(), 0);
    for (const auto* name : { "btnView1", "btnView2" })
        EXPECT_TRUE(editor->GetWidgetButton(name)->isEnabled()) << name;

    Click(*editor->GetWidgetButton("btnView2"));
    EXPECT_EQ(editor->GetView(), 1);
    EXPECT_TRUE(editor->GetWidgetButton("btnView2")->getToggleState());
    EXPECT_FALSE(editor->GetWidgetButton("btnView1")->getToggleState());
    const char* const lower[] = { "Scene 7", "Scene 8", "Tuner" };
    for (int w = 3; w < 6; ++w)
    {
        auto* widget = editor->GetWidget(w);
        EXPECT_TRUE(widget->isVisible()) << "widget " << w;
        EXPECT_EQ(widget->GetIndex(), w + 3);
        EXPECT_TRUE(BeatUntil([&] { return widget->GetTapText() == lower[w - 3]; })) << "widget " << w;
    }
    EXPECT_EQ(editor->GetWidget(9)->GetIndex(), 9);
    for (int w : { 0, 1, 2, 6, 7, 8 })
        EXPECT_FALSE(editor->GetWidget(w)->isVisible()) << "widget " << w;

    // A click on the widget showing switch 8 selects switch 8.
    Click(*editor->GetWidget(4));
    EXPECT_EQ(editor->GetCurrentSwitch(), 7);

    // The device numbers its Treadle-6 switches straight through (numbering 1): the arrangement is applied again
    // from view 1, and view 2 shows switches 4-6 on the lower row.
    comm::ParamValueEntry numbering;
    numbering.effectId = RowMirror::kGlobalEffect;
    numbering.parameterId = RowMirror::kControllerNumbering;
    numbering.integerValue = 1;
    editor->Conversation().Replies().getInteger.Deliver(numbering);
    EXPECT_EQ(editor->GetView(), 0);
    Click(*editor->GetWidgetButton("btnView2"));
    for (int w = 3; w < 6; ++w)
        EXPECT_EQ(editor->GetWidget(w)->GetIndex(), w) << "widget " << w;

    editor->SetShowAs(ShowAs::Twelve);
    EXPECT_EQ(settings.m_fcDevice, 12);
    EXPECT_EQ(editor->GetView(), 0);
    for (int w = 0; w < 12; ++w)
    {
        EXPECT_TRUE(editor->GetWidget(w)->isVisible());
        EXPECT_EQ(editor->GetWidget(w)->GetIndex(), w);
    }
    EXPECT_FALSE(editor->GetWidgetButton("btnView2")->isEnabled());
}

// "Show Edits On" FC1: the layout shown goes to the controller's layout (2237) at once and at each layout change;
// the echoes of the editor's own sends do not move it, a later change reported for the controller does.
TEST_F(LayoutEditor, ShowEditsTellsTheControllerAndFollowsIt)
{
    auto& tally = Device().Emulator().Tally();
    editor->ShowEditor();
    Click(*editor->GetWidgetButton("btnShowEdits1"));
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    EXPECT_EQ(tally.CommandCount(9, 199, 2237), 1);
    EXPECT_EQ(tally.CommandCount(9, 199, 2238), 0);
    Click(*editor->Layout().GetLayoutButton(2));
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    EXPECT_EQ(tally.CommandCount(9, 199, 2237), 2);
    EXPECT_EQ(editor->GetLayout(), 2);

    // Whatever echoes arrived, the first reply the test sends is still taken for one; a later one moves the editor.
    comm::ParamValueEntry reply;
    reply.effectId = fcparam::kFootControllerEffect;
    reply.parameterId = 2237;
    reply.integerValue = 5;
    editor->Conversation().Replies().getInteger.Deliver(reply);
    EXPECT_EQ(editor->GetLayout(), 2) << "an echo";
    for (int i = 0; i < ShowEditsFollow::kEchoAllowance && editor->GetLayout() == 2; ++i)
        editor->Conversation().Replies().getInteger.Deliver(reply);
    EXPECT_EQ(editor->GetLayout(), 4) << "the controller moved to layout 5";
    // The device itself still has FC1 on layout 3; read with its text, as a panel reads it, the answer takes the
    // editor there. The integer the request layer derives from such a reply is 0 for this parameter's kind.
    editor->Conversation().SendCommand26(fcparam::kFootControllerEffect, 2237);
    for (int beat = 0; beat < 10 && editor->GetLayout() == 4; ++beat)
    {
        testsupport::WaitUntilEngineIdle(*engine, 2000);
        clock.Advance(33);
        editor->RefreshFromDevice(static_cast<std::uint32_t>(clock.NowMs()), 500, 0, false);
    }
    EXPECT_EQ(editor->GetLayout(), 2) << "FC1 reported layout 3";

    // Off again: the editor neither sends nor follows.
    Click(*editor->GetWidgetButton("btnShowEdits1"));
    Click(*editor->Layout().GetLayoutButton(0));
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    EXPECT_EQ(tally.CommandCount(9, 199, 2237), 2);
    for (int i = 0; i < 3; ++i)
        editor->Conversation().Replies().getInteger.Deliver(reply);
    EXPECT_EQ(editor->GetLayout(), 0);
}

// The help buttons of "Show As" and "Show Edits On" show their texts.
TEST_F(LayoutEditor, HelpButtonsShowTheirTexts)
{
    const std::pair<const char*, const char*> buttons[] = {
        { "btnShowAsHelp", "Any layout can be used on any connected Treadle-6 or Treadle-12 controller(s). Change "
                           "\"Show As\" to show how a layout will work on the selected device. This is for reference "
                           "only." },
        { "btnShowEditsHelp", "These options can be turned on to cause more foot controllers to follow along as you "
                              "change layouts or views in the editor." },
    };
    for (const auto& [name, text] : buttons)
    {
        auto* button = editor->GetHelpButton(name);
        ASSERT_NE(button, nullptr) << name;
        prompts.shown.clear();
        Click(*button);
        ASSERT_EQ(prompts.shown.size(), 1u) << name;
        EXPECT_EQ(prompts.shown[0].title, "Corvane");
        EXPECT_EQ(prompts.shown[0].message, text);
    }
}

// The override row follows the current switch's override on the device: the list, the help text, Edit (the
// per-preset editor on PP# 2) and Reset, and the note over the rows until "Edit the Global Switch".
TEST_F(LayoutEditor, OverrideRowEditsResetsAndChoosesTheOverride)
{
    SetPresetOverride(fcparam::Override(0, 0), 1);
    editor->ShowEditor();
    auto* list = editor->Override().GetOverrideList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(BeatUntil([&] { return list->GetSelectedIndex() == 2; }));
    EXPECT_EQ(editor->GetSwitch(0)->GetOverrideText(), "Override: PP# 2");
    EXPECT_EQ(editor->Override().GetOverrideHelp()->getText(),
              "Don't forget to save the preset after making any changes!");
    auto* edit = editor->GetWidgetButton("btnOverrideEdit");
    auto* reset = editor->GetWidgetButton("btnOverrideClear");
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(reset->isEnabled());
    EXPECT_TRUE(editor->Override().GetOverrideOverlay()->isVisible());
    // The row's title and choice in their selected colour while the switch is overridden, else in their own.
    const juce::Colour overriddenColour { 0xFF66CC33 };
    const auto shownColours = [&] {
        return std::make_pair(editor->Override().GetOverrideTitle()->findColour(juce::Label::textColourId),
                              list->GetValueLabel()->findColour(juce::Label::textColourId));
    };
    EXPECT_EQ(shownColours(), std::make_pair(overriddenColour, overriddenColour));

    Click(*edit);
    EXPECT_EQ(editedPerPresetSwitches, std::vector<int> { 1 }) << "PP# 2";

    editor->Override().DismissOverrideOverlay();
    EXPECT_FALSE(editor->Override().GetOverrideOverlay()->isVisible());
    auto& tally = Device().Emulator().Tally();
    const int reads = tally.CommandCount(27, fcparam::kPresetFcEffect, fcparam::Override(0, 0));
    ASSERT_TRUE(
        BeatUntil([&] { return tally.CommandCount(27, fcparam::kPresetFcEffect, fcparam::Override(0, 0)) > reads; }));
    int beats = 0;
    BeatUntil([&] { return ++beats > 3; }); // its reply taken
    EXPECT_FALSE(editor->Override().GetOverrideOverlay()->isVisible()) << "the same override read again";

    Click(*reset);
    ASSERT_TRUE(BeatUntil([&] { return EmulatedOverride(fcparam::Override(0, 0)) == -1; }));
    ASSERT_TRUE(BeatUntil([&] { return list->GetSelectedIndex() == 0; }));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_FALSE(editor->Override().GetOverrideOverlay()->isVisible());
    EXPECT_EQ(editor->Override().GetOverrideHelp()->getText(),
              "Select a Per-Preset Switch # above to enable the current preset "
              "to override this footswitch with custom settings.");
    EXPECT_EQ(shownColours(), std::make_pair(juce::Colour(0xFFA8A8A8), juce::Colours::white));
    Click(*edit);
    EXPECT_EQ(editedPerPresetSwitches.size(), 1u) << "no override, nothing to edit";

    // The player steps the list down from None to PP# 1: a new override shows the note again.
    list->keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    ASSERT_TRUE(BeatUntil([&] { return EmulatedOverride(fcparam::Override(0, 0)) == 0; }));
    ASSERT_TRUE(BeatUntil([&] { return editor->Override().GetOverrideOverlay()->isVisible(); }));
    EXPECT_EQ(shownColours(), std::make_pair(overriddenColour, overriddenColour)) << "PP# 1 is an override too";
}

// A placeholder's "Edit" shows with category 9 and opens the per-preset switch its value 1 names; the other
// column's stays hidden.
TEST_F(LayoutEditor, PlaceholderEditOpensItsPerPresetSwitch)
{
    SetEmulated(fcparam::TapCategory(0, 2), fcparam::kPlaceholder);
    SetEmulated(fcparam::TapFunction(0, 2), 0);
    SetEmulated(fcparam::TapValue(0, 2, 0), 3);
    editor->ShowEditor();
    auto* tapEdit = editor->GetWidgetButton("btnTapPPEdit");
    auto* holdEdit = editor->GetWidgetButton("btnHoldPPEdit");
    EXPECT_FALSE(tapEdit->isVisible());
    Click(*editor->GetSwitch(2));
    ASSERT_TRUE(BeatUntil([&] { return tapEdit->isVisible() && tapEdit->isEnabled(); }));
    EXPECT_FALSE(holdEdit->isVisible());
    Click(*tapEdit);
    EXPECT_EQ(editedPerPresetSwitches, std::vector<int> { 2 }) << "PP# 3";

    Click(*editor->GetSwitch(3));
    EXPECT_FALSE(tapEdit->isVisible());
}

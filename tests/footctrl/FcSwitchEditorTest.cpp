#include "emulator/EmulatorEngineFixture.h"
#include "emulator/FootControllerLayouts.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "app/NexoGlobalConfiguration.h"
#include "support/EngineIdle.h"
#include "support/TempFolder.h"

using namespace footctrl;

namespace
{
skin::KvSkinManager& EditorSkin()
{
    static skin::KvSkinManager manager;
    static const bool loaded = skin::LoadEditorSkin(manager).wasOk();
    EXPECT_TRUE(loaded);
    return manager;
}

// The layout editor built from our skin, talking to one emulated Kestrel through the real engine.
class LayoutEditor : public emutest::EmulatorThroughEngine
{
protected:
    LayoutEditor()
    {
        language.SetLanguage(1);
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        FcSwitchEditorLinks links;
        links.skin = &EditorSkin();
        links.prompts = &prompts;
        links.language = &language;
        links.settings = &settings;
        links.engine = engine.get();
        links.clock = &clock;
        editor = std::make_unique<FcSwitchEditor>(links);
        editor->GetCodec().model = 16;
        editor->InitializeSkinComponents();
    }
    ~LayoutEditor() override { editor.reset(); }

    // A click as the player's: the button reports it through the message loop.
    static void Click(juce::Button& button)
    {
        button.triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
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

    void SetEmulated(int paramId, int value)
    {
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { emulator::StoreFootControllerValue(state, paramId, value); });
    }

    testsupport::TempFolder temp;
    app::LanguageManager language { temp.child("languages") };
    app::ScriptedUiPrompts prompts;
    app::NexoGlobalConfiguration settings { "", "", "colors.xml", prompts,
                                            app::SettingsLocations { temp.child("config"), temp.child("docs") } };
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

    Click(*editor->GetLayoutButton(1));
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwitch(3)->GetTapText() == "Scene 3"; }));
    EXPECT_EQ(EmulatedValue(fcparam::LcdLayout), 1);
    EXPECT_EQ(editor->GetLayout(), 1);
    EXPECT_TRUE(editor->GetLayoutButton(1)->getToggleState());
    EXPECT_FALSE(editor->GetLayoutButton(0)->getToggleState());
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
    EXPECT_EQ(reads(), 9 + 12 + 12 + 2);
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

    ASSERT_NE(editor->GetWidgetButton("btnCsMidi"), nullptr);
    EXPECT_FALSE(editor->GetWidgetButton("btnCsMidi")->isEnabled()) << "it waits for its panel";
    for (auto* name : { "btnDevices", "btnFSConfig" })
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
    Click(*editor->GetLayoutButton(8));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_TRUE(prompts.shown[0].message.startsWith("Layout 9 is the \"Master Layout Menu\""));
    EXPECT_EQ(editor->GetLayout(), 0);
    EXPECT_FALSE(editor->GetLayoutButton(8)->getToggleState()) << "the button follows the layout kept";
    Click(*editor->GetLayoutButton(8));
    EXPECT_EQ(editor->GetLayout(), 8);
    EXPECT_TRUE(BeatUntil([&] { return EmulatedValue(fcparam::LcdLayout) == 8; }));

    Click(*editor->GetLayoutButton(2));
    settings.m_promptFcMlm = false;
    Click(*editor->GetLayoutButton(8));
    EXPECT_EQ(editor->GetLayout(), 8);
    EXPECT_EQ(prompts.shown.size(), 2u);
}

// The EZ Mode button turns the device's EZ mode on: the switches blink and take no clicks, and a layout button
// then asks the device to change its layout, which the editor follows once the device reports it.
TEST_F(LayoutEditor, EzModeBlinksAndFollowsTheDevice)
{
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetMirror().GetEzMode().replyCount > 0; }));
    Click(*editor->GetWidgetButton("btnEZMode"));
    ASSERT_TRUE(BeatUntil([&] { return editor->IsEzMode(); }));
    EXPECT_EQ(EmulatedValue(fcparam::EzMode), 1);
    EXPECT_TRUE(editor->GetSwitch(0)->IsBlinking());
    EXPECT_FALSE(editor->GetSwitch(0)->isEnabled());
    EXPECT_TRUE(editor->GetWidgetButton("btnEZMode")->getToggleState());

    Click(*editor->GetLayoutButton(4));
    EXPECT_EQ(editor->GetLayout(), 0) << "not before the device reports it";
    ASSERT_TRUE(BeatUntil([&] { return editor->GetLayout() == 4; }));
    EXPECT_EQ(EmulatedValue(fcparam::EzLayout), 4);

    SetEmulated(fcparam::EzLayout, 9);
    for (int beat = 0; beat < 40; ++beat)
        BeatUntil([] { return true; });
    EXPECT_EQ(editor->GetLayout(), 4) << "an EZ layout out of range is ignored";

    editor->HideEditor();
    EXPECT_TRUE(BeatUntil([&] { return EmulatedValue(fcparam::EzMode) == 0; })) << "hiding turns EZ mode off";
}

// A name typed into the layout name field reaches the device one character a parameter, trimmed, with 0 after its
// end; a number typed into the layout number field shows that layout, clamped to 1 to 9.
TEST_F(LayoutEditor, TypedNameAndNumberReachTheDevice)
{
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetShownLayoutName() == "Scenes and Looper"; }));
    editor->GetLayoutNameField()->setText("  Gig  ", juce::sendNotificationSync);
    ASSERT_TRUE(BeatUntil([&] { return editor->GetShownLayoutName() == "Gig"; }));
    EXPECT_EQ(EmulatedValue(fcparam::LayoutName(0, 0)), 'G');
    EXPECT_EQ(EmulatedValue(fcparam::LayoutName(0, 2)), 'g');
    EXPECT_EQ(EmulatedValue(fcparam::LayoutName(0, 3)), 0);

    editor->GetLayoutNumberField()->setText("3", juce::sendNotificationSync);
    EXPECT_EQ(editor->GetLayout(), 2);
    EXPECT_EQ(editor->GetLayoutNumberField()->getText(), "3");
    prompts.okCancelAnswers = { true };
    editor->GetLayoutNumberField()->setText("12", juce::sendNotificationSync);
    EXPECT_EQ(editor->GetLayout(), 8) << "past the last layout: the Master Layout, after its question";
    EXPECT_EQ(editor->GetLayoutNumberField()->getText(), "9");
}

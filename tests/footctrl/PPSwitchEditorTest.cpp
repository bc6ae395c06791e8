#include "DropDownTexts.h"
#include "FakeFcOperations.h"
#include "app/UiPrompts.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "effects/KvEffectManager.h"
#include "emulator/EmulatorEngineFixture.h"
#include "emulator/FootControllerLayouts.h"
#include "footctrl/perpreset/PPSwitchEditor.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/EngineIdle.h"
#include "support/EditorSkin.h"
#include "support/t3k/Pump.h"

using namespace footctrl;

namespace
{
// The per-preset editor built from our skin, talking to one emulated Kestrel through the real engine.
class PerPresetEditor : public emutest::EmulatorThroughEngine
{
protected:
    PerPresetEditor()
    {
        appui::PanelServices services;
        services.skin = &testsupport::EditorSkin();
        services.prompts = &prompts;
        services.engine = engine.get();
        services.clock = &clock;
        services.effects = &effects;
        editor = std::make_unique<PPSwitchEditor>(services, &operations);
        editor->Conversation().GetCodec().model = 16;
        editor->InitializeSkinComponents();
        Device().Emulator().WithState([](emulator::DeviceState& state) { emulator::SeedFactoryLayouts(state); });
    }
    ~PerPresetEditor() override { editor.reset(); }

    // Heartbeats of 33 ms with the refresh interval of 500 ms until the condition holds (bounded). A pass of the
    // Overrides view asks for 333 values, so each beat waits longer for the engine.
    bool BeatUntil(const std::function<bool()>& condition)
    {
        for (int beat = 0; beat < 300; ++beat)
        {
            testsupport::WaitUntilEngineIdle(*engine, 2000);
            clock.Advance(100);
            editor->RefreshFromDevice(static_cast<std::uint32_t>(clock.NowMs()), 500, 0, false);
            if (condition())
                return true;
        }
        return false;
    }

    // The effect model's definitions of these per-preset parameters, as the running editor has them from the
    // connection: only with them do the text replies carry the numbers of categories and functions.
    bool ReadDefinitions(std::initializer_list<int> paramIds)
    {
        for (const int id : paramIds)
            editor->Conversation().SendCommand28(fcparam::kPresetFcEffect, static_cast<juce::uint32>(id));
        return BeatUntil([&] {
            return std::all_of(paramIds.begin(), paramIds.end(), [&](int id) {
                return effects.FindParamDef(fcparam::kPresetFcEffect, static_cast<std::uint32_t>(id)) != nullptr;
            });
        });
    }

    float Emulated(int paramId)
    {
        float value = 0;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            value = state.working.blocks[fcparam::kPresetFcEffect].values[0][paramId];
        });
        return value;
    }

    // A tap or hold category, which the device keeps as a fraction of its list of 14 like any catalogued list.
    void SetEmulatedCategory(int paramId, int category) { SetEmulated(paramId, static_cast<float>(category) / 13.0f); }

    int EmulatedCategory(int paramId) { return juce::roundToInt(Emulated(paramId) * 13.0f); }

    void SetEmulated(int paramId, float value)
    {
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            state.working.blocks[fcparam::kPresetFcEffect].values[0][paramId] = value;
        });
    }

    app::ScriptedUiPrompts prompts;
    effects::KvEffectManager effects;
    fctest::FakeFcOperations operations;
    std::unique_ptr<PPSwitchEditor> editor;
};
}

// Built from the skin: two page buttons, nine layout headers, four widgets on each of the 108 rows and 24 switch
// buttons from 16,30 to 1061,267; it opens on the Definitions view.
TEST_F(PerPresetEditor, BuildsBothViewsFromTheSkin)
{
    EXPECT_NE(editor->GetPageButton(PPSwitchEditor::View::Overrides), nullptr);
    EXPECT_NE(editor->GetPageButton(PPSwitchEditor::View::Definitions), nullptr);
    for (int layout = 0; layout < 9; ++layout)
        ASSERT_NE(editor->GetLayoutHeader(layout), nullptr);
    int rowWidgets = 0;
    for (auto* child : editor->GetOverridesView().getChildren())
        rowWidgets += child->getY() >= 86 ? 1 : 0;
    EXPECT_EQ(rowWidgets, 4 * 108 + 6) << "rows plus the headers of layouts 2, 3, 5, 6, 8 and 9";
    juce::Array<int> xs, ys;
    for (int sw = 0; sw < 24; ++sw)
    {
        xs.addIfNotAlreadyThere(editor->GetSwitch(sw)->getX());
        ys.addIfNotAlreadyThere(editor->GetSwitch(sw)->getY());
    }
    xs.sort();
    ys.sort();
    EXPECT_EQ(xs.size(), 8);
    EXPECT_EQ(ys.size(), 3);
    EXPECT_EQ(xs.getFirst(), 16);
    EXPECT_EQ(xs.getLast(), 1061);
    EXPECT_EQ(ys.getFirst(), 30);
    EXPECT_EQ(ys.getLast(), 267);
    EXPECT_EQ(editor->GetViewMode(), PPSwitchEditor::View::Definitions);
    EXPECT_TRUE(editor->GetDefinitionsView().isVisible());
    EXPECT_FALSE(editor->GetOverridesView().isVisible());
    editor->GetPageButton(PPSwitchEditor::View::Overrides)->triggerClick();
    // The click is posted: it arrives when the message loop delivers it.
    t3ktest::pumpUntil([&] { return editor->GetViewMode() == PPSwitchEditor::View::Overrides; });
    EXPECT_EQ(editor->GetViewMode(), PPSwitchEditor::View::Overrides);
    EXPECT_TRUE(editor->GetOverridesView().isVisible());
    EXPECT_FALSE(editor->GetDefinitionsView().isVisible());
}

// No pass while hidden, under a dialog or with 20 requests waiting in the engine.
TEST_F(PerPresetEditor, NoPassHiddenUnderADialogOrWithALongQueue)
{
    const auto asked = [&] { return editor->GetMirror().GetSwitch(0).ringColour.requestTime != 0; };
    editor->RefreshFromDevice(1000, 500, 0, false);
    EXPECT_FALSE(asked()) << "hidden";
    editor->ShowEditor();
    editor->RefreshFromDevice(2000, 500, 0, true);
    EXPECT_FALSE(asked()) << "under a dialog";
    editor->RefreshFromDevice(3000, 500, 20, false);
    EXPECT_FALSE(asked()) << "20 queued";
    editor->RefreshFromDevice(3100, 500, 19, false);
    EXPECT_FALSE(asked()) << "within the interval of the refused pass";
    editor->RefreshFromDevice(3700, 500, 19, false);
    EXPECT_TRUE(asked());
}

// The Overrides view shows the device's overrides and layout names; choosing "PP# 2" for layout 1 switch 1
// writes 1 to parameter 960, and the row's "..." link leads to that switch's definition.
TEST_F(PerPresetEditor, OverridesShowAndWriteTheDevicesValues)
{
    SetEmulated(960, -1.0f);
    SetEmulated(961 + 12, 4.0f);
    editor->ShowEditor();
    editor->SetViewMode(PPSwitchEditor::View::Overrides);
    ASSERT_TRUE(BeatUntil([&] {
        return editor->GetOverrideChooser(13)->GetSelectedIndex() == 5
               && editor->GetMirror().GetRow(0).overrideValue.replyCount > 0;
    }));
    EXPECT_EQ(editor->GetLayoutHeader(0)->getText(), "LAYOUT 1: Scenes and Looper");
    EXPECT_TRUE(editor->GetOverrideLink(13)->isVisible());
    EXPECT_FALSE(editor->GetOverrideLink(0)->isVisible());
    EXPECT_EQ(editor->GetOverrideChooser(0)->GetSelectedIndex(), 0) << "None";

    prompts.menuAnswers.push_back(3); // None, PP# 1, PP# 2
    editor->GetOverrideChooser(0)->showPopup();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetOverrideChooser(0)->GetSelectedIndex() == 2; }));
    EXPECT_EQ(Emulated(960), 1.0f);
    EXPECT_TRUE(editor->GetOverrideLink(0)->isVisible());

    editor->GetOverrideLink(13)->triggerClick();
    t3ktest::pumpUntil(
        [&] { return editor->GetViewMode() == PPSwitchEditor::View::Definitions && editor->GetCurrentSwitch() == 4; });
    EXPECT_EQ(editor->GetViewMode(), PPSwitchEditor::View::Definitions);
    EXPECT_EQ(editor->GetCurrentSwitch(), 4);
    EXPECT_TRUE(editor->GetSwitch(4)->getToggleState());
}

// "Copy All Overrides" refuses until all 108 are read; "Clear All" and "Paste All" ask first, then write all 108.
TEST_F(PerPresetEditor, CopyClearAndPasteAllOverrides)
{
    for (int slot = 0; slot < 108; ++slot)
        SetEmulated(960 + slot, static_cast<float>(slot % 25 - 1));
    auto* copy = editor->GetOverridesButton("btnCopyAll");
    auto* paste = editor->GetOverridesButton("btnPasteAll");
    auto* clear = editor->GetOverridesButton("btnClearAll");
    ASSERT_TRUE(copy != nullptr && paste != nullptr && clear != nullptr);
    EXPECT_FALSE(paste->isEnabled());
    editor->CopyAllOverrides();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.contains("nothing was copied"));
    EXPECT_FALSE(editor->HasCopiedOverrides());

    editor->ShowEditor();
    editor->SetViewMode(PPSwitchEditor::View::Overrides);
    ASSERT_TRUE(BeatUntil([&] { return editor->GetMirror().CopyOverrides().has_value(); }));
    editor->CopyAllOverrides();
    EXPECT_TRUE(paste->isEnabled());

    prompts.okCancelAnswers = { false, true };
    editor->ClearAllOverrides();
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    EXPECT_EQ(Emulated(1067), 6.0f) << "cancelled";
    editor->ClearAllOverrides();
    ASSERT_TRUE(BeatUntil([&] { return Emulated(1067) == -1.0f; }));
    for (int slot = 0; slot < 108; ++slot)
        EXPECT_EQ(Emulated(960 + slot), -1.0f) << slot;

    prompts.okCancelAnswers = { true };
    editor->PasteAllOverrides();
    ASSERT_TRUE(BeatUntil([&] { return Emulated(1067) == 6.0f; }));
    EXPECT_EQ(Emulated(960 + 30), 4.0f);
    EXPECT_EQ(prompts.shown.back().message, "Are you sure you want to overwrite all the overrides?");
}

// The Definitions view shows each switch's captions and ring from the device, a Default ring in its tap
// category's colour; a swatch writes the current switch's ring colour, and the swatch of the colour read back is
// the one on.
TEST_F(PerPresetEditor, DefinitionsShowCaptionsAndWriteTheRingColour)
{
    SetEmulated(1069 + 2, 5.0f);
    SetEmulatedCategory(ppparam::TapCategory(4), 8); // Looper
    SetEmulated(ppparam::TapFunction(4), 1.0f); // Play/Stop
    SetEmulatedCategory(ppparam::TapCategory(7), 9); // Placeholder
    SetEmulatedCategory(ppparam::TapCategory(8), 0); // None
    ASSERT_TRUE(ReadDefinitions({ ppparam::TapCategory(0), ppparam::TapFunction(4) }));
    editor->ShowEditor();
    // The replies come in request order, the last switch's hold captions last.
    ASSERT_TRUE(BeatUntil([&] {
        return editor->GetSwitch(2)->GetRingColour() != juce::Colours::transparentBlack
               && editor->GetSwitch(23)->GetHoldCaption().isNotEmpty();
    }));
    EXPECT_EQ(editor->GetSwitch(2)->GetRingColour(), juce::Colour(0xFF2F6BEA)) << "blue";
    ASSERT_EQ(Emulated(1069 + 4), 0.0f);
    EXPECT_EQ(editor->GetSwitch(4)->GetTapCaption(), "TAP: Looper, Play/Stop");
    EXPECT_EQ(editor->GetSwitch(4)->GetRingColour(), juce::Colour(0xFF3CC83C)) << "Default: the looper's green";
    EXPECT_EQ(editor->GetSwitch(7)->GetRingColour(), juce::Colour(0xFF5A5A5A)) << "Default: the Default ring";
    EXPECT_EQ(editor->GetSwitch(8)->GetRingColour(), juce::Colour(0xFF303030)) << "Default: Off";
    EXPECT_TRUE(editor->GetSwitch(23)->GetTapCaption().startsWith("TAP: "));
    EXPECT_TRUE(editor->GetSwitch(23)->GetHoldCaption().startsWith("HOLD: "));

    editor->GetSwitch(6)->triggerClick();
    t3ktest::pumpUntil([&] { return editor->GetCurrentSwitch() == 6; });
    ASSERT_EQ(editor->GetCurrentSwitch(), 6);
    editor->GetSwatch(9)->triggerClick();
    // The swatch sends the colour once its posted click is delivered; the device then answers it.
    ASSERT_TRUE(t3ktest::pumpPosted());
    ASSERT_TRUE(BeatUntil([&] { return editor->GetSwatch(9)->getToggleState(); }));
    EXPECT_EQ(Emulated(1069 + 6), 9.0f);
    for (int colour = 0; colour <= 12; ++colour)
        EXPECT_EQ(editor->GetSwatch(colour)->getToggleState(), colour == 9) << colour;
    EXPECT_EQ(editor->GetSwitch(6)->GetRingColour(), juce::Colour(0xFFF27AC8)) << "pink";
}

// A switch's tap category turned to the looper on the device has the effect model read that switch's tap function
// definition again: the looper's list.
TEST_F(PerPresetEditor, TapCategoryTurnedToTheLooperRereadsTheFunctionList)
{
    SetEmulatedCategory(ppparam::TapCategory(0), 3); // Scene
    ASSERT_TRUE(ReadDefinitions({ ppparam::TapCategory(0) }));
    editor->ShowEditor();
    ASSERT_TRUE(BeatUntil([&] { return editor->GetMirror().GetSwitch(0).tapCategory.value == 3; }));
    EXPECT_EQ(effects.FindParamDef(fcparam::kPresetFcEffect, ppparam::TapFunction(0)), nullptr);
    SetEmulatedCategory(ppparam::TapCategory(0), 8);
    ASSERT_TRUE(
        BeatUntil([&] { return effects.FindParamDef(fcparam::kPresetFcEffect, ppparam::TapFunction(0)) != nullptr; }));
    EXPECT_EQ(effects.FindParamDef(fcparam::kPresetFcEffect, ppparam::TapFunction(0))->GetInfo().maximum, 5.0f)
        << "the looper's six functions";
}

// "Edit Links" stays disabled until the editor can open the links dialog, then opens it for the current switch.
TEST_F(PerPresetEditor, EditLinksOpensTheCurrentSwitchsLinks)
{
    auto* button = editor->GetLinksButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParentComponent(), &editor->GetDefinitionsView());
    EXPECT_FALSE(button->isEnabled());

    std::vector<int> opened;
    editor->SetLinksOpener([&](int switchIndex) { opened.push_back(switchIndex); });
    EXPECT_TRUE(button->isEnabled());
    editor->SelectSwitch(5);
    ASSERT_TRUE(button->onClick != nullptr);
    button->onClick();
    EXPECT_EQ(opened, std::vector<int>({ 5 }));
}

// Clicking PP# 3 fills its tap and hold rows from the device; choosing Value 1 "3" writes parameter 84, a custom
// label goes as its first eleven characters from 454, and clicking PP# 6 binds the rows to that switch.
TEST_F(PerPresetEditor, FunctionRowsFollowTheClickedSwitchAndWriteTheDevice)
{
    using footctrltest::ChoiceOf;
    using footctrltest::ItemTexts;
    SetEmulatedCategory(ppparam::TapCategory(2), 3); // Scene
    SetEmulated(ppparam::TapFunction(2), 0.0f); // Select
    SetEmulated(ppparam::TapValue(2, 0), 4.0f);
    SetEmulatedCategory(ppparam::HoldCategory(2), 0);
    SetEmulatedCategory(ppparam::TapCategory(5), 8); // Looper
    SetEmulated(ppparam::TapFunction(5), 2.0f); // Reverse
    editor->ShowEditor();
    editor->GetSwitch(2)->triggerClick();
    t3ktest::pumpUntil([&] { return editor->GetCurrentSwitch() == 2; });
    ASSERT_EQ(editor->GetCurrentSwitch(), 2);
    const auto& tap = editor->GetColumn(true);
    const auto& hold = editor->GetColumn(false);
    ASSERT_TRUE(tap.category != nullptr && tap.function != nullptr && tap.display != nullptr && tap.custom != nullptr);
    for (const auto* row : tap.values)
        ASSERT_NE(row, nullptr);
    EXPECT_EQ(tap.category->getParentComponent(), &editor->GetDefinitionsView());
    // Keyboard focus runs through each row's buttons, then its drop-downs and its custom label, then "Edit Links".
    const std::pair<juce::Component*, int> focusOrder[] = { { tap.category, 1 },
                                                            { tap.values[5], 8 },
                                                            { tap.display, 9 },
                                                            { tap.custom, 10 },
                                                            { editor->GetRowButton("btnHoldCopy"), 11 },
                                                            { hold.custom, 23 },
                                                            { editor->GetLinksButton(), 24 } };
    const int first = editor->GetRowButton("btnTapClear")->getExplicitFocusOrder();
    for (const auto& [component, offset] : focusOrder)
        EXPECT_EQ(component->getExplicitFocusOrder(), first + offset) << offset;
    ASSERT_TRUE(BeatUntil([&] { return tap.values[0]->isVisible() && ChoiceOf(*tap.values[0]) == "4"; }));
    EXPECT_EQ(editor->GetRows().GetEffect(), fcparam::kPresetFcEffect);
    EXPECT_EQ(ChoiceOf(*tap.function), "Select");
    EXPECT_EQ(ItemTexts(*tap.function), juce::StringArray({ "Select", "Toggle", "Inc / Dec" }));
    EXPECT_TRUE(tap.values[1]->isVisible());
    EXPECT_FALSE(tap.values[2]->isVisible());
    ASSERT_TRUE(BeatUntil([&] { return ItemTexts(*hold.function) == juce::StringArray({ "--" }); })) << "hold: none";

    tap.values[0]->SetSelectedId(3, true);
    ASSERT_TRUE(BeatUntil([&] { return Emulated(ppparam::TapValue(2, 0)) == 3.0f; }));
    EXPECT_EQ(Emulated(ppparam::TapValue(2, 1)), 0.0f) << "its neighbour untouched";
    ASSERT_TRUE(BeatUntil([&] { return ChoiceOf(*tap.values[0]) == "3"; })) << "read back";

    tap.custom->setText("PresetBoost123", juce::sendNotificationSync);
    ASSERT_TRUE(BeatUntil([&] { return Emulated(ppparam::TapCustom(2, 10)) == static_cast<float>('t'); }));
    EXPECT_EQ(Emulated(ppparam::TapCustom(2, 0)), static_cast<float>('P'));
    EXPECT_EQ(Emulated(ppparam::TapCustom(3, 0)), 0.0f) << "the next switch's label untouched";

    editor->GetSwitch(5)->triggerClick();
    t3ktest::pumpUntil([&] { return editor->GetRows().GetSwitch() == 5; });
    EXPECT_EQ(editor->GetRows().GetSwitch(), 5);
    ASSERT_TRUE(BeatUntil([&] { return ChoiceOf(*tap.function) == "Reverse"; }));
    EXPECT_FALSE(tap.values[0]->isVisible()) << "the looper functions have no values";
}

// The function clipboard: Paste before a Copy only warns; PP# 3's tap function copied and pasted into PP# 6's hold
// function goes to that switch's hold parameters; Reset asks first, then resets the tap function.
TEST_F(PerPresetEditor, FunctionCopyPasteAndReset)
{
    SetEmulatedCategory(ppparam::TapCategory(2), 3);
    SetEmulated(ppparam::TapValue(2, 0), 4.0f);
    SetEmulatedCategory(ppparam::TapCategory(5), 8);
    SetEmulated(ppparam::TapFunction(5), 2.0f);
    auto* copy = editor->GetRowButton("btnTapCopy");
    auto* paste = editor->GetRowButton("btnHoldPaste");
    auto* reset = editor->GetRowButton("btnTapClear");
    ASSERT_TRUE(copy != nullptr && paste != nullptr && reset != nullptr);
    EXPECT_EQ(copy->getParentComponent(), &editor->GetDefinitionsView());
    editor->ShowEditor();
    paste->onClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Function clipboard has no data.");

    editor->SelectSwitch(2);
    ASSERT_TRUE(BeatUntil([&] { return editor->GetRows().Column(true).values[0].value == 4; }));
    copy->onClick();
    editor->SelectSwitch(5);
    paste->onClick();
    ASSERT_TRUE(BeatUntil([&] { return Emulated(ppparam::HoldValue(5, 0)) == 4.0f; }));
    EXPECT_EQ(EmulatedCategory(ppparam::HoldCategory(5)), 3);
    EXPECT_EQ(EmulatedCategory(ppparam::TapCategory(5)), 8) << "the tap function untouched";
    ASSERT_TRUE(BeatUntil([&] { return editor->GetRows().Column(false).category.value == 3; })) << "read back";

    prompts.okCancelAnswers = { false, true };
    reset->onClick();
    EXPECT_EQ(prompts.shown.back().message, "Reset tap function for switch 6?");
    testsupport::WaitUntilEngineIdle(*engine, 2000);
    EXPECT_EQ(EmulatedCategory(ppparam::TapCategory(5)), 8) << "cancelled";
    reset->onClick();
    ASSERT_TRUE(BeatUntil([&] { return EmulatedCategory(ppparam::TapCategory(5)) == 0; }));
    EXPECT_EQ(EmulatedCategory(ppparam::HoldCategory(5)), 3) << "the hold function untouched";
}

// A right click on a switch button offers the switch menu, which works on the switch being edited: "Copy Switch"
// starts the per-preset copy and its end fills the clipboard; "Paste Switch" hands the copy over and starts the
// paste, "Paste All Switches" wants two or more; the resets ask first; a running operation is not started again.
TEST_F(PerPresetEditor, SwitchMenuCopiesPastesAndResetsTheEditedSwitch)
{
    using Item = PPSwitchEditor::SwitchMenuItem;
    using Op = fctest::FakeFcOperations::Started;
    const auto enabled = [&](int item) {
        const auto menu = editor->BuildSwitchMenu();
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            if (it.getItem().itemID == item)
                return it.getItem().isEnabled;
        return false;
    };
    editor->ShowEditor();
    editor->SelectSwitch(2);
    EXPECT_FALSE(enabled(Item::Paste));
    EXPECT_FALSE(enabled(Item::PasteAll));
    editor->RunSwitchMenuItem(Item::Paste);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Switch clipboard has no data.");

    prompts.menuAnswers.push_back(Item::Copy);
    const auto mods = juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier);
    auto& clicked = *editor->GetSwitch(9);
    const juce::MouseEvent rightClick(juce::Desktop::getInstance().getMainMouseSource(), { 2.0f, 2.0f }, mods, 0.0f,
                                      0.0f, 0.0f, 0.0f, 0.0f, &clicked, &clicked, juce::Time::getCurrentTime(),
                                      { 2.0f, 2.0f }, juce::Time::getCurrentTime(), 1, false);
    editor->mouseDown(rightClick);
    // The switch menu opens from a posted message; its Copy then starts the copy.
    t3ktest::pumpUntil([&] { return !operations.started.empty(); });
    ASSERT_EQ(operations.started, std::vector<Op>({ { 55, 2 } })) << "the edited switch, not the clicked one";
    device::FcSwitchRecord copied;
    copied.tap.valid = copied.hold.valid = true;
    copied.tap.values = { 3u, 0u, 0u };
    operations.copiedSwitches = { copied };
    editor->OnOperationStatus(108);
    ASSERT_EQ(editor->GetSwitchClipboard().size(), 1);
    EXPECT_TRUE(enabled(Item::Paste));
    EXPECT_FALSE(enabled(Item::PasteAll));

    editor->SelectSwitch(5);
    editor->RunSwitchMenuItem(Item::Paste);
    EXPECT_EQ(operations.started.back(), (Op { 56, 5 }));
    EXPECT_EQ(operations.givenSwitches.size(), 1);
    // A paste the device did not take whole says so as it ends, and the clipboard keeps the copy.
    operations.pasted.stoppedAt = 5;
    editor->OnOperationStatus(110);
    EXPECT_TRUE(prompts.shown.back().message.startsWith("The device did not take switch 6, so it may now be written"))
        << prompts.shown.back().message;
    EXPECT_EQ(editor->GetSwitchClipboard().size(), 1);
    const auto told = prompts.shown.size();
    editor->OnOperationStatus(110);
    EXPECT_EQ(prompts.shown.size(), told) << "told once, for the player's own paste";
    operations.pasted = {};
    editor->RunSwitchMenuItem(Item::PasteAll);
    EXPECT_EQ(prompts.shown.back().message, "Switch clipboard has no data.");
    operations.running = { 56 };
    editor->RunSwitchMenuItem(Item::Paste);
    EXPECT_EQ(operations.started.size(), 2u) << "a paste already running";

    prompts.okCancelAnswers = { false, true, true };
    editor->RunSwitchMenuItem(Item::Reset);
    EXPECT_EQ(prompts.shown.back().message, "Are you sure you want to reset the tap and hold in the current switch?");
    EXPECT_EQ(operations.started.size(), 2u) << "cancelled";
    editor->RunSwitchMenuItem(Item::Reset);
    EXPECT_EQ(operations.started.back(), (Op { 54, 5 }));
    editor->RunSwitchMenuItem(Item::ResetAll);
    EXPECT_EQ(prompts.shown.back().message, "Are you sure you want to reset the tap and hold of all switches?");
    EXPECT_EQ(operations.started.back(), (Op { 54, 0xFFFFFFFFu }));

    editor->RunSwitchMenuItem(Item::CopyAll);
    EXPECT_EQ(operations.started.back(), (Op { 55, 0xFFFFFFFFu }));
    EXPECT_TRUE(editor->GetSwitchClipboard().isEmpty()) << "emptied until the copy ends";
}

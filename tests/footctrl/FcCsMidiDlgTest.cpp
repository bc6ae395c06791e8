#include "FcDialogRig.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "footctrl/dialogs/FcCsMidiDlg.h"
#include "paramctrl/FakePicker.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "support/t3k/Pump.h"

using footctrl::CsMidiField;
using footctrl::FcCsMidiDlg;

namespace fccsmiditest
{
using fcdialogtest::kGlobal;
constexpr int kSelector = 6985;

class FcCsMidiRig : public fcdialogtest::FcDialogRig<FcCsMidiDlg>
{
protected:
    float GlobalValue(int paramId) { return EmulatorValue(kGlobal, paramId); }
    void SetGlobalValue(int paramId, float value) { SetEmulatorValue(kGlobal, paramId, value); }
    paramctrl::KvDropDownCtrl* Cell(int command, CsMidiField field) const { return dialog->GetCell(command, field); }
    static juce::String Shown(paramctrl::KvDropDownCtrl* dropDown)
    {
        return dropDown != nullptr && dropDown->GetValueLabel() != nullptr ? dropDown->GetValueLabel()->getText()
                                                                           : juce::String();
    }
    // Types into a cell's value field as the player does.
    static void Type(paramctrl::KvDropDownCtrl* cell, const juce::String& text)
    {
        cell->GetValueLabel()->setText(text, juce::sendNotificationSync);
        // The field reports the typed text through the message loop.
        EXPECT_TRUE(t3ktest::pumpPosted()) << "the typed text was never delivered";
    }
    bool OpenOnSwitch(int controlSwitch)
    {
        SetGlobalValue(kSelector, static_cast<float>(controlSwitch));
        dialog->Open();
        return BeatUntil(
            [&] { return dialog->GetControlSwitch() == controlSwitch && Shown(dialog->GetSelector()).isNotEmpty(); });
    }
    void Reply(int paramId, int value)
    {
        comm::ParamValueEntry entry;
        entry.effectId = kGlobal;
        entry.parameterId = static_cast<juce::uint16>(paramId);
        entry.integerValue = value;
        dialog->Conversation().Replies().getInteger.Deliver(entry);
    }
};
}

using fccsmiditest::FcCsMidiRig;
using fccsmiditest::kSelector;

// Built once, hidden, from its skin: the 550 x 300 panel centred on the content, the two choices, nine captions
// and the 4 x 5 table placed from the body's corner (366, 343), bound to CS1 and numbered for the keyboard.
TEST_F(FcCsMidiRig, IsBuiltOnceFromItsSkinAndBoundToTheFirstSwitch)
{
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetFrame().panel, juce::Rectangle<int>(365, 316, 550, 300));
    EXPECT_EQ(dialog->GetFrame().body, juce::Rectangle<int>(366, 343, 548, 272));
    ASSERT_NE(dialog->GetTitleLabel(), nullptr);
    EXPECT_EQ(dialog->GetTitleLabel()->getText(), "FC Edit: CS MIDI");
    ASSERT_NE(dialog->GetCloseButton(), nullptr);
    EXPECT_EQ(dialog->GetCloseButton()->getPosition(), juce::Point<int>(365 + 520, 316 + 6));
    ASSERT_NE(dialog->GetResetButton(), nullptr);
    EXPECT_EQ(dialog->GetResetButton()->getPosition(), juce::Point<int>(366 + 438, 343 + 12));
    ASSERT_NE(dialog->GetSelector(), nullptr);
    ASSERT_NE(dialog->GetEnable(), nullptr);
    EXPECT_EQ(dialog->GetSelector()->getPosition(), juce::Point<int>(366 + 12, 343 + 10));
    EXPECT_EQ(dialog->GetEnable()->paramId, 6979);
    EXPECT_EQ(dialog->GetLabelCount(), 9);
    int order = 3;
    for (int command = 0; command < footctrl::kCsMidiCommands; ++command)
        for (auto field : { CsMidiField::Type, CsMidiField::Channel, CsMidiField::Number, CsMidiField::OnValue,
                            CsMidiField::OffValue })
        {
            auto* cell = Cell(command, field);
            ASSERT_NE(cell, nullptr) << command;
            EXPECT_EQ(cell->effectId, fcdialogtest::kGlobal);
            EXPECT_EQ(cell->paramId, footctrl::CsMidiCellParam(0, command, field));
            EXPECT_EQ(cell->getExplicitFocusOrder(), order++);
        }
    EXPECT_EQ(Cell(3, CsMidiField::OffValue)->getPosition(), juce::Point<int>(366 + 453, 343 + 218));
    EXPECT_EQ(dialog->GetSelector()->getExplicitFocusOrder(), 1);
    EXPECT_EQ(dialog->GetEnable()->getExplicitFocusOrder(), 2);
}

// Opening reads the switch the device edits and binds the table to it (CS3: Command 4's off value is 7093, the
// enable 6981); the value lists come from the device; a new switch on the device moves the table, a reply for a
// switch that does not exist or that repeats the value does not.
TEST_F(FcCsMidiRig, FollowsTheSwitchTheDeviceEdits)
{
    ASSERT_TRUE(OpenOnSwitch(2));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Shown(dialog->GetSelector()), "CS3");
    EXPECT_EQ(Cell(3, CsMidiField::OffValue)->paramId, 7093);
    EXPECT_EQ(dialog->GetEnable()->paramId, 6981);
    EXPECT_EQ(dialog->GetSelector()->GetItems().size(), 6);
    EXPECT_EQ(Cell(0, CsMidiField::Type)->GetItems().size(), 4);
    EXPECT_EQ(Cell(2, CsMidiField::Channel)->GetItems().size(), 16);
    EXPECT_EQ(Cell(0, CsMidiField::Number)->numericMode, 1);
    EXPECT_EQ(Cell(0, CsMidiField::OnValue)->getTooltip(), "Click to enter a value of 0-127 or \"--\" for OFF.");

    SetGlobalValue(kSelector, 4.0f);
    ASSERT_TRUE(BeatUntil([&] { return dialog->GetControlSwitch() == 4; }));
    EXPECT_EQ(Cell(0, CsMidiField::Type)->paramId, 6986 + 16);

    for (int bad : { 6, -1 })
    {
        Reply(kSelector, bad);
        EXPECT_EQ(dialog->GetControlSwitch(), 4) << bad;
    }
    Reply(kSelector, 4);
    dialog->SelectControlSwitch(1);
    Reply(kSelector, 4);
    EXPECT_EQ(dialog->GetControlSwitch(), 1) << "an unchanged value does not bind again";
}

// A command whose type is off has its other fields disabled, type 2 only its number; channels and values of 128
// and above show "--".
TEST_F(FcCsMidiRig, TypeGatesItsRowAndOffValuesShowDashes)
{
    SetGlobalValue(6986, 1.0f);
    SetGlobalValue(6988, 2.0f);
    SetGlobalValue(7010, 200.0f);
    SetGlobalValue(7058, 128.0f);
    SetGlobalValue(7059, 127.0f);
    ASSERT_TRUE(OpenOnSwitch(0));
    ASSERT_TRUE(BeatUntil([&] {
        return Cell(0, CsMidiField::Number)->isEnabled() && Shown(Cell(0, CsMidiField::OnValue)) == "--"
               && Shown(Cell(0, CsMidiField::Channel)) == "--" && !Cell(1, CsMidiField::Channel)->isEnabled()
               && Cell(2, CsMidiField::Channel)->isEnabled();
    })) << Shown(Cell(0, CsMidiField::OnValue));
    for (auto field : { CsMidiField::Channel, CsMidiField::Number, CsMidiField::OnValue, CsMidiField::OffValue })
        EXPECT_FALSE(Cell(1, field)->isEnabled()) << "Command 2 is off";
    EXPECT_FALSE(Cell(2, CsMidiField::Number)->isEnabled()) << "type 2 takes no number";
    EXPECT_TRUE(Cell(2, CsMidiField::OnValue)->isEnabled());
    EXPECT_TRUE(Cell(1, CsMidiField::Type)->isEnabled());
    EXPECT_EQ(Shown(Cell(1, CsMidiField::OnValue)), "127");

    // Command 1 turned off on the device disables its row; type 2 then enables all but the number.
    SetGlobalValue(6986, 0.0f);
    ASSERT_TRUE(BeatUntil([&] { return !Cell(0, CsMidiField::OnValue)->isEnabled(); }));
    SetGlobalValue(6986, 2.0f);
    ASSERT_TRUE(BeatUntil([&] { return Cell(0, CsMidiField::OnValue)->isEnabled(); }));
    EXPECT_FALSE(Cell(0, CsMidiField::Number)->isEnabled());
}

// A chosen type is written as its value even when its name holds a dash; "--" typed into an on value writes
// off, a number writes itself; "-5", "999" and an empty entry write nothing and the device's value shows again.
TEST_F(FcCsMidiRig, EntriesReachTheDeviceAndBadOnesDoNot)
{
    ASSERT_TRUE(OpenOnSwitch(2));
    auto* type = Cell(1, CsMidiField::Type);
    int noteOnOff = -1;
    for (int i = 0; i < type->GetItems().size(); ++i)
        if (type->GetItems()[i]->text == "Note On-Off")
            noteOnOff = i;
    ASSERT_GE(noteOnOff, 0);
    type->SetChosenIndex(noteOnOff);
    type->PostChangeOf(ValueChanged, 0, true);
    ASSERT_TRUE(BeatUntil([&] { return GlobalValue(6995) == 3.0f; })) << GlobalValue(6995);

    auto* on = Cell(1, CsMidiField::OnValue);
    Type(on, "--");
    ASSERT_TRUE(BeatUntil([&] { return GlobalValue(7067) == 128.0f; })) << GlobalValue(7067);
    ASSERT_TRUE(BeatUntil([&] { return Shown(on) == "--"; }));
    Type(on, "64");
    ASSERT_TRUE(BeatUntil([&] { return GlobalValue(7067) == 64.0f; })) << GlobalValue(7067);
    for (auto* bad : { "-5", "999", "" })
    {
        Type(on, bad);
        ASSERT_TRUE(BeatUntil([&] { return Shown(on) == "64"; })) << bad;
        EXPECT_EQ(GlobalValue(7067), 64.0f) << bad;
    }
}

// The table's lists open where the editor's lists open: a long one, or any one while Shift is held, in the shared
// picker, whose choice reaches the device; a short one without Shift in its own menu.
TEST_F(FcCsMidiRig, ListsOpenInTheSharedPickerWithShift)
{
    paramtest::FakePicker picker;
    controls->SetPicker(&picker);
    SetGlobalValue(6988, 1.0f); // Command 3 sends a CC: its channel takes input
    ASSERT_TRUE(OpenOnSwitch(0));
    auto* channel = Cell(2, CsMidiField::Channel);
    ASSERT_TRUE(BeatUntil([&] { return channel->isEnabled(); }));
    ASSERT_EQ(channel->GetItems().size(), 16);
    const juce::KeyPress returnKey(juce::KeyPress::returnKey);

    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::shiftModifier;
    channel->keyPressed(returnKey);
    juce::ModifierKeys::currentModifiers = {};
    ASSERT_EQ(picker.shows, 1);
    EXPECT_EQ(picker.shownCells, 16);
    const auto wanted = static_cast<float>(channel->GetItems()[4]->id);
    picker.Answer(PickerAccepted, 4);
    channel->dispatchPendingMessages(); // the choice, posted as the message loop would deliver it
    ASSERT_TRUE(BeatUntil([&] { return GlobalValue(footctrl::CsMidiCellParam(0, 2, CsMidiField::Channel)) == wanted; }))
        << GlobalValue(footctrl::CsMidiCellParam(0, 2, CsMidiField::Channel));
    EXPECT_FALSE(picker.open) << "closed once a channel is chosen";

    prompts.menuAnswers = { 0 };
    Cell(2, CsMidiField::Type)->keyPressed(returnKey);
    EXPECT_EQ(picker.shows, 1);
    EXPECT_TRUE(prompts.menuAnswers.empty()) << "the four types open in their own menu";
    controls->SetPicker(nullptr);
}

// Reset asks first, naming the switch; cancelled it changes nothing, confirmed it resets the enable and the 20
// fields of that switch alone.
TEST_F(FcCsMidiRig, ResetAsksThenResetsTheWholeSwitch)
{
    SetGlobalValue(6979, 1.0f);
    SetGlobalValue(6984, 1.0f);
    SetGlobalValue(7006, 1.0f);
    SetGlobalValue(7078, 5.0f);
    SetGlobalValue(7105, 9.0f);
    ASSERT_TRUE(OpenOnSwitch(5));
    ASSERT_NE(dialog->GetResetButton(), nullptr);

    prompts.okCancelAnswers = { false };
    dialog->GetResetButton()->onClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Reset all the commands for CS6 External MIDI?");
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    int beats = 0;
    ASSERT_TRUE(BeatUntil([&] { return ++beats >= 10; }));
    EXPECT_EQ(GlobalValue(6984), 1.0f);

    prompts.okCancelAnswers = { true };
    dialog->GetResetButton()->onClick();
    ASSERT_TRUE(BeatUntil([&] {
        return GlobalValue(6984) == 0.0f && GlobalValue(7006) == 0.0f && GlobalValue(7078) == 127.0f
               && GlobalValue(7105) == 0.0f;
    }));
    for (int command = 0; command < footctrl::kCsMidiCommands; ++command)
        EXPECT_EQ(GlobalValue(footctrl::CsMidiCellParam(5, command, CsMidiField::Channel)), 1.0f) << command;
    EXPECT_EQ(GlobalValue(6979), 1.0f) << "CS1 is left alone";
    EXPECT_EQ(GlobalValue(kSelector), 5.0f) << "and so is the switch being edited";
}

// Escape hides the dialog and keeps its controls, unless a value is being typed; the next opening reuses them.
TEST_F(FcCsMidiRig, EscapeHidesItUnlessAValueIsBeingTyped)
{
    ASSERT_TRUE(OpenOnSwitch(0));
    auto* number = Cell(0, CsMidiField::Number);
    number->GetValueLabel()->showEditor();
    ASSERT_TRUE(number->GetValueLabel()->isBeingEdited());
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_TRUE(dialog->isVisible());
    number->GetValueLabel()->hideEditor(true);

    EXPECT_FALSE(dialog->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Cell(0, CsMidiField::Number), number);
    dialog->Open();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Cell(0, CsMidiField::Number), number);
}

// Without its skin section the dialog has none of its controls, and opening, refreshing and replies do no harm.
TEST_F(FcCsMidiRig, WithoutItsSkinSectionItOpensEmpty)
{
    skin::KvSkinManager emptySkin;
    FcCsMidiDlg bare(Links(&emptySkin));
    EXPECT_EQ(bare.GetSelector(), nullptr);
    EXPECT_EQ(bare.GetResetButton(), nullptr);
    EXPECT_EQ(bare.GetCell(0, CsMidiField::Type), nullptr);
    bare.Open();
    EXPECT_TRUE(bare.isVisible());
    bare.Refresh(100, 100);
    comm::ParamValueEntry entry;
    entry.effectId = 1;
    entry.parameterId = 6986;
    bare.Conversation().Replies().getInteger.Deliver(entry);
    bare.CloseDialog();
    EXPECT_FALSE(bare.isVisible());
}

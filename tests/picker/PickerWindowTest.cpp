/*
 * Drives a whole picker, built by the fixture from the skin, and checks what it reports. Input
 * goes in through the fixture's cell presses and through Click and Post below; answers arrive as
 * messages in the listener, with a state and the chosen ids, and message boxes are recorded in
 * prompts. Time is the fixture's clock, so tests step past the 200 ms guard after showing with
 * Advance instead of waiting. Whether Save is shown decides what a press means: without it one
 * click accepts, with it a click selects and Save or a double click accepts.
 */
#include "PickerFixture.h"
#include "controls/ParamChangeCode.h"
#include "picker/PickerOperationStatus.h"

using namespace pickertest;

namespace
{
// Adds ways to work the buttons. The checks inside the helpers end just the helper when a button
// is null; the test itself goes on.
class PickerProtocol : public PickerFixture
{
protected:
    juce::String JumpLabel(int i)
    {
        juce::String label;
        picker->GetControls().GetJumpButtons()[i]->GetParamName(label);
        return label;
    }
    // Calls the picker's handler directly, without going through the button's own mouse handling.
    void Click(juce::Button* button)
    {
        ASSERT_NE(button, nullptr);
        picker->buttonClicked(button);
    }
    // These buttons report by a change message. It is dispatched at once so that the picker
    // reacts, and Deliver then brings the picker's answer to the listener; without both steps a
    // check right afterwards could run too early.
    void Post(LUMPaintedButton* button)
    {
        ASSERT_NE(button, nullptr);
        button->PostChangeOf(ButtonClicked);
        button->dispatchPendingMessages();
        Deliver();
    }
};
}

TEST_F(PickerProtocol, ConstructionFromTheSkin)
{
    ASSERT_NE(picker->GetControls().GetList(), nullptr);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->getBounds(), juce::Rectangle<int>(0, 0, 1280, 932));
    EXPECT_EQ(picker->GetControls().GetList()->getBounds(), juce::Rectangle<int>(25, 157, 1232, 671));
    EXPECT_EQ(picker->GetControls().GetSkinValues().dlgBounds, juce::Rectangle<int>(24, 90, 1234, 808));
    EXPECT_TRUE(picker->GetControls().GetManageButton()->isVisible());
    EXPECT_FALSE(picker->GetControls().GetSaveButton()->isVisible());
    EXPECT_FALSE(picker->GetControls().GetCancelButton()->isVisible());
    EXPECT_FALSE(picker->GetControls().GetSortDropDown()->isVisible());
    EXPECT_FALSE(picker->GetControls().GetFcBanksButton()->isVisible());
    EXPECT_EQ(picker->GetControls().GetTitleLabel()->getHeight(), 57) << "a title height of 0 is the strip's";
    ASSERT_EQ(picker->GetControls().GetJumpButtons().size(), 6);
    EXPECT_EQ(picker->GetControls().GetJumpButtons()[1]->getX() - picker->GetControls().GetJumpButtons()[0]->getX(),
              60);
    EXPECT_EQ(picker->GetControls().GetJumpButtons()[5]->getWidth(), 36) << "the crosshair button's selection width";
    // This is the label before the first Show; showing the picker renumbers it, as the quick-jump
    // test further down checks.
    EXPECT_EQ(JumpLabel(1), "127");
    // The code changes to 2 while Save is shown, as a later test checks.
    EXPECT_EQ(picker->GetControls().GetList()->options.returnKeyCode, 1);
}

TEST_F(PickerProtocol, AClickWithin200MsOfShowingIsIgnored)
{
    ShowItems(20, 3);
    // Exactly 200 ms still counts as too early; the next millisecond is the first that lets a
    // click through.
    clock.Advance(200);
    PressCell(5);
    EXPECT_TRUE(listener.messages.empty()) << "the click that opened the picker chooses nothing";
    clock.Advance(1);
    PressCell(6);
    ASSERT_EQ(listener.messages.size(), 1u);
    EXPECT_EQ(listener.messages[0].state, PickerAccepted);
    EXPECT_EQ(listener.messages[0].ids, juce::Array<int>({ 6 }));
    // Starts at a value that is no item's id, so the 6 below must have been written by the call.
    int id = -1;
    EXPECT_EQ(picker->GetSelectedItem(id), PickerAccepted);
    EXPECT_EQ(id, 6);
}

// In the moment after showing the picker tells which input it would ignore, its list's and Save's, and Save's press
// then chooses nothing; its other controls take input at once.
TEST_F(PickerProtocol, ItTellsWhichInputItIgnoresWithin200MsOfShowing)
{
    ShowItems(20, 0);
    picker->SetExtraButtonsVisible(true);
    const auto& controls = picker->GetControls();
    auto* save = controls.GetSaveButton();
    clock.Advance(100);
    // The guard holds back the choice, not the selection: the cell is selected and Save becomes
    // enabled.
    PressCell(4);
    ASSERT_TRUE(save->isEnabled()) << "the click selected a cell";
    EXPECT_TRUE(picker->IgnoresChoiceFrom(*controls.GetList()));
    // A cell counts as part of the list it lies in.
    EXPECT_TRUE(picker->IgnoresChoiceFrom(*controls.GetList()->cells[4]));
    EXPECT_TRUE(picker->IgnoresChoiceFrom(*save));
    EXPECT_FALSE(picker->IgnoresChoiceFrom(*controls.GetCancelButton()));
    Post(save);
    EXPECT_TRUE(listener.messages.empty()) << "Save in the moment after showing chose";

    // 100 + 101 = 201 ms since showing, just past the guard.
    clock.Advance(101);
    EXPECT_FALSE(picker->IgnoresChoiceFrom(*controls.GetList()->cells[4]));
    EXPECT_FALSE(picker->IgnoresChoiceFrom(*save));
    // The selection made during the guard is still there, so Save sends item 4 without another
    // click.
    Post(save);
    ASSERT_EQ(listener.messages.size(), 1u);
    EXPECT_EQ(listener.messages[0].ids, juce::Array<int>({ 4 }));
}

TEST_F(PickerProtocol, WithSaveShownAClickOnlySelects)
{
    ShowItems(20, 0);
    picker->SetExtraButtonsVisible(true);
    EXPECT_EQ(picker->GetControls().GetList()->options.returnKeyCode, 2);
    clock.Advance(500);
    // Item 0 is the current item, but that alone does not count as a selection.
    EXPECT_FALSE(picker->GetControls().GetSaveButton()->isEnabled()) << "Save waits for a selection";
    PressCell(4);
    EXPECT_TRUE(listener.messages.empty());
    EXPECT_TRUE(picker->GetControls().GetSaveButton()->isEnabled());

    // The second argument is the click count; a double click accepts even while Save is shown.
    PressCell(4, 2);
    ASSERT_EQ(listener.messages.size(), 1u);
    EXPECT_EQ(listener.messages[0].ids, juce::Array<int>({ 4 }));

    // A single click moves the selection to 7, and the next message has to come from Save.
    PressCell(7);
    Post(picker->GetControls().GetSaveButton());
    ASSERT_EQ(listener.messages.size(), 2u);
    EXPECT_EQ(listener.messages[1].state, PickerAccepted);
    EXPECT_EQ(listener.messages[1].ids, juce::Array<int>({ 7 }));
}

TEST_F(PickerProtocol, WithoutSaveADoubleClickSendsNothingMore)
{
    ShowItems(20, 0);
    clock.Advance(300);
    // This press has already accepted, so the second half of the double click must not send a
    // second message.
    PressCell(2);
    PressCell(2, 2);
    EXPECT_EQ(listener.messages.size(), 1u);
}

// A player's quick double click whose events reach the editor together, before its message loop runs again.
TEST_F(PickerProtocol, AQuickDoubleClickInOneBurstChoosesTheCellOnce)
{
    // With Save hidden the first press chooses, with Save shown the second one does; either way a
    // single message may come out.
    for (const bool saveShown : { false, true })
    {
        SCOPED_TRACE(saveShown ? "Save shown" : "Save hidden");
        listener.messages.clear();
        ShowItems(20, 0);
        picker->SetExtraButtonsVisible(saveShown);
        clock.Advance(300);
        // No messages are delivered between the two presses, so the picker gets the second one
        // before anything the first one posted has been handled.
        PressCellInBurst(9, 1);
        PressCellInBurst(9, 2);
        DeliverBurst();
        ASSERT_EQ(listener.messages.size(), 1u);
        EXPECT_EQ(listener.messages[0].state, PickerAccepted);
        EXPECT_EQ(listener.messages[0].ids, juce::Array<int>({ 9 }));
        picker->Close();
    }
}

TEST_F(PickerProtocol, SaveWithNothingSelectedAlerts)
{
    ShowItems(20, 99); // the current id is not in the list: nothing starts selected
    picker->SetExtraButtonsVisible(true);
    clock.Advance(300);
    // The alert takes the place of an answer: the listener gets nothing.
    Post(picker->GetControls().GetSaveButton());
    EXPECT_TRUE(listener.messages.empty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "You must select an item from the list.");
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_EQ(prompts.shown[0].icon, app::UiPrompts::Icon::Plain) << "a plain box, without an icon";
}

TEST_F(PickerProtocol, EveryWayOutCancelsWithAnEmptySelection)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        { "Escape", [&] { picker->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)); } },
        { "Close", [&] { Click(picker->GetControls().GetCloseButton()); } },
        { "Cancel",
          [&] {
              // Cancel is hidden unless the extra buttons are shown.
              picker->SetExtraButtonsVisible(true);
              Post(picker->GetControls().GetCancelButton());
          } },
        { "outside click",
          [&] {
              // The point lies inside the picker, which starts at 0,0, but outside the dialog,
              // whose bounds start at 24,90.
              const auto at = juce::Point<float>(5.0f, 5.0f);
              const auto time = juce::Time::getCurrentTime();
              picker->mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {},
                                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                                                 picker.get(), picker.get(), time, at, time, 1, false));
          } },
    };
    for (const auto& [name, act] : ways)
    {
        listener.messages.clear();
        ShowItems(10, 0);
        clock.Advance(300);
        // Save is hidden at this point, so the press accepts item 3 and leaves a message. That is
        // why the checks below look at the last message rather than the first.
        PressCell(3); // an earlier acceptance leaves ids behind
        act();
        Deliver();
        ASSERT_FALSE(listener.messages.empty()) << name;
        EXPECT_EQ(listener.messages.back().state, PickerCancelled) << name;
        EXPECT_TRUE(listener.messages.back().ids.isEmpty()) << name;
        // Close also hides the extra buttons that the Cancel case showed; otherwise the press in
        // the next round would only select.
        picker->Close();
    }
}

TEST_F(PickerProtocol, RefreshManageAndTheOutsideClickSwitch)
{
    ShowItems(10);
    Click(picker->GetControls().GetRefreshButton());
    Deliver();
    // Manage is greyed with the other controls; a click on it while greyed reports nothing.
    EXPECT_TRUE(picker->GetControls().GetManageButton()->isVisible());
    picker->SetControlsEnabled(false);
    EXPECT_FALSE(picker->GetControls().GetManageButton()->isEnabled());
    Post(picker->GetControls().GetManageButton());
    // The one message is the refresh from above; the greyed Manage button added none.
    ASSERT_EQ(listener.messages.size(), 1u);
    EXPECT_EQ(listener.messages[0].state, PickerRefresh);
    picker->SetControlsEnabled(true);
    EXPECT_TRUE(picker->GetControls().GetManageButton()->isEnabled());
    Post(picker->GetControls().GetManageButton());
    ASSERT_EQ(listener.messages.size(), 2u);
    EXPECT_EQ(listener.messages[1].state, PickerManage);

    // With this switched off the same click beside the dialog that cancels in the test above must
    // be ignored.
    picker->SetDismissOnOutsideClick(false);
    const auto at = juce::Point<float>(5.0f, 5.0f);
    const auto time = juce::Time::getCurrentTime();
    picker->mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {},
                                       juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, picker.get(),
                                       picker.get(), time, at, time, 1, false));
    Deliver();
    EXPECT_EQ(listener.messages.size(), 2u) << "an outside click reports nothing while it does not dismiss";
}

TEST_F(PickerProtocol, BlockSelectionShiftsBackFromTheEnd)
{
    ShowItems(10);
    // Because Save is shown, presses only select, and the blocks can be read from the cells before
    // anything is accepted.
    picker->SetExtraButtonsVisible(true); // as the model installer shows it
    picker->SetBlockSelectCount(3);
    clock.Advance(300);
    const auto selected = [&] {
        std::vector<int> positions;
        for (int i = 0; i < picker->GetControls().GetList()->cells.size(); ++i)
            if (picker->GetControls().GetList()->cells[i]->selected)
                positions.push_back(i);
        return positions;
    };
    // A block of 3 from cell 8 would need cell 10, which is past the ten items, so it starts at 10
    // - 3 = 7. Cell 2 has room and starts its own block.
    PressCell(8);
    EXPECT_EQ(selected(), (std::vector<int> { 7, 8, 9 }));
    PressCell(2);
    EXPECT_EQ(selected(), (std::vector<int> { 2, 3, 4 }));
    PressCell(2, 2);
    ASSERT_FALSE(listener.messages.empty());
    EXPECT_EQ(listener.messages.back().ids, juce::Array<int>({ 2, 3, 4 })) << "a double-click takes the block";
}

TEST_F(PickerProtocol, CloseResetsAndNeverSends)
{
    picker->Close(); // hidden: nothing happens
    ShowItems(10);
    // Moves several settings away from their defaults first, so that the checks after Close show a
    // real reset.
    picker->SetExtraButtonsVisible(true);
    picker->SetPinned(true);
    picker->SetBlockSelectCount(2);
    picker->ShowTitle(true, "Choose", juce::Colour());
    EXPECT_FALSE(picker->GetControls().GetJumpLabel()->isVisible()) << "a title hides the quick-jump row";
    picker->Close();
    // Gives a message that Close might have queued the chance to arrive before the listener is
    // checked.
    Deliver();
    EXPECT_TRUE(listener.messages.empty());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(picker->IsPinned());
    EXPECT_FALSE(picker->GetControls().GetSaveButton()->isVisible());
    EXPECT_TRUE(picker->GetControls().GetManageButton()->isVisible());
    EXPECT_TRUE(picker->GetControls().GetJumpLabel()->isVisible());
    EXPECT_TRUE(picker->GetItems().isEmpty());
    // The id is written even though nothing was chosen: the -1 becomes 0.
    int id = -1;
    EXPECT_EQ(picker->GetSelectedItem(id), PickerUndecided) << "the state survives Close";
    EXPECT_EQ(id, 0);
}

TEST_F(PickerProtocol, ControlsReEnableAfterAFailedOperation)
{
    ShowItems(10);
    // Greying covers the list and the close button as well, so the switch back on has to reach
    // them too.
    picker->SetControlsEnabled(false);
    EXPECT_FALSE(picker->GetControls().GetList()->isEnabled());
    EXPECT_FALSE(picker->GetControls().GetCloseButton()->isEnabled());
    picker->SetControlsEnabled(true);
    EXPECT_TRUE(picker->GetControls().GetList()->isEnabled());
    EXPECT_TRUE(picker->GetControls().GetJumpButtons()[0]->isEnabled());
}

TEST_F(PickerProtocol, QuickJumpSelectsAndJumpToCurrentNeedsTheCurrentItem)
{
    ShowItems(600, 3);
    auto* list = picker->GetControls().GetList();
    EXPECT_EQ(JumpLabel(1), "128");
    // With 600 filled cells the jump targets are 0, 128, 256, 384 and 511, so button 2 selects
    // cell 256.
    picker->GetControls().GetJumpButtons()[2]->PostChangeOf(ButtonClicked);
    picker->GetControls().GetJumpButtons()[2]->dispatchPendingMessages();
    EXPECT_TRUE(list->cells[256]->selected);

    TestItems items(40, [](int i) { return "P" + juce::String(i); });
    // Shows the picker again without closing it. Id 999 belongs to none of the 40 items, so the
    // last button, which goes to the current item, has no target and brings up a box instead.
    picker->Show(&listener, items.items, {}, 999, false, {});
    EXPECT_EQ(JumpLabel(1), "129") << "offset 1 without the quick-jump row";
    picker->GetControls().GetJumpButtons()[5]->PostChangeOf(ButtonClicked);
    picker->GetControls().GetJumpButtons()[5]->dispatchPendingMessages();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.startsWith("The selected value is not in the current view."));
    EXPECT_EQ(prompts.shown[0].icon, app::UiPrompts::Icon::Plain) << "a plain box, without an icon";
}

TEST_F(PickerProtocol, BankDropDownAndSearch)
{
    // Item 300 is the only one with "lead" in its name, and it lies in bank C, positions 256 to
    // 355.
    TestItems items(356, [](int i) { return i == 300 ? juce::String("Big Lead") : "Preset " + juce::String(i); });
    juce::Array<PICKER_BANK> banks { PICKER_BANK { "A", 128 }, PICKER_BANK { "B", 128 }, PICKER_BANK { "C", 100 } };
    // Item 260 lies in bank C as well, so the picker opens with that bank's 100 items and item 256
    // in the first cell.
    picker->Show(&listener, items.items, banks, 260, true, {});
    const auto filled = [&] {
        int n = 0;
        for (int i = 0; i < picker->GetControls().GetList()->cells.size(); ++i)
            n += picker->GetControls().GetList()->ItemAt(i)->IsBlank() ? 0 : 1;
        return n;
    };
    ASSERT_TRUE(picker->GetControls().GetBankDropDown()->isVisible());
    EXPECT_EQ(filled(), 100) << "the bank that holds the current item";
    EXPECT_EQ(picker->GetControls().GetList()->cells[0]->item.number, 256);
    // The bank is chosen from the current item and the search then works inside it, so one item is
    // left.
    picker->Show(&listener, items.items, banks, 300, true, "lead");
    EXPECT_EQ(filled(), 1);
    EXPECT_EQ(picker->GetSearchText(), "lead");
}

// The function returns whether a status touches the controls at all and hands the new state back
// through its second argument.
TEST(PickerOperationStatus, AFailedOperationReEnablesTheControls)
{
    struct Case
    {
        int status;
        bool changes, enabled;
    };
    // 19 and 21 grey the controls, 20, 22 and 1 enable them again, and 2 leaves them as they are.
    const Case cases[] = { { 19, true, false }, { 21, true, false }, { 20, true, true },
                           { 22, true, true },  { 1, true, true },   { 2, false, false } };
    for (const auto& c : cases)
    {
        bool enabled = false;
        EXPECT_EQ(picker::ControlsEnabledAfterStatus(c.status, enabled), c.changes) << c.status;
        // The second argument has a meaning only when the function returned true, so it is not
        // checked for status 2.
        if (c.changes)
        {
            EXPECT_EQ(enabled, c.enabled) << c.status;
        }
    }
}

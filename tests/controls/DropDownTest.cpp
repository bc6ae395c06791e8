/*
 * Drives a painted drop-down through its items, keys, mouse and pop-up menu, with a scripted menu
 * in place of a real one. Two states run side by side: the selection that is shown, and the choice
 * the user made last. Input changes only the choice and posts a code, and the owner then confirms
 * by setting the selection. The recorder collects the posted codes in order; the tests flush it
 * after each input and compare the whole sequence at the end.
 */
#include "ButtonTestEvents.h"
#include "support/ParamPostRecorder.h"
#include "controls/dropdown/DropDownKeys.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include <gtest/gtest.h>

using buttontest::MouseAt;

namespace
{
// Three items whose ids, 10, 20 and 30, differ from their indexes, so that a mix-up of id and
// index shows in the results. The caption takes the left 40 pixels and the value the other 80. The
// first item is selected.
struct DropDownFixture : ::testing::Test
{
    DropDownFixture()
    {
        controls::LabelProps value;
        value.valid = true;
        value.bounds = { 40, 0, 80, 20 };
        dropDown.SetValueLabel(value);
        controls::LabelProps caption = value;
        caption.bounds = { 0, 0, 40, 20 };
        dropDown.SetCaptionLabel(caption);
        dropDown.setBounds(0, 0, 120, 20);
        dropDown.SetItems({ "a", "b", "c" }, { "Alpha", "Beta", "Gamma" }, { 10, 20, 30 }, {}, 0);
    }
    juce::String Shown() const { return dropDown.GetValueLabel()->getText(); }
    // Declared before the drop-down, which receives it on construction, so it is built first and
    // destroyed last.
    buttontest::MenuScript menus;
    LUMPaintedDropDown dropDown { menus };
};
}

TEST(DropDownKeys, ArrowsWrap)
{
    // The results fit a step that is taken first and checked against the range afterwards. Up from
    // 3 of 3 gives 2, which is valid. Up from 5 of 3 gives 4, which is past the end and becomes 0.
    // With no selection Up goes to the last item, and in an empty list it stays at -1, while Down
    // gives 0.
    struct
    {
        int selected, count, above, below;
    } cases[] = {
        { 0, 3, 2, 1 }, { 1, 3, 0, 2 }, { 2, 3, 1, 0 },   { -1, 3, 2, 0 },
        { 5, 3, 0, 0 }, { 3, 3, 2, 0 }, { -1, 0, -1, 0 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(controls::ChosenIndexAbove(c.selected, c.count), c.above) << c.selected << " of " << c.count;
        EXPECT_EQ(controls::ChosenIndexBelow(c.selected, c.count), c.below) << c.selected << " of " << c.count;
    }
}

TEST_F(DropDownFixture, ItemListsAndSelection)
{
    EXPECT_EQ(Shown(), "Alpha");
    EXPECT_TRUE(dropDown.SetSelectedId(30, false));
    EXPECT_EQ(Shown(), "Gamma");
    EXPECT_EQ(dropDown.GetRawValue(), 30);
    juce::String text;
    dropDown.GetChoiceText(text);
    EXPECT_EQ(text, "Gamma");

    // An unknown id is refused, but the old selection does not stay: the text becomes empty and
    // the raw value 0.
    EXPECT_FALSE(dropDown.SetSelectedId(99, false));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(dropDown.GetRawValue(), 0);

    // The two flags act on the value label only when an item is selected again, so each is set
    // before the index. When just the short text is shown, the full text moves to the tooltip.
    dropDown.prefixShortText = true;
    dropDown.SetSelectedItemIndex(1, false);
    EXPECT_EQ(Shown(), "b: Beta");
    dropDown.prefixShortText = false;
    dropDown.showShortText = true;
    dropDown.SetSelectedItemIndex(2, false);
    EXPECT_EQ(Shown(), "c");
    EXPECT_EQ(dropDown.getTooltip(), "Gamma");

    // Two texts but a single id: the lists do not fit together, and the previous items are gone as
    // well.
    dropDown.SetItems({}, { "x", "y" }, { 1 }, {}, 0);
    EXPECT_TRUE(dropDown.GetItems().isEmpty()) << "mismatched lists leave the list empty";

    juce::StringArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve.add("T" + juce::String(i));
    // Ids are the indexes from 0, while the short texts count from 1 and are padded with zeros to
    // the digits of the item count: "01  " for twelve items, but "1  " for a single one.
    dropDown.AddItemList(twelve, 99);
    ASSERT_EQ(dropDown.GetItems().size(), 12);
    EXPECT_EQ(dropDown.GetItems()[0]->shortText, "01  ");
    EXPECT_EQ(dropDown.GetItems()[11]->shortText, "12  ");
    EXPECT_EQ(dropDown.GetItems()[11]->id, 11);
    EXPECT_EQ(dropDown.GetSelectedIndex(), 0) << "an index past the end selects the first item";
    dropDown.AddItemList({ "one" }, -1);
    EXPECT_EQ(dropDown.GetItems()[0]->shortText, "1  ");

    dropDown.AddItemIfAbsent("1  ", "other", 7);
    dropDown.AddItemIfAbsent("2  ", "one", 8);
    dropDown.AddItemIfAbsent("3  ", "three", 0);
    EXPECT_EQ(dropDown.GetItems().size(), 1) << "same short text, text or id";
    // Just one of these two is added. Both have an empty short text, and that counts as the same
    // short text too.
    dropDown.AddItemIfAbsent("", "two", 2);
    dropDown.AddItemIfAbsent("", "four", 4);
    EXPECT_EQ(dropDown.GetItems().size(), 2);
}

TEST_F(DropDownFixture, ArrowKeysChooseWithoutShowing)
{
    testsupport::ParamPostRecorder rec(dropDown);
    EXPECT_TRUE(dropDown.keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    rec.Flush();
    EXPECT_EQ(dropDown.GetChosenId(), 30) << "Up on the first item wraps to the last";
    EXPECT_EQ(Shown(), "Alpha") << "the owner confirms what is shown";
    // Keys step from the shown selection and not from the last choice. The choice is 30 by now,
    // but Alpha is still shown, so Down gives 20; from 30 it would have wrapped to 10.
    EXPECT_TRUE(dropDown.keyPressed(juce::KeyPress(juce::KeyPress::downKey)));
    rec.Flush();
    EXPECT_EQ(dropDown.GetChosenId(), 20);
    dropDown.SetSelectedId(30, false);
    rec.Flush();
    dropDown.keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    rec.Flush();
    EXPECT_EQ(dropDown.GetChosenId(), 10) << "Down on the last item wraps to the first";
    // Flush returns all codes recorded so far, including those of earlier flushes. Setting the
    // selection with false added none.
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ValueChanged, ValueChanged, ValueChanged }));

    // With no items and no selection Up leaves the index at -1 and Down moves it to 0. The chosen
    // id is 0 in both cases because no item is there to supply one.
    dropDown.ClearItems();
    dropDown.SetSelectedItemIndex(-1, false);
    dropDown.keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    rec.Flush();
    EXPECT_EQ(dropDown.GetChosenIndex(), -1);
    EXPECT_EQ(dropDown.GetChosenId(), 0);
    dropDown.keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    rec.Flush();
    EXPECT_EQ(dropDown.GetChosenIndex(), 0);
    EXPECT_EQ(dropDown.GetChosenId(), 0);
}

TEST_F(DropDownFixture, ReturnOpensThePopupAndPassesTheKeyOn)
{
    testsupport::ParamPostRecorder rec(dropDown);
    menus.answers = { 3 };
    // The result is false although the key opened the menu, so a parent may still act on Return.
    EXPECT_FALSE(dropDown.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    rec.Flush();
    EXPECT_EQ(menus.shown, 1);
    EXPECT_EQ(menus.lastTarget, dropDown.GetValueLabel());
    EXPECT_EQ(menus.lastMenu.getNumItems(), 3);
    juce::PopupMenu::MenuItemIterator it(menus.lastMenu);
    ASSERT_TRUE(it.next());
    // Menu ids are positions counted from 1 and not the items' own ids, as JUCE reserves 0 for a
    // dismissed menu. The scripted answer 3 therefore chooses the third item, with id 30.
    EXPECT_EQ(it.getItem().itemID, 1);
    EXPECT_TRUE(it.getItem().isTicked) << "the shown item is ticked";
    EXPECT_EQ(dropDown.GetChosenId(), 30);
    EXPECT_EQ(dropDown.GetRawValue(), 10) << "choosing does not change the shown selection";
    EXPECT_EQ(Shown(), "Alpha");

    EXPECT_FALSE(dropDown.keyPressed(juce::KeyPress(juce::KeyPress::returnKey))); // dismissed: posts nothing
    dropDown.editable = 0;
    EXPECT_FALSE(dropDown.keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    rec.Flush();
    EXPECT_EQ(menus.shown, 2) << "not editable: no pop-up";
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ValueChanged }));
}

TEST_F(DropDownFixture, ClicksOnTheLabels)
{
    testsupport::ParamPostRecorder rec(dropDown);
    auto& value = *dropDown.GetValueLabel();
    dropDown.mouseDown(MouseAt(value, { 2, 2 }));
    rec.Flush();
    EXPECT_TRUE(dropDown.isTimerRunning()) << "the pop-up opens from the timer, outside the mouse event";
    menus.answers = { 2 };
    // Called by hand in place of waiting for the timer. The answer must be in the script before
    // this point, since the menu is shown from here.
    dropDown.timerCallback();
    rec.Flush();
    EXPECT_FALSE(dropDown.isTimerRunning());
    EXPECT_EQ(dropDown.GetChosenId(), 20);

    auto* caption = dropDown.GetMouseTarget();
    dropDown.mouseDown(MouseAt(*caption, { 1, 1 }));
    rec.Flush();
    // The last argument is the click count; with 2 the press is reported as a double click.
    dropDown.mouseDown(MouseAt(*caption, { 1, 1 }, juce::ModifierKeys::leftButtonModifier, 2));
    rec.Flush();
    dropDown.mouseDown(MouseAt(dropDown, { 1, 1 }, buttontest::kRight));
    rec.Flush();
    // The same right click now asks for a modifier instead of the context menu. The plain M key
    // does so as well, but together with the command key it is left to others.
    dropDown.modifierAssignable = 1;
    dropDown.mouseDown(MouseAt(dropDown, { 1, 1 }, buttontest::kRight));
    rec.Flush();
    EXPECT_TRUE(dropDown.keyPressed(juce::KeyPress('m', 0, 'm')));
    rec.Flush();
    EXPECT_FALSE(dropDown.keyPressed(juce::KeyPress('m', juce::ModifierKeys::commandModifier, 'm')));
    rec.Flush();
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ ValueChanged, Activated, DoubleClick, ContextMenuRequested,
                                                   ModifierRequested, ModifierRequested }));
}

TEST_F(DropDownFixture, NumericMode)
{
    testsupport::ParamPostRecorder rec(dropDown);
    dropDown.numericMode = 1;
    // No item has the id 42. In numeric mode the id is the number itself, so the call succeeds and
    // the number is shown. It also leaves no code in the record checked below.
    EXPECT_TRUE(dropDown.SetSelectedId(42, true));
    rec.Flush();
    EXPECT_EQ(Shown(), "42");
    EXPECT_EQ(dropDown.GetChosenId(), 42);
    EXPECT_FLOAT_EQ(dropDown.GetNumericValue(), 42.0f);
    // In numeric mode the arrow keys choose no item. They only ask the owner for a step, and the
    // command key turns it into the alternate step.
    dropDown.keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    rec.Flush();
    dropDown.keyPressed(juce::KeyPress(juce::KeyPress::downKey, juce::ModifierKeys::commandModifier, 0));
    rec.Flush();
    // Stands for typing into the value label; the text is read as a number and posted as a changed
    // value.
    dropDown.GetValueLabel()->setText("17", juce::sendNotificationSync);
    rec.Flush();
    EXPECT_EQ(dropDown.GetChosenId(), 17);
    EXPECT_EQ(rec.Flush(), std::vector<uint32_t>({ StepUp, StepDownAlternate, ValueChanged }));
    EXPECT_EQ(dropDown.SetText("-5"), -5);
}

TEST_F(DropDownFixture, DisabledTextReplacesTheItem)
{
    dropDown.disabledText = "n/a";
    dropDown.setEnabled(false);
    EXPECT_EQ(Shown(), "n/a");
    EXPECT_FALSE(dropDown.keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
    // Enabling brings back the text of the selected item, which was kept while the replacement
    // text was shown.
    dropDown.setEnabled(true);
    EXPECT_EQ(Shown(), "Alpha");
}

TEST_F(DropDownFixture, KeyboardOnlyUse)
{
    testsupport::ParamPostRecorder rec(dropDown);
    // Focus that is given directly posts nothing. Focus reached by the Tab key does, and that is
    // the first code expected below.
    dropDown.focusGained(juce::Component::focusChangedDirectly);
    rec.Flush();
    dropDown.focusGained(juce::Component::focusChangedByTabKey);
    rec.Flush();
    dropDown.keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    rec.Flush();
    dropDown.SetSelectedId((uint32_t) dropDown.GetChosenId(), false); // the owner confirms
    menus.answers = { 3 };
    dropDown.keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    rec.Flush();
    EXPECT_EQ(rec.codes, std::vector<uint32_t>({ Activated, ValueChanged, ValueChanged }));
    EXPECT_EQ(Shown(), "Beta");
    EXPECT_EQ(dropDown.GetChosenId(), 30);
    juce::PopupMenu::MenuItemIterator it(menus.lastMenu);
    // Advances twice to reach the second item, Beta, which is the confirmed one, although the
    // choice has already moved on to 30.
    ASSERT_TRUE(it.next() && it.next());
    EXPECT_TRUE(it.getItem().isTicked) << "the menu ticks the confirmed item";
}

/*
 * Drives the scrollable list by hand: the tests fill it from owned items, call the handlers of
 * cells and list directly and read layout, selection and drag state from public fields. A cell
 * posts its actions to the list, and the list passes codes on to its owner. The recorder stands in
 * for the owner and runs both steps on request, so posted codes are not heard until a test asks
 * for them. The two painting tests are skipped where there is no display.
 */
#include "controls/list/LumScrollableListCtrl.h"
#include "support/Display.h"
#include "support/PostedChangeLog.h"
#include <gtest/gtest.h>
#include <cstdlib>

using namespace controls;

namespace
{
// Listens to a list as its owner would. It keeps a reference to the list, which must therefore
// outlive it.
struct ListCodeRecorder
{
    explicit ListCodeRecorder(LumScrollableListCtrl& l) : list(l), log(l) {}
    // Delivers what the cells posted to the list, then what the list posted to its owner.
    std::vector<int> Deliver()
    {
        // Cells go first, because handling their messages is what makes the list post its own
        // codes. In the other order a cell's action would only be heard at the next call. Slots
        // without a component are null.
        for (auto* cell : list.cells)
            if (cell != nullptr)
                cell->dispatchPendingMessages();
        log.Deliver();
        const auto codes = log.Codes();
        // Emptied so that each call returns just the codes heard since the one before.
        log.heard.clear();
        return codes;
    }
    // The codes heard and not yet taken by Deliver.
    std::vector<int> Codes() const { return log.Codes(); }
    LumScrollableListCtrl& list;
    testsupport::PostedChangeLog<int> log;
};

// Owns the items handed to a list.
struct Items
{
    // Numbers count from 0 but names from 1, so the item at index 4 has number 4 and the name
    // "Preset 5".
    explicit Items(int count, const juce::String& prefix = "Preset ")
    {
        for (int i = 0; i < count; ++i)
        {
            auto* item = owned.add(new SLC_ITEM());
            item->number = i;
            item->numberText = juce::String(i + 1);
            item->name = prefix + juce::String(i + 1);
            pointers.add(item);
        }
    }
    juce::OwnedArray<SLC_ITEM> owned;
    juce::Array<const SLC_ITEM*> pointers;
};

std::unique_ptr<LumScrollableListCtrl> MakeList(int width = 400, int height = 130)
{
    auto list = std::make_unique<LumScrollableListCtrl>(0, 0, width, height);
    // The expected sizes in these tests count on a scroll bar 18 pixels thick.
    list->UseFixedScrollBarThickness();
    list->grid.configuredCellWidth = 90;
    list->grid.configuredCellHeight = 26;
    return list;
}

}

TEST(ListCtrl, FillBuildsOneCellPerGridPosition)
{
    auto list = MakeList();
    Items items(10);
    list->SetItems(items.pointers);
    // The scroll bar leaves 130 - 18 = 112 pixels of height, enough for 4 rows of 26. Ten items
    // then need 3 columns, which makes 12 positions and leaves the last two blank.
    EXPECT_EQ(list->sizes.rowsPerColumn, 4);
    EXPECT_EQ(list->sizes.columns, 3);
    ASSERT_EQ(list->cells.size(), 12);
    EXPECT_TRUE(list->cells[10]->IsBlank());
    EXPECT_TRUE(list->cells[11]->IsBlank());
    EXPECT_EQ(list->cells[4]->item.name, "Preset 5");
    // Positions run down each column before the next one starts, so index 4 is the top cell of
    // column 1.
    EXPECT_EQ(list->cells[4]->getBounds(), juce::Rectangle<int>(list->sizes.cellWidth, 1, list->sizes.cellWidth, 26));
    EXPECT_EQ(list->GetArea().getBounds(), juce::Rectangle<int>(0, 0, 3 * list->sizes.cellWidth, 104));
    EXPECT_TRUE(list->GetSelectedCells().isEmpty());
    EXPECT_EQ(list->sizes.cellWidth, 90) << "short names keep the configured width";

    items.owned[2]->name = "changed after the fill";
    EXPECT_EQ(list->cells[2]->item.name, "Preset 3") << "cells hold their own copies";

    juce::Array<const SLC_ITEM*> withHole { items.pointers[0], nullptr, items.pointers[2] };
    list->SetItems(withHole);
    EXPECT_TRUE(list->cells[1]->IsBlank()) << "a null item leaves its cell empty";
    // An empty fill leaves no positions at all, not a grid of blank cells.
    list->SetItems({});
    EXPECT_TRUE(list->cells.isEmpty());
}

TEST(ListCtrl, LongNamesWidenAllCellsOrOnlyTheirColumn)
{
    auto list = MakeList();
    Items items(8);
    // With 4 rows per column, index 5 lies in column 1.
    items.owned[5]->name = "A remarkably long preset name that cannot fit";
    list->SetItems(items.pointers);
    const auto uniform = list->sizes.cellWidth;
    EXPECT_GT(uniform, 90);
    for (auto* cell : list->cells)
        EXPECT_EQ(cell->getWidth(), uniform);

    // The switch lays out the existing cells again at once; no new fill is needed.
    list->SetIndependentColumnWidths(true);
    EXPECT_EQ(list->cells[0]->getWidth(), 90) << "column 0 keeps the configured width";
    EXPECT_EQ(list->cells[5]->getWidth(), uniform) << "column 1 holds the long name";
    EXPECT_EQ(list->cells[5]->getX(), 90);
    EXPECT_EQ(list->GetArea().getWidth(), 90 + uniform);

    list->SetIndependentColumnWidths(false);
    EXPECT_EQ(list->cells[0]->getWidth(), uniform);
    EXPECT_EQ(list->cells[5]->getX(), uniform);
}

TEST(ListCtrl, FitModeTracksTheViewWidth)
{
    auto list = MakeList(300, 130);
    // With these settings there is a single column, as wide as the view without the scroll bar:
    // 300 - 18 = 282, then 482 after the resize.
    list->grid.layoutMode = 1;
    list->grid.layoutCount = 1;
    list->grid.fitWidthToContent = true;
    Items items(5);
    list->SetItems(items.pointers);
    EXPECT_EQ(list->sizes.cellWidth, 300 - 18);
    list->setSize(500, 130);
    EXPECT_EQ(list->sizes.cellWidth, 500 - 18);
    for (auto* cell : list->cells)
        EXPECT_EQ(cell->getWidth(), 500 - 18);
    // Here 50 - 18 leaves 32, which is below the configured 90, so the configured width wins.
    list->setSize(50, 130);
    EXPECT_EQ(list->sizes.cellWidth, 90) << "never narrower than the configured width";
}

TEST(ListCtrl, CellActionsReachTheOwnerAsCodes)
{
    auto list = MakeList();
    Items items(10);
    list->SetItems(items.pointers);
    ListCodeRecorder owner(*list);

    EXPECT_TRUE(list->cells[3]->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListCellActivated }));
    EXPECT_FALSE(list->cells[11]->keyPressed(juce::KeyPress(juce::KeyPress::returnKey))) << "blank cells take no keys";

    // The last argument asks for a change code. That code is still waiting when the next line
    // posts another, so the owner hears one code and not two.
    list->SetCellSelected(1, true, true, true);
    list->Notify(ListCellActivated);
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListCellActivated })) << "posts in one event merge, the last wins";

    // A press without modifiers replaces the selection, so cell 1 loses it to cell 6.
    list->CellPressed(list->cells[6], false);
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListCellClicked }));
    EXPECT_TRUE(list->cells[6]->selected);
    EXPECT_FALSE(list->cells[1]->selected);

    // A quick double click on a busy editor: both presses reach the cell before the message loop runs again.
    // The first still selects the cell and is told as a click before the second activates it.
    const auto press = [](ScrollableListCell* cell, int clicks) {
        // The event is built by hand and passed straight to the cell, so no message can be
        // delivered between two presses. The click count tells a single press from the second
        // press of a double click.
        const auto at = cell->getLocalBounds().getCentre().toFloat();
        const auto time = juce::Time::getCurrentTime();
        cell->mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at,
                                         juce::ModifierKeys::leftButtonModifier,
                                         juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, cell, cell,
                                         time, at, time, clicks, false));
    };
    press(list->cells[2], 1);
    press(list->cells[2], 2);
    // Unlike the merged posts above, a click followed by an activation must give both codes, in
    // that order. An owner that heard only the activation would miss the selection change.
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListCellClicked, ListCellActivated }));
    EXPECT_FALSE(list->cells[6]->selected);
    EXPECT_TRUE(list->cells[2]->selected);

    // Told on release instead: Return in the same burst as the click's release does not swallow the click.
    list->options.notifyOnMouseDown = false;
    press(list->cells[4], 1);
    // With notification on mouse down switched off, the release is what tells the click; the key
    // press follows before anything has been delivered.
    list->CellReleased(list->cells[4], false);
    EXPECT_TRUE(list->cells[4]->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListCellClicked, ListCellActivated }));
}

TEST(ListCtrl, KeysMoveTheSelectionAndNotify)
{
    auto list = MakeList();
    Items items(10);
    list->SetItems(items.pointers);
    ListCodeRecorder owner(*list);
    const juce::KeyPress down(juce::KeyPress::downKey), ret(juce::KeyPress::returnKey), space(juce::KeyPress::spaceKey);

    // Space is refused while nothing is selected, whereas the down key then starts at the first
    // cell.
    EXPECT_FALSE(list->keyPressed(space)) << "space needs a selection";
    EXPECT_TRUE(list->keyPressed(down));
    EXPECT_TRUE(list->cells[0]->selected);
    list->options.notifyOnKeyboardMove = true;
    // Index 9 is the last item and index 10 a blank position. Moving down still tells the owner,
    // but the selection stays on 9.
    list->SetCellSelected(9, true, true, false);
    EXPECT_TRUE(list->keyPressed(down));
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListCellActivated })) << "onto an empty position: the move code only";
    EXPECT_TRUE(list->cells[9]->selected);

    EXPECT_TRUE(list->keyPressed(ret));
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListCellActivated }));
    EXPECT_TRUE(list->keyPressed(space));
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListCellAction }));
    // The third argument is false, so cell 9 stays selected beside cell 2. Return needs exactly
    // one selected cell to act on.
    list->SetCellSelected(2, true, false, false);
    EXPECT_FALSE(list->keyPressed(ret)) << "Return with two cells selected";
    EXPECT_FALSE(list->keyPressed(juce::KeyPress('a', juce::ModifierKeys::commandModifier, 'a')))
        << "select all needs multiple selection";
    list->options.multipleSelection = true;
    EXPECT_TRUE(list->keyPressed(juce::KeyPress('a', juce::ModifierKeys::commandModifier, 'a')));
    // Only the 10 filled cells count; the 2 blank positions at the end of the grid are left out.
    EXPECT_EQ(list->GetSelectedCells().size(), 10);
    EXPECT_FALSE(list->keyPressed(juce::KeyPress(juce::KeyPress::leftKey, juce::ModifierKeys::commandModifier, 0)));
    list->setEnabled(false);
    EXPECT_FALSE(list->keyPressed(down));
}

TEST(ListCtrl, SelectNumberMarksTheCurrentItem)
{
    auto list = MakeList();
    Items items(10);
    list->SetItems(items.pointers);
    ListCodeRecorder owner(*list);
    // The search goes by item number, which equals the index in these items.
    EXPECT_TRUE(list->SelectNumber(7, true));
    EXPECT_TRUE(list->cells[7]->current);
    EXPECT_TRUE(list->cells[7]->selected);
    // No item has number 70. The call reports that, and it also removes the mark from the item
    // that was current before.
    EXPECT_FALSE(list->SelectNumber(70, false));
    EXPECT_FALSE(list->cells[7]->current);
    EXPECT_TRUE(owner.Deliver().empty()) << "no change code";
}

TEST(ListCtrl, ReservedNamesAreRefused)
{
    auto list = MakeList();
    app::ScriptedUiPrompts prompts;
    list->prompts = &prompts;
    Items items(4);
    items.owned[1]->renamable = true;
    list->SetItems(items.pointers);
    ListCodeRecorder owner(*list);
    auto* cell = list->cells[1];
    cell->reservedNames.add("<EMPTY>");

    // The second spelling differs only in case, so it shows that reserved names are compared
    // without regard to case.
    for (const juce::String typed : { "<EMPTY>", "<empty>" })
    {
        // The text is set silently and the handler called by hand, so that the rename runs exactly
        // once.
        cell->editor.setText(typed, juce::dontSendNotification);
        cell->labelTextChanged(&cell->editor);
        ASSERT_FALSE(prompts.shown.empty());
        EXPECT_EQ(prompts.shown.back().title, "Warning");
        EXPECT_EQ(prompts.shown.back().message, "This name is reserved.\nPlease enter a different name.");
        EXPECT_EQ(cell->item.name, "Preset 2");
        EXPECT_EQ(cell->editor.getText(), typed) << "the typed text stays for another try";
        EXPECT_TRUE(owner.Deliver().empty());
    }
    prompts.shown.clear();
    cell->editor.setText("Clean Boost", juce::dontSendNotification);
    cell->labelTextChanged(&cell->editor);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(cell->item.name, "Clean Boost");
    // Only the cell's message is dispatched here, not the list's own posts. Reading the codes
    // without Deliver shows that the owner is told of a rename straight from the list's handler;
    // Deliver would run the list's posts too and hide the difference.
    cell->dispatchPendingMessages();
    EXPECT_EQ(owner.Codes(), std::vector<int>({ ListCellRenamed })) << "delivered before the list's handler returns";
}

TEST(ListCtrl, OutgrownTextsRefillInPlace)
{
    auto list = MakeList();
    list->options.refreshInPlace = true;
    Items items(10);
    list->SetItems(items.pointers);
    list->SetCellSelected(6, true, true, false);
    const auto before = list->sizes.cellWidth;
    list->cells[6]->SetTexts("7", "A much longer name that needs a wider cell");
    ListCodeRecorder owner(*list);
    // This hands the cell's message to the list, which only schedules the refill. Refilling at
    // once would rebuild cells while one of them is still handling its message.
    owner.Deliver();
    EXPECT_EQ(list->sizes.cellWidth, before) << "the refill waits until the cell's message has been handled";
    // Runs the scheduled refill now instead of waiting for the message loop.
    list->inPlaceRefresher.handleUpdateNowIfNeeded();
    EXPECT_GT(list->sizes.cellWidth, before);
    // The cell is looked up again, since a refill may put another component at this index. The new
    // text must come from the list's items, not from the ones first handed in.
    EXPECT_EQ(list->cells[6]->item.name, "A much longer name that needs a wider cell");
    EXPECT_TRUE(list->cells[6]->selected) << "the first selected index stays selected";
    EXPECT_EQ(list->GetSelectedCells().size(), 1);
    // A refill in place keeps the selection without telling the owner of any change.
    EXPECT_TRUE(owner.Codes().empty());
}

TEST(ListCtrl, DropsAndRangeHighlights)
{
    auto list = MakeList();
    list->drag.dragEnabled = true;
    list->options.multipleSelection = true;
    // Twelve items fill the 4 x 3 grid exactly, so blank cells play no part in the range checks.
    Items items(12);
    list->SetItems(items.pointers);
    ListCodeRecorder owner(*list);
    for (int i : { 0, 1, 2 })
        list->SetCellSelected(i, true, false, false);

    // Starting at 10, three cells would end at 12, past the last index 11, so not even a part of
    // the range lights up.
    list->HighlightDropRange(list->cells[10], 3, true);
    for (auto* cell : list->cells)
        EXPECT_FALSE(cell->dropHighlight) << "three cells do not fit from the second-to-last";
    // Starting at 4, the range covers indices 4, 5 and 6.
    list->HighlightDropRange(list->cells[4], 3, true);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(list->cells[i]->dropHighlight, i >= 4 && i < 7) << i;

    struct Case
    {
        int kind, code;
    };
    // Kind 0 gives the move code, just as kind 1 does.
    for (const auto c : { Case { 2, ListCopyDropped }, Case { 3, ListSwapDropped }, Case { 1, ListMoveDropped },
                          Case { 0, ListMoveDropped } })
    {
        // The target comes first, then the source. The last argument is kept unchanged as the drop
        // position for the owner to read.
        list->CellDropped(list->cells[8], list->cells[0], c.kind, 2);
        EXPECT_EQ(owner.Deliver(), std::vector<int>({ c.code }));
        EXPECT_EQ(list->drag.dropTargetIndex, 8);
        EXPECT_TRUE(list->drag.sourceIsThisList);
        EXPECT_EQ(list->drag.dropPosition, 2);
    }
    for (auto* cell : list->cells)
        EXPECT_FALSE(cell->dropHighlight) << "a drop clears the highlight";

    // A source that is not one of this list's cells is still accepted; the owner tells the two
    // cases apart by the flag.
    juce::Component stranger;
    list->CellDropped(list->cells[3], &stranger, 1, 0);
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListMoveDropped }));
    EXPECT_FALSE(list->drag.sourceIsThisList);
    EXPECT_EQ(list->drag.dragSource.getComponent(), &stranger);

    list->filesDropped({ "/tmp/a.syx" }, 5, 5);
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListFilesDroppedOnList }));
    // A drop on the list itself has no target cell, which the index -1 stands for. This also
    // replaces the index left by the drop before.
    EXPECT_EQ(list->drag.dropTargetIndex, -1);
    list->filesDropped({}, 5, 5);
    EXPECT_TRUE(owner.Deliver().empty());

    // Dropped on a cell, the files stay with that cell and the list records its index.
    list->cells[5]->filesDropped({ "/tmp/b.syx" }, 1, 1);
    EXPECT_EQ(owner.Deliver(), std::vector<int>({ ListFilesDroppedOnCell }));
    EXPECT_EQ(list->drag.dropTargetIndex, 5);
    EXPECT_EQ(list->cells[5]->droppedFiles, juce::StringArray("/tmp/b.syx"));

    list->drag.dragEnabled = false;
    list->CellDropped(list->cells[8], list->cells[0], 2, 0);
    EXPECT_TRUE(owner.Deliver().empty()) << "drops are ignored while dragging is off";
}

TEST(ListCtrl, DraggingNearAnEdgeScrollsTheView)
{
    auto list = MakeList(200, 100);
    Items items(40);
    list->SetItems(items.pointers);
    // The list is 200 wide, so x 195 lies 5 pixels from the right edge.
    list->UpdateAutoScroll(list.get(), { 195, 40 }, true);
    EXPECT_FALSE(list->AutoScrollRunning()) << "only with auto scroll or an own drag container";

    list->drag.autoScroll = true;
    list->UpdateAutoScroll(list.get(), { 100, 40 }, false);
    EXPECT_FALSE(list->AutoScrollRunning()) << "away from the edges";
    list->UpdateAutoScroll(list.get(), { 195, 40 }, true);
    EXPECT_TRUE(list->AutoScrollRunning()) << "moved far towards the right edge";
    // The tick is called directly, so the test does not depend on a timer. This list was never put
    // on screen, so the tick has to stop the scrolling and leave the view where it was.
    list->AutoScrollTick();
    EXPECT_FALSE(list->AutoScrollRunning()) << "a list that is not showing stops";
    EXPECT_EQ(list->GetViewport().getViewPositionX(), 0);
}

TEST(ListCtrl, CellsRenderAtTheirBounds)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no display";
    auto list = MakeList();
    list->look.fillBackground = true;
    list->look.backgroundColour = juce::Colours::white;
    list->SetCellColours(juce::Colours::yellow, juce::Colour(0xFFFF0000), juce::Colours::magenta);
    list->look.dividerColour = juce::Colour(0xFF0000FF);
    list->look.dividerWidth = 2;
    Items items(10);
    list->SetItems(items.pointers);
    list->SetCellSelected(5, true, true, false);
    const auto image = list->createComponentSnapshot(list->getLocalBounds(), false);
    // The view is not scrolled, so cell bounds can be used directly as positions in the snapshot.
    const auto selectedCell = list->cells[5]->getBounds();
    // The sample is taken near the top right corner of the cell, where the short name does not
    // reach.
    EXPECT_EQ(image.getPixelAt(selectedCell.getRight() - 3, selectedCell.getY() + 2), juce::Colour(0xFFFF0000));
    const auto plainCell = list->cells[9]->getBounds();
    EXPECT_EQ(image.getPixelAt(plainCell.getRight() - 3, plainCell.getY() + 2), juce::Colours::white);
    EXPECT_EQ(image.getPixelAt(list->sizes.cellWidth, 90), juce::Colour(0xFF0000FF))
        << "divider at column 1's left edge";
}

TEST(ListCtrl, EmptyListDrawsItsTextWithHighlightedWords)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no display";
    // Only exact matches count. Smoothed glyph edges blend with the background and are left out,
    // so the checks ask for more than zero pixels and not for a fixed number.
    const auto countColour = [](const juce::Image& image, juce::Colour colour) {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                n += image.getPixelAt(x, y) == colour ? 1 : 0;
        return n;
    };
    // The text contains the word with a capital B, so just the first spelling may be highlighted.
    for (const juce::String word : { "Browser", "browser" })
    {
        auto list = MakeList(400, 60);
        list->look.fillBackground = true;
        list->look.emptyText = "Drop files here to add them to the Browser.";
        list->look.emptyTextArea = { 0, 0, 400, 60 };
        list->look.emptyTextFont = juce::Font(20.0f);
        list->look.emptyTextColour = juce::Colour(0xFF000000);
        list->look.highlightColour = juce::Colour(0xFF00FF00);
        list->look.highlightWords.add(word);
        list->SetItems({});
        const auto image = list->createComponentSnapshot(list->getLocalBounds(), false);
        // The words around the highlighted one keep the normal text colour in both rounds.
        EXPECT_GT(countColour(image, juce::Colour(0xFF000000)), 0);
        if (word == "Browser")
            EXPECT_GT(countColour(image, juce::Colour(0xFF00FF00)), 0);
        else
            EXPECT_EQ(countColour(image, juce::Colour(0xFF00FF00)), 0) << "the match is case-sensitive";
    }
}

/*
 * Turns mouse, keyboard, drag and file-drop input on the list into selection changes and posted
 * change codes. Selection gestures go through RunGesture, which copies the owner's options into
 * the selection model, lets the model decide, writes the resulting flags to the cells in view and
 * then posts the codes the model collected. A code carries no details, so the drop and menu
 * methods store theirs in the list's public state before they call Notify. Cells reach this code
 * through CellActed, which looks up their position by slot.
 */
#include "controls/list/LumScrollableListCtrl.h"

using namespace controls;

namespace
{
// isCommandDown means the Command key on macOS and Ctrl elsewhere, so the model gets one flag that
// suits each platform.
ListSelectionModel::Keys HeldKeys()
{
    const auto mods = juce::ModifierKeys::getCurrentModifiers();
    return { mods.isShiftDown(), mods.isCommandDown() };
}
}

void LumScrollableListCtrl::Notify(int code)
{
    // A click still waiting for the message loop is told before another code replaces it: when the events of a
    // quick double click arrive in one burst, the owner hears the click, then the double click.
    const auto pending = PostedCode();
    // Dispatching runs the owner's handler before Notify returns, so a caller must have its own
    // state complete before it posts a code.
    if ((pending == ListCellClicked || pending == ListCellAction) && code != pending)
        dispatchPendingMessages();
    // A rename is told at once: a synchronous message also drops a pending asynchronous one.
    PostChangeOf(code, 0, code == ListCellRenamed);
}

void LumScrollableListCtrl::NotifyForCell(ScrollableListCell* cell, int code)
{
    if (cell != nullptr)
        Notify(code);
}

int LumScrollableListCtrl::IndexOf(const ScrollableListCell* cell) const
{
    // A cell that holds no slot gives -1. Null would match the first position out of view, since
    // those slots hold null, which is why CellDropped tests its target for null as well.
    return cells.indexOf(cell);
}

juce::Array<ScrollableListCell*> LumScrollableListCtrl::GetSelectedCells() const
{
    juce::Array<ScrollableListCell*> result;
    for (auto* cell : cells)
        if (cell != nullptr && cell->selected)
            result.add(cell);
    return result;
}

void LumScrollableListCtrl::FinishRenames()
{
    for (auto* cell : cells)
        if (cell != nullptr)
            cell->FinishRename();
}

juce::Array<int> LumScrollableListCtrl::GetSelectedIndices() const
{
    juce::Array<int> result;
    for (auto index : selection.SelectedIndices())
        result.add(index);
    return result;
}

void LumScrollableListCtrl::SyncSelection()
{
    for (auto index : selection.TakeChangedCells())
    {
        // A position out of view has no component to update; its selection is kept by the model
        // alone.
        auto* cell = cells[index];
        if (cell == nullptr)
            continue;
        const bool isSelected = selection.IsSelected(index), isCurrent = selection.IsCurrent(index);
        // The repaint is limited to cells whose look changes, so a gesture that touches many
        // positions stays cheap.
        if (cell->selected != isSelected || cell->current != isCurrent)
        {
            cell->selected = isSelected;
            cell->current = isCurrent;
            cell->repaint();
        }
    }
}

void LumScrollableListCtrl::PostCodes(const std::vector<int>& codes)
{
    // The order matters: a later code replaces one that still waits, unless the waiting one is a
    // click or ListCellAction, which Notify delivers first.
    for (auto code : codes)
        Notify(code);
}

// Every change to a cell's item tells the selection model at once (the fill, UpdateItem, StoreItemOf), so a gesture
// finds the model in step with the cells.
void LumScrollableListCtrl::RunGesture(const std::function<void()>& gesture)
{
    // Owners write the options and currentNumber as plain public members at any time, so the
    // model's copies are refreshed before each gesture.
    selection.options.multipleSelection = options.multipleSelection;
    selection.options.notifyOnMouseDown = options.notifyOnMouseDown;
    selection.options.hotAreaClickNotifies = options.hotAreaClickNotifies;
    selection.options.renameOnClickAgain = options.renameOnClickAgain;
    selection.currentNumber = currentNumber;
    gesture();
    // The cells must be in step before the codes go out: posting can run the owner's handler at
    // once, and GetSelectedCells reads the flags stored in the cells.
    SyncSelection();
    PostCodes(selection.TakeCodes());
}

void LumScrollableListCtrl::SetCellSelected(int index, bool select, bool exclusive, bool notify)
{
    RunGesture([&] { selection.SetSelected(index, select, exclusive, notify); });
}

void LumScrollableListCtrl::SelectAllNonEmpty()
{
    RunGesture([&] { selection.SelectAllNonEmpty(); });
}

bool LumScrollableListCtrl::SelectNumber(int number, bool scroll)
{
    // Set before the gesture because RunGesture copies it into the model. It keeps the new value
    // even when no item is found and the method returns false.
    currentNumber = number;
    int found = -1;
    RunGesture([&] { found = selection.SelectNumber(number); });
    if (found >= 0 && scroll)
        EnsureIndexVisible(found);
    return found >= 0;
}

void LumScrollableListCtrl::CellPressed(ScrollableListCell* cell, bool inHotArea)
{
    const auto keys = HeldKeys();
    RunGesture([&] { selection.Press(IndexOf(cell), keys, inHotArea); });
}

void LumScrollableListCtrl::CellReleased(ScrollableListCell* cell, bool inHotArea)
{
    const auto keys = HeldKeys();
    RunGesture([&] { selection.Release(IndexOf(cell), keys, inHotArea); });
}

void LumScrollableListCtrl::CellMenuPressed(ScrollableListCell* cell)
{
    RunGesture([&] { selection.MenuPress(IndexOf(cell)); });
}

void LumScrollableListCtrl::CellMenuReleased(ScrollableListCell* cell)
{
    // Stored before the code is posted, as the owner reads MenuPoint to place the menu.
    menuPoint = cell->MenuPoint();
    NotifyForCell(cell, ListMenuReleased);
}

void LumScrollableListCtrl::CellRenamed(ScrollableListCell* cell)
{
    NotifyForCell(cell, ListCellRenamed);
}

void LumScrollableListCtrl::FilesDroppedOnCell(ScrollableListCell* cell)
{
    const auto index = IndexOf(cell);
    if (!selection.IsValid(index))
        return;
    // The code does not say which cell took the files, so the target is recorded first.
    drag.dropTargetIndex = index;
    Notify(ListFilesDroppedOnCell);
    HighlightDropRange(nullptr, 0, false);
}

void LumScrollableListCtrl::CellActed(ScrollableListCell& cell, int action, bool inHotArea)
{
    // A cell that is back in the pool has no position, and without this test its press or release
    // would reach the model with index -1.
    if (!cells.contains(&cell))
        return;
    switch (action)
    {
        case CellPress: CellPressed(&cell, inHotArea); break;
        case CellRelease: CellReleased(&cell, inHotArea); break;
        case CellActivate: NotifyForCell(&cell, ListCellActivated); break;
        case CellFilesDropped: FilesDroppedOnCell(&cell); break;
        case CellNameEdited: CellRenamed(&cell); break;
        case CellMenuPress: CellMenuPressed(&cell); break;
        case CellMenuRelease: CellMenuReleased(&cell); break;
        case CellOutgrewLayout: inPlaceRefresher.triggerAsyncUpdate(); break; // refilling deletes the sender
        default: break;
    }
}

int LumScrollableListCtrl::MoveIndexAcross(bool forward)
{
    // The model reports two things: the target, which is returned for keyPressed to compare, and
    // the cell to show, which is scrolled to only when it is 0 or above.
    int target = -1;
    RunGesture([&] { target = selection.MoveAcross(forward); });
    if (selection.CellToShow() >= 0)
        EnsureIndexVisible(selection.CellToShow());
    return target;
}

int LumScrollableListCtrl::MoveIndexAlong(bool forward)
{
    // Works as MoveIndexAcross does, with the model stepping in the other direction of the grid.
    int target = -1;
    RunGesture([&] { target = selection.MoveAlong(forward); });
    if (selection.CellToShow() >= 0)
        EnsureIndexVisible(selection.CellToShow());
    return target;
}

// Returning true consumes the key; returning false lets JUCE offer it to the parent components.
// Keys the list has no use for in its present state, such as Return without exactly one selected
// item, are therefore passed on.
bool LumScrollableListCtrl::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled())
        return false;
    // Read before any move, since the moves change the selection and the test at the end needs the
    // old position.
    const auto firstIndex = selection.FirstSelected();
    const auto isPosition = [this](int index) { return index >= 0 && index < cells.size(); };
    const auto code = key.getKeyCode();
    const bool command = key.getModifiers().isCommandDown();
    int moved = -1;
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
        moved = MoveIndexAlong(code == juce::KeyPress::downKey);
    else if (code == juce::KeyPress::leftKey || code == juce::KeyPress::rightKey)
    {
        // With the command key held, left and right are left to the parents; up and down still
        // move.
        if (command)
            return false;
        moved = MoveIndexAcross(code == juce::KeyPress::rightKey);
    }
    else if (code == juce::KeyPress::returnKey)
    {
        // Return is used only if the owner has set a code for it, and needs a single selected item
        // so that the code has one clear subject.
        if (options.returnKeyCode == 0 || selection.SelectedCount() != 1)
            return false;
        if (isPosition(firstIndex))
            Notify(options.returnKeyCode);
        return true;
    }
    else if (code == juce::KeyPress::spaceKey)
    {
        if (!options.spaceKeyNotifies || selection.SelectedCount() == 0)
            return false;
        Notify(ListCellAction);
        return true;
    }
    else if (command && (code == 'a' || code == 'A'))
    {
        if (!options.multipleSelection)
            return false;
        SelectAllNonEmpty();
        return true;
    }
    else
    {
        return false;
    }
    // Only a move that arrives somewhere new is told. With position 4 selected first, a move to 5
    // posts the code; one that ends on 4 again posts nothing, though the key still counts as used.
    if (options.notifyOnKeyboardMove && isPosition(moved) && (moved != firstIndex || !isPosition(firstIndex)))
        Notify(options.keyboardMoveCode);
    return true;
}

void LumScrollableListCtrl::UpdateFocus()
{
    const auto* focused = juce::Component::getCurrentlyFocusedComponent();
    const bool hasFocus = focused != nullptr && (focused == this || isParentOf(focused));
    // Focus passing from one cell to another also arrives here but changes nothing for the list,
    // so onKeysTaken runs only when the keys come in from outside.
    if (hasFocus == listHasFocus)
        return;
    // Updated before the callback, so that HasFocus already answers true inside it.
    listHasFocus = hasFocus;
    if (hasFocus && onKeysTaken)
        onKeysTaken();
    if (look.unfocusedSelectionEnabled)
        for (auto* cell : GetSelectedCells())
            cell->repaint();
}

juce::DragAndDropContainer* LumScrollableListCtrl::ChooseDragContainer()
{
    // JUCE looks for drop targets inside the container that runs the drag. An outer container lets
    // cells be dropped beyond this list; the list's own keeps the drag within it.
    if (drag.ownDragContainer)
        return this;
    if (auto* outer = juce::DragAndDropContainer::findParentDragContainerFor(getParentComponent()))
        return outer;
    return this;
}

bool LumScrollableListCtrl::StartCellDrag()
{
    if (!drag.dragEnabled)
        return false;
    auto* container = ChooseDragContainer();
    // A call during a running drag must leave before the lines below, which would wipe the indices
    // recorded for that drag.
    if (container->isDragAndDropActive())
        return true;
    drag.draggedIndices.clear();
    drag.dropTargetIndex = -1;
    drag.dragSource = nullptr;
    drag.sourceIsThisList = true;
    for (auto index : selection.SelectedIndices())
        drag.draggedIndices.add(index);
    // The drag image comes from the first dragged cell in view.
    juce::Component* source = nullptr;
    // Slots out of view hold null, so source stays null when no dragged cell is in view, and no
    // drag is started then.
    for (auto index : drag.draggedIndices)
        if ((source = cells[index]) != nullptr)
            break;
    if (source != nullptr)
        container->startDragging(juce::var(drag.dragDescription), source, juce::ScaledImage(), false);
    return true;
}

void LumScrollableListCtrl::HighlightDropRange(ScrollableListCell* cell, int count, bool on)
{
    const auto index = IndexOf(cell);
    // Switching on needs two or more cells and a range inside the grid: with 10 positions, index 8
    // and count 3 reach 11, so the call returns and earlier highlights stay. Switching off ignores
    // the cell and the count.
    if (on && (count < 2 || !selection.IsValid(index) || index + count > cells.size()))
        return;
    // Walks all positions, not just the range, so a new range also clears the previous one, and
    // positions out of view have their flags kept up to date.
    for (int i = 0; i < (int) dropHighlights.size(); ++i)
    {
        const bool inRange = on && i >= index && i < index + count;
        dropHighlights[(size_t) i] = inRange;
        if (auto* c = cells[i]; c != nullptr && c->dropHighlight != inRange)
        {
            c->dropHighlight = inRange;
            c->repaint();
        }
    }
}

void LumScrollableListCtrl::CellDropped(ScrollableListCell* target, juce::Component* source, int kind, int position)
{
    const auto index = IndexOf(target);
    if (!drag.dragEnabled || target == nullptr || source == nullptr || !selection.IsValid(index))
        return;
    drag.dropTargetIndex = index;
    auto* sourceCell = dynamic_cast<ScrollableListCell*>(source);
    // Only for a cell of this list do the indices recorded by StartCellDrag describe the drag. For
    // another source they would be left over from an earlier one, so they are cleared and the
    // source component is stored instead.
    if (sourceCell != nullptr && sourceCell->FindList() == this)
    {
        drag.sourceIsThisList = true;
        drag.dropPosition = position;
    }
    else
    {
        drag.sourceIsThisList = false;
        drag.draggedIndices.clear();
        drag.dragSource = source;
    }
    // A kind other than copy or swap is told as a move.
    Notify(kind == DragCopy ? ListCopyDropped : (kind == DragSwap ? ListSwapDropped : ListMoveDropped));
    HighlightDropRange(nullptr, 0, false);
}

bool LumScrollableListCtrl::isInterestedInFileDrag(const juce::StringArray& files)
{
    return isEnabled() && drag.dragEnabled && !files.isEmpty();
}

void LumScrollableListCtrl::filesDropped(const juce::StringArray& files, int, int)
{
    StopAutoScroll();
    if (files.isEmpty())
        return;
    drag.droppedFiles = files;
    // No single cell is the target here; -1 replaces the index that an earlier drop on a cell may
    // have left.
    drag.dropTargetIndex = -1;
    drag.dragSource = nullptr;
    Notify(ListFilesDroppedOnList);
}

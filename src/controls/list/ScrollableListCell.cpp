/*
 * Turns the mouse, key, drag, file and label events of one cell into action codes for its list,
 * and keeps the flags and areas that painting reads. Gestures go through Post, while changed texts
 * are first stored in the list with StoreItemOf and then followed by a column layout or a code. On
 * the dragging side mouseDrag starts a drag and mouseUp ends it; on the receiving side the drag
 * callbacks keep dragOver and dropPosition up to date. LayoutParts sets the inner areas that the
 * inline editor, the hit test and the fit checks depend on.
 */
#include "controls/list/ScrollableListCell.h"
#include "app/UiPrompts.h"
#include "controls/list/CellDragRules.h"
#include "controls/list/ListChangeCode.h"
#include "controls/list/LumScrollableListCtrl.h"

using namespace controls;

namespace
{
// Read live, because the details passed to drag and drop callbacks carry no modifier keys.
juce::ModifierKeys CurrentKeys()
{
    return juce::ModifierKeys::getCurrentModifiers();
}
}

ScrollableListCell::ScrollableListCell()
{
    // Without this the cell could not take the focus, and Return would never reach keyPressed.
    setWantsKeyboardFocus(true);
    editor.setVisible(false);
    editor.addListener(this);
    editor.setColour(juce::Label::backgroundColourId, juce::Colour(0xFFFFFFFF));
    // Added without being shown; StartRename makes it visible.
    addChildComponent(editor);
}

ScrollableListCell::~ScrollableListCell()
{
    editor.removeListener(this);
}

// Null while the cell has no list among its parents. Looked up at each use, so the cell holds no
// list pointer that could go stale.
LumScrollableListCtrl* ScrollableListCell::FindList() const
{
    return findParentComponentOfClass<LumScrollableListCtrl>();
}

// The list hears a click, a double click or Return at once: a press and its release that arrive in one burst of
// window events (a quick click on a busy editor) would otherwise merge into one message that kept only the
// release. Drops, renames and re-layouts reach it from the message loop, as their handling may rebuild the list.
void ScrollableListCell::Post(int code, bool inHotArea)
{
    const bool gesture = code == CellPress || code == CellRelease || code == CellActivate || code == CellMenuPress
                         || code == CellMenuRelease;
    PostChangeOf(code, inHotArea, gesture);
}

// An item without an image has no hot area. The point is in the cell's own coordinates, as
// imageArea is.
bool ScrollableListCell::InHotArea(juce::Point<int> p) const
{
    return item.image != nullptr && imageArea.contains(p);
}

void ScrollableListCell::SetHovered(bool state)
{
    if (hovered != state)
    {
        hovered = state;
        repaint();
    }
}

void ScrollableListCell::SetDragOver(bool state)
{
    if (dragOver != state)
    {
        dragOver = state;
        repaint();
    }
}

void ScrollableListCell::mouseEnter(const juce::MouseEvent&)
{
    if (!isEnabled())
        return;
    SetHovered(true);
    if (auto* list = FindList())
        list->CellMouseEntered(this);
}

void ScrollableListCell::mouseExit(const juce::MouseEvent&)
{
    // Done even for a disabled cell, unlike entering, so a cell disabled under the pointer still
    // loses its highlight.
    SetHovered(false);
    if (auto* list = FindList())
        list->CellMouseExited(this);
}

void ScrollableListCell::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled() || IsBlank())
        return;
    const bool hot = InHotArea(e.getPosition());
    // The right button is tested first, so a quick second right click stays a menu press and does
    // not activate. With the left button the second click of a pair gives CellActivate in place of
    // CellPress.
    if (e.mods.isPopupMenu())
        Post(CellMenuPress, hot);
    else if (e.getNumberOfClicks() != 1)
        Post(CellActivate, false);
    else
        Post(CellPress, hot);
    // Repeats mouseDrag every 250 ms while the button is held, even with a still pointer.
    // Auto-scrolling and the drag cursor can then follow without further movement.
    beginDragAutoRepeat(250);
}

void ScrollableListCell::ShowDragCursor(int kind)
{
    // Noted even when there is no cursor to show, so mouseDrag does not ask again until the kind
    // changes.
    dragCursorKind = kind;
    auto* list = FindList();
    if (list == nullptr)
        return;
    const auto slot = kind == DragSwap ? 1 : kind == DragCopy ? 2 : kind == DragNone ? 3 : 0;
    if (list->drag.dragCursors[slot] != nullptr)
        setMouseCursor(*list->drag.dragCursors[slot]);
}

void ScrollableListCell::mouseDrag(const juce::MouseEvent& e)
{
    if (!isEnabled() || e.mods.isPopupMenu() || !e.mouseWasDraggedSinceMouseDown() || !item.dragEnabled || IsBlank())
        return;
    auto* list = FindList();
    if (list == nullptr || juce::DragAndDropContainer::findParentDragContainerFor(this) == nullptr)
        return;
    // The position is the cell's and must be converted first. Outside the list's bounds a drag
    // neither starts nor updates the scrolling and cursor from here.
    if (!list->getLocalBounds().contains(list->getLocalPoint(this, e.getPosition())))
        return;
    if (!dragActive)
    {
        // The list may refuse; dragActive then stays false and the next mouseDrag asks again.
        dragActive = list->StartCellDrag();
        if (!dragActive)
            return;
    }
    list->UpdateAutoScroll(this, e.getPosition(), e.mods.isCommandDown());
    const auto keys = CurrentKeys();
    // Keys pressed or let go during the drag change the cursor at the next mouseDrag. The first
    // pass always shows one if dragCursorKind is still -1, as no real kind has been noted yet.
    const auto kind = DragKindFor(keys.isShiftDown(), keys.isCommandDown(), item);
    if (kind != dragCursorKind)
        ShowDragCursor(kind);
}

void ScrollableListCell::mouseUp(const juce::MouseEvent& e)
{
    // The release that ends a drag is not a click, so it returns before any release code is
    // posted. Resetting dragCursorKind to -1 makes the next drag show its cursor afresh.
    if (dragActive)
    {
        dragActive = false;
        dragCursorKind = -1;
        if (auto* list = FindList())
            list->StopAutoScroll();
        setMouseCursor(juce::MouseCursor::NormalCursor);
        repaint();
        beginDragAutoRepeat(0);
        return;
    }
    // Where the button went up, not where the pointer is now: a hand that moves on at once still clicked here.
    if (reallyContains(e.getPosition(), true) && !IsBlank() && isEnabled())
    {
        const bool hot = InHotArea(e.getPosition());
        if (e.mods.isPopupMenu())
        {
            // Set before posting: the list hears CellMenuRelease at once and may ask for MenuPoint
            // while handling it.
            menuPoint = e.getScreenPosition();
            Post(CellMenuRelease, hot);
        }
        else if (e.getNumberOfClicks() == 1)
            Post(CellRelease, hot);
    }
    beginDragAutoRepeat(0);
}

bool ScrollableListCell::keyPressed(const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::returnKey && !IsBlank())
    {
        Post(CellActivate, false);
        return true;
    }
    // Keys not used here are passed on to the parent components.
    return false;
}

void ScrollableListCell::focusGained(FocusChangeType)
{
    // Hover is taken from where the pointer really is, and the inline editor counts as part of the
    // cell.
    SetHovered(isMouseOver(true));
}

void ScrollableListCell::focusLost(FocusChangeType)
{
    SetHovered(isMouseOver(true));
}

void ScrollableListCell::resized()
{
    // The editor covers just the name here, so number and columns stay visible. With columns it
    // ends one pixel before the name area's right edge: a name area at x 30 and 100 wide gives an
    // editor 99 wide. Without columns it runs on to one pixel before the cell's right edge.
    if (keepPaintingUnderEditor)
    {
        const auto right = columnAreas.isEmpty() ? getWidth() : nameArea.getRight();
        editor.setBounds(nameArea.getX(), 0, juce::jmax(0, right - nameArea.getX() - 1), getHeight());
    }
    else
    {
        editor.setBounds(getLocalBounds());
    }
    UpdateEditorFont();
}

void ScrollableListCell::SetNameStyle(const juce::Font* regular, const juce::Font* bold, const juce::Font* italic,
                                      const juce::Font* boldItalic, juce::Colour first, juce::Colour second,
                                      juce::Colour third, float height)
{
    // paint picks a font by index, 1 for bold plus 2 for italic, so this order must stay. A null
    // pointer gives the default font. The height is kept apart and applied at each use, so the
    // given fonts' own heights do not matter.
    const juce::Font* given[4] = { regular, bold, italic, boldItalic };
    for (int i = 0; i < 4; ++i)
        style.nameFonts[i] = given[i] != nullptr ? *given[i] : juce::Font();
    style.nameFontHeight = height;
    style.nameColour = first;
    style.nameSelectedColour = ColourOr(second, first);
    style.nameHoverColour = ColourOr(third, first);
    UpdateEditorFont();
    repaint();
}

void ScrollableListCell::UpdateEditorFont()
{
    // The regular font is used even when the item is painted bold or italic.
    editor.setFont(style.nameFonts[0].withHeight(style.nameFontHeight));
    editor.setColour(juce::Label::textColourId, style.nameColour);
}

// Sets the inner areas but not the cell's own bounds, which stay the caller's business.
void ScrollableListCell::LayoutParts(const LumScrollableListCtrl& list, int numberWidth,
                                     const std::vector<int>& columnWidths, int width)
{
    CellAreaInputs in;
    in.height = list.sizes.cellHeight;
    in.imageAreaWidth = list.grid.imageAreaWidth;
    in.badgeWidth = list.sizes.badgeWidth;
    in.columnPadding = list.grid.columnPadding;
    in.rightPadding = list.grid.rightPadding;
    in.numberWidth = numberWidth;
    in.columnWidths = columnWidths;
    in.width = width < 0 ? list.sizes.cellWidth : width;
    const auto areas = LayoutCellAreas(in);
    imageArea = areas.image;
    badgeArea = areas.badge;
    numberArea = areas.number;
    nameArea = areas.name;
    columnAreas = areas.columns;
    // Called directly because the areas can change while the cell's size does not, and the editor
    // must still follow the name area.
    resized();
    repaint();
}

void ScrollableListCell::SetTexts(const juce::String& number, const juce::String& name)
{
    item.numberText = number;
    item.name = name;
    const auto numberWidth = CeilTextWidth(style.numberFont.withHeight(style.numberFontHeight), number);
    // The extra letter leaves some room after the name.
    const auto nameWidth = CeilTextWidth(style.nameFonts[0].withHeight(style.nameFontHeight), name + "W");
    auto* list = FindList();
    // Stored before any layout is asked for, so the list already holds the new texts when it
    // measures.
    if (list != nullptr)
        list->StoreItemOf(*this);
    if (list != nullptr && list->UsesIndependentColumns())
        list->TriggerColumnLayout(-1);
    else if (numberWidth + nameWidth > getWidth() || (!columnAreas.isEmpty() && nameArea.getWidth() < nameWidth))
        Post(CellOutgrewLayout, false);
    repaint();
}

void ScrollableListCell::SetColumnEntry(int index, const SLC_COLUMN& entry)
{
    if (index < 0)
        return;
    // Entries skipped over are filled with default columns: index 2 on an item without columns
    // creates 0 and 1 empty.
    if ((int) item.columns.size() < index + 1)
        item.columns.resize((size_t) index + 1);
    item.columns[(size_t) index] = entry;
    const auto width = ColumnContentWidth(entry, style.columnFont.withHeight(style.columnFontHeight), getHeight());
    auto* list = FindList();
    if (list != nullptr)
        list->StoreItemOf(*this);
    if (list != nullptr && list->UsesIndependentColumns())
        list->TriggerColumnLayout(-1);
    else if (index >= columnAreas.size() || width > columnAreas[index].getWidth())
        Post(CellOutgrewLayout, false);
    repaint();
}

// Reads dragOver, so SetDragOver must come first. When the cell is not dragged over, is blank or
// has no height, or no drag is active, the position becomes 0 and the line goes away.
void ScrollableListCell::UpdateDropIndicator(int y)
{
    auto position = 0;
    auto* list = FindList();
    // The search starts above the list, so an outer container wins; the list itself serves when
    // there is none.
    auto* container = list != nullptr ? juce::DragAndDropContainer::findParentDragContainerFor(list)
                                      : juce::DragAndDropContainer::findParentDragContainerFor(this);
    if (list != nullptr && container == nullptr)
        container = list;
    if (dragOver && !IsBlank() && getHeight() > 0 && container != nullptr && container->isDragAndDropActive())
    {
        const auto keys = CurrentKeys();
        // The height is passed as a fraction: y 5 in a cell 20 high gives 0.25.
        position = DropPositionFor((float) y / (float) getHeight(), keys.isShiftDown(), keys.isCommandDown(), item);
    }
    if (position != dropPosition)
    {
        dropPosition = position;
        repaint();
    }
}

void ScrollableListCell::StartRename()
{
    if (!item.renamable || editor.isBeingEdited())
        return;
    // Set silently, or filling in the old name would count as an edit and run labelTextChanged.
    editor.setText(item.name, juce::dontSendNotification);
    // Shown before the edit opens, since a hidden component cannot take the keyboard focus.
    editor.setVisible(true);
    editor.showEditor();
}

void ScrollableListCell::FinishRename()
{
    if (!editor.isBeingEdited())
        return;
    // False keeps the typed text. If it changed, the label calls labelTextChanged, which posts
    // CellNameEdited for the dispatch below.
    editor.hideEditor(false);
    // The edit is told to the list now, not from the message loop, so the caller's next step sees the new name.
    dispatchPendingMessages();
}

bool ScrollableListCell::isInterestedInDragSource(const SourceDetails& details)
{
    auto* list = FindList();
    if (!item.dragEnabled || !isEnabled() || details.sourceComponent.get() == this || list == nullptr)
        return false;
    const auto description = details.description.toString();
    // The list's own description is accepted just from another cell; the additional descriptions
    // may come from any component.
    if (description == list->drag.dragDescription)
        return dynamic_cast<ScrollableListCell*>(details.sourceComponent.get()) != nullptr;
    return list->drag.acceptedDragDescriptions.contains(description);
}

void ScrollableListCell::itemDragEnter(const SourceDetails& details)
{
    SetDragOver(true);
    UpdateDropIndicator(details.localPosition.y);
}

void ScrollableListCell::itemDragMove(const SourceDetails& details)
{
    SetDragOver(true);
    UpdateDropIndicator(details.localPosition.y);
    // The range is as long as the source list's selection: three selected cells give 3, a source
    // that is no cell gives 1.
    auto count = 1;
    if (auto* sourceCell = dynamic_cast<ScrollableListCell*>(details.sourceComponent.get()))
        if (auto* sourceList = sourceCell->FindList())
            count = sourceList->GetSelectedCells().size();
    if (auto* list = FindList())
    {
        list->HighlightDropRange(this, count, true);
        list->UpdateAutoScroll(this, details.localPosition, CurrentKeys().isCommandDown());
    }
}

void ScrollableListCell::itemDragExit(const SourceDetails& details)
{
    SetDragOver(false);
    UpdateDropIndicator(details.localPosition.y);
    if (auto* list = FindList())
    {
        list->HighlightDropRange(this, 0, false);
        list->StopAutoScroll();
    }
}

void ScrollableListCell::itemDropped(const SourceDetails& details)
{
    const auto keys = CurrentKeys();
    const auto kind = DragKindFor(keys.isShiftDown(), keys.isCommandDown(), item);
    if (auto* list = FindList())
    {
        list->StopAutoScroll();
        // The source is held weakly and may be gone by now; the drop is then ignored. This cell is
        // used again below, so it must outlive CellDropped.
        if (auto* source = details.sourceComponent.get())
            list->CellDropped(this, source, kind, dropPosition);
    }
    // Cleared after the call, which still needs the dropPosition last shown to the user.
    SetDragOver(false);
    UpdateDropIndicator(details.localPosition.y);
}

bool ScrollableListCell::isInterestedInFileDrag(const juce::StringArray& files)
{
    // Blank cells refuse files, though they can still take a dragged cell.
    return isEnabled() && fileDropEnabled && !IsBlank() && !files.isEmpty();
}

void ScrollableListCell::fileDragEnter(const juce::StringArray&, int, int)
{
    if (fileDropEnabled)
        SetDragOver(true);
}

void ScrollableListCell::fileDragMove(const juce::StringArray& files, int x, int y)
{
    if (fileDropEnabled)
        SetDragOver(true);
    if (auto* list = FindList())
    {
        list->HighlightDropRange(this, files.size(), true);
        list->UpdateAutoScroll(this, { x, y }, CurrentKeys().isCommandDown());
    }
}

void ScrollableListCell::fileDragExit(const juce::StringArray&)
{
    if (fileDropEnabled)
        SetDragOver(false);
    if (auto* list = FindList())
    {
        list->HighlightDropRange(this, 0, false);
        list->StopAutoScroll();
    }
}

void ScrollableListCell::filesDropped(const juce::StringArray& files, int, int)
{
    SetDragOver(false);
    if (auto* list = FindList())
        list->StopAutoScroll();
    if (fileDropEnabled && !files.isEmpty())
    {
        // The code carries no file names, so they are left here before posting for the handler to
        // read from the cell.
        droppedFiles = files;
        Post(CellFilesDropped, false);
    }
}

void ScrollableListCell::labelTextChanged(juce::Label*)
{
    const auto newName = editor.getText();
    // Case is ignored: a reserved "Main" also refuses "main".
    if (reservedNames.contains(newName, true))
    {
        auto* list = FindList();
        jassert(list != nullptr && list->prompts != nullptr);
        list->prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Warning",
                                   "This name is reserved.\nPlease enter a different name.", this);
        // The refused text is put back for correction, while item.name still holds the old name.
        editor.setText(newName, juce::dontSendNotification);
        editor.setVisible(true);
        editor.showEditor();
        repaint();
        return;
    }
    item.name = newName;
    if (auto* list = FindList())
        list->StoreItemOf(*this);
    // Delivered from the message loop, unless FinishRename dispatches it at once. The list's
    // stored item has the new name by then.
    Post(CellNameEdited, false);
    if (auto* list = FindList(); list != nullptr && list->UsesIndependentColumns())
    {
        const auto index = list->IsValidIndex(list->IndexOf(this)) ? list->IndexOf(this) : -1;
        list->TriggerColumnLayout(index);
    }
    repaint();
}

#pragma once
#include "controls/PostedChange.h"
#include "app/UiPrompts.h"
#include "controls/list/CellPool.h"
#include "controls/list/ListChangeCode.h"
#include "controls/list/ListDragState.h"
#include "controls/list/ListAutoScroller.h"
#include "controls/list/ListGrid.h"
#include "controls/list/ListLayout.h"
#include "controls/list/ListLook.h"
#include "controls/list/ListOptions.h"
#include "controls/list/ListSelectionModel.h"
#include "controls/list/SLC_ITEM.h"
#include "controls/list/ScrollableListCell.h"
#include "skin/LUMResizableComponent.h"
#include <functional>
#include <memory>
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

// The grid-of-cells list: items shown as equally tall cells, column by column, on a scrolling content area.
// Owners set its public members, fill it with SetItems and hear every user action as a change code
// (controls::ListChangeCode) through OnChange. Only the positions in view have a cell component: cells
// that scroll out of view are kept in a pool and reused for the positions that scroll in. Message thread only.
class LumScrollableListCtrl : public juce::Component,
                              public controls::PostedChange<int>,
                              public juce::DragAndDropContainer,
                              public juce::FileDragAndDropTarget,
                              public skin::LUMResizableComponent
{
public:
    LumScrollableListCtrl(int x, int y, int width, int height);
    ~LumScrollableListCtrl() override;

    bool keyPressed(const juce::KeyPress&) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    void ApplyScale(bool apply) override;

    // What the list's cells call on their list.
    virtual void UpdateAutoScroll(juce::Component* source, const juce::Point<int>& position, bool fast);
    virtual void HighlightDropRange(ScrollableListCell* cell, int count, bool on);
    virtual bool StartCellDrag();
    virtual void CellDropped(ScrollableListCell* target, juce::Component* source, int kind, int position);
    virtual void CellMouseEntered(ScrollableListCell*) {}
    virtual void CellMouseExited(ScrollableListCell*) {}
    virtual void CellPressed(ScrollableListCell* cell, bool inHotArea);
    virtual void CellReleased(ScrollableListCell* cell, bool inHotArea);
    // A cell stores its item back after changing it in place.
    void StoreItemOf(const ScrollableListCell& cell);
    void StopAutoScroll() { autoScroller.Stop(); }
    int IndexOf(const ScrollableListCell* cell) const;
    bool IsValidIndex(int index) const { return selection.IsValid(index); }
    bool UsesIndependentColumns() const { return independentColumnWidths && !IsFitMode(); }
    void TriggerColumnLayout(int visibleIndex);
    // Whether the list, or a component inside it, has the keyboard focus.
    bool HasFocus() const { return listHasFocus; }

    // Replaces every cell: one per grid position, those past the items stay blank. Nothing is selected after.
    void SetItems(const juce::Array<const SLC_ITEM*>& items);
    // The list's copy of the item at a grid position (a blank one past the items); null outside the grid.
    const SLC_ITEM* ItemAt(int index) const;
    // Where the cell of a grid position lies in the content area.
    juce::Rectangle<int> CellBounds(int index) const;
    juce::Array<int> GetSelectedIndices() const;
    // Where, on the screen, the right click that last asked for the list's menu went up: the menu opens there.
    juce::Point<int> MenuPoint() const { return menuPoint; }
    // The selected cells that have a component (those in view); GetSelectedIndices gives every one.
    juce::Array<ScrollableListCell*> GetSelectedCells() const;
    // Ends the rename open in any cell, keeping its typed name (see ScrollableListCell::FinishRename).
    void FinishRenames();
    void EnsureIndexVisible(int index);
    // Changes the list's copy of an item in place; a cell in view shows the change.
    void UpdateItem(int index, const std::function<void(SLC_ITEM&)>& change);
    void UpdateCellBounds();
    // Called when the keys come to the list or one of its cells: its window, told by JUCE only when keys enter or
    // leave the window itself, learns from it which of its lists had them last.
    std::function<void()> onKeysTaken;
    void SetIndependentColumnWidths(bool on);
    // Set the look's fonts and colours and restyle the cells in view.
    void SetNumberFont(const juce::Font* font, juce::Colour colour, float height);
    void SetNameFonts(const juce::Font* regular, const juce::Font* bold, const juce::Font* italic,
                      const juce::Font* boldItalic, juce::Colour colour, juce::Colour colour2, float height);
    void SetColumnFont(const juce::Font* font, juce::Colour colour, float height);
    void SetCellColours(juce::Colour hover, juce::Colour selectedColour, juce::Colour selectedHover);
    void UseFixedScrollBarThickness();

    void SetCellSelected(int index, bool select, bool exclusive, bool notify);
    void SelectAllNonEmpty();
    bool SelectNumber(int number, bool scroll);
    void Notify(int code);

    juce::Viewport& GetViewport() { return viewport; }
    // The content area; the cells are its children.
    juce::Component& GetArea() { return area; }
    bool AutoScrollRunning() const { return autoScroller.Running(); }
    void AutoScrollTick() { autoScroller.Tick(); }

    // One slot per grid position; null where the position is out of view.
    juce::OwnedArray<ScrollableListCell> cells;
    int currentNumber = 0;
    // What owners set: the cell size, the grid and the paddings; and what the list works out from them.
    controls::ListGridSettings grid;
    controls::ListGridSizes sizes;
    controls::ListLook look;
    controls::ListOptions options;
    controls::ListDragState drag;
    // The selection flags and gesture state; options are copied in before each gesture.
    controls::ListSelectionModel selection;
    // Where refused renames are reported; the owner of a list whose cells refuse names sets it.
    app::UiPrompts* prompts = nullptr;

private:
    // The content component: it paints the dividers and group outlines over the cells.
    class ScrollableListArea : public juce::Component
    {
    public:
        explicit ScrollableListArea(LumScrollableListCtrl& owner) : list(owner) {}
        void paintOverChildren(juce::Graphics& g) override { list.PaintOverCells(g); }
        LumScrollableListCtrl& list;
    };
    // Runs RefreshInPlace after the cell that asked for it has finished its own change message.
    class InPlaceRefresher : public juce::AsyncUpdater
    {
    public:
        explicit InPlaceRefresher(LumScrollableListCtrl& owner) : list(owner) {}
        void handleAsyncUpdate() override { list.RefreshInPlace(); }
        LumScrollableListCtrl& list;
    };
    class ColumnLayoutUpdater : public juce::AsyncUpdater
    {
    public:
        explicit ColumnLayoutUpdater(LumScrollableListCtrl& owner) : list(owner) {}
        void handleAsyncUpdate() override;
        LumScrollableListCtrl& list;
    };
    class CellViewport : public juce::Viewport
    {
    public:
        explicit CellViewport(LumScrollableListCtrl& owner) : list(owner) {}
        void visibleAreaChanged(const juce::Rectangle<int>&) override { list.UpdateVisibleCells(); }
        LumScrollableListCtrl& list;
    };
    // The measures and place of one column when columns are as wide as their own content.
    struct ColumnBlock
    {
        int x = 0;
        int width = 0;
        controls::ContentMeasures measures;
    };

    void enablementChanged() override;
    void paint(juce::Graphics&) override;
    void focusGained(FocusChangeType) override { UpdateFocus(); }
    void focusLost(FocusChangeType) override { UpdateFocus(); }
    void focusOfChildComponentChanged(FocusChangeType) override { UpdateFocus(); }
    void resized() override { FitViewport(); }
    void moved() override { FitViewport(); }
    // A cell's action (a controls::CellActionCode), delivered on the message thread.
    void CellActed(ScrollableListCell& cell, int action, bool inHotArea);
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray&, int, int) override {}
    void fileDragMove(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray&) override { StopAutoScroll(); }

    void FilesDroppedOnCell(ScrollableListCell* cell);
    void CellRenamed(ScrollableListCell* cell);
    void CellMenuPressed(ScrollableListCell* cell);
    void CellMenuReleased(ScrollableListCell* cell);
    void NotifyForCell(ScrollableListCell* cell, int code);
    void RefreshInPlace();
    void RebuildLayout();
    int ScrollBarThickness() const { return viewport.getScrollBarThickness(); }
    bool IsFitMode() const { return grid.fitWidthToContent && grid.layoutMode == 1 && grid.layoutCount == 1; }
    // Gives every cell in view the same treatment.
    void ForEachShownCell(const std::function<void(ScrollableListCell&)>& change);
    void FitViewport();
    void UpdateFocus();
    // Returns every cell component to the pool.
    void ReleaseCells();
    void ReleaseCell(int index);
    void ShowCell(int index);
    // Gives the positions in view a cell and returns the others' cells to the pool.
    void UpdateVisibleCells();
    void BindCell(ScrollableListCell& cell, int index);
    void PlaceCell(ScrollableListCell& cell, int index);
    void PlaceShownCells();
    const controls::ContentMeasures& MeasuresOfColumn(int column) const;
    void StyleCell(ScrollableListCell& cell);
    int MoveIndexAcross(bool forward);
    int MoveIndexAlong(bool forward);
    void PutItemIntoCell(ScrollableListCell& cell, const SLC_ITEM& item);
    controls::ContentMeasures MeasureCells(int first, int count) const;
    controls::CellFrame Frame() const;
    // Sizes the grid and the content area for count cells at the current cell size.
    controls::GridShape ApplyGrid(int count);
    int UniformWidthFromCells() const;
    void ApplyUniformWidth(int width);
    void LayoutColumnsIndependently();
    void SyncSelection();
    void RunGesture(const std::function<void()>& gesture);
    void PostCodes(const std::vector<int>& codes);
    void PaintOverCells(juce::Graphics& g);
    juce::DragAndDropContainer* ChooseDragContainer();

    juce::Point<int> menuPoint;
    // The items by grid position, their drop highlights, and the measures the cells are laid out with.
    std::vector<SLC_ITEM> cellItems;
    std::vector<bool> dropHighlights;
    controls::ContentMeasures uniformMeasures;
    std::vector<ColumnBlock> columnBlocks;
    controls::TextWidthCache textWidths;
    CellViewport viewport { *this };
    ScrollableListArea area { *this };
    controls::CellPool spareCells { area, [this](ScrollableListCell& cell, int action, bool inHotArea) {
                                       CellActed(cell, action, inHotArea);
                                   } };
    controls::ListAutoScroller autoScroller { *this, viewport, sizes };
    ColumnLayoutUpdater columnLayoutUpdater { *this };
    bool independentColumnWidths = false;
    int pendingVisibleIndex = -1;
    bool listHasFocus = false;

public:
    // The refill a cell asked for, pending until the message loop runs it.
    InPlaceRefresher inPlaceRefresher { *this };
};

#pragma once
#include "controls/PostedChange.h"
#include "appui/JuceUiPrompts.h"
#include "controls/list/AutoScrollGesture.h"
#include "controls/list/ListChangeCode.h"
#include "controls/list/ListLayout.h"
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
// (controls::ListChangeCode) read with GetChangeCode. Only the positions in view have a cell component: cells
// that scroll out of view are kept in a pool and reused for the positions that scroll in. Message thread only.
class LumScrollableListCtrl : public juce::Component,
                              public juce::ChangeListener,
                              public controls::PostedChange<int>,
                              public juce::DragAndDropContainer,
                              public juce::FileDragAndDropTarget,
                              public skin::LUMResizableComponent
{
public:
    // The content component; the cells are its children.
    class ScrollableListArea : public juce::Component
    {
    public:
        void paintOverChildren(juce::Graphics& g) override
        {
            if (overChildrenPainter)
                overChildrenPainter(g);
        }
        // Called on the message thread, from paintOverChildren.
        std::function<void(juce::Graphics&)> overChildrenPainter;
    };

    LumScrollableListCtrl(int x, int y, int width, int height);
    ~LumScrollableListCtrl() override;

    void enablementChanged() override;
    void paint(juce::Graphics&) override;
    bool keyPressed(const juce::KeyPress&) override;
    void focusGained(FocusChangeType) override { UpdateFocus(); }
    void focusLost(FocusChangeType) override { UpdateFocus(); }
    void focusOfChildComponentChanged(FocusChangeType) override { UpdateFocus(); }
    void resized() override { FitViewport(); }
    void moved() override { FitViewport(); }

    virtual void UpdateAutoScroll(juce::Component* source, const juce::Point<int>& position, bool fast);
    virtual void HighlightDropRange(ScrollableListCell* cell, int count, bool on);
    virtual bool StartCellDrag();
    virtual void CellDropped(ScrollableListCell* target, juce::Component* source, int kind, int position);
    virtual void CellMouseEntered(ScrollableListCell*) {}
    virtual void CellMouseExited(ScrollableListCell*) {}
    void ApplyScale(bool apply) override;
    // Called on the message thread.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void fileDragEnter(const juce::StringArray&, int, int) override {}
    void fileDragMove(const juce::StringArray&, int, int) override {}
    void fileDragExit(const juce::StringArray&) override { StopAutoScroll(); }
    void filesDropped(const juce::StringArray& files, int x, int y) override;
    virtual ScrollableListCell* MoveSelectionAcross(bool forward);
    virtual ScrollableListCell* MoveSelectionAlong(bool forward);
    virtual void CellPressed(ScrollableListCell* cell, bool inHotArea);
    virtual void CellReleased(ScrollableListCell* cell, bool inHotArea);
    virtual void FilesDroppedOnCell(ScrollableListCell* cell);
    virtual void CellRenamed(ScrollableListCell* cell);
    virtual void CellMenuPressed(ScrollableListCell* cell);
    virtual void CellMenuReleased(ScrollableListCell* cell);
    virtual void NotifyForCell(ScrollableListCell* cell, int code);
    virtual void RefreshInPlace();

    // Replaces every cell: one per grid position, those past the items stay blank. Nothing is selected after.
    void SetItems(const juce::Array<const SLC_ITEM*>& items);
    // The list's copy of the item at a grid position (a blank one past the items); null outside the grid.
    const SLC_ITEM* ItemAt(int index) const;
    // Where the cell of a grid position lies in the content area.
    juce::Rectangle<int> CellBounds(int index) const;
    juce::Array<int> GetSelectedIndices() const;
    void EnsureIndexVisible(int index);
    // Changes the list's copy of an item in place; a cell in view shows the change.
    void UpdateItem(int index, const std::function<void(SLC_ITEM&)>& change);
    // A cell stores its item back after changing it in place.
    void StoreItemOf(const ScrollableListCell& cell);
    void RebuildLayout();
    void UpdateCellBounds();
    void SetIndependentColumnWidths(bool on);
    void SetNumberFont(const juce::Font* font, juce::Colour colour, float height);
    void SetNameFonts(const juce::Font* regular, const juce::Font* bold, const juce::Font* italic,
                      const juce::Font* boldItalic, juce::Colour colour, juce::Colour colour2, float height);
    void SetColumnFont(const juce::Font* font, juce::Colour colour, float height);
    void SetCellColours(juce::Colour hover, juce::Colour selectedColour, juce::Colour selectedHover);
    void SetCellImage(const juce::Image& image);
    void SetEditorColour(int colourId, juce::Colour colour);
    void UseFixedScrollBarThickness();

    void SetCellSelected(int index, bool select, bool exclusive, bool notify);
    void SelectAllNonEmpty();
    bool SelectNumber(int number, bool scroll);
    void Notify(int code);

    void EnsureCellVisible(ScrollableListCell* cell);
    void StopAutoScroll() { autoScrollTimer.stopTimer(); }

    // Queries for owners and cells.
    int IndexOf(const ScrollableListCell* cell) const;
    bool IsValidIndex(int index) const { return selection.IsValid(index); }
    // The selected cells that have a component (those in view); GetSelectedIndices gives every one.
    juce::Array<ScrollableListCell*> GetSelectedCells() const;
    int ScrollBarThickness() const { return viewport.getScrollBarThickness(); }
    bool IsFitMode() const { return fitWidthToContent && layoutMode == 1 && layoutCount == 1; }
    bool UsesIndependentColumns() const { return independentColumnWidths && !IsFitMode(); }
    void TriggerColumnLayout(int visibleIndex);
    juce::Viewport& GetViewport() { return viewport; }
    ScrollableListArea& GetArea() { return area; }
    bool AutoScrollRunning() const { return autoScrollTimer.isTimerRunning(); }
    void AutoScrollTick();

    // Runs RefreshInPlace after the cell that asked for it has finished its own change message.
    class InPlaceRefresher : public juce::AsyncUpdater
    {
    public:
        explicit InPlaceRefresher(LumScrollableListCtrl& owner) : list(owner) {}
        void handleAsyncUpdate() override { list.RefreshInPlace(); }
        LumScrollableListCtrl& list;
    };

    // One slot per grid position; null where the position is out of view.
    juce::OwnedArray<ScrollableListCell> cells;
    int currentNumber = 0;
    int configuredCellWidth = 0, configuredCellHeight = 0;
    int cellWidth = 0, cellHeight = 0;
    int imageAreaWidth = 0;
    int layoutMode = 0;
    int layoutCount = 0;
    int rowsPerColumn = 0, columns = 0;
    juce::Font numberFont;
    float numberFontHeight = 12.0f;
    juce::Colour numberColour { 0xFF000000 }, numberColour2 { 0xFF000000 };
    juce::Font nameFonts[4];
    float nameFontHeight = 12.0f;
    juce::Colour nameColour { 0xFF000000 }, nameColour2 { 0xFF000000 };
    bool useColumnFont = false;
    juce::Font columnFont;
    float columnFontHeight = 12.0f;
    juce::Colour columnColour, columnColour2;
    int columnPadding = 8;
    juce::Array<int> minimumColumnWidths;
    bool unfocusedSelectionEnabled = false;
    bool listHasFocus = false;
    juce::Colour unfocusedSelectionColour;
    bool hoverOverlay = false;
    juce::Colour accentColour;
    int accentWidth = 0;
    int groupSize = 0;
    juce::Colour groupOutlineColour;
    float groupOutlineCornerSize = 4.0f;
    juce::Colour dividerColour;
    int dividerWidth = 1;
    bool badgeFontEnabled = false;
    juce::Font badgeFont;
    float badgeFontHeight = 12.0f;
    int badgeAreaWidth = 0;
    int effectiveBadgeWidth = 0;
    int fillInset = 0;
    float fillCornerRadius = 0.0f;
    int rightPadding = 0;
    bool boldCurrentItem = true;
    bool fitWidthToContent = false;
    bool independentColumnWidths = false;
    int pendingVisibleIndex = -1;
    bool keepPaintingUnderEditor = false;
    juce::Array<std::pair<int, juce::Colour>> editorColours;
    juce::Colour cellStateColours[3] { juce::Colour(0xFFADD8E6), juce::Colour(0xFF00008B), juce::Colour(0xFFEE82EE) };
    juce::Colour editorOutlineColour;
    bool fillBackground = false;
    juce::Colour backgroundColour { 0xFFFFFFFF };
    bool dragEnabled = false, ownDragContainer = false;
    bool autoScroll = false, underlineCurrentItem = true;
    int nameEditMaxLength = 0;
    juce::String nameEditAllowedCharacters;
    bool renameOnClickAgain = false, refreshInPlace = false;
    bool sourceIsThisList = true;
    juce::Array<int> draggedIndices;
    juce::Component::SafePointer<juce::Component> dragSource;
    int dropTargetIndex = -1;
    int dropPosition = 0;
    juce::StringArray droppedFiles;
    bool notifyOnKeyboardMove = false;
    int keyboardMoveCode = 2, returnKeyCode = 2;
    bool spaceKeyNotifies = true;
    std::unique_ptr<juce::Drawable> listImage;
    std::unique_ptr<juce::MouseCursor> dragCursors[3];
    juce::String dragDescription;
    juce::StringArray acceptedDragDescriptions;
    juce::String emptyText;
    juce::Font emptyTextFont;
    juce::Colour emptyTextColour;
    int emptyTextJustification = 36;
    juce::Rectangle<int> emptyTextArea;
    juce::StringArray highlightWords;
    juce::Colour highlightColour;
    // The selection flags and gesture state; options are copied in before each gesture.
    controls::ListSelectionModel selection;
    bool multipleSelection = false;
    bool notifyOnMouseDown = true;
    bool hotAreaClickNotifies = false;
    // Where refused renames are reported.
    app::UiPrompts* prompts = &appui::SystemPrompts();

private:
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
    class AutoScrollTimer : public juce::Timer
    {
    public:
        explicit AutoScrollTimer(LumScrollableListCtrl& owner) : list(owner) {}
        // Called on the message thread.
        void timerCallback() override { list.AutoScrollTick(); }
        LumScrollableListCtrl& list;
    };

    void FitViewport();
    void UpdateFocus();
    // Returns every cell component to the pool.
    void ReleaseCells();
    void ReleaseCell(int index);
    void ShowCell(int index);
    // Gives the positions in view a cell and returns the others' cells to the pool.
    void UpdateVisibleCells();
    bool IsCellInUse(const ScrollableListCell& cell) const;
    void BindCell(ScrollableListCell& cell, int index);
    void PlaceCell(ScrollableListCell& cell, int index);
    void PlaceShownCells();
    const controls::ContentMeasures& MeasuresOfColumn(int column) const;
    void StyleCell(ScrollableListCell& cell);
    int MoveIndexAcross(bool forward);
    int MoveIndexAlong(bool forward);
    // Copy the list's current styles into a cell; the fill and the style setters share them.
    void ApplyNumberStyle(ScrollableListCell& cell) const;
    void ApplyNameStyle(ScrollableListCell& cell) const;
    void ApplyColumnStyle(ScrollableListCell& cell) const;
    void ApplyStateColours(ScrollableListCell& cell) const;
    void PutItemIntoCell(ScrollableListCell& cell, const SLC_ITEM& item);
    controls::ListFonts MeasureFonts() const;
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
    void PaintEmptyText(juce::Graphics& g);
    void PaintOverCells(juce::Graphics& g);
    juce::DragAndDropContainer* ChooseDragContainer();

    controls::AutoScrollGesture autoScrollGesture;
    // The items by grid position, their drop highlights, and the measures the cells are laid out with.
    std::vector<SLC_ITEM> cellItems;
    std::vector<bool> dropHighlights;
    controls::ContentMeasures uniformMeasures;
    std::vector<ColumnBlock> columnBlocks;
    controls::TextWidthCache textWidths;
    // Cell components out of view, hidden children of the content area.
    std::vector<std::unique_ptr<ScrollableListCell>> spareCells;
    CellViewport viewport { *this };
    ScrollableListArea area;
    ColumnLayoutUpdater columnLayoutUpdater { *this };
    AutoScrollTimer autoScrollTimer { *this };

public:
    InPlaceRefresher inPlaceRefresher { *this };
};

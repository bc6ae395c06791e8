#pragma once
#include "controls/PostedChange.h"
#include "controls/list/AutoVisibleLabel.h"
#include "controls/list/CellLook.h"
#include "controls/list/CellStyle.h"
#include "controls/list/ListLayout.h"
#include "controls/list/SLC_ITEM.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

class LumScrollableListCtrl;

// One cell of a scrollable cell list: paints its copy of an item by state, reports clicks, keys, drops and renames
// to its list as action codes (CellActionCode) with whether they fell in the hot area, and drives the list's drag
// operations. Message thread only.
class ScrollableListCell : public juce::Component,
                           public skin::LUMResizableComponent,
                           public juce::SettableTooltipClient,
                           public controls::PostedChange<int, bool>,
                           public juce::DragAndDropTarget,
                           public juce::FileDragAndDropTarget,
                           public juce::Label::Listener
{
public:
    ScrollableListCell();
    ~ScrollableListCell() override;

    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void paint(juce::Graphics&) override;
    bool keyPressed(const juce::KeyPress&) override;
    void focusGained(FocusChangeType) override;
    void focusLost(FocusChangeType) override;
    void resized() override;

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDragEnter(const SourceDetails&) override;
    void itemDragMove(const SourceDetails&) override;
    void itemDragExit(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;
    bool isInterestedInFileDrag(const juce::StringArray&) override;
    void fileDragEnter(const juce::StringArray&, int, int) override;
    void fileDragMove(const juce::StringArray&, int, int) override;
    void fileDragExit(const juce::StringArray&) override;
    void filesDropped(const juce::StringArray&, int, int) override;
    void labelTextChanged(juce::Label*) override;

    void SetNameStyle(const juce::Font* regular, const juce::Font* bold, const juce::Font* italic,
                      const juce::Font* boldItalic, juce::Colour first, juce::Colour second, juce::Colour third,
                      float height);
    void UpdateEditorFont();
    // Computes the inner areas from the list's measures; width -1 means the list's cell width.
    void LayoutParts(const LumScrollableListCtrl& list, int numberWidth, const std::vector<int>& columnWidths,
                     int width);
    // Changes the shown texts without refilling; asks for a re-layout when they no longer fit.
    void SetTexts(const juce::String& number, const juce::String& name);
    void SetColumnEntry(int index, const SLC_COLUMN& entry);
    // Recomputes the drop line for a drag at the given height.
    void UpdateDropIndicator(int y);
    // Opens the inline editor on the item's name when it is renamable.
    void StartRename();
    // Ends an open rename as Enter would: the typed name is kept and told to the list at once.
    void FinishRename();

    bool IsBlank() const { return item.IsBlank(); }
    // Where, on the screen, the button of the last right click on the cell went up.
    juce::Point<int> MenuPoint() const { return menuPoint; }
    bool IsEditorOpen() const { return editor.isBeingEdited(); }
    LumScrollableListCtrl* FindList() const;

    int row = 0, column = 0;
    SLC_ITEM item;
    bool keepPaintingUnderEditor = false;
    juce::Rectangle<int> imageArea, numberArea, nameArea;
    juce::Array<juce::Rectangle<int>> columnAreas;
    juce::Rectangle<int> badgeArea;
    bool current = false;
    bool underlineCurrent = true;
    bool hovered = false;
    bool selected = false;
    bool dropHighlight = false;
    controls::CellStyle style;
    bool fileDropEnabled = true;
    bool dragOver = false;
    int dropPosition = 0;
    bool dragActive = false;
    // The drag kind whose cursor shows; -1 before a drag shows one.
    int dragCursorKind = -1;
    juce::StringArray reservedNames;
    juce::StringArray droppedFiles;
    bool renameOnClickAgain = false;
    AutoVisibleLabel editor;

private:
    void Post(int code, bool inHotArea);
    bool InHotArea(juce::Point<int> p) const;
    juce::Point<int> menuPoint;
    void SetHovered(bool state);
    void SetDragOver(bool state);
    void ShowDragCursor(int kind);
    controls::CellLook ResolveLook(const LumScrollableListCtrl* list) const;
    void PaintColumns(juce::Graphics& g, bool focusedSelectedLook) const;
    void PaintBadge(juce::Graphics& g, const LumScrollableListCtrl* list) const;
};

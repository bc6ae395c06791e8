/*
 * Keeps one item per grid position but cell components only for the positions in view, taking them
 * from a pool and giving them back as the view moves. SetItems measures the items, computes the
 * grid, resets the selection model and then lets UpdateVisibleCells fill the view through ShowCell
 * and BindCell. The cells array is as long as cellItems, except during a fill, and holds null
 * where nothing is shown, so its entries must be checked before use. Positions come from one
 * uniform width or, with independent columns, from columnBlocks.
 */
#include "controls/list/LumScrollableListCtrl.h"

using namespace controls;

LumScrollableListCtrl::LumScrollableListCtrl(int x, int y, int width, int height)
{
    setBounds(x, y, width, height);
    m_unscaledBounds = { x, y, width, height };
    viewport.setBounds(0, 0, width, height);
    // The false leaves ownership with the list, whose member the area is.
    viewport.setViewedComponent(&area, false);
    viewport.setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    viewport.setWantsKeyboardFocus(false);
    viewport.setMouseClickGrabsKeyboardFocus(false);
    // Refusing focus here keeps the keys with the list when a scroll bar is clicked.
    for (auto* bar : { &viewport.getVerticalScrollBar(), &viewport.getHorizontalScrollBar() })
    {
        bar->setWantsKeyboardFocus(false);
        bar->setMouseClickGrabsKeyboardFocus(false);
    }
    addAndMakeVisible(viewport);
    setWantsKeyboardFocus(true);
    setMouseClickGrabsKeyboardFocus(true);
    look.editorOutlineColour = getLookAndFeel().findColour(juce::Label::outlineColourId);
}

LumScrollableListCtrl::~LumScrollableListCtrl()
{
    // Pending callbacks are cancelled first, as they would otherwise run on a list that is already
    // being taken apart.
    columnLayoutUpdater.cancelPendingUpdate();
    inPlaceRefresher.cancelPendingUpdate();
    autoScroller.Stop();
    // Shown cells go back to the pool before the array is cleared, since clear(true) deletes
    // whatever it still holds.
    ReleaseCells();
    cells.clear(true);
    area.removeAllChildren();
    spareCells.Clear();
    viewport.setViewedComponent(nullptr, false);
}

void LumScrollableListCtrl::ReleaseCell(int index)
{
    if (auto* cell = cells[index])
    {
        // The false stops the array from deleting the cell, which the pool takes over on the next
        // line.
        cells.set(index, nullptr, false);
        spareCells.Give(cell);
    }
}

void LumScrollableListCtrl::ReleaseCells()
{
    for (int i = 0; i < cells.size(); ++i)
        ReleaseCell(i);
}

void LumScrollableListCtrl::ShowCell(int index)
{
    auto* shown = spareCells.Take();
    cells.set(index, shown, false);
    // A pooled cell may carry the ID of another index, so it is named afresh: index 7 of "list"
    // becomes "list.cell.7" and its editor "list.cell.7.name".
    if (getComponentID().isNotEmpty())
    {
        shown->setComponentID(getComponentID() + ".cell." + juce::String(index));
        shown->editor.setComponentID(shown->getComponentID() + ".name");
    }
    BindCell(*shown, index);
    shown->setVisible(true);
}

void LumScrollableListCtrl::UpdateVisibleCells()
{
    // During a fill the two sizes differ, and a view movement then changes nothing. The other
    // tests keep the divisions below away from zero.
    if (cells.isEmpty() || cells.size() != (int) cellItems.size() || sizes.rowsPerColumn < 1 || sizes.cellHeight < 1)
        return;
    const auto view = viewport.getViewArea();
    // This is an empty range; if no column is in view, the loop that shows cells does not run.
    int firstColumn = 0, lastColumn = -1;
    if (UsesIndependentColumns() && (int) columnBlocks.size() >= sizes.columns)
    {
        // Starts past the last column, so that the first overlapping block lowers it.
        firstColumn = sizes.columns;
        for (int c = 0; c < sizes.columns; ++c)
        {
            const auto& block = columnBlocks[(size_t) c];
            if (block.x < view.getRight() && block.x + block.width > view.getX())
            {
                firstColumn = juce::jmin(firstColumn, c);
                lastColumn = c;
            }
        }
    }
    else if (sizes.cellWidth > 0)
    {
        firstColumn = juce::jmax(0, view.getX() / sizes.cellWidth);
        // The right edge is exclusive: a view from 0 to 200 with cells 100 wide gives 199 / 100 =
        // 1, while 200 / 100 would add column 2.
        lastColumn = juce::jmin(sizes.columns - 1, (view.getRight() - 1) / sizes.cellWidth);
    }
    // Rows begin one pixel down, as in CellBounds: at height 20, row 0 covers y 1 to 20, so a view
    // starting at 20 still needs it (19 / 20 = 0).
    const auto firstRow = juce::jlimit(0, sizes.rowsPerColumn - 1, (view.getY() - 1) / sizes.cellHeight);
    const auto lastRow = juce::jlimit(0, sizes.rowsPerColumn - 1, (view.getBottom() - 1) / sizes.cellHeight);
    const auto inView = [&](int index) {
        const auto r = RowOf(index, sizes.rowsPerColumn), c = ColumnOf(index, sizes.rowsPerColumn);
        return c >= firstColumn && c <= lastColumn && r >= firstRow && r <= lastRow;
    };
    // Cells are released before others are shown, so the pool can hand them out again at once. A
    // cell in use stays even when it is out of view.
    for (int i = 0; i < cells.size(); ++i)
        if (auto* cell = cells[i]; cell != nullptr && !inView(i) && !CellPool::IsInUse(*cell))
            ReleaseCell(i);
    for (int c = firstColumn; c <= lastColumn; ++c)
        for (int r = firstRow; r <= lastRow; ++r)
        {
            const auto index = c * sizes.rowsPerColumn + r;
            // The last column can be shorter than the others, so the index may lie past the end.
            if (index < cells.size() && cells[index] == nullptr)
                ShowCell(index);
        }
}

void LumScrollableListCtrl::FitViewport()
{
    // The viewport is resized first because RebuildLayout derives the fit width from it.
    viewport.setBounds(0, 0, getWidth(), getHeight());
    RebuildLayout();
    UpdateVisibleCells();
}

CellFrame LumScrollableListCtrl::Frame() const
{
    return { grid.configuredCellWidth, grid.imageAreaWidth, sizes.badgeWidth, grid.rightPadding };
}

ContentMeasures LumScrollableListCtrl::MeasureCells(int first, int count) const
{
    std::vector<const SLC_ITEM*> items;
    // Stops at the end of the items: first 8 and count 4 with 10 items measure only 8 and 9.
    for (int i = first; i < first + count && i < (int) cellItems.size(); ++i)
        items.push_back(&cellItems[(size_t) i]);
    // The cache only remembers measured texts; the list's state stays as it is.
    auto& cache = const_cast<TextWidthCache&>(textWidths);
    return MeasureItems(items, look.MeasureFonts(), sizes.cellHeight, grid.minimumColumnWidths, grid.columnPadding,
                        &cache);
}

void LumScrollableListCtrl::StyleCell(ScrollableListCell& cell)
{
    cell.AdoptScaleOf(*this);
    look.ApplyNumberStyle(cell.style);
    look.ApplyNameStyle(cell);
    look.ApplyColumnStyle(cell.style);
    look.ApplyStateColours(cell.style);
    look.ApplyEditing(cell);
    cell.renameOnClickAgain = options.renameOnClickAgain;
    cell.setEnabled(isEnabled());
}

void LumScrollableListCtrl::PutItemIntoCell(ScrollableListCell& cell, const SLC_ITEM& source)
{
    cell.item = source;
    cell.setTooltip(source.tooltip);
    if (cell.item.image != nullptr)
    {
        // A negative value means not set: the area width then comes from the grid and the size
        // from the image's own width. An explicit 0 is kept.
        if (cell.item.imageAreaWidth < 0)
            cell.item.imageAreaWidth = grid.imageAreaWidth;
        if (cell.item.imageSize < 0)
            cell.item.imageSize = cell.item.image->getWidth();
    }
    else if (look.listImage != nullptr)
    {
        // The list image stands in for items without an image, and each binding makes its own
        // copy.
        cell.item.image = look.listImage->createCopy();
        cell.item.imageAreaWidth = grid.imageAreaWidth;
        cell.item.imageSize = cell.item.image->getWidth();
    }
    if (source.hasNameColour)
    {
        cell.style.nameColour = source.nameColour;
        cell.style.nameSelectedColour = ColourOr(cell.style.nameSelectedColour, source.nameColour);
        cell.UpdateEditorFont();
    }
    if (source.hasEditLimits)
    {
        cell.editor.maxLength = source.maxNameLength;
        cell.editor.allowedCharacters = source.allowedNameCharacters;
    }
}

void LumScrollableListCtrl::BindCell(ScrollableListCell& cell, int index)
{
    // The style comes first, as the item may then override the list's name colour and edit limits.
    // It also overwrites what a pooled cell kept from its last item.
    StyleCell(cell);
    PutItemIntoCell(cell, cellItems[(size_t) index]);
    cell.selected = selection.IsSelected(index);
    cell.current = selection.IsCurrent(index);
    // Kept by index in the list, so that the highlight survives when the cell component is given
    // back.
    cell.dropHighlight = dropHighlights[(size_t) index];
    // Drag and hover states belong to the previous use of the cell and must not show up at the new
    // index.
    cell.dragOver = false;
    cell.dropPosition = 0;
    cell.hovered = false;
    PlaceCell(cell, index);
}

// Falls back to the uniform measures as long as no block exists for the column.
const ContentMeasures& LumScrollableListCtrl::MeasuresOfColumn(int column) const
{
    if (UsesIndependentColumns() && column >= 0 && column < (int) columnBlocks.size())
        return columnBlocks[(size_t) column].measures;
    return uniformMeasures;
}

juce::Rectangle<int> LumScrollableListCtrl::CellBounds(int index) const
{
    const auto r = RowOf(index, sizes.rowsPerColumn), c = ColumnOf(index, sizes.rowsPerColumn);
    if (UsesIndependentColumns() && c >= 0 && c < (int) columnBlocks.size())
    {
        const auto& block = columnBlocks[(size_t) c];
        // With 5 rows per column and height 20, index 12 is row 2 of column 2, so y is 2 * 20 + 1
        // = 41 and x is that of block 2.
        return { block.x, r * sizes.cellHeight + 1, block.width, sizes.cellHeight };
    }
    return juce::Rectangle<int>(sizes.cellWidth, sizes.cellHeight)
           + CellOrigin(r, c, sizes.cellWidth, sizes.cellHeight);
}

void LumScrollableListCtrl::PlaceCell(ScrollableListCell& cell, int index)
{
    cell.row = RowOf(index, sizes.rowsPerColumn);
    cell.column = ColumnOf(index, sizes.rowsPerColumn);
    const auto bounds = CellBounds(index);
    cell.setBounds(bounds);
    const auto& m = MeasuresOfColumn(cell.column);
    // Passing the measures of the whole column lines up the numbers and text columns of its cells.
    cell.LayoutParts(*this, m.numberWidth, m.columnWidths, bounds.getWidth());
}

void LumScrollableListCtrl::PlaceShownCells()
{
    for (int i = 0; i < cells.size(); ++i)
        if (auto* cell = cells[i])
            PlaceCell(*cell, i);
}

// The pointer leads into cellItems and holds only until the next fill.
const SLC_ITEM* LumScrollableListCtrl::ItemAt(int index) const
{
    return index >= 0 && index < (int) cellItems.size() ? &cellItems[(size_t) index] : nullptr;
}

void LumScrollableListCtrl::UpdateItem(int index, const std::function<void(SLC_ITEM&)>& change)
{
    if (index < 0 || index >= (int) cellItems.size())
        return;
    auto& item = cellItems[(size_t) index];
    change(item);
    // The model gets the new blank state and number before the cell is bound again. Column widths
    // are not measured here.
    selection.UpdateCell(index, item.IsBlank(), item.number);
    if (auto* cell = cells[index])
    {
        BindCell(*cell, index);
        cell->repaint();
    }
}

void LumScrollableListCtrl::StoreItemOf(const ScrollableListCell& cell)
{
    const auto index = IndexOf(&cell);
    if (index < 0 || index >= (int) cellItems.size())
        return;
    // The opposite way to BindCell: a change made in the cell is written back, as the cell would
    // otherwise show the old item after scrolling out and in again.
    cellItems[(size_t) index] = cell.item;
    selection.UpdateCell(index, cell.item.IsBlank(), cell.item.number);
}

GridShape LumScrollableListCtrl::ApplyGrid(int count)
{
    // Needs sizes.cellHeight, and for the area below sizes.cellWidth, to be set beforehand.
    const auto shape = ComputeGrid(grid.layoutMode, grid.layoutCount, count, viewport.getHeight(), ScrollBarThickness(),
                                   sizes.cellHeight);
    sizes.rowsPerColumn = shape.rowsPerColumn;
    sizes.columns = shape.columns;
    area.setBounds(0, 0, sizes.columns * sizes.cellWidth, sizes.rowsPerColumn * sizes.cellHeight);
    return shape;
}

void LumScrollableListCtrl::SetItems(const juce::Array<const SLC_ITEM*>& items)
{
    ReleaseCells();
    // Emptied first: the grid's new size moves the view, which must find no positions until the fill is done.
    cells.clear(true);
    // The items passed in must not point into cellItems, since they are read after this line;
    // RefreshInPlace hands over copies for that reason.
    cellItems.clear();
    bool anyBadge = false, anyColumns = false;
    std::vector<const SLC_ITEM*> itemList;
    for (const auto* item : items)
    {
        itemList.push_back(item);
        if (item == nullptr)
            continue;
        anyBadge = anyBadge || item->showBadge;
        anyColumns = anyColumns || !item->columns.empty();
    }
    // Set ahead of the width computation, because Frame() reads the badge width. The cell height
    // likewise comes before the measuring that uses it.
    sizes.badgeWidth = anyBadge ? grid.badgeAreaWidth : 0;
    sizes.cellHeight = EffectiveCellHeight(grid.configuredCellHeight, look.numberFontHeight, look.nameFontHeight,
                                           look.ChosenColumnFontHeight(), anyColumns);
    uniformMeasures = MeasureItems(itemList, look.MeasureFonts(), sizes.cellHeight, grid.minimumColumnWidths,
                                   grid.columnPadding, &textWidths);
    sizes.cellWidth = Frame().WidthFor(uniformMeasures);
    if (IsFitMode())
        sizes.cellWidth = FitModeWidth(viewport.getWidth(), ScrollBarThickness(), sizes.cellWidth);

    const auto shape = ApplyGrid(items.size());
    const auto count = shape.CellCount();
    cellItems.resize((size_t) count);
    std::vector<bool> blank((size_t) count, true);
    std::vector<int> numbers((size_t) count, 0);
    // The grid decides the count: with 12 positions and 10 items, cells 10 and 11 stay blank with
    // number 0. A null item leaves its position blank in the same way.
    for (int i = 0; i < juce::jmin(count, items.size()); ++i)
        if (items[i] != nullptr)
        {
            cellItems[(size_t) i] = *items[i];
            blank[(size_t) i] = items[i]->IsBlank();
            numbers[(size_t) i] = items[i]->number;
        }
    dropHighlights.assign((size_t) count, false);
    cells.ensureStorageAllocated(count);
    // Null places for now; UpdateVisibleCells puts components only where the view needs them.
    for (int i = 0; i < count; ++i)
        cells.add(nullptr);
    // Blocks of the former items would give wrong positions, so they go before any cell is placed.
    columnBlocks.clear();
    // Must precede the showing of cells, as BindCell reads the selected and current flags from the
    // model.
    selection.Reset(blank, numbers, shape);
    if (UsesIndependentColumns())
        LayoutColumnsIndependently();
    viewport.setViewPosition(0, 0);
    UpdateVisibleCells();
    // A list refilled while the player types (a search field that filters it, a name being edited) leaves the
    // keys with that field.
    const bool typingElsewhere =
        dynamic_cast<juce::TextEditor*>(juce::Component::getCurrentlyFocusedComponent()) != nullptr;
    if (isShowing() && !typingElsewhere)
        grabKeyboardFocus();
    repaint();
}

void LumScrollableListCtrl::UpdateCellBounds()
{
    // The number of cells stays and only their arrangement changes, so the model takes the new
    // shape and keeps its flags.
    const auto shape = ApplyGrid(cells.size());
    selection.SetGrid(shape);
    if (UsesIndependentColumns())
        LayoutColumnsIndependently();
    PlaceShownCells();
    UpdateVisibleCells();
}

int LumScrollableListCtrl::UniformWidthFromCells() const
{
    const auto width = Frame().WidthFor(MeasureCells(0, cells.size()));
    return IsFitMode() ? FitModeWidth(viewport.getWidth(), ScrollBarThickness(), width) : width;
}

void LumScrollableListCtrl::ApplyUniformWidth(int width)
{
    // The width is stored before UpdateCellBounds, which sizes the area from it.
    sizes.cellWidth = width;
    uniformMeasures = MeasureCells(0, cells.size());
    UpdateCellBounds();
}

void LumScrollableListCtrl::RebuildLayout()
{
    // Only the fit mode ties the cell width to the viewport's width; otherwise a resize calls for
    // no new width.
    if (!IsFitMode() || cells.isEmpty())
        return;
    const auto width = UniformWidthFromCells();
    if (width != sizes.cellWidth)
        ApplyUniformWidth(width);
}

void LumScrollableListCtrl::LayoutColumnsIndependently()
{
    if (!UsesIndependentColumns() || cells.isEmpty() || sizes.rowsPerColumn < 1)
        return;
    columnBlocks.clear();
    int x = 0;
    // One step per column, each block starting where the last one ended: widths of 80, 120 and 60
    // give x 0, 80 and 200 and an area 260 wide.
    for (int first = 0; first < cells.size(); first += sizes.rowsPerColumn)
    {
        ColumnBlock block;
        block.x = x;
        block.measures = MeasureCells(first, sizes.rowsPerColumn);
        block.width = Frame().WidthFor(block.measures);
        x += block.width;
        columnBlocks.push_back(std::move(block));
    }
    // Keeps the area's position, so the list stays scrolled where it was.
    area.setBounds(area.getX(), area.getY(), x, area.getHeight());
    PlaceShownCells();
    UpdateVisibleCells();
    area.repaint();
}

void LumScrollableListCtrl::SetIndependentColumnWidths(bool on)
{
    if (independentColumnWidths == on)
        return;
    independentColumnWidths = on;
    // An empty list only remembers the setting; the next SetItems applies it.
    if (cells.isEmpty())
        return;
    if (on && !IsFitMode())
    {
        LayoutColumnsIndependently();
        return;
    }
    // A layout still waiting would serve the independent columns, so it is dropped together with
    // the index it was to show.
    columnLayoutUpdater.cancelPendingUpdate();
    pendingVisibleIndex = -1;
    ApplyUniformWidth(UniformWidthFromCells());
}

void LumScrollableListCtrl::TriggerColumnLayout(int visibleIndex)
{
    // Several requests before the callback end in one layout, and the last index that is not
    // negative wins: 4, -1, 9 shows 9.
    if (visibleIndex >= 0)
        pendingVisibleIndex = visibleIndex;
    columnLayoutUpdater.triggerAsyncUpdate();
}

void LumScrollableListCtrl::ColumnLayoutUpdater::handleAsyncUpdate()
{
    list.LayoutColumnsIndependently();
    // Tested again here, since the list may have been refilled with fewer cells since the request.
    if (list.pendingVisibleIndex >= 0 && list.pendingVisibleIndex < list.cells.size())
        list.EnsureIndexVisible(list.pendingVisibleIndex);
    list.pendingVisibleIndex = -1;
}

void LumScrollableListCtrl::RefreshInPlace()
{
    if (!options.refreshInPlace)
        return;
    const auto viewPosition = viewport.getViewPosition();
    auto first = selection.FirstSelected();
    // A selected cell outside the present grid is not restored.
    if (first >= 0 && !selection.IsValid(first))
        first = -1;
    // SetItems empties cellItems before it reads its argument, so the pointers must lead to
    // copies.
    const auto copies = cellItems;
    juce::Array<const SLC_ITEM*> items;
    for (const auto& item : copies)
        items.add(&item);
    SetItems(items);
    // SetItems scrolls to the start, so the old position is put back afterwards.
    viewport.setViewPosition(viewPosition);
    if (first >= 0 && first < cells.size())
    {
        // The fill cleared the selection. Only the first selected cell returns, and without a
        // change code.
        selection.SetSelected(first, true, true, false);
        SyncSelection();
        EnsureIndexVisible(selection.FirstSelected());
    }
}

// Reaching the shown cells is enough for a style change: the others take the look from StyleCell
// when they are next bound.
void LumScrollableListCtrl::ForEachShownCell(const std::function<void(ScrollableListCell&)>& change)
{
    for (auto* cell : cells)
        if (cell != nullptr)
            change(*cell);
}

void LumScrollableListCtrl::SetNumberFont(const juce::Font* font, juce::Colour colour, float height)
{
    // The look is changed first, as the cells copy their style from it.
    look.SetNumberFont(font, colour, height);
    ForEachShownCell([this](ScrollableListCell& cell) {
        look.ApplyNumberStyle(cell.style);
        cell.repaint();
    });
}

void LumScrollableListCtrl::SetNameFonts(const juce::Font* regular, const juce::Font* bold, const juce::Font* italic,
                                         const juce::Font* boldItalic, juce::Colour colour, juce::Colour colour2,
                                         float height)
{
    look.SetNameFonts(regular, bold, italic, boldItalic, colour, colour2, height);
    ForEachShownCell([this](ScrollableListCell& cell) { look.ApplyNameStyle(cell); });
}

void LumScrollableListCtrl::SetColumnFont(const juce::Font* font, juce::Colour colour, float height)
{
    look.SetColumnFont(font, colour, height);
    ForEachShownCell([this](ScrollableListCell& cell) {
        look.ApplyColumnStyle(cell.style);
        cell.repaint();
    });
}

void LumScrollableListCtrl::SetCellColours(juce::Colour hover, juce::Colour selectedColour, juce::Colour selectedHover)
{
    look.SetCellColours(hover, selectedColour, selectedHover);
    ForEachShownCell([this](ScrollableListCell& cell) {
        look.ApplyStateColours(cell.style);
        cell.repaint();
    });
}

void LumScrollableListCtrl::UseFixedScrollBarThickness()
{
    // A positive value makes the viewport use this thickness in place of the look-and-feel's
    // default. No new layout is started here.
    viewport.setScrollBarThickness(18);
}

void LumScrollableListCtrl::ApplyScale(bool apply)
{
    // Bounds are taken over only while the stored size is empty, so that a size recorded earlier
    // is kept.
    if (m_unscaledBounds.getWidth() <= 0 || m_unscaledBounds.getHeight() <= 0)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale((float) m_scale));
    // The list's own transform already scales its cells; a transform on each cell would scale them twice.
    for (auto* cell : cells)
        if (cell != nullptr)
        {
            // Reaches only the cells that exist now; those bound later go through AdoptScaleOf in
            // StyleCell.
            cell->m_scale = m_scale;
            cell->ApplyScale(false);
        }
}

void LumScrollableListCtrl::enablementChanged()
{
    const auto enabled = isEnabled();
    // Cells without a component need nothing here, because StyleCell reads isEnabled() when they
    // are shown.
    for (auto* cell : cells)
        if (cell != nullptr)
            cell->setEnabled(enabled);
}

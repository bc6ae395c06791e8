#include "controls/list/LumScrollableListCtrl.h"

using namespace controls;

LumScrollableListCtrl::LumScrollableListCtrl(int x, int y, int width, int height)
{
    setBounds(x, y, width, height);
    m_unscaledBounds = { x, y, width, height };
    viewport.setBounds(0, 0, width, height);
    viewport.setViewedComponent(&area, false);
    area.overChildrenPainter = [this](juce::Graphics& g) { PaintOverCells(g); };
    viewport.setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    viewport.setWantsKeyboardFocus(false);
    viewport.setMouseClickGrabsKeyboardFocus(false);
    for (auto* bar : { &viewport.getVerticalScrollBar(), &viewport.getHorizontalScrollBar() })
    {
        bar->setWantsKeyboardFocus(false);
        bar->setMouseClickGrabsKeyboardFocus(false);
    }
    addAndMakeVisible(viewport);
    setWantsKeyboardFocus(true);
    setMouseClickGrabsKeyboardFocus(true);
    editorOutlineColour = getLookAndFeel().findColour(juce::Label::outlineColourId);
}

LumScrollableListCtrl::~LumScrollableListCtrl()
{
    columnLayoutUpdater.cancelPendingUpdate();
    inPlaceRefresher.cancelPendingUpdate();
    autoScrollTimer.stopTimer();
    ReleaseCells();
    cells.clear(true);
    area.removeAllChildren();
    spareCells.clear();
    viewport.setViewedComponent(nullptr, false);
}

void LumScrollableListCtrl::ReleaseCell(int index)
{
    auto* cell = cells[index];
    if (cell == nullptr)
        return;
    cells.set(index, nullptr, false);
    cell->setVisible(false);
    cell->hovered = false;
    spareCells.emplace_back(cell);
}

void LumScrollableListCtrl::ReleaseCells()
{
    for (int i = 0; i < cells.size(); ++i)
        ReleaseCell(i);
}

void LumScrollableListCtrl::ShowCell(int index)
{
    std::unique_ptr<ScrollableListCell> cell;
    if (!spareCells.empty())
    {
        cell = std::move(spareCells.back());
        spareCells.pop_back();
    }
    else
    {
        cell = std::make_unique<ScrollableListCell>();
        cell->addChangeListener(this);
        area.addChildComponent(*cell);
    }
    auto* shown = cell.release();
    cells.set(index, shown, false);
    BindCell(*shown, index);
    shown->setVisible(true);
}

bool LumScrollableListCtrl::IsCellInUse(const ScrollableListCell& cell) const
{
    // A cell being renamed, dragged or pressed stays with its position until the gesture ends.
    return cell.IsEditorOpen() || cell.dragActive || cell.isMouseButtonDown();
}

void LumScrollableListCtrl::UpdateVisibleCells()
{
    if (cells.isEmpty() || cells.size() != (int) cellItems.size() || rowsPerColumn < 1 || cellHeight < 1)
        return;
    const auto view = viewport.getViewArea();
    int firstColumn = 0, lastColumn = -1;
    if (UsesIndependentColumns() && (int) columnBlocks.size() >= columns)
    {
        firstColumn = columns;
        for (int c = 0; c < columns; ++c)
        {
            const auto& block = columnBlocks[(size_t) c];
            if (block.x < view.getRight() && block.x + block.width > view.getX())
            {
                firstColumn = juce::jmin(firstColumn, c);
                lastColumn = c;
            }
        }
    }
    else if (cellWidth > 0)
    {
        firstColumn = juce::jmax(0, view.getX() / cellWidth);
        lastColumn = juce::jmin(columns - 1, (view.getRight() - 1) / cellWidth);
    }
    const auto firstRow = juce::jlimit(0, rowsPerColumn - 1, (view.getY() - 1) / cellHeight);
    const auto lastRow = juce::jlimit(0, rowsPerColumn - 1, (view.getBottom() - 1) / cellHeight);
    const auto inView = [&](int index) {
        const auto r = RowOf(index, rowsPerColumn), c = ColumnOf(index, rowsPerColumn);
        return c >= firstColumn && c <= lastColumn && r >= firstRow && r <= lastRow;
    };
    for (int i = 0; i < cells.size(); ++i)
        if (auto* cell = cells[i]; cell != nullptr && !inView(i) && !IsCellInUse(*cell))
            ReleaseCell(i);
    for (int c = firstColumn; c <= lastColumn; ++c)
        for (int r = firstRow; r <= lastRow; ++r)
        {
            const auto index = c * rowsPerColumn + r;
            if (index < cells.size() && cells[index] == nullptr)
                ShowCell(index);
        }
}

void LumScrollableListCtrl::FitViewport()
{
    viewport.setBounds(0, 0, getWidth(), getHeight());
    RebuildLayout();
    UpdateVisibleCells();
}

CellFrame LumScrollableListCtrl::Frame() const
{
    return { configuredCellWidth, imageAreaWidth, effectiveBadgeWidth, rightPadding };
}

ListFonts LumScrollableListCtrl::MeasureFonts() const
{
    ListFonts fonts;
    fonts.number = numberFont.withHeight(numberFontHeight);
    fonts.name = nameFonts[0].withHeight(nameFontHeight);
    fonts.column = useColumnFont ? columnFont.withHeight(columnFontHeight) : nameFonts[0].withHeight(nameFontHeight);
    return fonts;
}

ContentMeasures LumScrollableListCtrl::MeasureCells(int first, int count) const
{
    std::vector<const SLC_ITEM*> items;
    for (int i = first; i < first + count && i < (int) cellItems.size(); ++i)
        items.push_back(&cellItems[(size_t) i]);
    // The cache only remembers measured texts; the list's state stays as it is.
    auto& cache = const_cast<TextWidthCache&>(textWidths);
    return MeasureItems(items, MeasureFonts(), cellHeight, minimumColumnWidths, columnPadding, &cache);
}

void LumScrollableListCtrl::ApplyNumberStyle(ScrollableListCell& cell) const
{
    cell.numberFont = numberFont;
    cell.numberFontHeight = numberFontHeight;
    cell.numberColour = numberColour;
    cell.numberSelectedColour = ColourOr(numberColour2, numberColour);
}

void LumScrollableListCtrl::ApplyNameStyle(ScrollableListCell& cell) const
{
    cell.SetNameStyle(&nameFonts[0], &nameFonts[1], &nameFonts[2], &nameFonts[3], nameColour, nameColour2, nameColour,
                      nameFontHeight);
}

void LumScrollableListCtrl::ApplyColumnStyle(ScrollableListCell& cell) const
{
    if (useColumnFont)
    {
        cell.columnFont = columnFont;
        cell.columnFontHeight = columnFontHeight;
        cell.columnColour = columnColour;
        cell.columnSelectedColour = ColourOr(columnColour2, columnColour);
        return;
    }
    // Without a column font of their own, columns use the regular name font.
    cell.columnFont = nameFonts[0];
    cell.columnFontHeight = nameFontHeight;
    cell.columnColour = nameColour;
    cell.columnSelectedColour = ColourOr(nameColour2, nameColour);
}

void LumScrollableListCtrl::ApplyStateColours(ScrollableListCell& cell) const
{
    cell.hoverColour = cellStateColours[0];
    cell.selectedColour = cellStateColours[1];
    cell.selectedHoverColour = cellStateColours[2];
}

void LumScrollableListCtrl::StyleCell(ScrollableListCell& cell)
{
    cell.AdoptScaleOf(*this);
    ApplyNumberStyle(cell);
    ApplyNameStyle(cell);
    ApplyColumnStyle(cell);
    ApplyStateColours(cell);
    cell.editor.setColour(juce::TextEditor::focusedOutlineColourId, editorOutlineColour);
    for (const auto& pair : editorColours)
        cell.editor.setColour(pair.first, pair.second);
    cell.underlineCurrent = underlineCurrentItem;
    cell.renameOnClickAgain = renameOnClickAgain;
    cell.editor.maxLength = nameEditMaxLength;
    cell.editor.allowedCharacters = nameEditAllowedCharacters;
    cell.keepPaintingUnderEditor = keepPaintingUnderEditor;
    cell.setEnabled(isEnabled());
}

void LumScrollableListCtrl::PutItemIntoCell(ScrollableListCell& cell, const SLC_ITEM& source)
{
    cell.item = source;
    cell.setTooltip(source.tooltip);
    if (cell.item.image != nullptr)
    {
        if (cell.item.imageAreaWidth < 0)
            cell.item.imageAreaWidth = imageAreaWidth;
        if (cell.item.imageSize < 0)
            cell.item.imageSize = cell.item.image->getWidth();
    }
    else if (listImage != nullptr)
    {
        cell.item.image = listImage->createCopy();
        cell.item.imageAreaWidth = imageAreaWidth;
        cell.item.imageSize = cell.item.image->getWidth();
    }
    if (source.hasNameColour)
    {
        cell.nameColour = source.nameColour;
        cell.nameSelectedColour = ColourOr(cell.nameSelectedColour, source.nameColour);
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
    StyleCell(cell);
    PutItemIntoCell(cell, cellItems[(size_t) index]);
    cell.selected = selection.IsSelected(index);
    cell.current = selection.IsCurrent(index);
    cell.dropHighlight = dropHighlights[(size_t) index];
    cell.dragOver = false;
    cell.dropPosition = 0;
    cell.hovered = false;
    PlaceCell(cell, index);
}

const ContentMeasures& LumScrollableListCtrl::MeasuresOfColumn(int column) const
{
    if (UsesIndependentColumns() && column >= 0 && column < (int) columnBlocks.size())
        return columnBlocks[(size_t) column].measures;
    return uniformMeasures;
}

juce::Rectangle<int> LumScrollableListCtrl::CellBounds(int index) const
{
    const auto r = RowOf(index, rowsPerColumn), c = ColumnOf(index, rowsPerColumn);
    if (UsesIndependentColumns() && c >= 0 && c < (int) columnBlocks.size())
    {
        const auto& block = columnBlocks[(size_t) c];
        return { block.x, r * cellHeight + 1, block.width, cellHeight };
    }
    return juce::Rectangle<int>(cellWidth, cellHeight) + CellOrigin(r, c, cellWidth, cellHeight);
}

void LumScrollableListCtrl::PlaceCell(ScrollableListCell& cell, int index)
{
    cell.row = RowOf(index, rowsPerColumn);
    cell.column = ColumnOf(index, rowsPerColumn);
    const auto bounds = CellBounds(index);
    cell.setBounds(bounds);
    const auto& m = MeasuresOfColumn(cell.column);
    cell.LayoutParts(*this, m.numberWidth, m.columnWidths, bounds.getWidth());
}

void LumScrollableListCtrl::PlaceShownCells()
{
    for (int i = 0; i < cells.size(); ++i)
        if (auto* cell = cells[i])
            PlaceCell(*cell, i);
}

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
    cellItems[(size_t) index] = cell.item;
    selection.UpdateCell(index, cell.item.IsBlank(), cell.item.number);
}

GridShape LumScrollableListCtrl::ApplyGrid(int count)
{
    const auto grid =
        ComputeGrid(layoutMode, layoutCount, count, viewport.getHeight(), ScrollBarThickness(), cellHeight);
    rowsPerColumn = grid.rowsPerColumn;
    columns = grid.columns;
    area.setBounds(0, 0, columns * cellWidth, rowsPerColumn * cellHeight);
    return grid;
}

void LumScrollableListCtrl::SetItems(const juce::Array<const SLC_ITEM*>& items)
{
    ReleaseCells();
    // Emptied first: the grid's new size moves the view, which must find no positions until the fill is done.
    cells.clear(true);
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
    effectiveBadgeWidth = anyBadge ? badgeAreaWidth : 0;
    const auto chosenColumnHeight = useColumnFont ? columnFontHeight : nameFontHeight;
    cellHeight =
        EffectiveCellHeight(configuredCellHeight, numberFontHeight, nameFontHeight, chosenColumnHeight, anyColumns);
    uniformMeasures =
        MeasureItems(itemList, MeasureFonts(), cellHeight, minimumColumnWidths, columnPadding, &textWidths);
    cellWidth = Frame().WidthFor(uniformMeasures);
    if (IsFitMode())
        cellWidth = FitModeWidth(viewport.getWidth(), ScrollBarThickness(), cellWidth);

    const auto grid = ApplyGrid(items.size());
    const auto count = grid.CellCount();
    cellItems.resize((size_t) count);
    std::vector<bool> blank((size_t) count, true);
    std::vector<int> numbers((size_t) count, 0);
    for (int i = 0; i < juce::jmin(count, items.size()); ++i)
        if (items[i] != nullptr)
        {
            cellItems[(size_t) i] = *items[i];
            blank[(size_t) i] = items[i]->IsBlank();
            numbers[(size_t) i] = items[i]->number;
        }
    dropHighlights.assign((size_t) count, false);
    cells.ensureStorageAllocated(count);
    for (int i = 0; i < count; ++i)
        cells.add(nullptr);
    columnBlocks.clear();
    selection.Reset(blank, numbers, grid);
    if (UsesIndependentColumns())
        LayoutColumnsIndependently();
    viewport.setViewPosition(0, 0);
    UpdateVisibleCells();
    if (isShowing())
        grabKeyboardFocus();
    repaint();
}

void LumScrollableListCtrl::UpdateCellBounds()
{
    const auto grid = ApplyGrid(cells.size());
    selection.SetGrid(grid);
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
    cellWidth = width;
    uniformMeasures = MeasureCells(0, cells.size());
    UpdateCellBounds();
}

void LumScrollableListCtrl::RebuildLayout()
{
    if (!IsFitMode() || cells.isEmpty())
        return;
    const auto width = UniformWidthFromCells();
    if (width != cellWidth)
        ApplyUniformWidth(width);
}

void LumScrollableListCtrl::LayoutColumnsIndependently()
{
    if (!UsesIndependentColumns() || cells.isEmpty() || rowsPerColumn < 1)
        return;
    columnBlocks.clear();
    int x = 0;
    for (int first = 0; first < cells.size(); first += rowsPerColumn)
    {
        ColumnBlock block;
        block.x = x;
        block.measures = MeasureCells(first, rowsPerColumn);
        block.width = Frame().WidthFor(block.measures);
        x += block.width;
        columnBlocks.push_back(std::move(block));
    }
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
    if (cells.isEmpty())
        return;
    if (on && !IsFitMode())
    {
        LayoutColumnsIndependently();
        return;
    }
    columnLayoutUpdater.cancelPendingUpdate();
    pendingVisibleIndex = -1;
    ApplyUniformWidth(UniformWidthFromCells());
}

void LumScrollableListCtrl::TriggerColumnLayout(int visibleIndex)
{
    if (visibleIndex >= 0)
        pendingVisibleIndex = visibleIndex;
    columnLayoutUpdater.triggerAsyncUpdate();
}

void LumScrollableListCtrl::ColumnLayoutUpdater::handleAsyncUpdate()
{
    list.LayoutColumnsIndependently();
    if (list.pendingVisibleIndex >= 0 && list.pendingVisibleIndex < list.cells.size())
        list.EnsureIndexVisible(list.pendingVisibleIndex);
    list.pendingVisibleIndex = -1;
}

void LumScrollableListCtrl::RefreshInPlace()
{
    if (!refreshInPlace)
        return;
    const auto viewPosition = viewport.getViewPosition();
    auto first = selection.FirstSelected();
    if (first >= 0 && !selection.IsValid(first))
        first = -1;
    const auto copies = cellItems;
    juce::Array<const SLC_ITEM*> items;
    for (const auto& item : copies)
        items.add(&item);
    SetItems(items);
    viewport.setViewPosition(viewPosition);
    if (first >= 0 && first < cells.size())
    {
        selection.SetSelected(first, true, true, false);
        SyncSelection();
        EnsureIndexVisible(selection.FirstSelected());
    }
}

void LumScrollableListCtrl::SetNumberFont(const juce::Font* font, juce::Colour colour, float height)
{
    numberFont = font != nullptr ? *font : juce::Font();
    numberFontHeight = height;
    numberColour = numberColour2 = colour;
    for (auto* cell : cells)
        if (cell != nullptr)
        {
            ApplyNumberStyle(*cell);
            cell->repaint();
        }
}

void LumScrollableListCtrl::SetNameFonts(const juce::Font* regular, const juce::Font* bold, const juce::Font* italic,
                                         const juce::Font* boldItalic, juce::Colour colour, juce::Colour colour2,
                                         float height)
{
    const juce::Font* given[4] = { regular, bold, italic, boldItalic };
    for (int i = 0; i < 4; ++i)
        nameFonts[i] = given[i] != nullptr ? *given[i] : juce::Font();
    nameFontHeight = height;
    nameColour = colour;
    nameColour2 = ColourOr(colour2, colour);
    for (auto* cell : cells)
        if (cell != nullptr)
            ApplyNameStyle(*cell);
}

void LumScrollableListCtrl::SetColumnFont(const juce::Font* font, juce::Colour colour, float height)
{
    useColumnFont = true;
    columnFont = font != nullptr ? *font : juce::Font();
    columnFontHeight = height;
    columnColour = columnColour2 = colour;
    for (auto* cell : cells)
        if (cell != nullptr)
        {
            ApplyColumnStyle(*cell);
            cell->repaint();
        }
}

void LumScrollableListCtrl::SetCellColours(juce::Colour hover, juce::Colour selectedColour, juce::Colour selectedHover)
{
    cellStateColours[0] = hover;
    cellStateColours[1] = selectedColour;
    cellStateColours[2] = selectedHover;
    for (auto* cell : cells)
        if (cell != nullptr)
        {
            ApplyStateColours(*cell);
            cell->repaint();
        }
}

void LumScrollableListCtrl::SetCellImage(const juce::Image& image)
{
    auto drawable = std::make_unique<juce::DrawableImage>();
    drawable->setImage(image);
    listImage = std::move(drawable);
}

void LumScrollableListCtrl::SetEditorColour(int colourId, juce::Colour colour)
{
    for (auto& pair : editorColours)
        if (pair.first == colourId)
        {
            pair.second = colour;
            return;
        }
    editorColours.add({ colourId, colour });
}

void LumScrollableListCtrl::UseFixedScrollBarThickness()
{
    viewport.setScrollBarThickness(18);
}

void LumScrollableListCtrl::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() <= 0 || m_unscaledBounds.getHeight() <= 0)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale((float) m_scale));
    // The list's own transform already scales its cells; a transform on each cell would scale them twice.
    for (auto* cell : cells)
        if (cell != nullptr)
        {
            cell->m_scale = m_scale;
            cell->ApplyScale(false);
        }
}

void LumScrollableListCtrl::enablementChanged()
{
    const auto enabled = isEnabled();
    for (auto* cell : cells)
        if (cell != nullptr)
            cell->setEnabled(enabled);
}

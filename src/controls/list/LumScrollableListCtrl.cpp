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
    DeleteCells();
    viewport.setViewedComponent(nullptr, false);
}

void LumScrollableListCtrl::DeleteCells()
{
    for (auto* cell : cells)
    {
        cell->removeChangeListener(this);
        area.removeChildComponent(cell);
    }
    cells.clear();
}

void LumScrollableListCtrl::FitViewport()
{
    viewport.setBounds(0, 0, getWidth(), getHeight());
    RebuildLayout();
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
    for (int i = first; i < first + count && i < cells.size(); ++i)
        items.push_back(&cells[i]->item);
    return MeasureItems(items, MeasureFonts(), cellHeight, minimumColumnWidths, columnPadding);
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

void LumScrollableListCtrl::ConfigureCell(ScrollableListCell& cell, int row, int column)
{
    cell.row = row;
    cell.column = column;
    cell.addChangeListener(this);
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
    area.addAndMakeVisible(cell);
}

void LumScrollableListCtrl::PutItemIntoCell(ScrollableListCell& cell, const SLC_ITEM& source, const ContentMeasures& m)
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
    cell.LayoutParts(*this, m.numberWidth, m.columnWidths, -1);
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

GridShape LumScrollableListCtrl::ApplyGrid(int count)
{
    const auto grid = ComputeGrid(layoutMode, layoutCount, count, viewport.getHeight(), ScrollBarThickness(), cellHeight);
    rowsPerColumn = grid.rowsPerColumn;
    columns = grid.columns;
    area.setBounds(0, 0, columns * cellWidth, rowsPerColumn * cellHeight);
    return grid;
}

void LumScrollableListCtrl::SetItems(const juce::Array<const SLC_ITEM*>& items)
{
    DeleteCells();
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
    cellHeight = EffectiveCellHeight(configuredCellHeight, numberFontHeight, nameFontHeight, chosenColumnHeight, anyColumns);
    const auto measures = MeasureItems(itemList, MeasureFonts(), cellHeight, minimumColumnWidths, columnPadding);
    cellWidth = Frame().WidthFor(measures);
    if (IsFitMode())
        cellWidth = FitModeWidth(viewport.getWidth(), ScrollBarThickness(), cellWidth);

    const auto grid = ApplyGrid(items.size());

    cells.ensureStorageAllocated(grid.CellCount());
    std::vector<bool> blank;
    std::vector<int> numbers;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rowsPerColumn; ++r)
        {
            const auto i = grid.IndexOf(r, c);
            auto* cell = cells.add(new ScrollableListCell());
            cell->setBounds(juce::Rectangle<int>(cellWidth, cellHeight) + CellOrigin(r, c, cellWidth, cellHeight));
            ConfigureCell(*cell, r, c);
            if (i < items.size() && items[i] != nullptr)
                PutItemIntoCell(*cell, *items[i], measures);
            blank.push_back(cell->IsBlank());
            numbers.push_back(cell->item.number);
        }
    selection.Reset(blank, numbers, grid);
    if (UsesIndependentColumns())
        LayoutColumnsIndependently();
    viewport.setViewPosition(0, 0);
    if (isShowing())
        grabKeyboardFocus();
    repaint();
}

void LumScrollableListCtrl::UpdateCellBounds()
{
    const auto grid = ApplyGrid(cells.size());
    for (int i = 0; i < cells.size(); ++i)
    {
        const auto r = RowOf(i, rowsPerColumn), c = ColumnOf(i, rowsPerColumn);
        cells[i]->row = r;
        cells[i]->column = c;
        cells[i]->setTopLeftPosition(CellOrigin(r, c, cellWidth, cellHeight));
    }
    selection.SetGrid(grid);
    if (UsesIndependentColumns())
        LayoutColumnsIndependently();
}

int LumScrollableListCtrl::UniformWidthFromCells() const
{
    const auto width = Frame().WidthFor(MeasureCells(0, cells.size()));
    return IsFitMode() ? FitModeWidth(viewport.getWidth(), ScrollBarThickness(), width) : width;
}

void LumScrollableListCtrl::ApplyUniformWidth(int width)
{
    cellWidth = width;
    const auto m = MeasureCells(0, cells.size());
    for (auto* cell : cells)
    {
        cell->setBounds(cell->getX(), cell->getY(), width, cellHeight);
        cell->LayoutParts(*this, m.numberWidth, m.columnWidths, width);
    }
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
    int x = 0;
    for (int first = 0; first < cells.size(); first += rowsPerColumn)
    {
        const auto m = MeasureCells(first, rowsPerColumn);
        const auto blockWidth = Frame().WidthFor(m);
        for (int i = first; i < juce::jmin(first + rowsPerColumn, cells.size()); ++i)
        {
            cells[i]->setBounds(x, (i % rowsPerColumn) * cellHeight + 1, blockWidth, cellHeight);
            cells[i]->LayoutParts(*this, m.numberWidth, m.columnWidths, blockWidth);
        }
        x += blockWidth;
    }
    area.setBounds(area.getX(), area.getY(), x, area.getHeight());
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
        list.EnsureCellVisible(list.cells[list.pendingVisibleIndex]);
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
    juce::OwnedArray<SLC_ITEM> copies;
    juce::Array<const SLC_ITEM*> items;
    for (auto* cell : cells)
        items.add(copies.add(new SLC_ITEM(cell->item)));
    SetItems(items);
    viewport.setViewPosition(viewPosition);
    if (first >= 0 && first < cells.size())
    {
        selection.SetSelected(first, true, true, false);
        SyncSelection();
        EnsureCellVisible(cells[selection.FirstSelected()]);
    }
}

void LumScrollableListCtrl::SetNumberFont(const juce::Font* font, juce::Colour colour, float height)
{
    numberFont = font != nullptr ? *font : juce::Font();
    numberFontHeight = height;
    numberColour = numberColour2 = colour;
    for (auto* cell : cells)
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
        ApplyNameStyle(*cell);
}

void LumScrollableListCtrl::SetColumnFont(const juce::Font* font, juce::Colour colour, float height)
{
    useColumnFont = true;
    columnFont = font != nullptr ? *font : juce::Font();
    columnFontHeight = height;
    columnColour = columnColour2 = colour;
    for (auto* cell : cells)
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
    {
        cell->m_scale = m_scale;
        cell->ApplyScale(false);
    }
}

void LumScrollableListCtrl::enablementChanged()
{
    const auto enabled = isEnabled();
    for (auto* cell : cells)
        cell->setEnabled(enabled);
}

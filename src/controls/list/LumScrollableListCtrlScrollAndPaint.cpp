/*
 * Scrolls positions into view and paints what belongs to the list as a whole. The background and
 * the empty text go beneath the cells, while dividers and group outlines are drawn over them by
 * the content area. Both use CellBounds, so positions without a component are covered too.
 */
#include "controls/list/CellLook.h"
#include "controls/list/LumScrollableListCtrl.h"

using namespace controls;

void LumScrollableListCtrl::EnsureIndexVisible(int index)
{
    if (index < 0 || index >= cells.size())
        return;
    const auto bounds = CellBounds(index);
    const auto x = OffsetToShow(area.getX(), bounds.getX(), bounds.getWidth(), viewport.getViewWidth());
    const auto y = OffsetToShow(area.getY(), bounds.getY(), bounds.getHeight(), viewport.getViewHeight());
    // The area lies at the negative of the view position: scrolled down by 120 pixels, its y is
    // -120, hence the changed signs.
    if (x != area.getX() || y != area.getY())
        viewport.setViewPosition(-x, -y);
}

void LumScrollableListCtrl::UpdateAutoScroll(juce::Component* source, const juce::Point<int>& position, bool fast)
{
    if (drag.autoScroll || drag.ownDragContainer)
        autoScroller.Update(source, position, fast);
}

void LumScrollableListCtrl::paint(juce::Graphics& g)
{
    if (look.fillBackground)
        g.fillAll(look.backgroundColour);
    if (cells.isEmpty() && look.emptyText.isNotEmpty())
        look.PaintEmptyText(g);
}

void LumScrollableListCtrl::PaintOverCells(juce::Graphics& g)
{
    if (cells.isEmpty())
        return;
    if (look.dividerColour.getARGB() != 0)
    {
        g.setColour(look.dividerColour);
        // Starts at 1 so that no divider precedes the first column. With 5 rows per column,
        // divider 2 straddles the left edge of cell 10.
        for (int c = 1; c < sizes.columns; ++c)
            g.fillRect(CellBounds(c * sizes.rowsPerColumn).getX() - look.dividerWidth / 2, 0, look.dividerWidth,
                       area.getHeight());
    }
    if (look.groupSize < 1)
        return;
    std::vector<juce::Rectangle<int>> bounds;
    std::vector<int> cellColumns;
    for (int i = 0; i < cells.size(); ++i)
    {
        bounds.push_back(CellBounds(i));
        cellColumns.push_back(ColumnOf(i, sizes.rowsPerColumn));
    }
    g.setColour(look.groupOutlineColour);
    // The half-pixel shift and the size less one keep the one-pixel stroke, which is centred on
    // its path, inside the rectangle.
    for (const auto& r : GroupOutlineRects(bounds, cellColumns, look.groupSize))
        g.drawRoundedRectangle((float) r.getX() + 0.5f, (float) r.getY() + 0.5f,
                               (float) juce::jmax(r.getWidth() - 1, 0), (float) juce::jmax(r.getHeight() - 1, 0),
                               look.groupOutlineCornerSize, 1.0f);
}

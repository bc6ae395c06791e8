/*
 * Works out a list's geometry from plain values, without touching a component. Item texts are
 * measured into shared widths, the item count becomes a grid filled column by column, and a cell's
 * width is split into image, badge, number, name and column areas. The last two functions serve
 * scrolling: one finds the offset that brings a cell into view, the other the step for a point
 * near an edge. The text width cache is the only state kept between calls.
 */
#include "controls/list/ListLayout.h"
#include <algorithm>
#include <cmath>

namespace controls
{
namespace
{
int CeilDiv(int count, int divisor)
{
    // Rounds up, so a partly filled column still counts: 10 items in columns of 4 give 13 / 4 = 3.
    return count <= 0 ? 0 : (count + divisor - 1) / divisor;
}

int EdgeStep(int p, int visible, int zone, int step)
{
    // The step grows with the depth into the zone, up to its limit. With 100 visible, a zone of 20
    // and a step of 10, p = 15 gives -5, p = 5 gives -10 and p = 80 gives 1. The near edge wins
    // where the zones overlap.
    if (p < zone)
        return -juce::jmin(step, zone - p);
    if (p >= visible - zone)
        return juce::jmin(step, p - (visible - zone) + 1);
    return 0;
}
}

GridShape ComputeGrid(int mode, int layoutCount, int count, int viewportHeight, int scrollBarThickness, int cellHeight)
{
    GridShape grid;
    const auto fixed = juce::jmax(1, layoutCount);
    switch (mode)
    {
        case (int) ListLayoutMode::FitRows:
            // Room for the scroll bar is taken off whether or not it shows. A height of 200 with a
            // bar of 15 and cells of 20 gives 9 rows, so 30 items need 4 columns. The minimum of
            // one row keeps the next division valid.
            grid.rowsPerColumn =
                juce::jmax(1, juce::jmax(viewportHeight - scrollBarThickness, 0) / juce::jmax(1, cellHeight));
            grid.columns = CeilDiv(count, grid.rowsPerColumn);
            break;
        case (int) ListLayoutMode::FixedColumns:
            grid.columns = fixed;
            grid.rowsPerColumn = CeilDiv(count, fixed);
            break;
        case (int) ListLayoutMode::FixedRows:
            grid.rowsPerColumn = fixed;
            grid.columns = CeilDiv(count, fixed);
            break;
        default: break;
    }
    return grid;
}

int EffectiveCellHeight(int configuredHeight, float numberFontHeight, float nameFontHeight, float columnFontHeight,
                        bool anyColumns)
{
    auto required = juce::jmax(numberFontHeight, nameFontHeight);
    if (anyColumns)
        required = juce::jmax(required, columnFontHeight);
    return required > (float) configuredHeight ? juce::roundToInt(required) : configuredHeight;
}

int ContentMeasures::ContentWidth() const
{
    auto width = numberWidth + nameWidth;
    for (auto w : columnWidths)
        width += w;
    return width;
}

int TextWidthCache::Width(const juce::Font& font, const juce::String& text)
{
    // Bounds the memory a long session of changing texts can take.
    constexpr size_t kMaxTextsPerFont = 65536;
    auto found = std::find_if(m_fonts.begin(), m_fonts.end(), [&font](const FontWidths& f) { return f.font == font; });
    if (found == m_fonts.end())
    {
        m_fonts.push_back({ font, {} });
        // Adding an entry can move the vector's storage, so the iterator is taken afresh.
        found = m_fonts.end() - 1;
    }
    auto& widths = found->widths;
    if (const auto known = widths.find(text); known != widths.end())
        return known->second;
    // Checked after the lookup, so known texts are still answered at the limit; only this font's
    // widths are dropped.
    if (widths.size() >= kMaxTextsPerFont)
        widths.clear();
    const auto width = CeilTextWidth(font, text);
    widths.emplace(text, width);
    return width;
}

ContentMeasures MeasureItems(const std::vector<const SLC_ITEM*>& items, const ListFonts& fonts, int cellHeight,
                             const juce::Array<int>& minimumColumnWidths, int columnPadding, TextWidthCache* cache)
{
    const auto measure = [cache](const juce::Font& font, const juce::String& text) {
        return cache != nullptr ? cache->Width(font, text) : CeilTextWidth(font, text);
    };
    ContentMeasures m;
    for (const auto* item : items)
    {
        if (item == nullptr)
            continue;
        m.numberWidth = juce::jmax(m.numberWidth, measure(fonts.number, item->numberText));
        m.nameWidth = juce::jmax(m.nameWidth, measure(fonts.name, item->name + "W"));
        // Items may differ in their number of columns; the widths grow to the longest, and shorter
        // items leave the extra ones alone.
        if (m.columnWidths.size() < item->columns.size())
            m.columnWidths.resize(item->columns.size(), 0);
        for (size_t j = 0; j < item->columns.size(); ++j)
            m.columnWidths[j] =
                juce::jmax(m.columnWidths[j], ColumnContentWidth(item->columns[j], fonts.column, cellHeight));
    }
    // A column without a minimum counts as 0, since juce::Array returns a default value past its
    // end. Padding comes on top of the larger width: content 30, minimum 40 and padding 8 give 48.
    for (size_t j = 0; j < m.columnWidths.size(); ++j)
        m.columnWidths[j] = juce::jmax(m.columnWidths[j], minimumColumnWidths[(int) j]) + columnPadding;
    return m;
}

CellAreas LayoutCellAreas(const CellAreaInputs& in)
{
    CellAreas areas;
    const auto lead = in.badgeWidth > 0 ? in.imageAreaWidth + in.badgeWidth : in.imageAreaWidth;
    auto columnsTotal = 0;
    for (auto w : in.columnWidths)
        columnsTotal += w;
    // The name takes what the fixed parts leave. For width 200, lead 30, number 30, columns 50 and
    // right padding 5 it gets 85, spans 60 to 145, and the columns end at 195. In a cell that is
    // too narrow it shrinks to 0.
    const auto free = juce::jmax(0, in.width - (columnsTotal + lead + in.numberWidth + in.rightPadding));
    areas.image = { 0, 0, in.imageAreaWidth, in.height };
    if (in.badgeWidth > 0)
        areas.badge = { in.imageAreaWidth, 0, in.badgeWidth, in.height };
    areas.number = { lead, 0, in.numberWidth, in.height };
    areas.name = { lead + in.numberWidth, 0, free, in.height };
    auto x = lead + in.numberWidth + free;
    for (auto w : in.columnWidths)
    {
        // The widths already include the padding, which is taken off again here as a gap on the
        // left.
        const auto inner = w - in.columnPadding;
        areas.columns.add({ x + in.columnPadding, 0, inner < 1 ? 0 : inner, in.height });
        x += w;
    }
    return areas;
}

int OffsetToShow(int a, int c, int s, int v)
{
    const auto p = a + c;
    if (p < 0)
        return -c;
    if (p + s > v)
    {
        // Scrolls just far enough to show the far edge: a = -50, c = 180, s = 40, v = 150 puts the
        // cell at 130, 20 too far, so the offset becomes -70. If that would push the near edge out
        // of view, the near edge is aligned instead.
        const auto over = p + s - v;
        return p >= over ? a - over : -c;
    }
    return a;
}

juce::Point<int> AutoScrollStep(juce::Point<int> p, juce::Point<int> visibleSize, int cellWidth, int cellHeight,
                                bool fast)
{
    if (p.x < 0 || p.y < 0 || p.x >= visibleSize.x || p.y >= visibleSize.y)
        return {};
    // The minimums of 1 keep tiny cells scrolling. A cell 90 wide has a zone of 30 and a normal
    // step of up to 18.
    const auto hz = juce::jmax(cellWidth / 3, 1);
    const auto vz = juce::jmax(cellHeight, 1);
    const auto hs = fast ? juce::jmax(cellWidth, 1) : juce::jmax(cellWidth / 5, 1);
    const auto vs = fast ? vz : juce::jmax(cellHeight / 3, 1);
    return { EdgeStep(p.x, visibleSize.x, hz, hs), EdgeStep(p.y, visibleSize.y, vz, vs) };
}
}

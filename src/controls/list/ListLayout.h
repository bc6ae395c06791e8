#pragma once
#include "controls/list/SLC_ITEM.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace controls
{
// How a cell list arranges its cells: rows per column fitted to the view, a fixed column count, or a fixed row count.
enum class ListLayoutMode
{
    FitRows = 0,
    FixedColumns = 1,
    FixedRows = 2
};

struct GridShape
{
    int rowsPerColumn = 0;
    int columns = 0;

    int CellCount() const { return rowsPerColumn * columns; }
    int IndexOf(int row, int column) const { return rowsPerColumn * column + row; }
    bool Contains(int row, int column) const
    {
        return row >= 0 && column >= 0 && row < rowsPerColumn && column < columns;
    }
};

// The grid for count items. A layout count below 1 counts as 1 and a cell height below 1 as 1; an unknown mode
// gives an empty grid.
GridShape ComputeGrid(int mode, int layoutCount, int count, int viewportHeight, int scrollBarThickness, int cellHeight);

// Row and column of a cell index in a grid filled column by column.
inline int RowOf(int index, int rowsPerColumn)
{
    return rowsPerColumn > 0 ? index % rowsPerColumn : 0;
}
inline int ColumnOf(int index, int rowsPerColumn)
{
    return rowsPerColumn > 0 ? index / rowsPerColumn : 0;
}

// Where a cell sits in the content: every row one pixel below a multiple of the cell height.
inline juce::Point<int> CellOrigin(int row, int column, int cellWidth, int cellHeight)
{
    return { cellWidth * column, cellHeight * row + 1 };
}

// The cell height: the configured one, raised to the largest font height in use (rounded).
int EffectiveCellHeight(int configuredHeight, float numberFontHeight, float nameFontHeight, float columnFontHeight,
                        bool anyColumns);

// Widths measured over a set of items; column widths include the padding.
struct ContentMeasures
{
    int numberWidth = 0;
    int nameWidth = 0;
    std::vector<int> columnWidths;

    int ContentWidth() const;
};

// The parts around a cell's content.
struct CellFrame
{
    int configuredWidth = 0;
    int imageAreaWidth = 0;
    int badgeWidth = 0;
    int rightPadding = 0;

    int WidthFor(const ContentMeasures& measures) const
    {
        return badgeWidth + imageAreaWidth + rightPadding + juce::jmax(configuredWidth, measures.ContentWidth());
    }
};

// A single fitted column spans the view's width less the scroll bar, but never less than its content.
inline int FitModeWidth(int viewportWidth, int scrollBarThickness, int width)
{
    return juce::jmax(viewportWidth - scrollBarThickness, width, 0);
}

// Fonts the list measures with.
struct ListFonts
{
    juce::Font number;
    juce::Font name;
    juce::Font column;
};

// Text widths already measured, per font: a list measures each distinct text once while its fonts stay.
class TextWidthCache
{
public:
    // CeilTextWidth of the text, measured on its first request.
    int Width(const juce::Font& font, const juce::String& text);

private:
    struct StringHash
    {
        size_t operator()(const juce::String& s) const
        {
            return std::hash<std::string_view>()(std::string_view(s.toRawUTF8(), s.getNumBytesAsUTF8()));
        }
    };
    struct FontWidths
    {
        juce::Font font;
        std::unordered_map<juce::String, int, StringHash> widths;
    };
    std::vector<FontWidths> m_fonts;
};

// Number width (texts as they are) and name width (each name followed by one "W") over the non-null items,
// then the widths of every extra column at least as wide as its minimum, plus the padding. Texts are measured
// through the cache when one is given.
ContentMeasures MeasureItems(const std::vector<const SLC_ITEM*>& items, const ListFonts& fonts, int cellHeight,
                             const juce::Array<int>& minimumColumnWidths, int columnPadding,
                             TextWidthCache* cache = nullptr);

// The rectangles inside one cell.
struct CellAreas
{
    juce::Rectangle<int> image;
    juce::Rectangle<int> badge;
    juce::Rectangle<int> number;
    juce::Rectangle<int> name;
    juce::Array<juce::Rectangle<int>> columns;
};

struct CellAreaInputs
{
    int height = 0;
    int imageAreaWidth = 0;
    int badgeWidth = 0;
    int columnPadding = 0;
    int rightPadding = 0;
    int numberWidth = 0;
    std::vector<int> columnWidths;
    int width = 0;
};

CellAreas LayoutCellAreas(const CellAreaInputs& in);

// One axis of keeping a cell in view: the new content offset (0 or negative) for a cell at c of size s in a view
// of size v, content now at a. A cell larger than the view gets its leading edge at the start of the view.
int OffsetToShow(int a, int c, int s, int v);

// The automatic scroll step for a point in the visible area near its edges.
juce::Point<int> AutoScrollStep(juce::Point<int> p, juce::Point<int> visibleSize, int cellWidth, int cellHeight,
                                bool fast);
}

/*
 * Turns the connection bits stored in each destination cell into a flat list of cables, and
 * searches such a list by its endpoints.
 */
#include "grid/CableRouting.h"

namespace grid
{
std::vector<GridCable> BuildCables(const GridCells& cells)
{
    std::vector<GridCable> cables;
    for (int i = 0; i < kCellCount; ++i)
    {
        // Cells are numbered down the columns: index = row + column * kRows. A mask of 3 in row 0
        // of column 2 gives two cables, from rows 0 and 1 of column 1.
        const int row = i % kRows;
        const int column = i / kRows;
        if (column == 0)
            continue;
        const auto bits = cells[(size_t) i].inputMask;
        for (int r = 0; r < kRows; ++r)
            if ((bits >> r) & 1u)
                cables.push_back(
                    { (juce::uint32) r, (juce::uint32)(column - 1), (juce::uint32) row, (juce::uint32) column });
    }
    return cables;
}

bool HasCable(const std::vector<GridCable>& cables, int fromRow, int fromColumn, int toRow, int toColumn)
{
    const GridCable wanted { (juce::uint32) fromRow, (juce::uint32) fromColumn, (juce::uint32) toRow,
                             (juce::uint32) toColumn };
    for (const auto& cable : cables)
        if (cable == wanted)
            return true;
    return false;
}
}

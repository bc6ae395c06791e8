#pragma once
#include "grid/GridTypes.h"
#include <vector>

namespace grid
{
// Every cable of the cells, cell by cell in index order and rows ascending: a bit r of a cell's
// connection bits is a cable from row r of the previous column. Bits of column 0 have no previous
// column and give no cable.
std::vector<GridCable> BuildCables(const GridCells& cells);

bool HasCable(const std::vector<GridCable>& cables, int fromRow, int fromColumn, int toRow, int toColumn);
}

/*
 * Passes the block commands' selection requests on to the grid it holds by reference and keeps no
 * state of its own; cell positions are converted between signed and unsigned on the way.
 */
#include "mainwindow/GridCommandSelection.h"
#include "grid/GridUnitContent.h"

namespace mainwindow
{
juce::uint16 GridCommandSelection::GetSelectedEffectId() const
{
    return m_grid.GetSelectedBlockId();
}

bool GridCommandSelection::GetSelectedCell(int& row, int& column) const
{
    // The grid reports unsigned positions, so they are read into locals first; when no cell is
    // selected the caller's row and column keep their values.
    juce::uint32 selectedRow = 0, selectedColumn = 0;
    if (!m_grid.GetSelectedCell(selectedRow, selectedColumn))
        return false;
    row = static_cast<int>(selectedRow);
    column = static_cast<int>(selectedColumn);
    return true;
}

void GridCommandSelection::PlaceBlockInSelection(juce::uint16 effectId)
{
    m_grid.PlaceBlockInSelection(effectId);
}

void GridCommandSelection::DeleteSelectedBlocks()
{
    m_grid.DeleteSelectedBlocks();
}

void GridCommandSelection::DisconnectAll()
{
    m_grid.DisconnectAll();
}

bool GridCommandSelection::CellHasConnections(int row, int column) const
{
    // The sign checks must come before the casts: a row of -1 would otherwise reach the grid as
    // 4294967295.
    return row >= 0 && column >= 0 && m_grid.CellHasConnections((juce::uint32) row, (juce::uint32) column);
}

void GridCommandSelection::SelectBlock(juce::uint16 effectId)
{
    m_grid.SelectBlockById(effectId, false);
}

void GridCommandSelection::ClearSelection()
{
    m_grid.ClearSelection();
}

void GridCommandSelection::MoveFocusToGrid()
{
    m_grid.MoveFocusToGrid();
}

void GridCommandSelection::ToggleBlockInformation()
{
    m_grid.ToggleBlockInformation();
}
}

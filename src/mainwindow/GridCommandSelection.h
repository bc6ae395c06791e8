#pragma once
#include "commands/GridSelection.h"

namespace grid
{
class GridUnitContent;
}

namespace mainwindow
{
// The grid's selection as the block commands see it. The grid selects one cell at a time, so the first
// selected button is the selected block; a paste lands in the selected cell, which the grid keeps selected
// across the rebuild that shows the pasted block.
class GridCommandSelection : public commands::GridSelection
{
public:
    explicit GridCommandSelection(grid::GridUnitContent& grid) : m_grid(grid) {}

    juce::uint16 GetSelectedEffectId() const override;
    bool GetSelectedCell(int& row, int& column) const override;
    juce::uint16 GetFirstSelectedButtonEffectId() const override { return GetSelectedEffectId(); }
    void PlaceBlockInSelection(juce::uint16 effectId) override;
    void DeleteSelectedBlocks() override;
    void DisconnectAll() override;
    bool CellHasConnections(int row, int column) const override;
    void SelectBlock(juce::uint16 effectId) override;
    void ClearSelection() override;
    void MoveFocusToGrid() override;
    void SetPasteTargetBlock(juce::uint16) override {}
    void SetPasteTargetCell(int, int) override {}
    void ToggleBlockInformation() override;

private:
    grid::GridUnitContent& m_grid;
};
}

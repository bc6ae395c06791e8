#pragma once
#include <juce_core/juce_core.h>

namespace commands
{
// What the block commands need of the signal-chain grid's selection. The grid implements it; the command
// target holds it without owning it.
class GridSelection
{
public:
    virtual ~GridSelection() = default;

    // The effect id of the selected block: 0 when none, 0xFFFF when every block is selected.
    virtual juce::uint16 GetSelectedEffectId() const = 0;
    // The selected cell (row 0..5, column 0..13); false when no cell is selected.
    virtual bool GetSelectedCell(int& row, int& column) const = 0;
    // The effect id of the first selected block button, row by row and within a row column by column; 0 when
    // no button is selected.
    virtual juce::uint16 GetFirstSelectedButtonEffectId() const = 0;
    // Places a block of the effect id at the selected position (the grid starts the device's insert).
    virtual void PlaceBlockInSelection(juce::uint16 effectId) = 0;
    // Deletes the selected blocks from the preset (the grid starts the device's delete).
    virtual void DeleteSelectedBlocks() = 0;
    // Removes every cable into and out of the selected cell (the grid starts the device's cable edit).
    virtual void DisconnectAll() = 0;
    // Whether a cable leads into or out of the cell.
    virtual bool CellHasConnections(int row, int column) const = 0;
    // Selects the first block of the effect id, row by row, as a click would, so the block editor shows it;
    // nothing when the grid holds no such block.
    virtual void SelectBlock(juce::uint16 effectId) = 0;
    // Leaves no cell, block or cable selected.
    virtual void ClearSelection() = 0;
    // Gives the grid the keyboard focus for moving between its cells with the arrow keys.
    virtual void MoveFocusToGrid() = 0;
    // Where the coming block paste lands: on the existing block effectId, or as a new block at the cell. The
    // grid keeps it until the device confirms the paste.
    virtual void SetPasteTargetBlock(juce::uint16 effectId) = 0;
    virtual void SetPasteTargetCell(int row, int column) = 0;
    // Flips the grid's "Block Information" display: each block's label shows its channel and instance number.
    virtual void ToggleBlockInformation() = 0;
};
}

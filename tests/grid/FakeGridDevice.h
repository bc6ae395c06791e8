/*
 * Stands in for the device under a grid: it answers reads from public fields that a test sets, and
 * logs the edits the grid starts without carrying them out. A logged move or insert therefore
 * leaves the record as it was; a test that wants another layout calls Place and refreshes the
 * view.
 */
#pragma once
#include "grid/GridDeviceModel.h"
#include <vector>

namespace gridtest
{
// A device model double: holds a record and block states, and records what the grid starts.
class FakeGridDevice : public grid::GridDeviceModel
{
public:
    struct Move
    {
        juce::uint32 cell, direction, count;
    };
    struct Swap
    {
        juce::uint16 effectId;
        juce::uint32 source, target;
        juce::uint8 flag;
    };

    juce::ChangeBroadcaster* GetBroadcaster() override { return &broadcaster; }
    juce::uint32 GetOperationStatus() const override { return status; }
    bool IsConnected() const override { return connected; }
    // The record is copied out even when the result is false, so a caller has to go by the return
    // value.
    bool GetGridRecord(grid::PresetGridRecord& out) const override
    {
        out = record;
        return hasRecord;
    }
    // Offset 0 holds the effect id and offset 20 the bypass flag; the rest stays at its default.
    // Id 0, an empty cell, has no state. The connected flag plays no part here.
    bool GetBlockState(juce::uint16 effectId, device::BlockStateRecord& out) const override
    {
        out = {};
        out.SetWord(0, effectId);
        out.SetWord(20, bypassed.contains(effectId) ? 1u : 0u);
        return effectId != 0;
    }
    // Every read tells of a change: the grid rereads the double's states whenever it refreshes.
    juce::uint32 GetStateRevision() const override { return ++stateReads; }
    // The cell argument is ignored: both lists are the same for whatever cell is asked about.
    void GetCellConnections(int, juce::Array<juce::uint32>& feeding, juce::Array<juce::uint32>& fed) const override
    {
        feeding = feedingCells;
        fed = fedCells;
    }
    juce::uint32 GetAddBlockResult() const override { return addBlockResult; }
    bool InsertBlocks(const juce::Array<juce::uint32>& entries) override
    {
        inserts.add(entries);
        return true;
    }
    bool StartBlockConnect(const juce::Array<device::CableEditEntry>& entries) override
    {
        connects.add(entries);
        return true;
    }
    bool StartDeleteBlock(juce::uint32 cellIndex) override
    {
        deletes.add(cellIndex);
        return true;
    }
    bool StartMoveBlock(juce::uint32 cellIndex, juce::uint32 direction, juce::uint32 count) override
    {
        moves.push_back({ cellIndex, direction, count });
        return true;
    }
    void SwapBlocks(juce::uint16 effectId, juce::uint32 source, juce::uint32 target, juce::uint8 flag) override
    {
        swaps.push_back({ effectId, source, target, flag });
    }

    // Puts a block into a cell of the record.
    void Place(int row, int column, juce::uint16 effectId, juce::uint16 inputMask = 0)
    {
        // Cells run down the columns: with six rows, (2, 1) lands at 2 + 1 x 6 = 8. The inputMask
        // is overwritten too, so a second Place without one removes the cables into that cell.
        auto& cell = record.cells[(size_t) (row + column * grid::kRows)];
        cell.effectId = effectId;
        cell.inputMask = inputMask;
    }

    juce::ChangeBroadcaster broadcaster;
    mutable juce::uint32 stateReads = 0;
    juce::uint32 status = 0;
    bool connected = true;
    bool hasRecord = true;
    grid::PresetGridRecord record;
    juce::Array<juce::uint16> bypassed;
    juce::Array<juce::uint32> feedingCells, fedCells;
    juce::uint32 addBlockResult = 0;
    juce::Array<juce::Array<juce::uint32>> inserts;
    juce::Array<juce::Array<device::CableEditEntry>> connects;
    juce::Array<juce::uint32> deletes;
    std::vector<Move> moves;
    std::vector<Swap> swaps;
};
}

#pragma once
#include "device/DeviceRecords.h"
#include "device/recent/MostRecentPresetList.h"
#include <juce_core/juce_core.h>
#include <array>
#include <atomic>

namespace device
{
// The current preset as the device last reported it, the state of the block in every grid cell and of
// the blocks outside the grid, and the presets recently loaded. Written on the message thread; read
// from any thread, each part under its own lock.
class PresetStateCache
{
public:
    bool IsValid() const;
    bool Get(PresetStateBlock& block) const;
    // The preset number of the block held, valid or not.
    juce::uint32 PresetNumber() const;
    // Stores the block; a block of another preset than the one held (or the first) enters the recent list.
    void Take(const PresetStateBlock& block);
    void Invalidate();
    // Forgets the preset and every block state.
    void Clear();

    // The current preset's scene (0 to 7); 0 without a valid preset.
    juce::uint32 Scene() const;

    // Each cell of the current grid; false, with cells untouched, without a valid preset (the polling worker
    // can forget it between two calls).
    bool GetGridCells(juce::Array<GridCell>& cells) const;
    void GetCellConnections(int index, juce::Array<juce::uint32>& inputs, juce::Array<juce::uint32>& outputs) const;

    // Id 0: a zeroed record; 2, 199, 201: their own record; others: the record of the cell holding the id.
    bool GetBlockState(juce::uint16 effectId, BlockStateRecord& record) const;
    // The channel of a block: 0 for shunts and id 1; false without a valid preset or a block of that id.
    bool GetBlockChannel(juce::uint16 effectId, juce::uint32& channel) const;
    // Stores the records by effect id into the cells of the current grid.
    void TakeBlockStates(const juce::Array<BlockStateRecord>& records);

    // Counts the changes to what the getters above return: a block of other content, the validity, any block
    // state. A reader that saw the same count has nothing new to show.
    juce::uint32 Revision() const { return m_revision.load(); }

    MostRecentPresetList& RecentPresets() { return m_recentPresets; }

private:
    // The index of the current grid's cell holding effectId; -1 without a valid preset or such a cell.
    int CellOf(juce::uint16 effectId) const;
    void Changed() { ++m_revision; }

    std::atomic<juce::uint32> m_revision { 0 };
    juce::CriticalSection m_presetLock;
    bool m_valid = false;
    PresetStateBlock m_preset;
    MostRecentPresetList m_recentPresets;

    juce::CriticalSection m_blockStateLock;
    std::array<BlockStateRecord, kGridCellCount> m_blockStates {};
    std::array<BlockStateRecord, kSpecialBlockIds.size()> m_specialBlockStates {};
};
}

#pragma once
#include "device/DeviceRecords.h"
#include <juce_core/juce_core.h>

namespace device
{
class NexoDeviceManager;
}

namespace paramctrl
{
// Where a walk over an EffectIdList stands, and which ids it skips.
struct EffectIdCursor
{
    bool cellsOnly = true;
    int position = 0;
    bool windowOn = false;
    juce::uint16 windowLow = 0;
    juce::uint16 windowHigh = 0;

    // A walk over the preset's real blocks in grid order: cells only, the shunt ids skipped.
    static EffectIdCursor RealBlocks() { return { true, 0, true, 1024, 1087 }; }
};

// The current preset's blocks in grid order, followed by extra effect ids.
class EffectIdList
{
public:
    // Replaces the cells by the device model's current preset grid.
    void Fill(const device::NexoDeviceManager& deviceManager);
    void SetCells(const juce::Array<device::GridCell>& newCells) { cells = newCells; }
    void AddExtraId(juce::uint16 effectId) { extraIds.add(effectId); }
    void Clear();

    // True when a cell holds this effect id; the extra ids do not count.
    bool Contains(juce::uint16 effectId) const;

    // The next id from the cursor's position that is not 0, not an empty cell and outside the window;
    // false at the end, with the position at the end.
    bool NextOutsideWindow(EffectIdCursor& cursor, juce::uint16& outId) const;

    // The effect ids of the cells, empty cells included.
    juce::Array<juce::uint16> CellIds() const;

private:
    juce::Array<device::GridCell> cells;
    juce::Array<juce::uint16> extraIds;
};
}

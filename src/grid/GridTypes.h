#pragma once
#include "device/DeviceRecords.h"
#include "effects/EffectTypes.h"
#include <juce_core/juce_core.h>
#include <array>

namespace grid
{
constexpr int kRows = device::kGridRows;
constexpr int kColumns = device::kGridColumns;
constexpr int kCellCount = device::kGridCellCount;
// A cell index carried in one byte for a cell outside the grid.
constexpr juce::uint8 kOutsideCell = 255;

using device::GridCell;
using GridCells = std::array<GridCell, kCellCount>;

// The shunts a grid hands out, named "Shunt".
inline bool IsShunt(juce::uint32 effectId)
{
    return effects::IsNamedShuntId(effectId);
}

inline bool IsInsideGrid(int row, int column)
{
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
}

// Row + column x 6, or kOutsideCell.
inline juce::uint8 CellIndexOf(int row, int column)
{
    return IsInsideGrid(row, column) ? (juce::uint8)(row + column * kRows) : kOutsideCell;
}

// The two ends of one cable; the from cell is the left one.
struct GridCable
{
    juce::uint32 fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;

    bool operator==(const GridCable& other) const
    {
        return fromRow == other.fromRow && fromColumn == other.fromColumn && toRow == other.toRow
               && toColumn == other.toColumn;
    }
};

// The grid's copy of the device model's record of the current preset.
struct PresetGridRecord
{
    juce::uint32 presetNumber = 0;
    juce::uint32 edited = 0;
    juce::uint32 scene = 0;
    juce::uint32 opaque = 0;
    GridCells cells {};

    static PresetGridRecord FromState(const device::PresetStateBlock& state);
    bool SameCells(const PresetGridRecord& other) const;
};

// What a newly copied record asks of the grid.
enum class RecordChange
{
    None,
    SelectionOnly, // only the scene changed
    Rebuild
};

RecordChange CompareRecords(bool currentValid, const PresetGridRecord& current, const PresetGridRecord& incoming);
}

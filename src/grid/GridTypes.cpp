/*
 * Copies the device's preset state into the grid's own record and decides, by comparing two
 * records, how much of the grid has to be redone.
 */
#include "grid/GridTypes.h"

namespace grid
{
PresetGridRecord PresetGridRecord::FromState(const device::PresetStateBlock& state)
{
    PresetGridRecord record;
    record.presetNumber = state.presetNumber;
    record.edited = state.edited;
    record.scene = state.scene;
    record.opaque = state.opaque;
    record.cells = state.cells;
    return record;
}

bool PresetGridRecord::SameCells(const PresetGridRecord& other) const
{
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].effectId != other.cells[i].effectId || cells[i].inputMask != other.cells[i].inputMask)
            return false;
    return true;
}

RecordChange CompareRecords(bool currentValid, const PresetGridRecord& current, const PresetGridRecord& incoming)
{
    // Differences in edited or opaque alone give None. A change of both scene and preset gives
    // Rebuild, because this test comes first.
    if (!currentValid || !current.SameCells(incoming) || current.presetNumber != incoming.presetNumber)
        return RecordChange::Rebuild;
    return current.scene != incoming.scene ? RecordChange::SelectionOnly : RecordChange::None;
}
}

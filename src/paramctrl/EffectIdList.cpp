/*
 * Keeps the cells of the preset's grid and a separate list of extra ids, and walks them as one
 * sequence through a cursor the caller owns. Fill replaces only the cells; the extra ids stay
 * until Clear.
 */
#include "paramctrl/EffectIdList.h"

#include "device/NexoDeviceManager.h"

namespace paramctrl
{
void EffectIdList::Fill(const device::NexoDeviceManager& deviceManager)
{
    cells.clear();
    deviceManager.CurrentPreset().GetGridCells(cells);
}

void EffectIdList::Clear()
{
    cells.clear();
    extraIds.clear();
}

bool EffectIdList::Contains(juce::uint16 effectId) const
{
    for (const auto& cell : cells)
        if (cell.effectId == effectId)
            return true;
    return false;
}

bool EffectIdList::NextOutsideWindow(EffectIdCursor& cursor, juce::uint16& outId) const
{
    const int end = cells.size() + (cursor.cellsOnly ? 0 : extraIds.size());
    cursor.position = juce::jmax(0, cursor.position);
    while (cursor.position < end)
    {
        // Stepped before the tests, so the next call resumes after the id returned. With
        // RealBlocks over cells 0, 1030 and 58, the first call returns 58 and leaves the position
        // at 3.
        const int index = cursor.position++;
        const auto id = index < cells.size() ? cells.getReference(index).effectId : extraIds[index - cells.size()];
        if (id == 0)
            continue;
        if (cursor.windowOn && id >= cursor.windowLow && id <= cursor.windowHigh)
            continue;
        outId = id;
        return true;
    }
    cursor.position = end;
    return false;
}

juce::Array<juce::uint16> EffectIdList::CellIds() const
{
    juce::Array<juce::uint16> ids;
    for (const auto& cell : cells)
        ids.add(cell.effectId);
    return ids;
}
}

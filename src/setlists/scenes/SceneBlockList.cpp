/*
 * Builds the list of blocks the scene columns can show and picks the item each column takes. The
 * choice works on indexes into that list, so ids and selections must refer to the same list order.
 * Apart from a preferred block, a choice avoids items that another column already shows.
 */
#include "setlists/scenes/SceneBlockList.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"
#include <algorithm>

namespace setlists
{
namespace
{

int IndexOfId(const std::vector<std::uint32_t>& ids, std::uint32_t id)
{
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

bool ShownElsewhere(const std::array<int, kSceneColumnCount>& selected, int column, int index)
{
    // The column's own selection is skipped, so it can keep its item. An unselected column holds
    // -1 and matches no valid index.
    for (int other = 0; other < kSceneColumnCount; ++other)
        if (other != column && selected[static_cast<size_t>(other)] == index)
            return true;
    return false;
}
}

std::vector<SceneBlockEntry> BuildSceneBlockList(const std::array<device::GridCell, device::kGridCellCount>& cells)
{
    std::vector<SceneBlockEntry> entries;
    for (const auto& cell : cells)
    {
        if (cell.effectId == 0 || IsSceneShunt(cell.effectId))
            continue;
        SceneBlockEntry entry;
        entry.effectId = cell.effectId;
        effects::GetEffectName(cell.effectId, entry.name);
        entries.push_back(entry);
    }
    // Added without looking at the grid, so the list has at least this entry even for an empty
    // preset.
    SceneBlockEntry controllers;
    controllers.effectId = kestrel::kEffectIdControllers;
    effects::GetBlockTypeName(kestrel::kBlockTypeControllers, controllers.name);
    entries.push_back(controllers);
    return entries;
}

ColumnChoice ChooseColumnBlock(const std::vector<std::uint32_t>& ids,
                               const std::array<int, kSceneColumnCount>& selected, int column, std::uint32_t preferred,
                               std::uint32_t fallback)
{
    // The preferred block is taken even if another column shows it too, and the rows are not bound
    // again.
    if (const int index = IndexOfId(ids, preferred); index >= 0)
        return { index, false };
    if (const int index = IndexOfId(ids, fallback); index >= 0 && !ShownElsewhere(selected, column, index))
        return { index, true };
    // For ids 58, 62, 70 with column 0 on index 0, column 1 with an absent preferred block and
    // fallback 58 finds 58 taken and gets index 1.
    for (int index = 0; index < static_cast<int>(ids.size()); ++index)
        if (!ShownElsewhere(selected, column, index))
            return { index, true };
    return { -1, true };
}
}

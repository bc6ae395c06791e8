#pragma once
#include "device/DeviceRecords.h"
#include "setlists/scenes/SceneMessages.h"
#include <vector>

namespace setlists
{
// One block a column of the scene manager can show.
struct SceneBlockEntry
{
    std::uint32_t effectId = 0;
    juce::String name;
};

// The blocks of the preset in grid order (empty cells and shunts left out), then the controllers.
std::vector<SceneBlockEntry> BuildSceneBlockList(const std::array<device::GridCell, device::kGridCellCount>& cells);

// The item a column takes, and whether the choice binds the block to the rows.
struct ColumnChoice
{
    int index = -1;
    bool bindsRows = true;
};

// The columns' defaults: Amp 1, Cab 1, Drive 1, Delay 1.
constexpr std::array<std::uint32_t, kSceneColumnCount> kDefaultColumnBlocks = { 58, 62, 118, 70 };

// What column takes from the item ids (the same list in every column) given what each column has selected
// (-1 none): the preferred block, kept as it is; else the fallback when no other column shows it; else the
// first item no other column shows; else nothing.
ColumnChoice ChooseColumnBlock(const std::vector<std::uint32_t>& ids,
                               const std::array<int, kSceneColumnCount>& selected, int column, std::uint32_t preferred,
                               std::uint32_t fallback);
}

/*
 * Lays the grid of one model out on the grid of another, among models 16, 17 and 18. RebuildGrid
 * picks the order in which source cells are visited, and GridBuilder decides for each cell whether
 * the block stays, becomes a shunt or is dropped. Both grids are stored column by column, and the
 * parameter budget fills up in visiting order, so earlier cells have first claim on the space.
 */
#include "effects/presets/PresetGridRebuild.h"
#include "effects/EffectTypes.h"
#include <algorithm>

namespace effects::presets
{
namespace
{
constexpr int kLargeColumns = 14, kLargeRows = 6;
constexpr int kSmallColumns = 12, kSmallRows = 4;

bool InSmallArea(int column, int row)
{
    return column < kSmallColumns && row < kSmallRows;
}

class GridBuilder
{
public:
    GridBuilder(GridRebuildRules& rules, std::vector<GridRemoval>& removals) : m_rules(rules), m_removals(removals) {}

    // Places a cell of the first pass: refused blocks and shunts become fresh shunts.
    void Place(const GridEntry& entry)
    {
        // An empty cell keeps its cell word and costs nothing. A replaced cell also keeps its cell
        // word; its new shunt id is the lowest one unused among the cells placed so far, which
        // keeps the shunt ids distinct while free ones remain.
        if (entry.effectId == 0)
            m_grid.push_back(entry);
        else if (IsShuntBlockId(entry.effectId) || !Admit(entry.effectId))
            m_grid.push_back({ FreeShuntId(m_grid), entry.cellWord });
        else
            m_grid.push_back(entry);
    }

    // Second pass towards the smaller grid: an admitted block takes the first empty cell, without its
    // cell word; shunts, empty entries and blocks without room are dropped.
    void PlaceInFreeCell(const GridEntry& entry)
    {
        if (entry.effectId == 0 || IsShuntBlockId(entry.effectId) || !Check(entry.effectId))
            return;
        auto empty = std::find_if(m_grid.begin(), m_grid.end(), [](const GridEntry& g) { return g.effectId == 0; });
        if (empty == m_grid.end())
            return;
        *empty = { entry.effectId, 0 };
        // Charged after a cell was found, so a block without room takes nothing from the budget.
        Charge(entry.effectId);
    }

    void Empty() { m_grid.push_back({ 0, 0 }); }

    std::vector<GridEntry> Take() { return std::move(m_grid); }

private:
    bool Admit(uint16_t effectId)
    {
        if (!Check(effectId))
            return false;
        Charge(effectId);
        return true;
    }

    bool Check(uint16_t effectId)
    {
        // Compatibility is tested before space, so a block that fails both is listed as
        // NotCompatible. Checking alone changes no total; Charge must follow once the block is
        // placed.
        if (!m_rules.accepts(effectId))
        {
            m_removals.push_back({ effectId, RemovalReason::NotCompatible });
            return false;
        }
        if (m_rules.budget && !m_rules.budget->Allows(m_rules.cost(effectId)))
        {
            m_removals.push_back({ effectId, RemovalReason::ExceedsParameterSpace });
            return false;
        }
        return true;
    }

    void Charge(uint16_t effectId)
    {
        if (m_rules.budget)
            m_rules.budget->Add(m_rules.cost(effectId));
    }

    GridRebuildRules& m_rules;
    std::vector<GridRemoval>& m_removals;
    std::vector<GridEntry> m_grid;
};

size_t GridSize(int model)
{
    return model == 17 ? kSmallColumns * kSmallRows : kLargeColumns * kLargeRows;
}
}

uint16_t FreeShuntId(const std::vector<GridEntry>& grid)
{
    const auto id = FindFreeShuntId([&grid](uint16_t shunt) {
        return std::any_of(grid.begin(), grid.end(), [shunt](const GridEntry& g) { return g.effectId == shunt; });
    });
    return id == kNoFreeShuntId ? 0 : static_cast<uint16_t>(id);
}

std::vector<GridEntry> RebuildGrid(const std::vector<GridEntry>& sourceGrid, GridRebuildRules rules,
                                   std::vector<GridRemoval>& removals)
{
    const int s = rules.source, t = rules.target;
    if (sourceGrid.size() != GridSize(s))
        return {};

    // The builder refers to this function's own copy of the rules, so the charges do not reach the
    // caller's budget.
    GridBuilder builder(rules, removals);
    if ((t == 16 || t == 18) && s == 17)
    {
        size_t next = 0;
        // The source index advances inside the small area alone. Source cell 5 (column 1, row 1 of
        // 4 rows) lands at index 7 (column 1, row 1 of 6 rows).
        for (int column = 0; column < kLargeColumns; ++column)
            for (int row = 0; row < kLargeRows; ++row)
                InSmallArea(column, row) ? builder.Place(sourceGrid[next++]) : builder.Empty();
    }
    else if ((t == 16 && s == 18) || (t == 18 && s == 16))
    {
        for (const auto& entry : sourceGrid)
            builder.Place(entry);
    }
    else if (t == 17 && (s == 16 || s == 18))
    {
        // The shared 12 x 4 area goes first and keeps its positions; this must finish before the
        // second loop looks for cells left empty. Index 7 is column 1, row 1 and stays, while
        // index 4 is row 4 and waits for the second loop.
        for (size_t i = 0; i < sourceGrid.size(); ++i)
            if (InSmallArea(static_cast<int>(i) / kLargeRows, static_cast<int>(i) % kLargeRows))
                builder.Place(sourceGrid[i]);
        for (size_t i = 0; i < sourceGrid.size(); ++i)
            if (!InSmallArea(static_cast<int>(i) / kLargeRows, static_cast<int>(i) % kLargeRows))
                builder.PlaceInFreeCell(sourceGrid[i]);
    }
    return builder.Take();
}
}

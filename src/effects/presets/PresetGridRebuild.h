#pragma once
#include "effects/presets/GridEntry.h"
#include <functional>
#include <optional>
#include <vector>

namespace effects::presets
{
enum class RemovalReason
{
    NotCompatible,
    ExceedsParameterSpace
};

struct GridRemoval
{
    uint16_t effectId = 0;
    RemovalReason reason = RemovalReason::NotCompatible;
};

// The parameter words the blocks of a preset take on the target; a block is refused when it would reach
// the capacity.
class ParameterBudget
{
public:
    ParameterBudget(int capacity, int startTotal) : m_capacity(capacity), m_total(startTotal) {}

    bool Allows(int cost) const { return m_total + cost < m_capacity; }
    void Add(int cost) { m_total += cost; }

private:
    int m_capacity;
    int m_total;
};

struct GridRebuildRules
{
    int source = 0;
    int target = 0;
    // Both called on the caller's thread, before the rebuild returns.
    std::function<bool(uint16_t)> accepts; // the block may live on the target
    std::function<int(uint16_t)> cost; // parameter words of the block on the target
    std::optional<ParameterBudget> budget; // none: every accepted block is placed
};

// The lowest shunt id that no entry uses, or 0 when all 64 are in use.
uint16_t FreeShuntId(const std::vector<GridEntry>& grid);

// Lays the source grid out on the target's grid. Refused blocks become fresh shunts (or are dropped in the
// second pass towards the smaller grid) and are listed in `removals` in grid order. Pairs without a
// layout give an empty grid.
std::vector<GridEntry> RebuildGrid(const std::vector<GridEntry>& sourceGrid, GridRebuildRules rules,
                                   std::vector<GridRemoval>& removals);
}

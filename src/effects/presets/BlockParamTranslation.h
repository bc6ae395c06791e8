#pragma once
#include "effects/presets/BlockTables.h"
#include "effects/presets/GridEntry.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace effects::presets
{
// The models and parameter-set versions of one block translation.
struct ModelPair
{
    int target = 0;
    int source = 0;
    uint16_t targetVersion = 0;
    uint16_t sourceVersion = 0;
};

// 1 + the largest target index of the source's `paramCount` parameters (0 when none maps);
// std::nullopt when an index mapping that is needed is not known.
std::optional<int> TranslatedParamCount(const ModelPair& models, int blockType, int paramCount);

// Translates one channel: `source` holds `paramCount` words in the source numbering, `target` (zero on
// entry) receives `targetCount` words in the target numbering, then the value fix-ups of the block type
// run. `newGrid` (may be null) is the grid the block will live in. False when a table the block needs is
// not known; the target words are then not to be used.
bool TranslateBlockParams(const ModelPair& models, uint32_t effectId, const uint16_t* source, size_t paramCount,
                          uint16_t* target, size_t targetCount, const std::vector<GridEntry>* newGrid,
                          const BlockTableSet& tables = BlockTableSet::BuiltIn());
}

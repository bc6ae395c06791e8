/*
 * Moves a channel's words from source to target numbering, then hands the result to the value
 * fix-ups. Both functions use the same index mapping, so the count from the first can size the
 * target of the second.
 */
#include "effects/presets/BlockParamTranslation.h"
#include "effects/presets/BlockParamFixups.h"
#include "effects/presets/ParamIndexTables.h"

namespace effects::presets
{
std::optional<int> TranslatedParamCount(const ModelPair& models, int blockType, int paramCount)
{
    int count = 0;
    for (int i = 0; i < paramCount; ++i)
    {
        const auto j =
            MapParamIndexKnown(models.target, models.source, models.targetVersion, models.sourceVersion, blockType, i);
        if (!j)
            return std::nullopt;
        // A negative index adds at most 0: indexes 3 and -1 give a count of 4.
        count = std::max(count, *j + 1);
    }
    return count;
}

bool TranslateBlockParams(const ModelPair& models, uint32_t effectId, const uint16_t* source, size_t paramCount,
                          uint16_t* target, size_t targetCount, const std::vector<GridEntry>* newGrid,
                          const BlockTableSet& tables)
{
    const int blockType = EffectIdToBlockType(effectId);
    for (size_t i = 0; i < paramCount; ++i)
    {
        const auto j = MapParamIndexKnown(models.target, models.source, models.targetVersion, models.sourceVersion,
                                          blockType, static_cast<int>(i));
        if (!j)
            return false;
        // Parameters without a place on the target, or beyond its size, are dropped.
        if (*j >= 0 && static_cast<size_t>(*j) < targetCount)
            target[*j] = source[i];
    }
    // The fix-ups edit the copied words in place, so the copy must be complete first.
    ChannelWords words(source, paramCount, target, targetCount);
    return RunBlockFixups({ models, newGrid, tables }, blockType, words);
}
}

#pragma once
#include "effects/presets/BlockParamTranslation.h"

namespace effects::presets
{
// The words of one channel as the value fix-ups see them. Index j is a target word index; the fix-ups
// leave alone every index at or beyond the source's parameter count.
class ChannelWords
{
public:
    ChannelWords(const uint16_t* source, size_t paramCount, uint16_t* target, size_t targetCount)
        : m_source(source), m_paramCount(paramCount), m_target(target), m_targetCount(targetCount)
    {
    }

    uint16_t* At(int j) const
    {
        return j >= 0 && static_cast<size_t>(j) < m_paramCount && static_cast<size_t>(j) < m_targetCount ? m_target + j
                                                                                                         : nullptr;
    }

    std::optional<uint16_t> Source(int i) const
    {
        return i >= 0 && static_cast<size_t>(i) < m_paramCount ? std::optional<uint16_t>(m_source[i]) : std::nullopt;
    }

private:
    const uint16_t* m_source;
    size_t m_paramCount;
    uint16_t* m_target;
    size_t m_targetCount;
};

struct FixupContext
{
    ModelPair models;
    const std::vector<GridEntry>* newGrid;
    const BlockTableSet& tables;
};

// Runs the value fix-ups of a block type; false when a table they need is not known.
bool RunBlockFixups(const FixupContext& context, int blockType, ChannelWords& words);
}

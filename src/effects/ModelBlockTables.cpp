/*
 * Answers block questions for whichever model's tables it was built with. It keeps the pointers
 * without copying, so the tables must outlive the object, and the id map must end with a
 * kEffectTypeMapEnd pair. Lookups go from effect id to block type, then to that type's row.
 */
#include "effects/ModelBlockTables.h"
#include "comm/wire/BlockTypeIds.h"

namespace effects
{
ModelBlockTables::ModelBlockTables(const EFFECT_TYPE_PAIR* idMap, const BLOCK_TYPE_INFO* typeRows, int typeCount,
                                   std::uint32_t firstShuntId)
    : m_idMap(idMap), m_typeRows(typeRows), m_typeCount(typeCount), m_firstShuntId(firstShuntId)
{
}

int ModelBlockTables::BlockTypeOf(std::uint32_t effectId) const
{
    if (effectId >= m_firstShuntId)
        return kestrel::kBlockTypeShunt;
    for (const EFFECT_TYPE_PAIR* pair = m_idMap; pair->blockType != kEffectTypeMapEnd; ++pair)
        if (pair->effectId == effectId)
            return pair->blockType < static_cast<std::uint32_t>(m_typeCount) ? static_cast<int>(pair->blockType) : 0;
    return kestrel::kBlockTypeNull;
}

int ModelBlockTables::ChannelCount(std::uint32_t effectId) const
{
    // An id without a pair reads the row of type 0, so the index is not negative for unknown ids.
    return m_typeRows[BlockTypeOf(effectId)].channels;
}

int ModelBlockTables::ParamCount(std::uint32_t effectId) const
{
    return m_typeRows[BlockTypeOf(effectId)].paramCount;
}

int ModelBlockTables::FirstEffectIdOf(int blockType) const
{
    for (const EFFECT_TYPE_PAIR* pair = m_idMap; pair->blockType != kEffectTypeMapEnd; ++pair)
        if (static_cast<int>(pair->blockType) == blockType)
            return static_cast<int>(pair->effectId);
    return -1;
}

bool ModelBlockTables::Fits(std::uint32_t effectId) const
{
    if (effectId >= m_firstShuntId)
    {
        // Shunts are counted from the model's own first shunt id. With a first id of 1024 and 64
        // max instances, 1087 fits and 1088 does not.
        const BLOCK_TYPE_INFO& shunt = m_typeRows[kestrel::kBlockTypeShunt];
        return FirstEffectIdOf(kestrel::kBlockTypeShunt) >= 0
               && effectId - m_firstShuntId < static_cast<std::uint32_t>(shunt.maxInstances);
    }
    const int blockType = BlockTypeOf(effectId);
    const int first = FirstEffectIdOf(blockType);
    // Type 0 is also the answer for unknown ids, so only effect id 0 itself may pass with it.
    if (blockType == kestrel::kBlockTypeNull && effectId != 0)
        return false;
    if (first < 0)
        return false;
    // The instance index is the distance from the type's first id, which relies on a type's ids
    // being consecutive. With a first id of 10 and 4 max instances, 13 fits and 14 does not.
    const auto index = static_cast<int>(effectId) - first;
    return index >= 0 && index < m_typeRows[blockType].maxInstances;
}

const ModelBlockTables& Model16BlockTables()
{
    // Built on the first call; the language makes that initialization thread-safe.
    static const ModelBlockTables tables(EffectTypeMap, BlockTypeTable, kestrel::kBlockTypeCount, kFirstShuntId);
    return tables;
}
}

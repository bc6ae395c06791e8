#pragma once
#include "effects/EffectTypes.h"

namespace effects
{
// The block tables of one device model: its (block type, effect id) pairs and its block-type rows,
// with the lookups that preset translation and block conversion make on them.
class ModelBlockTables
{
public:
    ModelBlockTables(const EFFECT_TYPE_PAIR* idMap, const BLOCK_TYPE_INFO* typeRows, int typeCount,
                     std::uint32_t firstShuntId);

    // Block type of an effect id on this model: the shunt type from the first shunt id up,
    // 0 for ids without a pair or with a type beyond the model's rows.
    int BlockTypeOf(std::uint32_t effectId) const;
    int ChannelCount(std::uint32_t effectId) const;
    int ParamCount(std::uint32_t effectId) const;

    // True when the effect id's type exists on the model and its instance index is below the
    // type's max instances.
    bool Fits(std::uint32_t effectId) const;

private:
    int FirstEffectIdOf(int blockType) const;

    const EFFECT_TYPE_PAIR* m_idMap;
    const BLOCK_TYPE_INFO* m_typeRows;
    int m_typeCount;
    std::uint32_t m_firstShuntId;
};

// The Kestrel's own tables (model 16): EffectTypeMap and BlockTypeTable.
const ModelBlockTables& Model16BlockTables();
}

#pragma once
#include "effects/EffectTypes.h"
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace effects::presets
{

struct BlockTypeRow
{
    int type = 0;
    int maxInstances = 0;
    int channels = 0;
    int paramCount = 0;
};

struct EffectTypePair
{
    int type = 0;
    uint16_t effectId = 0;
};

// The block tables of one device model. A model whose rows and ids are not known keeps them empty; only the
// set of block types it has is then known.
struct ModelBlockTable
{
    int model = 0;
    std::bitset<64> presentTypes;
    uint32_t firstShuntId = kFirstShuntId; // ids from here on are shunts
    std::vector<BlockTypeRow> rows; // indexed by block type
    std::vector<EffectTypePair> ids; // ascending effect id; the first pair of a type is its first id

    bool IsKnown() const { return !rows.empty() && !ids.empty(); }
};

// The block tables of the models of this generation (16, 17, 18, 20, 21). Every answer is std::nullopt
// when the model's table is not known.
class BlockTableSet
{
public:
    // The compiled-in tables: model 16 in full, the others with their block types only.
    static const BlockTableSet& BuiltIn();

    void Set(const ModelBlockTable& table);
    const ModelBlockTable* Find(int model) const;

    std::optional<int> BlockType(int model, uint32_t effectId) const;
    std::optional<int> ChannelCount(int model, uint32_t effectId) const;
    std::optional<int> ParamCount(int model, uint32_t effectId) const;
    // Whether the effect id exists on the model: its type is there and its instance is below the limit.
    std::optional<bool> Fits(int model, uint32_t effectId) const;

private:
    std::optional<BlockTypeRow> RowOf(int model, uint32_t effectId) const;

    std::vector<ModelBlockTable> m_tables;
};

// Block type of an effect id in this device's numbering (ids above 1023 are shunts; unknown ids give 0).
int EffectIdToBlockType(uint32_t effectId);

// Counts of the built-in tables; 0 for a model without a known table.
int GetBlockChannelCount(int model, uint32_t effectId);
int GetBlockParamCount(int model, uint32_t effectId);
}

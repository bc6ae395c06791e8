/*
 * Answers which block types, channel counts and parameter counts a device model has, from one
 * table per model. Lookups go from effect id to block type and from there to a row, and
 * std::nullopt is kept apart from 0 so that callers can tell an unknown table from an unlisted id.
 * The free functions at the end query the shared built-in set, which is filled once on first use.
 */
#include "effects/presets/BlockTables.h"
#include "effects/EffectTypes.h"
#include <algorithm>
#include <initializer_list>

namespace effects::presets
{
namespace
{
// Starts from the full range of block types and removes the listed ones, so a type added to that
// range counts as present until it is named here.
std::bitset<64> TypesExcept(std::initializer_list<int> missing)
{
    std::bitset<64> types;
    for (int t = 0; t < kestrel::kBlockTypeCount; ++t)
        types.set(static_cast<size_t>(t));
    for (int t : missing)
        types.reset(static_cast<size_t>(t));
    return types;
}

ModelBlockTable Model16Table()
{
    ModelBlockTable table;
    table.model = 16;
    table.presentTypes = TypesExcept({ kestrel::kBlockTypeUnnamed });
    // Rows are appended in block type order because RowOf uses the type as a position in this
    // list.
    for (int t = 0; t < kestrel::kBlockTypeCount; ++t)
    {
        const auto& row = BlockTypeTable[t];
        table.rows.push_back({ row.type, row.maxInstances, row.channels, row.paramCount });
    }
    for (int i = 0; i < kEffectTypePairCount; ++i)
    {
        const auto& pair = EffectTypeMap[i];
        table.ids.push_back({ static_cast<int>(pair.blockType), static_cast<uint16_t>(pair.effectId) });
    }
    return table;
}

ModelBlockTable TypesOnlyTable(int model, std::bitset<64> types, uint32_t firstShuntId)
{
    ModelBlockTable table;
    table.model = model;
    table.presentTypes = types;
    table.firstShuntId = firstShuntId;
    return table;
}

BlockTableSet MakeBuiltIn()
{
    BlockTableSet set;
    set.Set(Model16Table());
    set.Set(TypesOnlyTable(17, TypesExcept({ 5, 27, 32, 34, 43, 44, 45, 48, 49, 51, 52, 55, 59, 60 }), 1024));
    set.Set(TypesOnlyTable(18, TypesExcept({ 5, 27, 32, 45, 49, 51, 52, 55, 59 }), 1024));
    set.Set(
        TypesOnlyTable(20, TypesExcept({ 6, 10, 11, 27, 28, 29, 30, 32, 34, 37, 38, 50, 51, 52, 53, 54, 59 }), 210));
    // Model 21 has every type with a max-instance count above 0; its rows are not known.
    set.Set(TypesOnlyTable(21, std::bitset<64> {}, 212));
    return set;
}
}

const BlockTableSet& BlockTableSet::BuiltIn()
{
    static const BlockTableSet builtIn = MakeBuiltIn();
    return builtIn;
}

void BlockTableSet::Set(const ModelBlockTable& table)
{
    // A model has at most one table: setting it again replaces the earlier one, so Find has a
    // single candidate.
    auto it = std::find_if(m_tables.begin(), m_tables.end(),
                           [&](const ModelBlockTable& t) { return t.model == table.model; });
    if (it != m_tables.end())
        *it = table;
    else
        m_tables.push_back(table);
}

const ModelBlockTable* BlockTableSet::Find(int model) const
{
    for (const auto& table : m_tables)
        if (table.model == model)
            return &table;
    return nullptr;
}

std::optional<int> BlockTableSet::BlockType(int model, uint32_t effectId) const
{
    const ModelBlockTable* table = Find(model);
    if (table == nullptr || !table->IsKnown())
        return std::nullopt;
    // Shunt ids are recognised by range, before the id list is searched.
    if (effectId >= table->firstShuntId)
        return kestrel::kBlockTypeShunt;
    for (const auto& pair : table->ids)
        if (pair.effectId == (effectId & 0xFFFF))
            return pair.type;
    // The table is known but does not list the id; this is type 0, not std::nullopt.
    return 0;
}

std::optional<BlockTypeRow> BlockTableSet::RowOf(int model, uint32_t effectId) const
{
    const auto type = BlockType(model, effectId);
    if (!type)
        return std::nullopt;
    const auto* table = Find(model);
    jassert(table != nullptr); // BlockType found the model's table
    const auto& rows = table->rows;
    // A type outside the rows falls back to row 0, the same row that an unlisted id gets.
    const size_t index = *type >= 0 && static_cast<size_t>(*type) < rows.size() ? static_cast<size_t>(*type) : 0;
    return rows.empty() ? BlockTypeRow {} : rows[index];
}

std::optional<int> BlockTableSet::ChannelCount(int model, uint32_t effectId) const
{
    const auto row = RowOf(model, effectId);
    return row ? std::optional<int>(row->channels) : std::nullopt;
}

std::optional<int> BlockTableSet::ParamCount(int model, uint32_t effectId) const
{
    const auto row = RowOf(model, effectId);
    return row ? std::optional<int>(row->paramCount) : std::nullopt;
}

// Decides in steps, from the type set alone to the exact instance. A types-only table can
// therefore still give a definite false for a missing type, but answers std::nullopt for a present
// one, as its instance limit is not known. A model with no table at all gets false.
std::optional<bool> BlockTableSet::Fits(int model, uint32_t effectId) const
{
    const ModelBlockTable* table = Find(model);
    if (table == nullptr)
        return false;

    // A model without known ids is asked about the type of the id in this device's numbering.
    const int type = table->IsKnown() ? BlockType(model, effectId).value_or(0) : EffectIdToBlockType(effectId);
    if (type < 0 || static_cast<size_t>(type) >= table->presentTypes.size()
        || !table->presentTypes.test(static_cast<size_t>(type)))
        return table->presentTypes.any() ? std::optional<bool>(false) : std::nullopt;
    if (!table->IsKnown())
        return std::nullopt;

    const auto first =
        std::find_if(table->ids.begin(), table->ids.end(), [&](const EffectTypePair& p) { return p.type == type; });
    // An id below the first one of its type is refused here, since the unsigned subtraction that
    // follows would wrap to a huge number.
    if (first == table->ids.end() || static_cast<size_t>(type) >= table->rows.size() || effectId < first->effectId)
        return false;
    // Instances of a type are taken to have consecutive ids: with a first id of 58 and a limit of
    // 2, ids 58 and 59 fit and 60 does not.
    return effectId - first->effectId < static_cast<uint32_t>(table->rows[static_cast<size_t>(type)].maxInstances);
}

int EffectIdToBlockType(uint32_t effectId)
{
    if (IsShuntBlockId(effectId))
        return kestrel::kBlockTypeShunt;
    // Model 16's table serves as this device's numbering.
    const auto type = BlockTableSet::BuiltIn().BlockType(16, effectId);
    return type && *type < kestrel::kBlockTypeCount ? *type : 0;
}

int GetBlockChannelCount(int model, uint32_t effectId)
{
    // The 0 returned for an unknown table cannot be told from a real count of 0; BlockTableSet
    // keeps the two apart.
    return BlockTableSet::BuiltIn().ChannelCount(model, effectId).value_or(0);
}

int GetBlockParamCount(int model, uint32_t effectId)
{
    return BlockTableSet::BuiltIn().ParamCount(model, effectId).value_or(0);
}
}

#include "effects/presets/BlockTables.h"
#include <algorithm>
#include <initializer_list>

namespace effects::presets
{
namespace
{
// {type, max instances, channels, parameter count} of this device's block types 0-60.
const BlockTypeRow kModel16Rows[kBlockTypeCount] = {
    { 0, 1, 1, 0 },   { 1, 1, 1, 14657 }, { 2, 1, 4, 178 },   { 3, 32, 1, 25 },   { 4, 1, 1, 7 },    { 5, 1, 1, 3 },
    { 6, 64, 0, 0 },  { 7, 4, 4, 37 },    { 8, 4, 4, 20 },    { 9, 4, 4, 33 },    { 10, 2, 4, 142 }, { 11, 2, 4, 106 },
    { 12, 2, 4, 71 }, { 13, 4, 4, 89 },   { 14, 2, 4, 121 },  { 15, 2, 4, 96 },   { 16, 2, 4, 32 },  { 17, 2, 4, 33 },
    { 18, 2, 4, 21 }, { 19, 2, 4, 35 },   { 20, 2, 4, 25 },   { 21, 2, 4, 12 },   { 22, 2, 4, 22 },  { 23, 2, 4, 116 },
    { 24, 4, 4, 42 }, { 25, 4, 4, 44 },   { 26, 2, 4, 12 },   { 27, 0, 0, 0 },    { 28, 4, 4, 23 },  { 29, 2, 1, 2 },
    { 30, 2, 1, 6 },  { 31, 2, 4, 42 },   { 32, 1, 1, 67 },   { 33, 2, 2, 35 },   { 34, 2, 2, 15 },  { 35, 4, 4, 19 },
    { 36, 1, 2, 13 }, { 37, 2, 4, 37 },   { 38, 2, 4, 48 },   { 39, 2, 2, 40 },   { 40, 4, 4, 15 },  { 41, 1, 4, 10 },
    { 42, 1, 4, 10 }, { 43, 1, 4, 10 },   { 44, 1, 4, 10 },   { 45, 1, 4, 10 },   { 46, 1, 4, 26 },  { 47, 1, 4, 26 },
    { 48, 1, 4, 26 }, { 49, 1, 4, 26 },   { 50, 1, 1, 24 },   { 51, 1, 1, 22 },   { 52, 1, 1, 6 },   { 53, 1, 1, 257 },
    { 54, 2, 6, 7 },  { 55, 2, 4, 20 },   { 56, 1, 1, 6517 }, { 57, 1, 1, 1525 }, { 58, 1, 1, 350 }, { 59, 2, 4, 14 },
    { 60, 2, 4, 18 },
};

// {block type, first effect id, number of ids} in ascending effect-id order.
struct IdRun
{
    int type;
    int first;
    int count;
};

const IdRun kModel16IdRuns[] = {
    { 0, 0, 1 },    { 1, 1, 1 },    { 2, 2, 1 },    { 3, 3, 32 },   { 4, 35, 1 },   { 5, 36, 1 },   { 41, 37, 1 },
    { 42, 38, 1 },  { 43, 39, 1 },  { 44, 40, 1 },  { 45, 41, 1 },  { 46, 42, 1 },  { 47, 43, 1 },  { 48, 44, 1 },
    { 49, 45, 1 },  { 7, 46, 4 },   { 8, 50, 4 },   { 9, 54, 4 },   { 10, 58, 4 },  { 11, 62, 4 },  { 12, 66, 4 },
    { 13, 70, 4 },  { 14, 74, 4 },  { 16, 78, 4 },  { 17, 82, 4 },  { 18, 86, 4 },  { 19, 90, 4 },  { 20, 94, 4 },
    { 21, 98, 4 },  { 40, 102, 4 }, { 22, 106, 4 }, { 23, 110, 4 }, { 24, 114, 4 }, { 25, 118, 4 }, { 26, 122, 4 },
    { 28, 126, 4 }, { 31, 130, 4 }, { 32, 134, 4 }, { 33, 138, 4 }, { 34, 142, 4 }, { 35, 146, 4 }, { 36, 150, 4 },
    { 37, 154, 4 }, { 38, 158, 4 }, { 39, 162, 4 }, { 50, 166, 4 }, { 51, 170, 4 }, { 52, 174, 4 }, { 15, 178, 4 },
    { 29, 182, 4 }, { 30, 186, 4 }, { 53, 190, 1 }, { 54, 191, 4 }, { 55, 195, 4 }, { 56, 199, 1 }, { 57, 200, 1 },
    { 58, 201, 1 }, { 59, 202, 4 }, { 60, 206, 4 }, { 6, 1024, 1 },
};

std::bitset<64> TypesExcept(std::initializer_list<int> missing)
{
    std::bitset<64> types;
    for (int t = 0; t < kBlockTypeCount; ++t)
        types.set(static_cast<size_t>(t));
    for (int t : missing)
        types.reset(static_cast<size_t>(t));
    return types;
}

ModelBlockTable Model16Table()
{
    ModelBlockTable table;
    table.model = 16;
    table.presentTypes = TypesExcept({ 27 });
    table.rows.assign(std::begin(kModel16Rows), std::end(kModel16Rows));
    for (const IdRun& run : kModel16IdRuns)
        for (int i = 0; i < run.count; ++i)
            table.ids.push_back({ run.type, static_cast<uint16_t>(run.first + i) });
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
    if (effectId >= table->firstShuntId)
        return kShuntBlockType;
    for (const auto& pair : table->ids)
        if (pair.effectId == (effectId & 0xFFFF))
            return pair.type;
    return 0;
}

std::optional<BlockTypeRow> BlockTableSet::RowOf(int model, uint32_t effectId) const
{
    const auto type = BlockType(model, effectId);
    if (!type)
        return std::nullopt;
    const auto& rows = Find(model)->rows;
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
    if (first == table->ids.end() || static_cast<size_t>(type) >= table->rows.size() || effectId < first->effectId)
        return false;
    return effectId - first->effectId < static_cast<uint32_t>(table->rows[static_cast<size_t>(type)].maxInstances);
}

int EffectIdToBlockType(uint32_t effectId)
{
    if (effectId > 1023)
        return kShuntBlockType;
    const auto type = BlockTableSet::BuiltIn().BlockType(16, effectId);
    return type && *type < kBlockTypeCount ? *type : 0;
}

int GetBlockChannelCount(int model, uint32_t effectId)
{
    return BlockTableSet::BuiltIn().ChannelCount(model, effectId).value_or(0);
}

int GetBlockParamCount(int model, uint32_t effectId)
{
    return BlockTableSet::BuiltIn().ParamCount(model, effectId).value_or(0);
}
}

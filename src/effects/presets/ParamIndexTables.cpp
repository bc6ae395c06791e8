#include "effects/presets/ParamIndexTables.h"
#include "comm/wire/BlockTypeIds.h"
#include <array>
#include <vector>

namespace effects::presets
{
namespace
{
enum class ColumnLayout
{
    Two, // 16, 17 and 18 together; 20 and 21 together
    Four, // 16, 17, 18, 20 and 21
    Six // 16, 17, 18 below version 298, 18 from 298, 20, 21
};

using Row = std::array<int, 6>;

// One block type's index table. Row r stands for model 16's parameter r. Only the leading rows listed
// here are known; `complete` says whether they are all of the type's rows.
struct IndexTable
{
    int blockType;
    ColumnLayout layout;
    bool complete;
    std::vector<Row> rows;
};

std::vector<Row> ModifierRows()
{
    std::vector<Row> rows;
    for (int r = 0; r < 25; ++r)
        rows.push_back({ r, r, r, r + 10, 0, 0 });
    return rows;
}

const std::vector<IndexTable>& Tables()
{
    static const std::vector<IndexTable> tables = {
        { 2, ColumnLayout::Four, false, {} },
        { 3, ColumnLayout::Four, true, ModifierRows() },
        { 7, ColumnLayout::Two, false, { { 0, 10 }, { 1, 11 }, { 2, 12 }, { 3, 13 }, { 4, 0 } } },
        { 8, ColumnLayout::Two, false, {} },
        { 9, ColumnLayout::Two, false, {} },
        { 10, ColumnLayout::Six, false, { { 0, 6, 6, 10, -1, 10 } } },
        { 12, ColumnLayout::Six, false, {} },
        { 13, ColumnLayout::Six, false, {} },
        { 14, ColumnLayout::Two, false, {} },
        { 15, ColumnLayout::Two, false, {} },
        { 16, ColumnLayout::Two, false, {} },
        { 17, ColumnLayout::Two, false, {} },
        { 18, ColumnLayout::Two, false, {} },
        { 19, ColumnLayout::Two, false, {} },
        { 20, ColumnLayout::Two, false, {} },
        { 21, ColumnLayout::Two, false, {} },
        { 22, ColumnLayout::Two, false, {} },
        { 23, ColumnLayout::Two, false, {} },
        { 24, ColumnLayout::Two, false, {} },
        { 25, ColumnLayout::Two, false, {} },
        { 26, ColumnLayout::Two, false, {} },
        { 31, ColumnLayout::Two, false, {} },
        { 33, ColumnLayout::Two, false, {} },
        { 34, ColumnLayout::Two, false, {} },
        { 35, ColumnLayout::Two, false, {} },
        { 36, ColumnLayout::Two, false, {} },
        { 37, ColumnLayout::Two, false, {} },
        { 39, ColumnLayout::Two, false, {} },
        { 40, ColumnLayout::Two, false, {} },
        { 60, ColumnLayout::Six, false, {} },
    };
    return tables;
}

const IndexTable* TableOf(int blockType)
{
    for (const auto& table : Tables())
        if (table.blockType == blockType)
            return &table;
    return nullptr;
}

int Column(ColumnLayout layout, int model, uint16_t version)
{
    switch (layout)
    {
        case ColumnLayout::Two: return (model >= 16 && model <= 18) ? 0 : (model == 20 || model == 21) ? 1 : -1;
        case ColumnLayout::Four:
            return (model >= 16 && model <= 18) ? model - 16 : (model == 20 || model == 21) ? 3 : -1;
        case ColumnLayout::Six:
            switch (model)
            {
                case 16: return 0;
                case 17: return 1;
                case 18: return version < 298 ? 2 : 3;
                case 20: return 4;
                case 21: return 5;
                default: return -1;
            }
    }
    return -1;
}
}

std::optional<int> MapParamIndexKnown(int target, int source, uint16_t targetVersion, uint16_t sourceVersion,
                                      int blockType, int index)
{
    const IndexTable* table = TableOf(blockType);
    const ColumnLayout layout = table != nullptr ? table->layout : ColumnLayout::Two;
    const int t = Column(layout, target, targetVersion);
    const int s = Column(layout, source, sourceVersion);
    if (t < 0 || s < 0)
        return -1;
    if (t == s || blockType < kestrel::kBlockTypeControllers || blockType > kestrel::kBlockTypeNamPlayer
        || table == nullptr)
        return index;

    for (const Row& row : table->rows)
        if (row[static_cast<size_t>(s)] == index)
            return row[static_cast<size_t>(t)];
    if (table->complete)
        return -1;
    return std::nullopt;
}

int MapParamIndex(int target, int source, uint16_t targetVersion, uint16_t sourceVersion, int blockType, int index)
{
    return MapParamIndexKnown(target, source, targetVersion, sourceVersion, blockType, index).value_or(-1);
}

std::optional<int> ParamIndexOnModel(int model, uint16_t version, int blockType, int parameter)
{
    const IndexTable* table = TableOf(blockType);
    if (table == nullptr)
        return parameter;
    const int column = Column(table->layout, model, version);
    if (column < 0)
        return -1;
    if (column == 0)
        return parameter;
    if (parameter >= 0 && static_cast<size_t>(parameter) < table->rows.size())
        return table->rows[static_cast<size_t>(parameter)][static_cast<size_t>(column)];
    return table->complete ? std::optional<int>(-1) : std::nullopt;
}
}

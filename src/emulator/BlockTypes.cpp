/*
 * Maps effect ids to block types and back through one table of id ranges, and looks up per-type
 * limits in two arrays indexed by type. Each type in the range table has a single range. Shunts
 * are not in that table: their ids start at kFirstShuntId, so functions that must know them test
 * for them before the search.
 */
#include "emulator/BlockTypes.h"
#include <algorithm>

namespace emulator
{
namespace
{
struct EffectRange
{
    int first;
    int last;
    int blockType;
};

// Effect ids per block type, in ascending id order.
constexpr EffectRange kRanges[] = {
    { 0, 0, 0 },      { 1, 1, 1 },      { 2, 2, 2 },      { 3, 34, 3 },     { 35, 35, 4 },    { 36, 36, 5 },
    { 37, 37, 41 },   { 38, 38, 42 },   { 39, 39, 43 },   { 40, 40, 44 },   { 41, 41, 45 },   { 42, 42, 46 },
    { 43, 43, 47 },   { 44, 44, 48 },   { 45, 45, 49 },   { 46, 49, 7 },    { 50, 53, 8 },    { 54, 57, 9 },
    { 58, 61, 10 },   { 62, 65, 11 },   { 66, 69, 12 },   { 70, 73, 13 },   { 74, 77, 14 },   { 78, 81, 16 },
    { 82, 85, 17 },   { 86, 89, 18 },   { 90, 93, 19 },   { 94, 97, 20 },   { 98, 101, 21 },  { 102, 105, 40 },
    { 106, 109, 22 }, { 110, 113, 23 }, { 114, 117, 24 }, { 118, 121, 25 }, { 122, 125, 26 }, { 126, 129, 28 },
    { 130, 133, 31 }, { 134, 137, 32 }, { 138, 141, 33 }, { 142, 145, 34 }, { 146, 149, 35 }, { 150, 153, 36 },
    { 154, 157, 37 }, { 158, 161, 38 }, { 162, 165, 39 }, { 166, 169, 50 }, { 170, 173, 51 }, { 174, 177, 52 },
    { 178, 181, 15 }, { 182, 185, 29 }, { 186, 189, 30 }, { 190, 190, 53 }, { 191, 194, 54 }, { 195, 198, 55 },
    { 199, 199, 56 }, { 200, 200, 57 }, { 201, 201, 58 }, { 202, 205, 59 }, { 206, 209, 60 },
};

// Channels per block type, indexed by type.
constexpr int kChannels[kBlockTypeCount] = {
    1, 1, 4, 1, 1, 1, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 4, 1, 1,
    4, 1, 2, 2, 4, 2, 4, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 6, 4, 1, 1, 1, 4, 4,
};

// Blocks of a type one preset may hold, indexed by type.
constexpr int kMaxInstances[kBlockTypeCount] = {
    1, 1, 1, 32, 1, 1, 64, 4, 4, 4, 2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 2, 0, 4, 2, 2,
    2, 1, 2, 2,  4, 1, 2,  2, 2, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 2, 2,
};
}

int BlockTypeOfEffect(int effectId)
{
    // There is no upper limit here, so ids past kLastShuntId also count as shunts; IsGridBlock is
    // where that limit applies.
    if (effectId >= kFirstShuntId)
        return kShuntBlockType;
    // Both ends belong to the range: id 59 lies in 58 to 61 and gives type 10.
    for (const auto& range : kRanges)
        if (effectId >= range.first && effectId <= range.last)
            return range.blockType;
    return 0;
}

int FirstEffectOfType(int blockType)
{
    if (blockType == kShuntBlockType)
        return kFirstShuntId;
    for (const auto& range : kRanges)
        if (range.blockType == blockType)
            return range.first;
    // Type 27, for example, has no range and ends here.
    return -1;
}

std::vector<int> EffectIdsOfType(int blockType)
{
    // Stays empty for the shunt type, which has no range.
    std::vector<int> ids;
    for (const auto& range : kRanges)
        if (range.blockType == blockType)
            for (int id = range.first; id <= range.last; ++id)
                ids.push_back(id);
    return ids;
}

int InstanceOfEffect(int effectId)
{
    const auto ids = EffectIdsOfType(BlockTypeOfEffect(effectId));
    const auto found = std::find(ids.begin(), ids.end(), effectId);
    // The position in the ascending list is the instance: 59 in { 58, 59, 60, 61 } gives 1. A
    // shunt gives 0, as its list is empty.
    return found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
}

int MaxInstancesOfType(int blockType)
{
    if (blockType < 0 || blockType >= kBlockTypeCount)
        return 0;
    // This can be less than the number of ids: type 10 has four ids but allows 2 blocks.
    return kMaxInstances[blockType];
}

int ChannelCountOfType(int blockType)
{
    // The bounds test keeps the index inside the table.
    if (blockType < 0 || blockType >= kBlockTypeCount)
        return 0;
    return kChannels[blockType];
}

bool IsGridBlock(int effectId)
{
    if (effectId >= kFirstShuntId)
        return effectId <= kLastShuntId;
    // Ids 37 to 209 pass except 199 to 201; ids from 210 up to the first shunt do not.
    return effectId >= 37 && effectId < kEffectIdCount && effectId != 199 && effectId != 200 && effectId != 201;
}
}

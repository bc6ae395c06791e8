/*
 * Produces the list of effect ids that a foot switch's block index refers to, and converts such an
 * index between two devices' lists. Each list is the master list with the ids a model and firmware
 * lack taken out, so the order is shared but the positions differ. For function 0 some entries are
 * then overwritten in place. TranslateBlockIndex goes from position to id in one list and from id
 * to position in the other.
 */
#include "device/FootswitchBlockLists.h"
#include <algorithm>

namespace device
{
namespace
{
// The order is part of the index's meaning: moving or inserting an id shifts the positions after
// it in the lists built from here.
constexpr int kMasterList[] = {
    58,  59,  62,  63,  78,  79,  46,  47,  48,  49,  2,   70,  71,  72,  73,  118, 119, 120, 121, 202, 203,
    122, 123, 186, 187, 182, 183, 114, 115, 116, 117, 82,  83,  98,  99,  146, 147, 148, 149, 50,  51,  52,
    53,  37,  38,  39,  40,  41,  195, 196, 166, 138, 139, 126, 127, 128, 129, 154, 155, 74,  75,  191, 192,
    206, 207, 42,  43,  44,  45,  54,  55,  56,  57,  90,  91,  110, 111, 178, 179, 174, 162, 163, 66,  67,
    150, 86,  87,  190, 130, 131, 158, 159, 170, 106, 107, 134, 102, 103, 104, 105, 94,  95,  142, 143,
};

// Blocks the older floor units never had.
const std::vector<int> kModel18Missing = { 41,  45,  48,  49,  72,  73,  111, 121, 131,
                                           134, 170, 174, 179, 190, 195, 196, 202, 203 };
const std::vector<int> kModel17Missing = { 39,  40,  41,  44,  45,  48,  49,  52,  53,  56,  57,  59,  63,  67,
                                           72,  73,  75,  104, 105, 111, 120, 121, 131, 134, 139, 142, 143, 148,
                                           149, 155, 159, 170, 174, 179, 190, 195, 196, 202, 203, 206, 207 };

// Later entries close up over a removed id. Without 206 and 207, id 42 moves from position 65 to
// 63.
std::vector<int> Without(std::vector<int> missing)
{
    std::vector<int> list;
    for (const int id : kMasterList)
        if (std::find(missing.begin(), missing.end(), id) == missing.end())
            list.push_back(id);
    return list;
}

// Overwrites instead of erasing, so the list keeps its length and the other entries their
// positions.
void Replace(std::vector<int>& list, std::initializer_list<int> ids, int by)
{
    for (auto& entry : list)
        if (std::find(ids.begin(), ids.end(), entry) != ids.end())
            entry = by;
}

std::vector<int> OtherFunctionsList(int modelId, int major, int minor)
{
    switch (modelId)
    {
        // Gives 104 entries from major 33, 102 from 20 and 100 below that.
        case 16:
            if (major >= 33)
                return Without({});
            if (major >= 20)
                return Without({ 206, 207 });
            return Without({ 202, 203, 206, 207 });
        case 18:
        {
            auto missing = kModel18Missing;
            if (major >= 13)
                return Without(missing);
            missing.insert(missing.end(), { 206, 207 });
            if (major >= 9 || (major == 8 && minor >= 2))
                return Without(missing);
            missing.push_back(75);
            return Without(missing);
        }
        case 17: return Without(kModel17Missing);
        default: return {};
    }
}
}

std::vector<int> FootswitchBlockList(int modelId, int firmwareMajor, int firmwareMinor, bool functionZero)
{
    // Clears bit 6 before the version comparisons, so a major of 97 counts as 33.
    const int major = firmwareMajor & ~64;
    auto list = OtherFunctionsList(modelId, major, firmwareMinor);
    if (!functionZero)
        return list;
    // "Bypass" has no entry for blocks that cannot be bypassed from a switch.
    switch (modelId)
    {
        case 16: Replace(list, { 2, 126, 127, 128, 129, 191, 192 }, 0); break;
        case 17:
            Replace(list, { 2, 126, 127, 128, 129, 182, 183 }, 0);
            // Leaves 191 in the list twice; a search for it finds the first.
            Replace(list, { 192 }, 191);
            break;
        case 18:
            Replace(list, { 2, 126, 127, 128, 129, 182, 183, 191, 192 }, 0);
            Replace(list, { 187 }, 186);
            break;
        default: break;
    }
    return list;
}

int TranslateBlockIndex(int index, const std::vector<int>& from, const std::vector<int>& to, bool toKnownModel)
{
    // Must precede the search, because an unknown model's empty list would otherwise give -1.
    if (!toKnownModel)
        return 0;
    // An index outside the list becomes id 0. A function 0 list of model 16 has its first 0 at
    // position 10, in place of id 2; a list for other functions has no 0, so the result is -1.
    const int source = index >= 0 && index < static_cast<int>(from.size()) ? from[static_cast<size_t>(index)] : 0;
    const auto found = std::find(to.begin(), to.end(), source);
    return found == to.end() ? -1 : static_cast<int>(found - to.begin());
}
}

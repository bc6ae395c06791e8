#pragma once
#include <cstdint>

namespace effects::presets
{
// One grid cell of a preset image: the block's effect id (0 = empty, 0x400-0x43F = shunt) and the cell word.
struct GridEntry
{
    uint16_t effectId = 0;
    uint16_t cellWord = 0;

    bool operator==(const GridEntry& other) const { return effectId == other.effectId && cellWord == other.cellWord; }
};
}

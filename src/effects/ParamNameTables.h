#pragma once
#include <cstdint>

namespace effects
{
// One name of a block type's parameter as the layout files spell it.
struct ParamNameEntry
{
    std::uint32_t paramId;
    const char* name;
};

constexpr std::uint32_t kParamNameTableEnd = 0xFFFFFFFFu;

// The name table of a block type, ended by an entry whose id is kParamNameTableEnd; null for block
// types without one (Tuner, Shunt, the effects loop and anything out of range).
const ParamNameEntry* ParamNameTableForBlockType(int blockType);

// Parameter id of a (block type, name) pair: the first entry with exactly that name, or -1.
int ParamNameToId(int blockType, const char* name);
}

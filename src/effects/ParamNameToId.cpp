/*
 * Scans the block type's name table case-sensitively; the end marker is tested before the name, so
 * that entry's name is never read.
 */
#include "effects/ParamNameTables.h"

#include <cstring>

namespace effects
{
int ParamNameToId(int blockType, const char* name)
{
    const ParamNameEntry* table = ParamNameTableForBlockType(blockType);
    if (table == nullptr || name == nullptr)
        return -1;
    for (; table->paramId != kParamNameTableEnd; ++table)
        if (std::strcmp(table->name, name) == 0)
            return static_cast<int>(table->paramId);
    return -1;
}
}

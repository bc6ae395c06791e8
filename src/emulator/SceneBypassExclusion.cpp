/*
 * Searches the block's catalogue parameters for a name ending in _BYPASS, and one match is enough.
 */
#include "emulator/SceneBypassExclusion.h"

namespace emulator
{
bool IsLeftOutOfSceneBypass(const CatalogueBlock* block)
{
    if (block == nullptr)
        return true;
    for (const auto& entry : block->params)
        if (entry.second.name.endsWith("_BYPASS"))
            return false;
    return true;
}
}

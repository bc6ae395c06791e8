#pragma once
#include "emulator/EffectCatalogue.h"

namespace emulator
{
// Where a block's state record carries its bypass-exclusion word.
constexpr size_t kBypassExclusionOffset = 36;

// Whether a block keeps its state when a whole scene is bypassed or engaged: the blocks without a bypass
// parameter (named "..._BYPASS" in the catalogue), and blocks the catalogue does not describe.
bool IsLeftOutOfSceneBypass(const CatalogueBlock* block);
}

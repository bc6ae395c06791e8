#pragma once
#include "effects/layouts/EffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"

namespace effects
{
// The layout files in load order: the block layouts, then the amp's firmware ranges.
extern const char* const kLayoutFileNames[5];

// Start-up: fills the block-type and effect-id name tables, registers the named layouts and reads every
// layout file of the archive that passes its header check. A bad file is skipped; the others still load.
void LoadEffectLayouts(EffectLayoutManager& manager, const LayoutArchive& archive, app::UiPrompts& prompts);
}

#pragma once
#include "effects/layouts/PageElements.h"
#include <vector>

namespace panels
{
// The settings page a firmware gets: the first page numbered 0, in document order, whose range holds the
// firmware; null when none does.
const effects::EffectPage* ChooseSettingsPage(const effects::EffectVariant* variant, effects::FirmwareVersion firmware);

// The page's entries the firmware shows, its parameter rows before its mixer rows.
std::vector<const effects::EditorControl*> EntriesShown(const effects::EffectPage& page,
                                                        effects::FirmwareVersion firmware);
}

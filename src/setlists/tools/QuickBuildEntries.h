#pragma once
#include "panelkit/library/SortedNameEntries.h"
#include "comm/wire/BlockTypeIds.h"
#include <functional>

namespace setlists
{
using QuickBuildEntry = panelkit::library::NameEntry;

// The effect ids the palette may offer: from the first input up to the last regular block.
constexpr int kFirstPaletteEffectId = kestrel::kEffectIdInput1;
constexpr int kLastPaletteEffectId = kestrel::kLastEffectIdNamPlayer;

// The blocks the device offers, in palette order: inputs and outputs by id, then every other block by name.
// offered tells whether the connected device has an effect id.
std::vector<QuickBuildEntry> QuickBuildEntries(const std::function<bool(int effectId)>& offered);

// The block's number among the blocks of its type (Delay 2 is 1); 0 for an id without a block type 1 to 60.
juce::uint32 InstanceOfEffect(juce::uint16 effectId);

// Whether a palette block can go into the preset: never for an empty cell or a block the grid holds already,
// otherwise as the insert rule says.
bool IsPaletteBlockInsertable(juce::uint16 effectId, const juce::Array<juce::uint16>& present,
                              const std::function<bool(juce::uint16, const juce::Array<juce::uint16>&)>& canInsert);
}

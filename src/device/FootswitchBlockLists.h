#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace device
{
// The block lists that value 1 of a foot switch's block function (category 4) indexes: effect ids by position,
// 0 for no block. They depend on the device model (16 Kestrel, 17 and 18 the maker's older floor units), its
// firmware and on whether the function is 0 ("Bypass") or another; an unknown model has an empty list.
std::vector<int> FootswitchBlockList(int modelId, int firmwareMajor, int firmwareMinor, bool functionZero);

// Value 1 of a block function moved from one device's list to another's: the position of the first entry
// holding the same block in the destination, -1 when it has none, 0 when the destination model is unknown.
// An index outside the source list, or an unknown source model, stands for no block.
int TranslateBlockIndex(int index, const std::vector<int>& from, const std::vector<int>& to, bool toKnownModel);
}

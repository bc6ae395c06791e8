#pragma once
#include "effects/layouts/PageElements.h"

#include <functional>

namespace effects
{
constexpr int kPageSlotCount = 10;

// The variant the block editor shows: among the variants that apply to the firmware, the first whose values
// hold typeValue, else the first without values, else the first; null when none applies.
const EffectVariant* ChooseVariant(const EffectLayout* layout, FirmwareVersion firmware, int typeValue);

// The page of an editor tab: the first page of that number that applies to the firmware and whose controlling
// parameter (read through currentValue) holds one of its values; null when none does.
// currentValue is called on the caller's thread, before this returns.
const EffectPage* ChoosePage(const EffectVariant& variant, int slot, FirmwareVersion firmware,
                             const std::function<int(std::uint16_t parameterId)>& currentValue);

// A page's tab title: its name, or "Page n" with n the count of pages placed before it plus 1.
juce::String PageTitle(const EffectPage& page, int pagesPlacedBefore);
}

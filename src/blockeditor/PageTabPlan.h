#pragma once
#include "effects/layouts/LayoutSelection.h"
#include <array>
#include <functional>
#include <vector>

namespace blockeditor
{
// What the ten page tabs show for a block: the variant and, per tab, the page whose number is the tab's.
struct PageTabPlan
{
    const effects::EffectVariant* variant = nullptr;
    std::array<const effects::EffectPage*, effects::kPageSlotCount> pages {};
    std::array<juce::String, effects::kPageSlotCount> captions;
    int filled = 0;
};

// The variant for the firmware and selector value, then each tab's first page that applies; a page without a
// name is captioned "Page n" with n the count of tabs filled before it plus 1. The callbacks run before this
// returns.
PageTabPlan PlanPageTabs(const effects::EffectLayout* layout, effects::FirmwareVersion firmware, int selectorValue,
                         const std::function<int(std::uint16_t)>& valueIndexOf,
                         const std::function<juce::String(const effects::EffectPage&)>& pageName);

// Every parameter of the block itself that a control of any variant or page of the layout shows, ascending.
std::vector<std::uint16_t> LayoutParameterIds(const effects::EffectLayout* layout);

// Whether the parameter decides which of the layout's pages a tab shows (a page's controlling parameter).
bool ChoosesPages(const effects::EffectLayout* layout, std::uint16_t paramId);

// The tab to select: the remembered one while the plan shows a page there (tabs need not be contiguous), else 0.
int TabToSelect(int remembered, const PageTabPlan& plan);
}

/*
 * Works out from a block's layout which page each tab shows, which parameters the layout uses and
 * which of them switch pages. The functions keep no state; a plan holds plain pointers to its
 * variant and pages, so those must outlive it.
 */
#include "blockeditor/PageTabPlan.h"
#include <set>

namespace blockeditor
{
PageTabPlan PlanPageTabs(const effects::EffectLayout* layout, effects::FirmwareVersion firmware, int selectorValue,
                         const std::function<int(std::uint16_t)>& valueIndexOf,
                         const std::function<juce::String(const effects::EffectPage&)>& pageName)
{
    PageTabPlan plan;
    plan.variant = effects::ChooseVariant(layout, firmware, selectorValue);
    // Without a variant the plan stays empty: every page is null and filled is 0.
    if (plan.variant == nullptr)
        return plan;
    for (int i = 0; i < effects::kPageSlotCount; ++i)
    {
        const auto* page = effects::ChoosePage(*plan.variant, i, firmware, valueIndexOf);
        if (page == nullptr)
            continue;
        auto caption = pageName ? pageName(*page) : page->name;
        if (caption.isEmpty())
            caption = juce::String::formatted("Page %d", plan.filled + 1);
        // The index is the slot, not the running count, so gaps remain. With pages in slots 0 and
        // 3 only, an unnamed page in slot 3 is captioned "Page 2".
        plan.pages[static_cast<size_t>(i)] = page;
        plan.captions[static_cast<size_t>(i)] = caption;
        ++plan.filled;
    }
    return plan;
}

std::vector<std::uint16_t> LayoutParameterIds(const effects::EffectLayout* layout)
{
    std::set<std::uint16_t> ids;
    // Controls that name a block of their own are left out, and the set removes ids repeated
    // across variants and pages.
    auto collect = [&ids](const effects::EditorControlList& list) {
        for (const auto& control : list)
            if (control != nullptr && control->hasParameterId && !control->hasEffectId
                && control->parameterId != effects::kNoParameter)
                ids.insert(control->parameterId);
    };
    if (layout != nullptr)
        for (const auto& variant : layout->variants)
        {
            collect(variant->controls);
            for (const auto& page : variant->pages)
            {
                collect(page->controls);
                collect(page->parameterControls);
                collect(page->mixerControls);
            }
        }
    return { ids.begin(), ids.end() };
}

bool ChoosesPages(const effects::EffectLayout* layout, std::uint16_t paramId)
{
    if (layout == nullptr || paramId == effects::kNoParameter)
        return false;
    // All variants are searched, not just the one a plan has chosen.
    for (const auto& variant : layout->variants)
        for (const auto& page : variant->pages)
            if (page->controllingParameterId == paramId)
                return true;
    return false;
}

int TabToSelect(int remembered, const PageTabPlan& plan)
{
    // The range test comes first because it guards the array access. The fallback 0 is returned
    // even if slot 0 shows no page.
    const bool shown = remembered >= 0 && remembered < effects::kPageSlotCount
                       && plan.pages[static_cast<size_t>(remembered)] != nullptr;
    return shown ? remembered : 0;
}
}

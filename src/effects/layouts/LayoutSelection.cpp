/*
 * Picks what the block editor shows: first a variant by firmware and type value, then a page of it
 * by slot. Both searches go through the lists in document order, so earlier entries win over later
 * ones. The returned pointers refer to objects owned by the layout or variant and are valid only
 * while those live.
 */
#include "effects/layouts/LayoutSelection.h"

namespace effects
{
const EffectVariant* ChooseVariant(const EffectLayout* layout, FirmwareVersion firmware, int typeValue)
{
    if (layout == nullptr)
        return nullptr;
    const EffectVariant* firstApplying = nullptr;
    const EffectVariant* firstWithoutValues = nullptr;
    for (const auto& variant : layout->variants)
    {
        if (!variant->AppliesTo(firmware))
            continue;
        // An exact match ends the search at once, even when a fallback has been noted already.
        if (variant->values.contains(typeValue))
            return variant.get();
        if (firstApplying == nullptr)
            firstApplying = variant.get();
        if (firstWithoutValues == nullptr && variant->values.isEmpty())
            firstWithoutValues = variant.get();
    }
    return firstWithoutValues != nullptr ? firstWithoutValues : firstApplying;
}

const EffectPage* ChoosePage(const EffectVariant& variant, int slot, FirmwareVersion firmware,
                             const std::function<int(std::uint16_t parameterId)>& currentValue)
{
    for (const auto& page : variant.pages)
    {
        if (page->pageNumber != slot)
            continue;
        const bool controlled = page->controllingParameterId != kNoParameter;
        // Without a controlling parameter or a callback the value is 0.
        const int value = controlled && currentValue ? currentValue(page->controllingParameterId) : 0;
        if (page->IsShownFor(firmware, value))
            return page.get();
    }
    return nullptr;
}

juce::String PageTitle(const EffectPage& page, int pagesPlacedBefore)
{
    return page.name.isNotEmpty() ? page.name : "Page " + juce::String(pagesPlacedBefore + 1);
}
}

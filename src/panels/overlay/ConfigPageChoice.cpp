/*
 * Picks an effect's settings page and the entries on it that apply to a firmware version, handing
 * out pointers that the variant and the page still own.
 */
#include "panels/overlay/ConfigPageChoice.h"

namespace panels
{
const effects::EffectPage* ChooseSettingsPage(const effects::EffectVariant* variant, effects::FirmwareVersion firmware)
{
    if (variant == nullptr)
        return nullptr;
    // The first match wins when several pages numbered 0 apply.
    for (const auto& page : variant->pages)
        if (page != nullptr && page->pageNumber == 0 && page->AppliesTo(firmware))
            return page.get();
    return nullptr;
}

std::vector<const effects::EditorControl*> EntriesShown(const effects::EffectPage& page,
                                                        effects::FirmwareVersion firmware)
{
    std::vector<const effects::EditorControl*> shown;
    // Parameter controls come before mixer controls, each in list order; the result may be empty.
    for (const auto* list : { &page.parameterControls, &page.mixerControls })
        for (const auto& entry : *list)
            if (entry != nullptr && entry->AppliesTo(firmware))
                shown.push_back(entry.get());
    return shown;
}
}

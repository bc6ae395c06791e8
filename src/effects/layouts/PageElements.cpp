/*
 * Decides whether a page is shown and gathers a variant's controls into one flat list.
 */
#include "effects/layouts/PageElements.h"

namespace effects
{
bool EffectPage::IsShownFor(FirmwareVersion firmware, int controllingValue) const
{
    if (!AppliesTo(firmware))
        return false;
    // A page without a controlling parameter or without values is unconditional, so the value is
    // not looked at.
    if (controllingParameterId == kNoParameter || values.isEmpty())
        return true;
    return values.contains(static_cast<std::uint16_t>(controllingValue));
}

// The pointers are borrowed: they hold only while the variant and its lists keep these controls.
std::vector<const EditorControl*> EveryControlOf(const EffectVariant& variant)
{
    std::vector<const EditorControl*> entries;
    const auto add = [&entries](const EditorControlList& list) {
        for (const auto& entry : list)
            entries.push_back(entry.get());
    };
    add(variant.controls);
    for (const auto& page : variant.pages)
    {
        add(page->controls);
        add(page->parameterControls);
        add(page->mixerControls);
        for (const auto& table : page->tables)
            add(table->controls);
    }
    return entries;
}
}

/*
 * Picks what the status line says from the selection: a count for two or more items in
 * multi-select, otherwise the details of the first item that is neither null nor blank.
 */
#include "picker/PickerStatus.h"
#include "picker/PickerItemLook.h"

namespace picker
{
StatusTexts SelectionStatus(const juce::Array<const SLC_ITEM*>& selected, bool multiSelect, const SLC_ITEM* current,
                            const juce::String& emptyText)
{
    StatusTexts status;
    const SLC_ITEM* shown = nullptr;
    for (const auto* item : selected)
        if (item != nullptr && !item->IsBlank())
        {
            shown = item;
            break;
        }
    if (multiSelect && selected.size() >= 2)
    {
        status.isMessage = true;
        status.message = juce::String::formatted("%d items selected", selected.size());
        return status;
    }
    // Multi-select has no fallback to the current item, so an empty selection there shows
    // emptyText.
    if (shown == nullptr && !multiSelect)
        shown = current;
    if (shown == nullptr)
    {
        status.isMessage = true;
        status.message = emptyText;
        return status;
    }
    status.number = shown->numberText;
    status.name = shown->name;
    status.description = DescriptionOf(*shown);
    return status;
}
}

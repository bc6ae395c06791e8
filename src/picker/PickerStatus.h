#pragma once
#include "controls/list/SLC_ITEM.h"

namespace picker
{
// What the status line under the list shows: three texts, or a message when isMessage is set.
struct StatusTexts
{
    bool isMessage = false;
    juce::String message;
    juce::String number, name, description;
};

// From the selected items (in cell order), the multi-select mode and, when nothing named is selected outside
// multi-select, the current item (may be null).
StatusTexts SelectionStatus(const juce::Array<const SLC_ITEM*>& selected, bool multiSelect, const SLC_ITEM* current,
                            const juce::String& emptyText);
}

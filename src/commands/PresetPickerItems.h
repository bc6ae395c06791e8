#pragma once
#include "controls/list/SLC_ITEM.h"
#include <memory>
#include <vector>

namespace commands
{
// The preset picker's items, one per name in preset order: the number (base + index, padded like the preset
// list, two spaces either side, centred), the trimmed name (left), red and bold for the current preset while it
// is edited, grey for an empty preset.
std::vector<std::unique_ptr<SLC_ITEM>> BuildPresetPickerItems(const juce::StringArray& names, int base,
                                                              int currentPreset, bool currentEdited);

// The "Confirm Save To" question: number is base + index ("%0.3d"), the names trimmed, "[unnamed]" when blank.
juce::String ConfirmSaveToText(const juce::String& pattern, int number, const juce::String& destinationName,
                               const juce::String& currentName);
}

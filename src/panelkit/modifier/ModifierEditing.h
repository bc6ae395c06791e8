#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>
#include <functional>

namespace panelkit
{
// Opens the modifier editor on a block's parameter under the given title. Whoever builds a panel gives it one;
// a panel without it offers no modifier editing.
using ModifierEditorOpener =
    std::function<void(std::uint16_t effectId, std::uint16_t parameterId, const juce::String& title)>;

// The modifier dialog's title for a parameter: "Edit Modifier", then ": " and the block's name and " - " and the
// parameter's text where they are not empty.
juce::String EditModifierTitle(juce::uint16 effectId, const juce::String& paramText);
}

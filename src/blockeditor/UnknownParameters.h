#pragma once
#include "effects/EffectManager.h"
#include "effects/layouts/EditorControl.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace blockeditor
{
// Ids from 0xFF00 up are the editor's own pseudo parameters (cab pickers, slot names and captions, ...): the device
// never defines them, and a request could not even carry them, as a parameter id travels in 14 bits.
bool IsPseudoParameter(juce::uint16 paramId);

// A layout control whose parameter the device's definitions do not hold (an older firmware, a layout
// ahead of the device): it is shown, but stays disabled, and is never edited as some other parameter.
bool BindsUnknownParameter(const effects::EffectManager* effects, juce::uint16 effectId,
                           const effects::EditorControl& entry);

// Marks a control as bound to an unknown parameter and disables it.
void MarkUnknownParameter(juce::Component& control);

// Enables or disables a control; a control marked as bound to an unknown parameter stays disabled.
void SetControlEnabled(juce::Component& control, bool enabled);
}

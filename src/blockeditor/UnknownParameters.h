#pragma once
#include "effects/EffectManager.h"
#include "effects/layouts/EditorControl.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace blockeditor
{
// A layout control whose parameter the device's definitions do not hold (an older firmware, a layout
// ahead of the device): it is shown, but stays disabled, and is never edited as some other parameter.
bool BindsUnknownParameter(const effects::EffectManager* effects, juce::uint16 effectId,
                           const effects::EditorControl& entry);

// Marks a control as bound to an unknown parameter and disables it.
void MarkUnknownParameter(juce::Component& control);

// Enables or disables a control; a control marked as bound to an unknown parameter stays disabled.
void SetControlEnabled(juce::Component& control, bool enabled);
}

#pragma once
#include "controls/ParamBinding.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// Hands a wheel event to the nearest ancestor that is enabled, in its coordinates.
void ForwardWheelToEnabledAncestor(juce::Component& from, const juce::MouseEvent& e,
                                   const juce::MouseWheelDetails& wheel);
// Whether a key is M or m without the command key (the modifier editor's key).
bool IsModifierKey(const juce::KeyPress& key);
// Up and Down step the parameter; the modifier key asks for its modifier when one may be assigned.
// Returns whether the key was used.
bool HandleStepOrModifierKey(LUMEffectParam& param, const juce::KeyPress& key);
}

#pragma once
#include "controls/parts/WidgetItemList.h"
#include <functional>
#include <juce_core/juce_core.h>

class LUMEffectParam;

namespace paramctrl
{
class NexoControlManager;
}

namespace blockeditor
{
// Parameters whose value text the editor compares with the one it holds, because other drop-downs' lists
// depend on it: the Multi Delay's feedback taps (59, 60), the Pitch Shifter's notes and key (64-70, 107) and the
// cab banks of the Cabinet (0-3) and the IR Player (0, 11).
bool ComparesValueText(int blockType, juce::uint16 paramId);

// The parameters whose drop-down lists are built again when paramId changes: both feedback taps of the Multi
// Delay, the seven notes of the Pitch Shifter (for a note or its key), the NAM Player's parameter itself, the cab
// number of a cab bank (its list names the bank's cabs); none for anything else.
juce::Array<juce::uint16> DependentParams(int blockType, juce::uint16 paramId);
// The cab bank parameters of a block type: the Cabinet's four, the IR Player's two; none for another block.
juce::Array<juce::uint16> CabBankParams(int blockType);

// Gives a drop-down a fresh value list from the control manager; a picker the drop-down had open is closed. The
// selected value stays selected; nothing is when the new list lacks it.
void RefillDropDown(WidgetItemList& dropDown, paramctrl::NexoControlManager& controls, juce::uint16 effectId,
                    juce::uint16 paramId);

// Refills the drop-downs of effectId's parameters that depend on paramId; shownControls finds the controls that
// show a parameter.
void RefillDependentDropDowns(int blockType, juce::uint16 paramId, juce::uint16 effectId,
                              paramctrl::NexoControlManager& controls,
                              const std::function<void(juce::uint16, juce::Array<LUMEffectParam*>&)>& shownControls);
}

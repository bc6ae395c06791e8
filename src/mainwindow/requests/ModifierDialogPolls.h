#pragma once
#include "blockeditor/requests/EditorPollTable.h"
#include "visits/PollIntervals.h"
#include "visits/PollRules.h"
#include <optional>

namespace mainwindow::requests
{
// The modifier dialog's display reading: command 25 for (modifier block, this parameter).
constexpr juce::uint32 kModifierDisplayParam = 18;

// The modifier dialog's polls that run on one tick.
struct ModifierPolls
{
    bool target = false; // command 57 for the driven (effect, parameter)
    bool parameters = false; // the dialog's bindings, for the modifier block shown
    bool display = false; // the dialog's display refresh and its command-25 reading
};

// The three stamps of the modifier dialog, which polls only while it is visible. The target poll runs at
// the fast interval; the parameter and display polls only while a modifier block is shown. Message thread.
class ModifierPollSchedule
{
public:
    ModifierPolls Due(juce::uint32 nowMs, const visits::PollIntervals& intervals, juce::uint16 modifierEffectId);

private:
    visits::PollStamp m_targetPoll;
    visits::PollStamp m_paramPoll;
    visits::PollStamp m_displayPoll;
};

// The command of a dialog binding: 27 for a drop-down of control kind 1, else 26.
blockeditor::requests::ValueRequest ModifierValueRequest(bool dropDownKind1);

// Whether the dialog's controls (those with a parameter id other than 0) are enabled: only while a
// modifier block is shown, and not when the dialog's parameter-0 binding reports effect id 0.
// paramZeroEffectId: that binding's effect id, or none when the dialog has no parameter-0 binding.
bool ModifierControlsEnabled(juce::uint16 modifierEffectId, std::optional<juce::uint16> paramZeroEffectId);
}

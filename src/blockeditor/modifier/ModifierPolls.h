#pragma once
#include "blockeditor/requests/EditorPollTable.h"
#include "visits/PollRules.h"
#include <optional>

namespace blockeditor
{
// How often the open dialog asks the device for what it shows, in milliseconds (0 switches a poll off).
struct ModifierPollIntervals
{
    juce::uint32 targetMs = 0; // does the target parameter have a modifier (command 57)
    juce::uint32 valuesMs = 0; // the modifier's parameter values
    juce::uint32 curvesMs = 0; // the curve data and the graph's marker

    // 33 x r, 100 x r and 33 x r ms; a rate below 2 counts as 1.
    static ModifierPollIntervals ForRefreshRate(int rate);
};

// The modifier dialog's polls that run on one tick.
struct ModifierPolls
{
    bool target = false; // command 57 for the driven (effect, parameter)
    bool parameters = false; // the dialog's bindings, for the modifier block shown
    bool display = false; // the dialog's curves and its marker reading
};

// The three stamps of the open modifier dialog. The target poll runs at its own interval; the parameter and
// display polls only while a modifier block is shown. Message thread.
class ModifierPollSchedule
{
public:
    ModifierPolls Due(juce::uint32 nowMs, const ModifierPollIntervals& intervals, juce::uint16 modifierEffectId);
    // The parameter poll runs at the next pass.
    void ReadParametersNext() { m_paramPoll = {}; }

private:
    visits::PollStamp m_targetPoll;
    visits::PollStamp m_paramPoll;
    visits::PollStamp m_displayPoll;
};

// The command of a dialog binding: 27 for a drop-down of control kind 1, else 26.
requests::ValueRequest ModifierValueRequest(bool dropDownKind1);

// Whether the dialog's controls other than the source are enabled: only while a modifier block is shown, and
// not while the source binding reads 0 (no source picked).
// sourceValue: the source binding's value, or none when the dialog has no source binding.
bool ModifierControlsEnabled(juce::uint16 modifierEffectId, std::optional<juce::uint16> sourceValue);
}

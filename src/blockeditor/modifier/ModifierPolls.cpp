/*
 * Decides when an open modifier dialog polls the device, which command reads a binding, and
 * whether its controls are enabled.
 */
#include "blockeditor/modifier/ModifierPolls.h"

namespace blockeditor
{
ModifierPollIntervals ModifierPollIntervals::ForRefreshRate(int rate)
{
    // A rate of 5 is clamped to 3 and gives 99, 300 and 99 ms.
    const auto r = static_cast<juce::uint32>(juce::jlimit(1, 3, rate));
    return { 33 * r, 100 * r, 33 * r };
}

ModifierPolls ModifierPollSchedule::Due(juce::uint32 nowMs, const ModifierPollIntervals& intervals,
                                        juce::uint16 modifierEffectId)
{
    ModifierPolls polls;
    polls.target = m_targetPoll.Run(nowMs, intervals.targetMs);
    // Returning here leaves the other two stamps unrun until a modifier block is shown.
    if (modifierEffectId == 0)
        return polls;
    polls.parameters = m_paramPoll.Run(nowMs, intervals.valuesMs);
    polls.display = m_displayPoll.Run(nowMs, intervals.curvesMs);
    return polls;
}

requests::ValueRequest ModifierValueRequest(bool dropDownKind1)
{
    return dropDownKind1 ? requests::ValueRequest::Command27 : requests::ValueRequest::Command26;
}

bool ModifierControlsEnabled(juce::uint16 modifierEffectId, std::optional<juce::uint16> sourceValue)
{
    if (modifierEffectId == 0)
        return false;
    // A dialog without a source binding counts as enabled.
    return !(sourceValue.has_value() && *sourceValue == 0);
}
}

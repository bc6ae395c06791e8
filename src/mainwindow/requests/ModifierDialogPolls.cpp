#include "mainwindow/requests/ModifierDialogPolls.h"

namespace mainwindow::requests
{
ModifierPolls ModifierPollSchedule::Due(juce::uint32 nowMs, const visits::PollIntervals& intervals,
                                        juce::uint16 modifierEffectId)
{
    ModifierPolls polls;
    polls.target = m_targetPoll.Run(nowMs, intervals.fastPollMs);
    if (modifierEffectId == 0)
        return polls;
    polls.parameters = m_paramPoll.Run(nowMs, intervals.paramPollMs);
    polls.display = m_displayPoll.Run(nowMs, intervals.meterPollMs);
    return polls;
}

blockeditor::requests::ValueRequest ModifierValueRequest(bool dropDownKind1)
{
    return dropDownKind1 ? blockeditor::requests::ValueRequest::Command27
                         : blockeditor::requests::ValueRequest::Command26;
}

bool ModifierControlsEnabled(juce::uint16 modifierEffectId, std::optional<juce::uint16> paramZeroEffectId)
{
    if (modifierEffectId == 0)
        return false;
    return !(paramZeroEffectId.has_value() && *paramZeroEffectId == 0);
}
}

#include "mainwindow/requests/EditorPollSchedule.h"
#include "mainwindow/requests/EditorPollTable.h"
#include "mainwindow/requests/PollRules.h"

namespace mainwindow::requests
{
EditorPolls EditorPollSchedule::Due(juce::uint32 nowMs, const PollIntervals& intervals, int queued, bool covered,
                                    juce::uint16 currentBlock)
{
    EditorPolls polls;
    if (covered || currentBlock == 0)
        return polls;
    const bool room = QueueGatePasses(queued, kEditorQueueLimit);
    polls.parameters = room && m_paramPoll.Run(nowMs, intervals.paramPollMs);
    polls.modifiers = room && m_modifierPoll.Run(nowMs, intervals.modifierPollMs);
    polls.meters = m_meterPoll.Run(nowMs, intervals.meterPollMs);
    return polls;
}
}

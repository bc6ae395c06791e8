/*
 * Picks the polls of one tick from the cover state, the queue length and a separate time stamp for
 * each poll.
 */
#include "blockeditor/requests/EditorPollSchedule.h"
#include "blockeditor/requests/EditorPollTable.h"
#include "visits/PollRules.h"

namespace blockeditor::requests
{
EditorPolls EditorPollSchedule::Due(juce::uint32 nowMs, const visits::PollIntervals& intervals, int queued,
                                    bool covered, juce::uint16 currentBlock)
{
    EditorPolls polls;
    if (covered || currentBlock == 0)
        return polls;
    const bool room = visits::QueueGatePasses(queued, kEditorQueueLimit);
    // Run is not called without room, which is what leaves the stamp untouched.
    polls.parameters = room && m_paramPoll.Run(nowMs, intervals.paramPollMs);
    polls.modifiers = room && m_modifierPoll.Run(nowMs, intervals.modifierPollMs);
    // Meters ignore the queue limit.
    polls.meters = m_meterPoll.Run(nowMs, intervals.meterPollMs);
    return polls;
}
}

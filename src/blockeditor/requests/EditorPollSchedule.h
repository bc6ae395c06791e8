#pragma once
#include "visits/PollIntervals.h"
#include "visits/PollRules.h"

namespace blockeditor::requests
{
// The block editor's polls that run on one tick.
struct EditorPolls
{
    bool parameters = false;
    bool modifiers = false;
    bool meters = false;
};

// The three stamps of the block editor's polls. The parameter and modifier polls also wait while the engine
// holds kEditorQueueLimit or more transactions; their stamps then stay, so they run on the first tick with
// room. Nothing is polled while the editor is covered or shows no block. Message thread only.
class EditorPollSchedule
{
public:
    // Decides the polls of this tick and stamps those that run with nowMs.
    EditorPolls Due(juce::uint32 nowMs, const visits::PollIntervals& intervals, int queued, bool covered,
                    juce::uint16 currentBlock);

private:
    visits::PollStamp m_paramPoll;
    visits::PollStamp m_modifierPoll;
    visits::PollStamp m_meterPoll;
};
}

/*
 * Decides when a poll may be sent again: by elapsed interval for stamps, by reply or timeout for
 * requests. The due checks belong before a send and MarkSent with it, since its stamp starts the
 * timeout.
 */
#include "visits/PollRules.h"
#include "comm/engine/DeviceConversation.h"
#include "comm/engine/MidiProcessing.h"
#include "controls/ParamBinding.h"

namespace visits
{
bool IntervalPassed(juce::uint32 nowMs, juce::uint32 stampMs, juce::uint32 intervalMs)
{
    // Unsigned subtraction survives the clock's wrap: now 5 and stamp 0xfffffff0 give 21. The test
    // is strict, so exactly intervalMs elapsed is not yet enough.
    return intervalMs != 0 && (juce::uint32)(nowMs - stampMs) > intervalMs;
}

bool PollStamp::Run(juce::uint32 nowMs, juce::uint32 intervalMs)
{
    if (!IntervalPassed(nowMs, m_lastMs, intervalMs))
        return false;
    m_lastMs = nowMs;
    return true;
}

bool IsTimedDue(effects::POLL_STATE& state, juce::uint32 nowMs)
{
    if (!state.pending)
        return true;
    if ((juce::uint32)(nowMs - state.sentAt) <= state.limit)
        return false;
    // A request unanswered beyond its limit is given up here, so asking also changes the state.
    state.pending = false;
    return true;
}

void MarkSent(effects::POLL_STATE& state, juce::uint32 nowMs)
{
    state.pending = true;
    state.sentAt = nowMs;
    if (state.limit == 0)
        state.limit = kPollRequestTimeoutMs;
}

bool IsBindingDue(effects::ObjectSetCnt& set, juce::uint16 effectId, LUMEffectParam& binding)
{
    if (binding.modifierEnabled != 0)
        return true;
    auto& request = binding.valueRequest;
    // The set works on a copy and only pending is written back; the binding's stamp and timeout
    // stay as they were.
    effects::POLL_STATE state { request.pending, request.stampMs, request.timeoutMs };
    const bool due = set.IsUpdateDueForId(effectId, &state);
    request.pending = state.pending;
    return due;
}

void MarkSent(ParamRequestTrack& request, juce::uint32 nowMs)
{
    request.pending = true;
    request.stampMs = nowMs;
}

bool QueueGatePasses(int queued, int limit)
{
    return queued < limit;
}

int QueuedTransactions(const comm::MidiProcessing* engine)
{
    return engine != nullptr ? engine->GetQueuedCount() : 0;
}

void ClosePass(effects::ObjectSetCnt& set, comm::DeviceConversation& requests)
{
    set.MarkAllSeen();
    requests.QueryBlockValues();
}
}

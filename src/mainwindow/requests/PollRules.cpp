#include "mainwindow/requests/PollRules.h"
#include "comm/engine/KvComponentComm.h"
#include "comm/engine/MidiProcessing.h"
#include "device/NexoDeviceManager.h"

namespace mainwindow::requests
{
bool IntervalPassed(juce::uint32 nowMs, juce::uint32 stampMs, juce::uint32 intervalMs)
{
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

bool QueueGatePasses(int queued, int limit)
{
    return queued < limit;
}

int QueuedTransactions(const comm::MidiProcessing* engine)
{
    return engine != nullptr ? engine->GetQueuedCount() : 0;
}

void ClosePass(effects::ObjectSetCnt& set, comm::KvComponentComm& requests)
{
    set.MarkAllSeen();
    requests.QueryBlockValues();
}

effects::BlockSetCnt::CounterSupportQuery CounterSupportOf(const device::NexoDeviceManager* device)
{
    return [device]() -> std::optional<bool> {
        if (device == nullptr || !device->IsVersionKnown())
            return std::nullopt;
        return device->SupportsFw1405();
    };
}
}

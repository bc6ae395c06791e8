#pragma once
#include "effects/BlockSetCnt.h"
#include <juce_core/juce_core.h>

namespace comm
{
class KvComponentComm;
class MidiProcessing;
}
namespace device
{
class NexoDeviceManager;
}

namespace mainwindow::requests
{
// Time-out of a polled request that gets no answer, unless its owner sets another.
constexpr juce::uint32 kPollRequestTimeoutMs = 3000;

// More than intervalMs have passed since stampMs, in unsigned 32-bit time; an interval of 0 never passes.
bool IntervalPassed(juce::uint32 nowMs, juce::uint32 stampMs, juce::uint32 intervalMs);

// The stamp of one periodic poll of a panel.
class PollStamp
{
public:
    // True when the poll runs now (more than intervalMs since the last run); the stamp then moves to nowMs.
    bool Run(juce::uint32 nowMs, juce::uint32 intervalMs);

private:
    juce::uint32 m_lastMs = 0;
};

// The plain timed test: due when not pending, or when pending for longer than its time-out (the pending
// flag is then cleared).
bool IsTimedDue(effects::POLL_STATE& state, juce::uint32 nowMs);

// After a request for the record went out: pending since now, with the default time-out when it has none.
void MarkSent(effects::POLL_STATE& state, juce::uint32 nowMs);

// The queue gate: fewer than limit transactions wait in the engine.
bool QueueGatePasses(int queued, int limit);
// Transactions waiting in the engine; 0 without one.
int QueuedTransactions(const comm::MidiProcessing* engine);

// Closing a pass: every block of the set counts as seen, then the block change counters are asked for.
void ClosePass(effects::ObjectSetCnt& set, comm::KvComponentComm& requests);

// The question a panel's change set asks to choose between counting and timed polling: unknown while there
// is no device model or its firmware is not known yet, else whether the firmware keeps change counters.
effects::BlockSetCnt::CounterSupportQuery CounterSupportOf(const device::NexoDeviceManager* device);
}

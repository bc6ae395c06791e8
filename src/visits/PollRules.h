#pragma once
#include "device/undo/BlockCounterSupport.h"
#include "effects/BlockSetCnt.h"
#include <juce_core/juce_core.h>

class LUMEffectParam;
struct ParamRequestTrack;

namespace comm
{
class DeviceConversation;
class MidiProcessing;
}

namespace visits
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

// The due test of a binding's value: always while a modifier drives it; else by the change counter of its
// block (effectId) in the set, or, where the firmware keeps no counters, by the binding's own pending request
// and its time-out.
bool IsBindingDue(effects::ObjectSetCnt& set, juce::uint16 effectId, LUMEffectParam& binding);
// After a request for the binding's value went out: pending since now.
void MarkSent(ParamRequestTrack& request, juce::uint32 nowMs);

// The queue gate: fewer than limit transactions wait in the engine.
bool QueueGatePasses(int queued, int limit);
// Transactions waiting in the engine; 0 without one.
int QueuedTransactions(const comm::MidiProcessing* engine);

// Closing a pass: every block of the set counts as seen, then the block change counters are asked for.
void ClosePass(effects::ObjectSetCnt& set, comm::DeviceConversation& requests);

using device::CounterSupportOf;
}

#pragma once
#include "device/PolledStateSource.h"
#include "device/PresetStateCache.h"

namespace device
{
// When the heartbeat takes over what the polling worker published: at most once per transfer interval, and
// at once after a preset change. It never waits for the worker; a heartbeat that finds nothing to take does
// not count as a transfer.
class PolledStateTransfer
{
public:
    // The next heartbeat takes the published state whatever the interval says.
    void PresetChanged() { m_due = true; }
    // Takes the published current-state block and block states into the cache when due; true when it took them.
    bool TakeFrom(PolledStateSource& source, juce::int64 nowMs, juce::uint32 intervalMs, PresetStateCache& cache);

private:
    bool m_due = true;
    juce::int64 m_lastTransferMs = 0;
};
}

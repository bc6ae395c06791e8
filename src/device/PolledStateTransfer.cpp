#include "device/PolledStateTransfer.h"

namespace device
{
bool PolledStateTransfer::TakeFrom(PolledStateSource& source, juce::int64 nowMs, juce::uint32 intervalMs,
                                   PresetStateCache& cache)
{
    if (!m_due && nowMs - m_lastTransferMs <= (juce::int64) intervalMs)
        return false;
    bool valid = false;
    PresetStateBlock block;
    if (!source.TryReadPublishedBlock(valid, block) || !valid)
        return false; // nothing taken: try again at the next heartbeat
    m_due = false;
    m_lastTransferMs = nowMs;
    // No change message: listeners hear the device model once per status change, from the heartbeat.
    cache.Take(block);
    juce::Array<BlockStateRecord> records;
    if (source.TryReadPublishedRecords(records))
        cache.TakeBlockStates(records);
    return true;
}
}

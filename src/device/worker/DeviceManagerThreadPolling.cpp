#include "device/worker/DeviceManagerThread.h"

namespace device
{
namespace
{
constexpr int kMaxPollWaitMs = 20;
constexpr size_t kIgnoredOffset = 12;
constexpr size_t kIgnoredSize = 4;
constexpr juce::uint32 kSpecialBlocks[] = { 2, 199, 201 };

// Equal over every byte except the value at offset 12, which changes without a change of the preset.
bool SameStateIgnoringCounter(const RawPresetState& a, const RawPresetState& b)
{
    return std::equal(a.begin(), a.begin() + kIgnoredOffset, b.begin())
           && std::equal(a.begin() + kIgnoredOffset + kIgnoredSize, a.end(), b.begin() + kIgnoredOffset + kIgnoredSize);
}

// Milliseconds until an interval is due again, plus one; 1 when it is already due.
juce::int64 WaitUntilDue(juce::int64 now, juce::int64 last, juce::uint32 intervalMs)
{
    const auto since = now - last;
    return since >= (juce::int64) intervalMs ? 1 : (juce::int64) intervalMs - since + 1;
}
}

void DeviceManagerThread::PollDeviceState()
{
    const PollingIntervals defaults;
    const auto& live = m_links.polling != nullptr ? *m_links.polling : defaults;
    for (bool first = true;; first = false)
    {
        const auto stateMs = live.StateMs();
        const auto blockMs = live.BlockMs();
        bool statePaused = false;
        bool blockPaused = false;
        {
            const juce::ScopedLock lock(m_pollingLock);
            if (threadShouldExit())
            {
                m_publishedValid = false;
                m_publishedState.fill(0);
                m_publishedBlocks.clearQuick();
                return;
            }
            statePaused = m_statePollingPaused;
            blockPaused = m_blockPollingPaused;
        }
        const auto now = NowMs();
        bool publish = first;
        if (!statePaused && stateMs != 0 && now - m_lastStatePollMs > (juce::int64) stateMs)
        {
            QueryCurrentState(true);
            m_lastStatePollMs = now;
            publish = true;
        }
        bool changed = false;
        if (publish)
            PublishPolledState(changed);
        if (!blockPaused && blockMs != 0 && (changed || now - m_lastBlockPollMs > (juce::int64) blockMs))
        {
            PollBlockStates();
            m_lastBlockPollMs = now;
            const juce::ScopedLock pollingLock(m_pollingLock);
            const juce::ScopedLock statesLock(m_blockStatesLock);
            m_publishedBlocks = m_blockStates;
        }
        if (threadShouldExit())
            continue;
        const auto later = NowMs();
        juce::int64 waitMs = kMaxPollWaitMs;
        if (!statePaused && stateMs != 0)
            waitMs = juce::jmin(WaitUntilDue(later, m_lastStatePollMs, stateMs), (juce::int64) kMaxPollWaitMs);
        if (!blockPaused && blockMs != 0)
            waitMs = juce::jmin(waitMs, WaitUntilDue(later, m_lastBlockPollMs, blockMs));
        wait((int) juce::jmax((juce::int64) 1, waitMs));
    }
}

void DeviceManagerThread::PublishPolledState(bool& changed)
{
    const juce::ScopedLock pollingLock(m_pollingLock);
    const juce::ScopedLock stateLock(m_stateLock);
    changed = !SameStateIgnoringCounter(m_state, m_publishedState);
    m_publishedState = m_state;
    m_publishedValid = m_stateHeld;
}

void DeviceManagerThread::PollBlockStates()
{
    SetProgressText({});
    const juce::ScopedLock statesLock(m_blockStatesLock);
    m_blockStates.clearQuick();
    {
        const juce::ScopedLock stateLock(m_stateLock);
        PresetStateBlock block;
        if (PresetStateBlock::Parse(m_state.data(), m_state.size(), block))
            for (const auto& cell : block.cells)
            {
                if (threadShouldExit())
                    break;
                if (cell.effectId == 0)
                    continue;
                BlockStateRecord record;
                QueryBlockState(cell.effectId, record);
                m_blockStates.add(record);
            }
    }
    for (const auto effectId : kSpecialBlocks)
    {
        if (threadShouldExit())
            break;
        BlockStateRecord record;
        QueryBlockState(effectId, record);
        m_blockStates.add(record);
    }
}

bool DeviceManagerThread::TryReadPublishedBlock(bool& valid, PresetStateBlock& block)
{
    const juce::ScopedTryLock lock(m_pollingLock);
    if (!lock.isLocked())
        return false;
    valid = m_publishedValid && PresetStateBlock::Parse(m_publishedState.data(), m_publishedState.size(), block);
    return true;
}

bool DeviceManagerThread::TryReadPublishedRecords(juce::Array<BlockStateRecord>& records)
{
    const juce::ScopedTryLock lock(m_pollingLock);
    if (!lock.isLocked())
        return false;
    records = m_publishedBlocks;
    return true;
}

void DeviceManagerThread::SetPollingPaused(bool statePaused, bool blockPaused)
{
    const juce::ScopedLock lock(m_pollingLock);
    m_statePollingPaused = statePaused;
    m_blockPollingPaused = blockPaused;
}

void DeviceManagerThread::SetStatePollingPaused(bool paused)
{
    const juce::ScopedLock lock(m_pollingLock);
    m_statePollingPaused = paused;
}

void DeviceManagerThread::SetBlockPollingPaused(bool paused)
{
    const juce::ScopedLock lock(m_pollingLock);
    m_blockPollingPaused = paused;
}
}

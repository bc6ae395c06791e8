/*
 * Shares poll results between the polling thread and its readers under one lock. The worker's side
 * waits for the lock, while the Try methods give up at once if it is taken, so a reader is not
 * held up. A fresh-state ask passes through three flags: AskFreshState sets it, TakeFreshStateAsk
 * marks it as being polled, and PublishState reports it done.
 */
#include "device/worker/PublishedPollState.h"
#include <utility>

namespace device
{
namespace
{
constexpr size_t kCounterOffset = 12;
constexpr size_t kCounterSize = 4;

// Leaves out bytes 12 to 15, so a step of the counter alone is not a change and does not make the
// block poll due early.
bool SameStateIgnoringCounter(const RawPresetState& a, const RawPresetState& b)
{
    return std::equal(a.begin(), a.begin() + kCounterOffset, b.begin())
           && std::equal(a.begin() + kCounterOffset + kCounterSize, a.end(), b.begin() + kCounterOffset + kCounterSize);
}
}

bool PublishedPollState::TryReadPublishedBlock(bool& valid, PresetStateBlock& block)
{
    const juce::ScopedTryLock lock(m_lock);
    if (!lock.isLocked())
        return false;
    valid = m_valid && PresetStateBlock::Parse(m_state.data(), m_state.size(), block);
    return true;
}

bool PublishedPollState::TryReadPublishedRecords(juce::Array<BlockStateRecord>& records)
{
    const juce::ScopedTryLock lock(m_lock);
    if (!lock.isLocked())
        return false;
    records = m_records;
    return true;
}

void PublishedPollState::SetPollingPaused(bool statePaused, bool blockPaused)
{
    const juce::ScopedLock lock(m_lock);
    m_statePaused = statePaused;
    m_blockPaused = blockPaused;
}

void PublishedPollState::AskFreshState()
{
    const juce::ScopedLock lock(m_lock);
    m_freshAsked = true;
    m_freshPublished = false;
}

bool PublishedPollState::TryIsFreshStatePublished()
{
    const juce::ScopedTryLock lock(m_lock);
    // A pause also counts as done, since the asker would otherwise wait for a state that is not
    // being polled.
    return lock.isLocked() && (m_freshPublished || m_statePaused);
}

bool PublishedPollState::TakeFreshStateAsk()
{
    const juce::ScopedLock lock(m_lock);
    m_freshPolling = m_freshPolling || m_freshAsked;
    return std::exchange(m_freshAsked, false);
}

void PublishedPollState::ReadPauses(bool& statePaused, bool& blockPaused) const
{
    const juce::ScopedLock lock(m_lock);
    statePaused = m_statePaused;
    blockPaused = m_blockPaused;
}

bool PublishedPollState::PublishState(const RawPresetState& state, bool valid)
{
    const juce::ScopedLock lock(m_lock);
    const bool changed = !SameStateIgnoringCounter(state, m_state);
    m_state = state;
    m_valid = valid;
    // An ask made while the query ran is newer than this state, so it stays open for a later pass.
    if (m_freshPolling && !m_freshAsked)
        m_freshPublished = true;
    m_freshPolling = false;
    return changed;
}

void PublishedPollState::PublishRecords(const juce::Array<BlockStateRecord>& records)
{
    const juce::ScopedLock lock(m_lock);
    m_records = records;
}

void PublishedPollState::Withdraw()
{
    const juce::ScopedLock lock(m_lock);
    m_valid = false;
    m_state.fill(0);
    m_records.clearQuick();
}
}

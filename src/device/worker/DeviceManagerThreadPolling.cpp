/*
 * Runs the polling job: each pass reads the intervals and pauses, queries the current state and
 * then the block states when they are due, publishes copies through m_published, and sleeps. State
 * comes first because a change in it makes the block poll due at once. The held state and the
 * block records each have their own lock, taken before the publication's lock.
 */
#include "device/worker/DeviceManagerThread.h"

namespace device
{
namespace
{
constexpr juce::uint32 kSpecialBlocks[] = { 2, 199, 201 };
}

void DeviceManagerThread::PollDeviceState()
{
    const PollingIntervals defaults;
    const auto& live = m_links.polling != nullptr ? *m_links.polling : defaults;
    for (bool first = true;; first = false)
    {
        if (threadShouldExit())
        {
            m_published.Withdraw();
            return;
        }
        PollPass pass;
        pass.stateMs = live.StateMs();
        pass.blockMs = live.BlockMs();
        m_published.ReadPauses(pass.statePaused, pass.blockPaused);
        const auto now = NowMs();
        bool publish = first;
        // Taken before the query, so the state published below was requested after the ask; while
        // state polling is paused the ask is used up without a query.
        const bool freshAsked = m_published.TakeFreshStateAsk() && !pass.statePaused;
        if (freshAsked || m_pollSchedule.IsStatePollDue(pass, now))
        {
            QueryCurrentState(true);
            m_pollSchedule.StatePolled(now);
            publish = true;
        }
        bool changed = false;
        if (publish)
        {
            const juce::ScopedLock stateLock(m_stateLock);
            changed = m_published.PublishState(m_state, m_stateHeld);
        }
        if (m_pollSchedule.IsBlockPollDue(pass, now, changed))
        {
            PollBlockStates();
            m_pollSchedule.BlocksPolled(now);
            const juce::ScopedLock statesLock(m_lists.m_blockStatesLock);
            m_published.PublishRecords(m_lists.m_blockStates);
        }
        if (!threadShouldExit())
            wait(m_pollSchedule.WaitMs(pass, NowMs()));
    }
}

void DeviceManagerThread::PollBlockStates()
{
    SetProgressText({});
    // The lock order is block states first, then current state; both are held while the device
    // answers for the grid's blocks.
    const juce::ScopedLock statesLock(m_lists.m_blockStatesLock);
    auto& states = m_lists.m_blockStates;
    states.clearQuick();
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
                states.add(record);
            }
    }
    // These are asked for whatever the grid holds, even when the state block did not parse.
    for (const auto effectId : kSpecialBlocks)
    {
        if (threadShouldExit())
            break;
        BlockStateRecord record;
        QueryBlockState(effectId, record);
        states.add(record);
    }
}
}

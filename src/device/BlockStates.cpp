/*
 * Keeps the last block states taken from the polling worker and answers questions about a block's
 * record and channel. TakePolledState moves the published preset in first and then the records,
 * which TakeBlockStates files under the cell their block has in that preset. Blocks with special
 * ids have an array of their own, apart from the grid. m_blockStateLock guards both arrays.
 */
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"
#include <algorithm>

namespace device
{
namespace
{
// The position found is also the block's index in m_specialBlockStates; -1 means an ordinary
// block.
int SpecialIndexOf(juce::uint32 effectId)
{
    const auto found = std::find(kSpecialBlockIds.begin(), kSpecialBlockIds.end(), effectId);
    return found == kSpecialBlockIds.end() ? -1 : (int) (found - kSpecialBlockIds.begin());
}
}

bool NexoDeviceManager::GetBlockState(juce::uint16 effectId, BlockStateRecord& record) const
{
    // Id 0 is no failure: it yields an empty record and true.
    if (effectId == 0)
    {
        record = {};
        return true;
    }
    // The preset is copied before the lock is taken, so GetCurrentPreset is not called with
    // m_blockStateLock held.
    PresetStateBlock preset;
    const bool valid = GetCurrentPreset(preset);
    const juce::ScopedLock lock(m_blockStateLock);
    // Special blocks are answered before the validity test, as their records do not depend on a
    // grid cell.
    if (const auto special = SpecialIndexOf(effectId); special >= 0)
    {
        record = m_specialBlockStates[(size_t) special];
        return true;
    }
    if (!valid)
        return false;
    for (size_t cell = 0; cell < preset.cells.size(); ++cell)
    {
        if (preset.cells[cell].effectId == effectId)
        {
            record = m_blockStates[cell];
            return true;
        }
    }
    return false;
}

bool NexoDeviceManager::GetBlockChannel(juce::uint16 effectId, juce::uint32* channel) const
{
    // Unlike in GetBlockState, special blocks too need a valid preset here.
    if (!IsPresetValid() || channel == nullptr)
        return false;
    if (effects::IsNamedShuntId(effectId) || effectId == 1)
    {
        *channel = 0;
        return true;
    }
    const juce::ScopedLock lock(m_blockStateLock);
    if (const auto special = SpecialIndexOf(effectId); special >= 0)
    {
        *channel = m_specialBlockStates[(size_t) special].Channel();
        return true;
    }
    // This search goes by the id in the record itself, so it needs no copy of the preset.
    for (const auto& record : m_blockStates)
    {
        if (record.EffectId() == effectId)
        {
            *channel = record.Channel();
            return true;
        }
    }
    return false;
}

bool NexoDeviceManager::GetBlockChannel(juce::uint16 effectId, int& channel) const
{
    // The local value leaves the caller's channel untouched when the look-up fails.
    juce::uint32 value = 0;
    if (!GetBlockChannel(effectId, &value))
        return false;
    channel = (int) value;
    return true;
}

juce::uint32 NexoDeviceManager::ChannelOfBlock(juce::uint32 effectId) const
{
    juce::uint32 channel = 0;
    // The range is tested before narrowing: 0x1003A cut to 16 bits would become 0x3A and answer
    // for block 58. The 0 returned on failure looks the same as a real channel 0.
    if (effectId > 0xFFFF || !GetBlockChannel((juce::uint16) effectId, &channel))
        return 0;
    return channel;
}

void NexoDeviceManager::TakeBlockStates(const juce::Array<BlockStateRecord>& records)
{
    PresetStateBlock preset;
    const bool valid = GetCurrentPreset(preset);
    const juce::ScopedLock lock(m_blockStateLock);
    // Both arrays are emptied first, so a block missing from the new records does not keep its old
    // state.
    m_blockStates.fill({});
    m_specialBlockStates.fill({});
    for (const auto& record : records)
    {
        const auto effectId = record.EffectId();
        if (const auto special = SpecialIndexOf(effectId); special >= 0)
        {
            m_specialBlockStates[(size_t) special] = record;
            continue;
        }
        // Without a valid preset only special blocks are stored. Id 0 is skipped because it would
        // match a cell whose effectId is 0.
        if (!valid || effectId == 0)
            continue;
        for (size_t cell = 0; cell < preset.cells.size(); ++cell)
        {
            if (preset.cells[cell].effectId == effectId)
            {
                m_blockStates[cell] = record;
                // The first matching cell takes the record, the same cell GetBlockState finds. A
                // later record with the same id replaces an earlier one.
                break;
            }
        }
    }
}

// Moves what the polling worker published into the model, at most once per transfer interval (at once
// after a preset change), never waiting for the worker. A heartbeat that finds nothing to take does not
// count as a transfer.
void NexoDeviceManager::TakePolledState()
{
    // The cast gives null both when there is no worker and when the worker does not publish state.
    auto* source = dynamic_cast<PolledStateSource*>(m_pollingWorker.get());
    if (source == nullptr || !IsDeviceOnline())
        return;
    const auto now = m_clock.NowMs();
    // The interval must be exceeded, not just reached: with 100 ms, a heartbeat at 100 still waits
    // and one at 101 goes on.
    if (!m_transferDue && now - m_lastTransferMs <= (juce::int64) m_links.transferIntervalMs)
        return;
    bool valid = false;
    PresetStateBlock block;
    if (!source->TryReadPublishedBlock(valid, block) || !valid)
        return; // nothing taken: try again at the next heartbeat
    m_transferDue = false;
    m_lastTransferMs = now;
    // This has to come before TakeBlockStates, which looks up cells in the current preset; the
    // other way round, records would be filed by the previous preset's grid.
    TakePresetState(block);
    juce::Array<BlockStateRecord> records;
    if (source->TryReadPublishedRecords(records))
        TakeBlockStates(records);
}
}

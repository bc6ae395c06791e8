/*
 * Decides when a watched block must be read again. With counters, TakeIdsToQuery picks the ids to
 * ask about, ApplyCounterReply stores the answers, and a block is due while currentCount and
 * seenCount differ. Without counters, the pending flag and time-out kept by the caller decide.
 */
#include "effects/BlockSetCnt.h"

namespace effects
{
OBJECT_COUNTER* ObjectSetCnt::Find(std::uint16_t id)
{
    for (auto& entry : m_entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

void ObjectSetCnt::Add(std::uint16_t id)
{
    if (Find(id) != nullptr)
        return;
    // The defaults, current 0 and seen 0xFFFFFFFF, make a new block due at once, before a counter
    // has arrived.
    OBJECT_COUNTER entry;
    entry.id = id;
    m_entries.push_back(entry);
}

void ObjectSetCnt::Clear()
{
    m_entries.clear();
    m_entries.shrink_to_fit();
}

bool ObjectSetCnt::IsUpdateDueForId(std::uint16_t id, POLL_STATE* state)
{
    if (state == nullptr)
        return false;
    if (!UsesCounters())
    {
        if (!state->pending)
            return true;
        // The unsigned difference survives a wrap of the clock: sent at 0xFFFFFFF0 and tested at
        // 0x10, the age is 32 ms.
        if (NowMs() - state->sentAt <= state->limit)
            return false;
        state->pending = false;
        return true;
    }
    const OBJECT_COUNTER* entry = Find(id);
    // The test does not mark the change as seen, so the block stays due until the two counts are
    // made equal.
    if (entry == nullptr || entry->currentCount == entry->seenCount)
        return false;
    state->pending = false;
    return true;
}

bool ObjectSetCnt::IsUpdateDue(POLL_OWNER* owner)
{
    if (owner == nullptr)
        return false;
    if (owner->force)
        return true;
    return IsUpdateDueForId(owner->effectId, &owner->state);
}

bool ObjectSetCnt::IsExpiredFlag(std::uint16_t id, MirroredValue& polled)
{
    if (!UsesCounters())
        return !polled.IsPending(NowMs());
    const OBJECT_COUNTER* entry = Find(id);
    if (entry == nullptr || entry->currentCount == entry->seenCount)
        return false;
    polled.pending = false;
    return true;
}

std::vector<std::uint16_t> ObjectSetCnt::TakeIdsToQuery()
{
    std::vector<std::uint16_t> ids;
    if (!UsesCounters())
        return ids;
    const std::uint32_t now = NowMs();
    for (auto& entry : m_entries)
    {
        if (entry.pending && now - entry.sentAt <= entry.limit)
            continue;
        if (entry.pending)
            entry.answerIsSeen = false;
        entry.pending = true;
        entry.sentAt = now;
        ids.push_back(entry.id);
    }
    return ids;
}

void ObjectSetCnt::ApplyCounterReply(std::uint16_t id, std::uint32_t counter)
{
    OBJECT_COUNTER* entry = Find(id);
    if (entry == nullptr)
        return;
    entry->currentCount = counter;
    if (entry->answerIsSeen)
        entry->seenCount = counter;
    entry->answerIsSeen = false;
    // A counter of 0 overrides an answer taken as seen. With answerIsSeen set, a reply of 7 leaves
    // both counts at 7 and nothing due, while a reply of 0 leaves the block due.
    if (counter == 0)
        entry->seenCount = 0xFFFFFFFFu;
    entry->pending = false;
}

void ObjectSetCnt::MarkAllSeen()
{
    for (auto& entry : m_entries)
        entry.seenCount = entry.currentCount;
}

void ObjectSetCnt::TakeNextAnswersAsSeen()
{
    if (!UsesCounters())
        return;
    for (auto& entry : m_entries)
    {
        entry.seenCount = entry.currentCount;
        entry.answerIsSeen = true;
    }
}

bool BlockSetCnt::UsesCounters()
{
    if (m_countingState < 0)
    {
        const std::optional<bool> supported = m_query ? m_query() : std::nullopt;
        // The state stays at -1, so callers use the timer path until an answer is known.
        if (!supported)
            return false;
        m_countingState = *supported ? 1 : 0;
    }
    return m_countingState == 1;
}
}

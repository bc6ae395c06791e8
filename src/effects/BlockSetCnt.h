#pragma once
#include "app/Clock.h"
#include "effects/MirroredValue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace effects
{
// One watched block: the device's change counter for it and the state of its counter query.
struct OBJECT_COUNTER
{
    std::uint16_t id = 0;
    std::uint32_t currentCount = 0;
    std::uint32_t seenCount = 0xFFFFFFFFu; // never seen
    bool pending = false;
    std::uint32_t sentAt = 0;
    std::uint32_t limit = 3000;
    // The answer of the counter query on its way is taken as seen (see ObjectSetCnt::TakeNextAnswersAsSeen).
    bool answerIsSeen = false;
};

// The state a panel keeps for one kind of re-read.
struct POLL_STATE
{
    bool pending = false;
    std::uint32_t sentAt = 0;
    std::uint32_t limit = 0;
};

// A block-editor control that re-reads its block: the block, its re-read state and a force flag.
struct POLL_OWNER
{
    std::uint16_t effectId = 0;
    POLL_STATE state;
    bool force = false;
};

// The set of blocks a panel watches, keyed by effect id, and the test whether a block must be read
// again: by change counter when the device keeps them, otherwise on a timer. Message thread only.
class ObjectSetCnt
{
public:
    explicit ObjectSetCnt(const app::Clock& clock = app::Clock::System()) : m_clock(clock) {}
    virtual ~ObjectSetCnt() = default;

    virtual bool UsesCounters() { return true; }

    void Add(std::uint16_t id);
    void Clear();
    const std::vector<OBJECT_COUNTER>& GetEntries() const { return m_entries; }

    bool IsUpdateDueForId(std::uint16_t id, POLL_STATE* state);
    bool IsUpdateDue(POLL_OWNER* owner);
    // The same test for a polled value: by the id's change counter when counting, else by the value's own
    // pending request and time-out.
    bool IsExpiredFlag(std::uint16_t id, MirroredValue& polled);

    // The counter query upkeep of the owner: the ids to query now (each then pending, stamped),
    // a counter reply, and marking every entry as acted on.
    std::vector<std::uint16_t> TakeIdsToQuery();
    void ApplyCounterReply(std::uint16_t id, std::uint32_t counter);
    void MarkAllSeen();
    // The owner is about to ask for the counters of every watched block and then to read all their values. The
    // device answers in order, so a change before a counter's answer shows in the values read after it, and a
    // change after it moves the counter again: each answer is taken as seen, and no block is due before it
    // arrives. The answer of a query sent again after its time-out may come after a change the reads missed: it
    // counts as a change.
    void TakeNextAnswersAsSeen();

protected:
    std::uint32_t NowMs() const { return static_cast<std::uint32_t>(m_clock.NowMs()); }

private:
    OBJECT_COUNTER* Find(std::uint16_t id);

    const app::Clock& m_clock;
    std::vector<OBJECT_COUNTER> m_entries;
};

// The set every device-talking panel holds; counting is on only for firmware 14.05 and later.
class BlockSetCnt : public ObjectSetCnt
{
public:
    // Answers whether the connected firmware keeps change counters; none while no device model is there.
    // Called from UsesCounters, on the caller's thread.
    using CounterSupportQuery = std::function<std::optional<bool>()>;

    explicit BlockSetCnt(CounterSupportQuery query, const app::Clock& clock = app::Clock::System())
        : ObjectSetCnt(clock), m_query(std::move(query))
    {
    }

    // Asks once; the answer holds for the life of the set. Unknown counts as no and is asked again.
    bool UsesCounters() override;

    int GetCountingState() const { return m_countingState; }

private:
    CounterSupportQuery m_query;
    int m_countingState = -1; // -1 unknown, 0 no, 1 yes
};
}

/*
 * Checks on a manual clock when polled values are due to be read again. In counter mode a block is
 * due when the device's counter for it differs from the count taken as seen; in timed mode the age
 * of the last request decides. A callback tells which mode applies, or returns nothing while that
 * is unknown. Counter mode depends on the order of queries, answers and MarkAllSeen, so the tests
 * go through it call by call.
 */
#include <gtest/gtest.h>

#include "effects/BlockSetCnt.h"

using namespace effects;

namespace
{
class BlockSetFixture : public ::testing::Test
{
protected:
    BlockSetCnt Counting()
    {
        return BlockSetCnt([] { return std::optional<bool>(true); }, clock);
    }
    BlockSetCnt Timed()
    {
        return BlockSetCnt([] { return std::optional<bool>(false); }, clock);
    }

    // Shared by the sets a test makes, so one Advance ages their requests and those of the poll
    // states together.
    app::ManualClock clock { 50000 };
};
}

TEST_F(BlockSetFixture, AddKeepsIdsUnique)
{
    BlockSetCnt set = Counting();
    set.Add(58);
    set.Add(58);
    set.Add(62);
    ASSERT_EQ(set.GetEntries().size(), 2u);
    // A new entry starts with a seen count that the counters in these tests do not reach, and with
    // a limit of 3000 ms for repeating its query.
    EXPECT_EQ(set.GetEntries()[0].seenCount, 0xFFFFFFFFu);
    EXPECT_EQ(set.GetEntries()[0].limit, 3000u);
    set.Clear();
    EXPECT_TRUE(set.GetEntries().empty());
}

TEST_F(BlockSetFixture, CounterModeFollowsTheDevicesCounter)
{
    BlockSetCnt set = Counting();
    set.Add(58);
    // A pending request sent at 0 with a limit of 500 ms. At clock time 50000 it is long overdue,
    // so the results of false below show that the time plays no part in counter mode.
    POLL_STATE state { true, 0, 500 };

    EXPECT_FALSE(set.IsUpdateDueForId(70, &state)); // not watched
    EXPECT_FALSE(set.IsUpdateDueForId(58, nullptr));
    EXPECT_TRUE(set.IsUpdateDueForId(58, &state)); // new entries are due once
    EXPECT_FALSE(state.pending);

    set.ApplyCounterReply(58, 7);
    // Takes the current counter, 7, as seen. A second 7 is then no change, while the 8 after it
    // is.
    set.MarkAllSeen();
    EXPECT_FALSE(set.IsUpdateDueForId(58, &state));
    set.ApplyCounterReply(58, 7);
    EXPECT_FALSE(set.IsUpdateDueForId(58, &state));
    set.ApplyCounterReply(58, 8);
    EXPECT_TRUE(set.IsUpdateDueForId(58, &state));

    set.MarkAllSeen();
    set.ApplyCounterReply(58, 0); // back to the new state: read again
    EXPECT_TRUE(set.IsUpdateDueForId(58, &state));
    set.ApplyCounterReply(99, 5); // unknown ids change nothing
    EXPECT_EQ(set.GetEntries().size(), 1u);
}

// Counters asked right before a read of all the watched blocks' values: no block is due until its counter
// answers, the answer is taken as seen, and only a later move of the counter makes the block due. The answer to a
// query sent again after its time-out may come after a change the read missed: it counts as a change.
TEST_F(BlockSetFixture, CountersAskedBeforeAReadOfAllValuesAnswerAsSeen)
{
    BlockSetCnt set = Counting();
    set.Add(58);
    set.Add(62);
    POLL_STATE state;
    set.TakeNextAnswersAsSeen();
    EXPECT_EQ(set.TakeIdsToQuery(), (std::vector<std::uint16_t> { 58, 62 }));
    EXPECT_FALSE(set.IsUpdateDueForId(58, &state)) << "the values were just read";
    set.MarkAllSeen();
    set.ApplyCounterReply(58, 7);
    EXPECT_FALSE(set.IsUpdateDueForId(58, &state)) << "the counter from before the read";
    set.ApplyCounterReply(58, 8);
    EXPECT_TRUE(set.IsUpdateDueForId(58, &state)) << "a change after the read";

    // 58 was answered, so it may be asked again at once; 62 is repeated because 3001 ms is past
    // its limit of 3000 ms. That repetition ends the taking as seen for 62, so its first answer
    // makes it due.
    clock.Advance(3001);
    EXPECT_EQ(set.TakeIdsToQuery(), (std::vector<std::uint16_t> { 58, 62 })) << "62's query timed out";
    set.ApplyCounterReply(62, 4);
    EXPECT_TRUE(set.IsUpdateDueForId(62, &state));
}

// Without counters the read is not followed by a counter query: nothing is taken as seen, and once the firmware's
// counters are known the block is read as a new one.
TEST_F(BlockSetFixture, NoAnswerIsTakenAsSeenWhileTheCountersAreUnknown)
{
    // The callback reads this variable by reference, so the assignment further down is how the set
    // learns that counters exist.
    std::optional<bool> counting;
    BlockSetCnt set([&] { return counting; }, clock);
    set.Add(58);
    set.TakeNextAnswersAsSeen();
    EXPECT_TRUE(set.TakeIdsToQuery().empty());
    counting = true;
    POLL_STATE state;
    EXPECT_TRUE(set.IsUpdateDueForId(58, &state));
    EXPECT_EQ(set.TakeIdsToQuery(), (std::vector<std::uint16_t> { 58 }));
    set.ApplyCounterReply(58, 7);
    EXPECT_TRUE(set.IsUpdateDueForId(58, &state)) << "its values were never read after a counter";
}

TEST_F(BlockSetFixture, TimedModeUsesThePollState)
{
    BlockSetCnt set = Timed();
    POLL_STATE state { false, 0, 1000 };
    EXPECT_TRUE(set.IsUpdateDueForId(1234, &state)); // the id is not looked at
    state.pending = true;
    state.sentAt = static_cast<std::uint32_t>(clock.NowMs());
    // The limit itself still counts as waiting: after exactly 1000 ms the request is pending, and
    // one millisecond later it is given up and the value is due.
    clock.Advance(1000);
    EXPECT_FALSE(set.IsUpdateDueForId(1234, &state));
    clock.Advance(1);
    EXPECT_TRUE(set.IsUpdateDueForId(1234, &state));
    EXPECT_FALSE(state.pending);
}

TEST_F(BlockSetFixture, OwnerTest)
{
    BlockSetCnt set = Counting();
    set.Add(58);
    set.MarkAllSeen();
    set.ApplyCounterReply(58, 3);
    set.MarkAllSeen();
    POLL_OWNER owner;
    owner.effectId = 58;
    EXPECT_FALSE(set.IsUpdateDue(nullptr));
    EXPECT_FALSE(set.IsUpdateDue(&owner));
    // The counter and the seen count are both 3, so the force flag alone makes the owner due.
    owner.force = true;
    EXPECT_TRUE(set.IsUpdateDue(&owner));
}

TEST_F(BlockSetFixture, CounterQueriesRepeatAfterTheirLimit)
{
    BlockSetCnt set = Counting();
    set.Add(58);
    set.Add(62);
    EXPECT_EQ(set.TakeIdsToQuery(), (std::vector<std::uint16_t> { 58, 62 }));
    // Both queries are in flight, so no id is handed out twice. The answer for 62 frees that id at
    // once, while 58 has to wait until its limit has passed.
    EXPECT_TRUE(set.TakeIdsToQuery().empty());
    set.ApplyCounterReply(62, 4);
    EXPECT_EQ(set.TakeIdsToQuery(), std::vector<std::uint16_t> { 62 });
    clock.Advance(3001);
    EXPECT_EQ(set.TakeIdsToQuery(), (std::vector<std::uint16_t> { 58, 62 }));
    EXPECT_TRUE(Timed().TakeIdsToQuery().empty());
}

TEST_F(BlockSetFixture, CountingStateIsAskedUntilKnownThenKept)
{
    int asked = 0;
    std::optional<bool> answer;
    BlockSetCnt set(
        [&] {
            ++asked;
            return answer;
        },
        clock);
    EXPECT_FALSE(set.UsesCounters());
    // An unknown state is not kept, so the callback is asked a second time. Once it has answered
    // true, later calls use that answer: the change to false has no effect and the count stays at
    // 3.
    EXPECT_FALSE(set.UsesCounters());
    EXPECT_EQ(set.GetCountingState(), -1);
    EXPECT_EQ(asked, 2);

    answer = true;
    EXPECT_TRUE(set.UsesCounters());
    answer = false;
    EXPECT_TRUE(set.UsesCounters());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(set.GetCountingState(), 1);

    // An empty callback is allowed and means that no counters are used.
    BlockSetCnt noModel(nullptr, clock);
    EXPECT_FALSE(noModel.UsesCounters());
}

TEST_F(BlockSetFixture, MirroredValueIsFirstThenChangedAndTimesOut)
{
    MirroredValue polled;
    EXPECT_EQ(polled.timeoutMs, 3000u);
    EXPECT_FALSE(polled.IsFirst());
    // The first reply has nothing to be compared with, so it counts as first and not as changed.
    // The same 4 again is neither, and 7 after 4 is a change that keeps 4 as the previous value.
    polled.TakeReply(4, "Verse");
    EXPECT_TRUE(polled.IsFirst());
    EXPECT_FALSE(polled.IsChanged());
    EXPECT_EQ(polled.text, "Verse");
    polled.TakeReply(4);
    EXPECT_FALSE(polled.IsFirst());
    EXPECT_FALSE(polled.IsChanged());
    polled.TakeReply(7);
    EXPECT_TRUE(polled.IsChanged());
    EXPECT_EQ(polled.previousValue, 4);

    polled.MarkRequested(1000);
    // Requested at 1000 with a limit of 3000, the value is still pending at 4000. The call with
    // 4001 both reports the time-out and clears the flag.
    EXPECT_TRUE(polled.IsPending(4000));
    EXPECT_FALSE(polled.IsPending(4001));
    EXPECT_FALSE(polled.pending);
}

TEST_F(BlockSetFixture, PolledValuesExpireByCounterOrByTheirOwnTimeOut)
{
    BlockSetCnt timed = Timed();
    MirroredValue polled;
    // In timed mode a value that has not been requested counts as expired, so its first read is
    // not held back.
    EXPECT_TRUE(timed.IsExpiredFlag(199, polled));
    polled.MarkRequested(static_cast<std::uint32_t>(clock.NowMs()));
    EXPECT_FALSE(timed.IsExpiredFlag(199, polled));
    clock.Advance(3001);
    EXPECT_TRUE(timed.IsExpiredFlag(199, polled));

    BlockSetCnt counting = Counting();
    polled.MarkRequested(static_cast<std::uint32_t>(clock.NowMs()));
    // The counting set does not watch 199 yet, so nothing expires. After it is added, counter 5
    // differs from its seen count and ends the pending request.
    EXPECT_FALSE(counting.IsExpiredFlag(199, polled));
    counting.Add(199);
    counting.ApplyCounterReply(199, 5);
    EXPECT_TRUE(counting.IsExpiredFlag(199, polled));
    EXPECT_FALSE(polled.pending);
    // Once the counter is seen, the value is not expired although no request is pending, which in
    // timed mode would be enough to expire it.
    counting.MarkAllSeen();
    EXPECT_FALSE(counting.IsExpiredFlag(199, polled));
}

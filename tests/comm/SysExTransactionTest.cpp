/*
 * Exercises the bookkeeping of one request and its replies without an engine or a device. Replies
 * come in through AddReply with a time given by the caller, which can complete the transaction or
 * push its timeout back, so no test has to wait on a clock. GetStoredState reads the state as
 * kept, while GetState also takes the in-engine flag into account.
 */
#include "comm/engine/SysExTransaction.h"
#include "EngineTestSupport.h"
#include <gtest/gtest.h>

using comm::SysExTransaction;
using enginetest::Frame;

TEST(SysExTransaction, NewTransactionIsPendingWithEmptyRequest)
{
    SysExTransaction t(3000);
    EXPECT_EQ(t.GetState(), SysExTransaction::Pending);
    EXPECT_EQ(t.GetReplyCount(), 0);
    EXPECT_EQ(t.request.getRawDataSize(), 2);
    EXPECT_EQ(t.GetRequestFunction(), 0);
    juce::MidiMessage reply;
    EXPECT_FALSE(t.GetReply(0, reply));
    EXPECT_EQ(t.GetLastActivityMs(), 0);
}

TEST(SysExTransaction, CompletesWhenCountReachedAndIgnoresLaterReplies)
{
    SysExTransaction t(3000);
    t.SetExpectedReplies(2);
    t.AddReply(Frame(0x77), 500);
    EXPECT_EQ(t.GetStoredState(), SysExTransaction::Pending);
    EXPECT_EQ(t.GetLastActivityMs(), 500);
    t.AddReply(Frame(0x79), 600);
    EXPECT_EQ(t.GetStoredState(), SysExTransaction::Complete);
    t.AddReply(Frame(0x79), 700);
    EXPECT_EQ(t.GetReplyCount(), 2);
}

TEST(SysExTransaction, OpenCountNeverCompletesByCounting)
{
    SysExTransaction t(3000);
    t.SetExpectedReplies(SysExTransaction::OpenReplyCount);
    for (int i = 0; i < 5; ++i)
        t.AddReply(Frame(0x55), 100 + i);
    EXPECT_EQ(t.GetStoredState(), SysExTransaction::Pending);
}

TEST(SysExTransaction, StateReadsPendingWhileInEngine)
{
    SysExTransaction t(3000);
    t.SetInEngine(true);
    t.SetState(SysExTransaction::Complete);
    // The flag hides the stored Complete, so a caller polling GetState sees no final state until
    // the flag is lowered.
    EXPECT_EQ(t.GetState(), SysExTransaction::Pending);
    t.SetInEngine(false);
    EXPECT_EQ(t.GetState(), SysExTransaction::Complete);
}

TEST(SysExTransaction, TimeoutCountsStrictlyFromLastActivity)
{
    SysExTransaction t(3000);
    EXPECT_FALSE(t.ExpireIfTimedOut(1000000)) << "an unsent request cannot time out";
    t.SetLastActivityMs(10000);
    // Three expected replies keep the transaction pending after the one at 12000, which moves the
    // deadline from 13000 to 15000. At 15000 exactly it still waits with 0 ms left; one
    // millisecond later it fails.
    t.SetExpectedReplies(3);
    t.AddReply(Frame(0x74), 12000);
    EXPECT_FALSE(t.ExpireIfTimedOut(15000));
    EXPECT_EQ(t.MsUntilTimeout(15000), 0);
    EXPECT_TRUE(t.ExpireIfTimedOut(15001));
    EXPECT_EQ(t.GetStoredState(), SysExTransaction::Failed);
}

TEST(SysExTransaction, CollectRepliesAppends)
{
    SysExTransaction t(3000);
    t.SetExpectedReplies(3);
    t.AddReply(Frame(0x74, { 1 }), 1);
    t.AddReply(Frame(0x75, { 2, 3 }), 2);
    juce::MemoryBlock block("ab", 2);
    t.CollectReplies(block);
    // The two bytes already in the block stay, and the frames add 8 + 1 and 8 + 2 bytes behind
    // them.
    EXPECT_EQ(block.getSize(), 2u + 9u + 10u);
    EXPECT_EQ(static_cast<const char*>(block.getData())[0], 'a');
    EXPECT_EQ(static_cast<const juce::uint8*>(block.getData())[2], 0xF0);
}

TEST(SysExTransaction, CancelOnlyWhenCancellable)
{
    SysExTransaction t(3000);
    t.SetCancellable(false);
    EXPECT_FALSE(t.RequestCancel());
    EXPECT_FALSE(t.IsCancelRequested());
    t.SetCancellable(true);
    EXPECT_TRUE(t.RequestCancel());
    EXPECT_TRUE(t.IsCancelRequested());
}

/*
 * Drives a MidiProcessing engine through the life of its requests: writing, matching replies,
 * timing out, cancelling, pausing, losing ports and shutting down. Most tests open the fixture's
 * scripted port pair, submit transactions and check the state each one ends in. The engine works
 * on its own thread, so a test waits for a visible sign, such as the backend's sent count, before
 * it moves the clock or delivers a reply. Without that wait the result would depend on thread
 * timing. Checks that nothing happened mostly follow RunPasses, which gives the engine a chance to
 * act first.
 */
#include "EngineTestSupport.h"
#include <gtest/gtest-spi.h>
#include "comm/wire/DumpBuilders.h"

using comm::SysExTransaction;
using enginetest::Frame;

namespace
{
// Gives the tests their suite name. GoogleTest builds a new fixture for each test, so ports, clock
// and sent messages never carry over.
class Engine : public enginetest::EngineFixture
{
};
}

TEST_F(Engine, RequestIsWrittenAndReplyCompletesIt)
{
    // The responder echoes the request's function byte, which is what SameFunction compares, so
    // one reply ends the request.
    AnswerInstantly();
    ASSERT_TRUE(OpenDefaultPorts());
    EXPECT_TRUE(engine->IsConnected());
    auto t = MakeRequest(0x08);
    engine->SubmitTransaction(t);
    EXPECT_EQ(enginetest::WaitForEnd(*t), SysExTransaction::Complete);
    EXPECT_EQ(t->GetReplyCount(), 1);
    ASSERT_EQ(backend->SentCount(), 1);
    // Byte 5 is the function: F0, 00, 6E, 2B and the model come before it.
    EXPECT_EQ(backend->SentMessages()[0].getRawData()[5], 0x08);
}

// Time-outs run on the manual clock: the engine only sees time move when the test moves it.
struct TimeoutCase
{
    const char* name;
    // With more than one expected, a single reply counts as activity but leaves the transaction
    // pending.
    int expectedReplies;
    juce::int64 replyAfterMs; // a non-completing reply this long after sending, or -1
    juce::int64 checkAtMs; // still pending here
    juce::int64 failAtMs; // failed here
};

class EngineTimeout : public enginetest::EngineFixture, public ::testing::WithParamInterface<TimeoutCase>
{
};

TEST_P(EngineTimeout, FailsOnlyAfterTimeoutSinceLastActivity)
{
    const auto& c = GetParam();
    ASSERT_TRUE(OpenDefaultPorts());
    auto t = MakeRequest(0x74);
    t->SetExpectedReplies(c.expectedReplies);
    engine->SubmitTransaction(t);
    // The timeout counts from the send, so the clock may only move once the request has been
    // written.
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    const auto sentAt = clock.NowMs();

    if (c.replyAfterMs >= 0)
    {
        clock.Set(sentAt + c.replyAfterMs);
        backend->Deliver(Frame(0x74));
        // The reply must be counted while the clock still shows its arrival time. Moving on
        // earlier could stamp the activity late and shift the deadline.
        ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return t->GetReplyCount() == 1; }));
    }
    clock.Set(sentAt + c.checkAtMs);
    // Without these passes, Pending could just mean that the engine had not yet looked at the new
    // time.
    RunPasses();
    EXPECT_EQ(t->GetState(), SysExTransaction::Pending);

    clock.Set(sentAt + c.failAtMs);
    EXPECT_EQ(enginetest::WaitForEnd(*t), SysExTransaction::Failed);
}

// MakeRequest's timeout is 3000 ms, and the failure needs more than that: 3000 is still pending,
// 3001 fails. In the second case the reply at 2000 moves the limit to 2000 + 3000 = 5000, so 5001
// is the first failing time.
INSTANTIATE_TEST_SUITE_P(Cases, EngineTimeout,
                         ::testing::Values(TimeoutCase { "NoReply", 1, -1, 3000, 3001 },
                                           TimeoutCase { "ReplyRestartsTimeout", 3, 2000, 5000, 5001 }),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(Engine, FailedTransactionCanBeSentAgain)
{
    ASSERT_TRUE(OpenDefaultPorts());
    auto t = MakeRequest(0x08);
    engine->SubmitTransaction(t);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    clock.Advance(3001);
    ASSERT_EQ(enginetest::WaitForEnd(*t), SysExTransaction::Failed);

    AnswerInstantly();
    // The same object goes in again after failing, so submitting has to make it pending anew. The
    // count of 2 below is the unanswered send plus this one.
    engine->SubmitTransaction(t);
    EXPECT_EQ(enginetest::WaitForEnd(*t), SysExTransaction::Complete);
    EXPECT_EQ(backend->SentCount(), 2);
}

TEST_F(Engine, NoReplyExpectedCompletesAndNextGoesOut)
{
    // Only 0x08 is answered, so the first request can complete only because it expects no replies.
    backend->SetResponder([this](const juce::MidiMessage& sent) {
        if (sent.getRawData()[5] == 0x08)
            backend->Deliver(Frame(0x08));
    });
    ASSERT_TRUE(OpenDefaultPorts());
    auto first = MakeRequest(0x01);
    first->SetExpectedReplies(0);
    auto second = MakeRequest(0x08);
    engine->SubmitTransaction(first);
    engine->SubmitTransaction(second);
    EXPECT_EQ(enginetest::WaitForEnd(*first), SysExTransaction::Complete);
    EXPECT_EQ(first->GetReplyCount(), 0);
    EXPECT_EQ(enginetest::WaitForEnd(*second), SysExTransaction::Complete);
}

TEST_F(Engine, UnansweredAndNonSysExMessagesAreDropped)
{
    ASSERT_TRUE(OpenDefaultPorts());
    backend->Deliver(Frame(0x08));
    backend->Deliver(juce::MidiMessage::controllerEvent(1, 7, 100));
    // Lets the engine consume both messages while nothing is in flight. Otherwise the early 0x08
    // frame could still be waiting when the 0x08 request goes out and be taken as its reply.
    RunPasses();
    // Neither message fits the 0x08 request: the note is too short to have a function byte, and
    // the frame carries 0x09.
    backend->SetResponder([this](const juce::MidiMessage&) {
        backend->Deliver(juce::MidiMessage::noteOn(1, 60, (juce::uint8) 100));
        backend->Deliver(Frame(0x09));
    });
    auto t = MakeRequest(0x08);
    engine->SubmitTransaction(t);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    RunPasses();
    EXPECT_EQ(t->GetReplyCount(), 0);
    clock.Advance(3001);
    EXPECT_EQ(enginetest::WaitForEnd(*t), SysExTransaction::Failed);
}

TEST_F(Engine, CancellingListLeavesInFlightAlone)
{
    ASSERT_TRUE(OpenDefaultPorts());
    auto inFlight = MakeRequest(0x08);
    auto queued = MakeRequest(0x09);
    engine->SubmitTransaction(inFlight);
    // Makes sure the first request is in flight before the second is submitted, since the two are
    // expected to fare differently under the same cancel call.
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    engine->SubmitTransaction(queued);
    engine->CancelTransactions({ inFlight, queued });
    engine->RequestPurge();
    EXPECT_EQ(enginetest::WaitForEnd(*queued), SysExTransaction::Cancelled);
    // The queued request has ended by now, so the cancellation was carried out and passed over the
    // one in flight.
    EXPECT_EQ(inFlight->GetState(), SysExTransaction::Pending);

    backend->Deliver(Frame(0x08));
    EXPECT_EQ(enginetest::WaitForEnd(*inFlight), SysExTransaction::Complete);
    EXPECT_EQ(backend->SentCount(), 1) << "the cancelled request was never written";
}

TEST_F(Engine, PauseDropsCancellableRequestsAndResumeSendsAgain)
{
    AnswerInstantly();
    ASSERT_TRUE(OpenDefaultPorts());
    engine->SetCommPaused(true);
    EXPECT_TRUE(engine->IsCommPaused());
    auto dropped = MakeRequest(0x08);
    auto kept = MakeRequest(0x09);
    // A non-cancellable request is still sent during a pause, which is why exactly one message
    // reaches the backend.
    kept->SetCancellable(false);
    engine->SubmitTransaction(dropped);
    engine->SubmitTransaction(kept);
    EXPECT_EQ(enginetest::WaitForEnd(*dropped), SysExTransaction::Cancelled);
    EXPECT_EQ(enginetest::WaitForEnd(*kept), SysExTransaction::Complete);
    EXPECT_EQ(backend->SentCount(), 1);

    engine->SetCommPaused(false);
    auto after = MakeRequest(0x08);
    engine->SubmitTransaction(after);
    EXPECT_EQ(enginetest::WaitForEnd(*after), SysExTransaction::Complete);
}

TEST_F(Engine, WithoutOutputEveryRequestFailsAtOnceInOrder)
{
    // Only the input is opened. Start still succeeds with one port, and the requests then fail
    // without the clock being moved.
    ASSERT_TRUE(engine->GetPortManager().OpenInputByName("Kestrel In", true));
    ASSERT_TRUE(engine->Start(true, true));
    EXPECT_TRUE(engine->IsInputOpen());
    EXPECT_FALSE(engine->IsOutputOpen());
    std::vector<comm::TransactionPtr> requests;
    for (int i = 0; i < 3; ++i)
    {
        requests.push_back(MakeRequest(0x08));
        engine->SubmitTransaction(requests.back());
    }
    for (auto& t : requests)
        EXPECT_EQ(enginetest::WaitForEnd(*t), SysExTransaction::Failed);
    EXPECT_EQ(backend->SentCount(), 0);
}

TEST_F(Engine, VanishedPortIsReopenedByItsRememberedName)
{
    AnswerInstantly();
    ASSERT_TRUE(OpenDefaultPorts());
    backend->RemoveOutput("Kestrel Out");
    engine->CheckDevices();
    // The port check depends on the clock as well as on CheckDevices, so a full interval must pass
    // before the loss is noticed.
    clock.Advance(comm::MidiProcessing::portCheckIntervalMs);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return !engine->IsConnected(); }));

    auto duringOutage = MakeRequest(0x08);
    engine->SubmitTransaction(duringOutage);
    EXPECT_EQ(enginetest::WaitForEnd(*duringOutage), SysExTransaction::Failed);

    // The port comes back with a longer name and another identifier. It still matches because the
    // new name contains the remembered "Kestrel Out".
    backend->AddOutput("Kestrel Out 2", "new-id");
    engine->CheckDevices();
    clock.Advance(comm::MidiProcessing::portCheckIntervalMs);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return engine->GetPortManager().IsOutputOpen(); }));
    // An open output is not yet taken as connected here; another check interval passes before that
    // is expected.
    clock.Advance(comm::MidiProcessing::portCheckIntervalMs);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return engine->IsConnected(); }));
    juce::String identifier;
    // False selects the output side, as the identifier compared below belongs to the new output.
    ASSERT_TRUE(engine->GetOpenPortIdentifier(false, identifier));
    EXPECT_EQ(identifier, "new-id");

    auto afterReturn = MakeRequest(0x08);
    engine->SubmitTransaction(afterReturn);
    EXPECT_EQ(enginetest::WaitForEnd(*afterReturn), SysExTransaction::Complete);
}

TEST_F(Engine, StopCancelsQueuedAndInFlightButKeepsCompleted)
{
    ASSERT_TRUE(OpenDefaultPorts());
    auto done = MakeRequest(0x01);
    done->SetExpectedReplies(0);
    engine->SubmitTransaction(done);
    ASSERT_EQ(enginetest::WaitForEnd(*done), SysExTransaction::Complete);

    std::vector<comm::TransactionPtr> held;
    for (int i = 0; i < 4; ++i)
    {
        held.push_back(MakeRequest(0x08));
        engine->SubmitTransaction(held.back());
    }
    // Two sends are the completed 0x01 and the first held request. Nothing answers 0x08, so one of
    // the four is in flight and three are queued when Stop is called.
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 2; }));
    engine->Stop();
    // States are read without waiting, so Stop must have settled each transaction before it
    // returns.
    for (auto& t : held)
        EXPECT_EQ(t->GetState(), SysExTransaction::Cancelled);
    EXPECT_EQ(done->GetState(), SysExTransaction::Complete);
    EXPECT_FALSE(engine->IsConnected());
}

TEST_F(Engine, StopBeforeStartCancelsQueuedRequests)
{
    auto t = MakeRequest(0x08);
    // The engine was never started, so the request just sits in the queue until Stop cancels it.
    engine->SubmitTransaction(t);
    engine->Stop();
    EXPECT_EQ(t->GetState(), SysExTransaction::Cancelled);
}

TEST_F(Engine, RemoveTransactionOnlyWhileStopped)
{
    ASSERT_TRUE(OpenDefaultPorts());
    SysExTransaction t(3000); // never submitted: the engine holds no reference to it
    EXPECT_FALSE(engine->RemoveTransaction(&t));
    engine->Stop();
    // Once stopped, the call succeeds and marks even a transaction the engine never saw as
    // cancelled.
    EXPECT_TRUE(engine->RemoveTransaction(&t));
    EXPECT_EQ(t.GetState(), SysExTransaction::Cancelled);
}

TEST_F(Engine, DetachedModeIsConnectedAndOnlyNoReplyRequestsComplete)
{
    ASSERT_TRUE(engine->Start(false, false));
    EXPECT_TRUE(engine->IsConnected());
    auto noReply = MakeRequest(0x01);
    noReply->SetExpectedReplies(0);
    auto withReply = MakeRequest(0x08);
    engine->SubmitTransaction(noReply);
    engine->SubmitTransaction(withReply);
    EXPECT_EQ(enginetest::WaitForEnd(*noReply), SysExTransaction::Complete);
    // Nothing is written in this mode, so the sent count cannot show that the request is in
    // flight; a nonzero activity time does. Advancing the clock before that stamp would start the
    // timeout late, and the request would stay pending.
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return withReply->GetLastActivityMs() != 0; }));
    clock.Advance(3001);
    EXPECT_EQ(enginetest::WaitForEnd(*withReply), SysExTransaction::Failed);
    EXPECT_EQ(backend->SentCount(), 0);
}

TEST_F(Engine, AbandonedTransactionsAreFreedByTheEngine)
{
    ASSERT_TRUE(OpenDefaultPorts());
    // Weak pointers let the test see when the engine drops its last reference without keeping the
    // objects alive. The block below ends the test's own ownership.
    std::weak_ptr<SysExTransaction> inFlightSeen, queuedSeen;
    {
        auto inFlight = MakeRequest(0x08);
        auto queued = MakeRequest(0x09);
        inFlightSeen = inFlight;
        queuedSeen = queued;
        engine->SubmitTransaction(inFlight);
        ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
        engine->SubmitTransaction(queued);
        engine->AbandonTransaction(queued.get());
        engine->AbandonTransaction(inFlight.get());
        engine->AbandonTransaction(MakeRequest(0x08).get()); // never submitted: nothing to do
    }
    RunPasses();
    EXPECT_TRUE(queuedSeen.expired());
    // An abandoned request already on the wire is kept until its reply arrives, while the queued
    // one is freed unsent.
    EXPECT_FALSE(inFlightSeen.expired());
    EXPECT_EQ(backend->SentCount(), 1);
    backend->Deliver(Frame(0x08));
    RunPasses();
    EXPECT_TRUE(inFlightSeen.expired());
}

TEST_F(Engine, SubmittingNothingIsAnAssertedProgrammerError)
{
#if JUCE_LOG_ASSERTIONS
    ASSERT_TRUE(OpenDefaultPorts());
    // Passes only if the call raises one non-fatal test failure whose text contains this file
    // name, so a failed jassert must be reported as a test failure.
    EXPECT_NONFATAL_FAILURE(engine->SubmitTransaction(nullptr), "MidiProcessing.cpp");
#else
    GTEST_SKIP() << "jassert is compiled out in this tree";
#endif
}

TEST_F(Engine, StartWithoutOpenPortsFails)
{
    EXPECT_FALSE(engine->Start(true, true));
    EXPECT_FALSE(engine->isThreadRunning());
}

// Uses no custom matcher, unlike the fixture, so the engine's own reply rules decide. The clock
// and backend are declared before the engine and therefore outlive it.
TEST(EngineDeviceRules, DumpHeaderSetsHowManyRepliesComplete)
{
    auto backend = std::make_shared<comm::ScriptedMidiPortBackend>();
    backend->AddInput("In");
    backend->AddOutput("Out");
    app::ManualClock clock;
    comm::MidiProcessing engine(backend, clock);
    // Matches the default model byte that Frame puts into the request and replies.
    engine.SetSysExModel(16);
    ASSERT_TRUE(engine.OpenPorts("In", "Out", true));

    juce::MidiMessage header;
    comm::BuildPresetDumpHeader(header, 16, 0, 0, 3000);
    auto shared = std::make_shared<SysExTransaction>(3000);
    auto& t = *shared;
    t.request = Frame(0x03);
    engine.SubmitTransaction(shared);
    ASSERT_TRUE(enginetest::WaitFor(engine, [&] { return backend->SentCount() == 1; }));

    backend->Deliver(header);
    for (int i = 0; i < 3; ++i)
        backend->Deliver(Frame(0x78, { 0x01 }));
    ASSERT_TRUE(enginetest::WaitFor(engine, [&] { return t.GetReplyCount() == 4; }));
    // The header fixes the total at 5. The header and three 0x78 frames make 4, so the transaction
    // stays pending until the 0x79 frame arrives as the fifth.
    EXPECT_EQ(t.GetExpectedReplies(), 5);
    EXPECT_EQ(t.GetState(), SysExTransaction::Pending);
    backend->Deliver(Frame(0x79, { 0x00, 0x00, 0x00 }));
    EXPECT_EQ(enginetest::WaitForEnd(t), SysExTransaction::Complete);
}

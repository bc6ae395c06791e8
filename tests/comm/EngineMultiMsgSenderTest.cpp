#include "comm/engine/SysExMultiMsgTimer.h"
#include "EngineTestSupport.h"

using comm::SysExMultiMsgTimer;
using enginetest::Frame;

namespace
{
// A sender driven by hand: the test calls Step() where the timer and the asynchronous update would.
class MultiMsgSender : public enginetest::EngineFixture
{
protected:
    MultiMsgSender()
    {
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        sender = &engine->GetMultiMsgSender();
    }

    void QueueMessages(std::initializer_list<juce::uint8> functions)
    {
        juce::MemoryBlock bytes;
        for (auto function : functions)
        {
            const auto message = Frame(function, { 0x01, 0x02 });
            bytes.append(message.getRawData(), (size_t) message.getRawDataSize());
        }
        sender->QueueBytes(bytes.getData(), bytes.getSize(), 16);
    }

    // Acknowledges every request; the n-th (1-based) with the given result code.
    void Acknowledge(int refuseAt = 0, juce::uint8 result = 0)
    {
        backend->SetResponder([this, refuseAt, result](const juce::MidiMessage& sent) {
            const int n = ++answered;
            backend->Deliver(Frame(0x64, { sent.getRawData()[5], (juce::uint8)(n == refuseAt ? result : 0) }));
        });
    }

    // Steps until the sender leaves the running state (bounded).
    juce::uint32 RunToEnd()
    {
        enginetest::WaitFor(*engine, [&] {
            sender->Step();
            return sender->GetState() != SysExMultiMsgTimer::Running;
        });
        return sender->GetState();
    }

    SysExMultiMsgTimer* sender = nullptr;
    std::atomic<int> answered { 0 };
};
}

TEST_F(MultiMsgSender, SendsEveryMessageAndEndsDone)
{
    Acknowledge();
    ASSERT_TRUE(OpenDefaultPorts());
    QueueMessages({ 0x7B, 0x7B, 0x7C });
    EXPECT_EQ(sender->GetQueuedMessageCount(), 3u);
    sender->StartSending(1);
    EXPECT_EQ(RunToEnd(), SysExMultiMsgTimer::Done);
    EXPECT_EQ(sender->GetSentCount(), 3u);
    EXPECT_DOUBLE_EQ(sender->GetProgress(), 0.999);
    EXPECT_EQ(backend->SentCount(), 3);
}

TEST_F(MultiMsgSender, RefusalStopsTheSequence)
{
    Acknowledge(2, 3);
    ASSERT_TRUE(OpenDefaultPorts());
    QueueMessages({ 0x77, 0x78, 0x79 });
    sender->StartSending(1);
    EXPECT_EQ(RunToEnd(), SysExMultiMsgTimer::Refused);
    EXPECT_EQ(sender->GetRefusalCode(), 3u);
    EXPECT_EQ(backend->SentCount(), 2) << "the third message is never sent";
}

TEST_F(MultiMsgSender, EmptyQueueIsDoneAtFirstStep)
{
    ASSERT_TRUE(OpenDefaultPorts());
    sender->QueueBytes("", 0, 16);
    sender->StartSending(10);
    sender->Step();
    EXPECT_EQ(sender->GetState(), SysExMultiMsgTimer::Done);
    EXPECT_DOUBLE_EQ(sender->GetProgress(), 0.999);
}

TEST_F(MultiMsgSender, ClosedOutputEndsInItsFailureState)
{
    Acknowledge();
    ASSERT_TRUE(OpenDefaultPorts());
    QueueMessages({ 0x7B, 0x7B, 0x7B });
    sender->StartSending(1);
    sender->Step();
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return answered.load() == 1; }));

    backend->RemoveOutput("Kestrel Out");
    engine->CheckDevices();
    clock.Advance(comm::MidiProcessing::portCheckIntervalMs);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return !engine->IsOutputOpen(); }));
    EXPECT_EQ(RunToEnd(), SysExMultiMsgTimer::OutputClosed);
}

TEST_F(MultiMsgSender, TimeoutTableAppliesToItsFunction)
{
    ASSERT_TRUE(OpenDefaultPorts());
    sender->SetTimeouts({ { 0x7B, 10000 } });
    QueueMessages({ 0x7B });
    sender->StartSending(1);
    sender->Step();
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return backend->SentCount() == 1; }));
    clock.Advance(3001);
    RunPasses();
    sender->Step();
    EXPECT_EQ(sender->GetState(), SysExMultiMsgTimer::Running) << "the default 3000 ms does not apply";
    clock.Advance(7000);
    EXPECT_EQ(RunToEnd(), SysExMultiMsgTimer::TransactionFailed);
}

TEST_F(MultiMsgSender, CancelledTransactionStopsTheSequence)
{
    ASSERT_TRUE(OpenDefaultPorts());
    engine->SetCommPaused(true);
    QueueMessages({ 0x7B, 0x7B });
    sender->StartSending(1);
    EXPECT_EQ(RunToEnd(), SysExMultiMsgTimer::Stopped);
}

TEST_F(MultiMsgSender, PacingRulesAndBusyCallsChangeNothing)
{
    ASSERT_TRUE(OpenDefaultPorts());
    QueueMessages({ 0x7B, 0x7B });
    sender->StartSending(1);
    EXPECT_EQ(sender->GetTimerPeriodMs(), 50) << "acknowledged fast mode runs a 50 ms backstop";

    sender->StartSending(20);
    QueueMessages({ 0x7B });
    EXPECT_EQ(sender->GetIntervalMs(), 1u);
    EXPECT_EQ(sender->GetQueuedMessageCount(), 2u);

    sender->Stop();
    EXPECT_EQ(sender->GetState(), SysExMultiMsgTimer::Stopped);
    sender->StartSending(5000);
    EXPECT_EQ(sender->GetIntervalMs(), 1u) << "an interval above 1000 ms keeps the previous one";
    sender->Stop();

    sender->SetNoAcknowledgement(true);
    sender->StartSending(1);
    EXPECT_EQ(sender->GetTimerPeriodMs(), 1);
    sender->Stop();
    sender->SetNoAcknowledgement(false);
}

TEST_F(MultiMsgSender, LeadInHoldsTheFirstPeriodUntilItCompletes)
{
    Acknowledge();
    ASSERT_TRUE(OpenDefaultPorts());
    const auto leadIn = Frame(0x12, { 0x01 });
    sender->SetLeadInMessage(&leadIn, true, 2000);
    QueueMessages({ 0x7B });
    sender->StartSending(1);
    EXPECT_EQ(sender->GetTimerPeriodMs(), 2000);
    EXPECT_EQ(sender->GetSentCount(), 1u);
    ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return answered.load() == 1; }));
    RunPasses();
    sender->Step();
    EXPECT_EQ(sender->GetTimerPeriodMs(), 50);
    EXPECT_EQ(RunToEnd(), SysExMultiMsgTimer::Done);
    EXPECT_EQ(sender->GetSentCount(), 2u);
    sender->SetLeadInMessage(nullptr, false, 0);
}

// Queueing and starting is one step: a second owner is told the sender is busy, and a block without a message
// of the model never starts (it would never reach an end state).
TEST_F(MultiMsgSender, QueueAndStartClaimsTheSenderOrSaysWhyNot)
{
    Acknowledge();
    ASSERT_TRUE(OpenDefaultPorts());
    const auto message = Frame(0x7B, { 0x01, 0x02 });
    const juce::uint8 notSysEx[] = { 0x90, 0x40, 0x7F };
    EXPECT_EQ(sender->QueueAndStart(nullptr, 0, 16, 1), SysExMultiMsgTimer::Claim::NothingToSend);
    EXPECT_EQ(sender->QueueAndStart(notSysEx, sizeof(notSysEx), 16, 1), SysExMultiMsgTimer::Claim::NothingToSend);
    EXPECT_EQ(sender->GetState(), SysExMultiMsgTimer::Idle);

    EXPECT_EQ(sender->QueueAndStart(message.getRawData(), (size_t) message.getRawDataSize(), 16, 1),
              SysExMultiMsgTimer::Claim::Started);
    EXPECT_EQ(sender->QueueAndStart(message.getRawData(), (size_t) message.getRawDataSize(), 16, 1),
              SysExMultiMsgTimer::Claim::Busy);
    EXPECT_EQ(RunToEnd(), SysExMultiMsgTimer::Done);
    EXPECT_EQ(sender->GetSentCount(), 1u);
}

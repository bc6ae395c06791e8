#pragma once
#include "EmulatorTestSupport.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "comm/wire/ReplyMatching.h"
#include "emulator/VirtualKestrelBackend.h"

namespace emutest
{
using comm::SysExTransaction;
using emulator::Bytes;
using emulator::VirtualKestrel;
using emulator::VirtualKestrelBackend;

// The real engine, with the program's own reply matching, talking to one virtual Kestrel; time-outs run on a
// manual clock.
class EmulatorThroughEngine : public ::testing::Test
{
protected:
    EmulatorThroughEngine()
    {
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        engine->SetSysExModel(comm::MODEL_KESTREL);
        engine->Start(true, true);
        EXPECT_TRUE(engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true));
    }
    ~EmulatorThroughEngine() override { engine.reset(); }

    VirtualKestrel& Device() { return backend->Device(1); }

    // Submits the request and waits (bounded, real time) for the engine to end it.
    comm::TransactionPtr Exchange(const Bytes& request, int expectedReplies = 1)
    {
        auto transaction = std::make_shared<SysExTransaction>(3000);
        transaction->request = ToMessage(request);
        transaction->SetExpectedReplies(expectedReplies);
        engine->SubmitTransaction(transaction);
        WaitForEnd(*transaction, false);
        return transaction;
    }

    // The same, moving the manual clock on so that an unanswered request times out.
    comm::TransactionPtr ExchangeExpectingSilence(const Bytes& request)
    {
        auto transaction = std::make_shared<SysExTransaction>(3000);
        transaction->request = ToMessage(request);
        engine->SubmitTransaction(transaction);
        WaitForEnd(*transaction, true);
        return transaction;
    }

    void WaitForEnd(SysExTransaction& transaction, bool advanceClock)
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (transaction.GetState() == SysExTransaction::Pending && juce::Time::getMillisecondCounter() < end)
        {
            if (advanceClock)
                clock.Advance(1001);
            engine->notify();
            transaction.WaitForChange(20);
        }
    }

    // Moves the clock past the engine's port check until the ports are open again (bounded, real time).
    bool WaitUntilConnected()
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (!engine->IsConnected() && juce::Time::getMillisecondCounter() < end)
        {
            clock.Advance(1001);
            const auto target = engine->GetPassCount() + 2;
            for (auto now = juce::Time::getMillisecondCounter(); engine->GetPassCount() < target && now < end;
                 now = juce::Time::getMillisecondCounter())
            {
                engine->notify();
                engine->WaitForPass(static_cast<int>(end - now));
            }
        }
        return engine->IsConnected();
    }

    comm::CommandRecord CommandReply(const SysExTransaction& transaction)
    {
        juce::MidiMessage reply;
        comm::CommandRecord record;
        EXPECT_TRUE(transaction.GetReply(0, reply));
        EXPECT_TRUE(comm::DecodeCommandMessage(reply, record));
        return record;
    }

    app::ManualClock clock;
    std::shared_ptr<VirtualKestrelBackend> backend = std::make_shared<VirtualKestrelBackend>(2, clock);
    std::unique_ptr<comm::MidiProcessing> engine;
};
}

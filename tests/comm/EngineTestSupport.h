#pragma once
#include "app/Clock.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/ports/ScriptedMidiPortBackend.h"
#include <gtest/gtest.h>
#include <memory>

namespace enginetest
{
// A SysEx message 00 6E 2B <model> <function> <body...> with the frame's checksum.
inline juce::MidiMessage Frame(juce::uint8 function, std::initializer_list<juce::uint8> body = {},
                               juce::uint8 model = 16)
{
    juce::Array<juce::uint8> bytes { 0xF0, 0x00, 0x6E, 0x2B, model, function };
    for (auto b : body)
        bytes.add(b);
    juce::uint8 sum = 0;
    for (auto b : bytes)
        sum ^= b;
    bytes.add(sum & 0x7F);
    bytes.add(0xF7);
    return juce::MidiMessage(bytes.getRawDataPointer(), bytes.size());
}

// Matches by function byte alone; the engine's own rules are tested with the wire layer.
inline bool SameFunction(const juce::MidiMessage& message, comm::SysExTransaction* inFlight)
{
    return inFlight != nullptr && message.getRawDataSize() > 5
           && message.getRawData()[5] == inFlight->GetRequestFunction();
}

// Waits (bounded, as a safety net only) until the engine has let go of the transaction.
inline int WaitForEnd(comm::SysExTransaction& transaction, int limitMs = 5000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) limitMs;
    while (transaction.GetState() == comm::SysExTransaction::Pending && juce::Time::getMillisecondCounter() < end)
        transaction.WaitForChange(20);
    return transaction.GetState();
}

// Waits (bounded) until the condition holds; the engine thread is woken on every try.
template <typename Condition>
bool WaitFor(comm::MidiProcessing& engine, Condition condition, int limitMs = 5000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) limitMs;
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        engine.notify();
        juce::Thread::sleep(1);
    }
    return true;
}

// An engine over a scripted backend with one port pair and a manual clock.
class EngineFixture : public ::testing::Test
{
protected:
    EngineFixture()
    {
        backend->AddInput("Kestrel In");
        backend->AddOutput("Kestrel Out");
        engine = std::make_unique<comm::MidiProcessing>(backend, clock, SameFunction);
    }
    ~EngineFixture() override { engine.reset(); }

    // Makes sure at least one whole engine pass has run after this call.
    void RunPasses()
    {
        const auto target = engine->GetPassCount() + 2;
        ASSERT_TRUE(WaitFor(*engine, [&] { return engine->GetPassCount() >= target; }));
    }

    bool OpenDefaultPorts() { return engine->OpenPorts("Kestrel In", "Kestrel Out", true); }

    // Answers every request of the given function with a reply of the same function.
    void AnswerInstantly()
    {
        backend->SetResponder([this](const juce::MidiMessage& sent) {
            if (sent.getRawDataSize() > 5)
                backend->Deliver(Frame(sent.getRawData()[5], { 0x00 }));
        });
    }

    comm::TransactionPtr MakeRequest(juce::uint8 function, juce::uint32 timeoutMs = 3000)
    {
        auto transaction = std::make_shared<comm::SysExTransaction>(timeoutMs);
        transaction->request = Frame(function);
        return transaction;
    }

    std::shared_ptr<comm::ScriptedMidiPortBackend> backend = std::make_shared<comm::ScriptedMidiPortBackend>();
    app::ManualClock clock;
    std::unique_ptr<comm::MidiProcessing> engine;
};
}

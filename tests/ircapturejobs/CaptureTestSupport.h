#pragma once
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/ReplyMatching.h"
#include "emulator/EmulatorEngineFixture.h"
#include "emulator/VirtualKestrelBackend.h"
#include "ir/CaptureCipher.h"
#include "ircapturejobs/CaptureSession.h"
#include "support/EngineIdle.h"
#include <gtest/gtest.h>
#include <set>

namespace capturetest
{
inline ir::CipherKey TestKey()
{
    return { 0x0BADCAFEu, 0x12345678u, 0x9ABCDEF0u, 0x0F1E2D3Cu };
}

inline juce::MidiMessage ToMessage(const emulator::Bytes& bytes)
{
    return juce::MidiMessage(bytes.data(), static_cast<int>(bytes.size()));
}

inline std::vector<juce::MidiMessage> ToMessages(const emulator::Frames& frames)
{
    std::vector<juce::MidiMessage> messages;
    for (const auto& frame : frames)
        messages.push_back(ToMessage(frame));
    return messages;
}

// The capture request with a sub-command, as the editor sends it.
inline emulator::Bytes CaptureRequest(int sub)
{
    const auto message = comm::RequestIrCapture(comm::MODEL_KESTREL, static_cast<uint32_t>(sub), 0).request;
    return emulator::Bytes(message.getRawData(), message.getRawData() + message.getRawDataSize());
}

// What one request the session sent asks for: the sub-command of a capture request (function 0x40), the command
// id of a command message, the function byte of anything else.
struct SentRequest
{
    int function = 0;
    int sub = -1;
    comm::CommandRecord command;
};

inline std::vector<SentRequest> Sent(const std::vector<comm::TransactionPtr>& pending)
{
    std::vector<SentRequest> sent;
    for (const auto& transaction : pending)
    {
        SentRequest request;
        const auto& message = transaction->request;
        request.function = message.getRawDataSize() > 5 ? message.getRawData()[5] : 0;
        if (request.function == 0x40 && message.getRawDataSize() > 6)
            request.sub = message.getRawData()[6];
        if (request.function == 1)
            comm::DecodeCommandMessage(message, request.command);
        sent.push_back(request);
    }
    return sent;
}

inline std::vector<int> SubCommands(const std::vector<SentRequest>& sent)
{
    std::vector<int> subs;
    for (const auto& request : sent)
        if (request.sub >= 0)
            subs.push_back(request.sub);
    return subs;
}

inline int CommandCount(const std::vector<SentRequest>& sent, uint32_t commandId)
{
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [commandId](const SentRequest& request) {
        return request.function == 1 && request.command.commandId == commandId;
    }));
}

// A capture session talking through the real engine to one emulated Kestrel, on a manual clock; the session and
// the emulated Kestrel hold the test key.
class CaptureOverEngine : public ::testing::Test
{
protected:
    static constexpr juce::uint32 kPeriodMs = 100;

    CaptureOverEngine()
    {
        backend->SetCaptureKey(TestKey());
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        engine->SetSysExModel(comm::MODEL_KESTREL);
        engine->Start(true, true);
        EXPECT_TRUE(engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true));
        EXPECT_TRUE(WaitUntilConnected());
        comm::CommContext context;
        context.engine = engine.get();
        context.clock = &clock;
        session = std::make_unique<ircapturejobs::CaptureSession>(context, TestKey());
        session->Open();
        // From here on the device answers only while a cycle waits for it.
        backend->Device(1).Faults().holdReplies = true;
    }
    ~CaptureOverEngine() override
    {
        session.reset();
        engine.reset();
    }

    // Moves the clock past the engine's port checks until the ports are open (bounded, real time).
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

    emulator::KestrelEmulator& Device() { return backend->Device(1).Emulator(); }
    juce::uint32 Now() const { return static_cast<juce::uint32>(clock.NowMs()); }

    // One cycle after stepMs: what it sent, also from the replies it handled; those replies are handed over
    // before it returns. The emulated Kestrel answers only while a cycle waits for it: a request answered and
    // handled within one look at the session's transactions (the refresh's, or the one that hands over the
    // replies, whose handling may send more) would leave the session before it was counted. What the session
    // sends between cycles is answered in the next one.
    std::vector<SentRequest> Cycle(juce::uint32 stepMs = kPeriodMs + 1, bool lumen = false,
                                   juce::uint32 periodMs = kPeriodMs)
    {
        clock.Advance(stepMs);
        std::vector<comm::TransactionPtr> fresh;
        auto& hold = backend->Device(1).Faults().holdReplies;
        hold = true;
        session->Refresh(Now(), periodMs, lumen, [this](juce::uint32) { ++valuePolls; });
        TakeFresh(fresh);
        hold = false;
        testsupport::WaitUntilEngineIdle(*engine, 5000);
        hold = true;
        session->Conversation().PollTransactions();
        TakeFresh(fresh);
        return Sent(fresh);
    }

    void TakeFresh(std::vector<comm::TransactionPtr>& fresh)
    {
        for (const auto& transaction : session->Conversation().GetPending())
            if (seen.insert(transaction).second)
                fresh.push_back(transaction);
    }

    // Cycles until done() holds, at most limit cycles.
    bool CycleUntil(const std::function<bool()>& done, int limit = 100, bool lumen = false)
    {
        for (int i = 0; i < limit && !done(); ++i)
            Cycle(kPeriodMs + 1, lumen);
        return done();
    }

    app::ManualClock clock;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend =
        std::make_shared<emulator::VirtualKestrelBackend>(1, clock);
    std::unique_ptr<comm::MidiProcessing> engine;
    std::unique_ptr<ircapturejobs::CaptureSession> session;
    int valuePolls = 0;
    // Every transaction seen, held so that no later one can take its address.
    std::set<comm::TransactionPtr> seen;
};
}

#include "comm/engine/DeviceEnumeratorThread.h"
#include "comm/wire/CommandMessage.h"
#include "EngineTestSupport.h"
#include <thread>

using comm::DeviceEnumeratorThread;
using enginetest::Frame;

namespace
{
juce::MidiMessage NameReply(std::vector<juce::uint8> name, juce::uint32 status = 0)
{
    comm::SysExCodec codec;
    comm::CommandRecord record;
    record.commandId = 26;
    record.arg1 = 1;
    record.arg2 = 1334;
    record.status = status;
    record.payloadLength = (juce::uint32) name.size();
    std::copy(name.begin(), name.end(), record.payload.begin());
    juce::MidiMessage message;
    comm::EncodeCommandMessage(codec, message, record);
    return message;
}

// Two inputs and three outputs; the device answers only on its own pair. The manual clock is
// driven forward by a ticker so that silent pairs time out without real waiting.
class Discovery : public enginetest::EngineFixture
{
protected:
    Discovery()
    {
        backend = std::make_shared<comm::ScriptedMidiPortBackend>();
        for (auto name : { "Other In", "Kestrel In" })
            backend->AddInput(name);
        for (auto name : { "Other Out", "Kestrel Out", "Third Out" })
            backend->AddOutput(name);
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        backend->SetPortResponder([this](const juce::String& output, const juce::MidiMessage& sent) {
            if (output != "Kestrel Out" || sent.getRawDataSize() < 6)
                return;
            switch (sent.getRawData()[5])
            {
                case 0x00: backend->DeliverTo("Kestrel In", Frame(0x64, { 0x00, probeResult }, 16)); break;
                case 0x08: backend->DeliverTo("Kestrel In", Frame(0x08, { 12, 6, 0, 0, 0, 0, 0 }, 16)); break;
                case 0x01: backend->DeliverTo("Kestrel In", NameReply({ 'K', 0xE9, 'x' }, nameStatus)); break;
                default: break;
            }
        });
        ticker = std::thread([this] {
            while (!stopTicking.load())
            {
                clock.Advance(50);
                std::this_thread::yield();
            }
        });
    }
    ~Discovery() override
    {
        stopTicking = true;
        ticker.join();
    }

    template <typename Thread>
    void RunToEnd(Thread& thread, juce::uint32 mode, const juce::String& inputFilter = {},
                  const juce::String& outputFilter = {})
    {
        thread.Start(mode, inputFilter, outputFilter);
        ASSERT_TRUE(thread.waitForThreadToExit(20000));
    }

    juce::uint8 probeResult = 0;
    juce::uint32 nameStatus = 0;
    std::atomic<bool> stopTicking { false };
    std::thread ticker;
};
}

TEST_F(Discovery, ScanListsTheAnsweringPairWithItsName)
{
    comm::NexoDeviceEnumeratorThread thread(engine.get());
    RunToEnd(thread, DeviceEnumeratorThread::Scan);
    ASSERT_EQ(thread.GetFoundDevices().size(), 1u);
    const auto& device = thread.GetFoundDevices()[0];
    EXPECT_EQ(device.inputPortName, "Kestrel In");
    EXPECT_EQ(device.inputPortIndex, 1);
    EXPECT_EQ(device.outputPortName, "Kestrel Out");
    EXPECT_EQ(device.outputPortIndex, 1);
    EXPECT_EQ(device.version.major, 12u);
    EXPECT_EQ(device.version.model, 16);
    EXPECT_EQ(device.name, "K x");
    EXPECT_DOUBLE_EQ(thread.GetProgress(), 1.0);
    EXPECT_FALSE(engine->IsConnected());
    EXPECT_FALSE(engine->GetPortManager().IsInputOpen());
}

TEST_F(Discovery, FailedNameQueryLeavesTheNameEmpty)
{
    nameStatus = 1;
    comm::NexoDeviceEnumeratorThread thread(engine.get());
    RunToEnd(thread, DeviceEnumeratorThread::Scan);
    ASSERT_EQ(thread.GetFoundDevices().size(), 1u);
    EXPECT_TRUE(thread.GetFoundDevices()[0].name.isEmpty());
}

TEST_F(Discovery, RefusedProbeIsNotListed)
{
    probeResult = 1;
    DeviceEnumeratorThread thread(engine.get());
    RunToEnd(thread, DeviceEnumeratorThread::Scan);
    EXPECT_TRUE(thread.GetFoundDevices().empty());
}

TEST_F(Discovery, FiltersSkipPairsAndTheirProgress)
{
    DeviceEnumeratorThread thread(engine.get());
    RunToEnd(thread, DeviceEnumeratorThread::Scan, "Kestrel", "Kestrel");
    EXPECT_EQ(thread.GetFoundDevices().size(), 1u);
    EXPECT_DOUBLE_EQ(thread.GetProgress(), 0.5) << "pairs of a skipped input are not counted";
    const auto probes = backend->SentMessages();
    int probeCount = 0;
    for (const auto& m : probes)
        probeCount += m.getRawData()[5] == 0x00 ? 1 : 0;
    EXPECT_EQ(probeCount, 1) << "only the pair passing both filters is probed";

    DeviceEnumeratorThread everyInput(engine.get());
    RunToEnd(everyInput, DeviceEnumeratorThread::Scan, "", "Kestrel");
    EXPECT_DOUBLE_EQ(everyInput.GetProgress(), 1.0);
}

TEST_F(Discovery, PingProbesThreeTimesAndDisconnects)
{
    DeviceEnumeratorThread thread(engine.get());
    RunToEnd(thread, DeviceEnumeratorThread::Ping, "Kestrel In", "Kestrel Out");
    EXPECT_EQ(backend->SentCount(), 3);
    EXPECT_FALSE(engine->IsConnected());
}

TEST(DiscoveryStop, StoppingWhileAProbeWaitsReturnsPromptly)
{
    auto backend = std::make_shared<comm::ScriptedMidiPortBackend>();
    backend->AddInput("Silent In");
    backend->AddOutput("Silent Out");
    app::ManualClock clock; // never moves: the probe would wait for ever
    comm::MidiProcessing engine(backend, clock);
    {
        DeviceEnumeratorThread thread(&engine);
        thread.Start(DeviceEnumeratorThread::Scan, {}, {});
        ASSERT_TRUE(enginetest::WaitFor(engine, [&] { return backend->SentCount() == 1; }));
    }
    EXPECT_FALSE(engine.isThreadRunning());
}

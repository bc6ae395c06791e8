#include "EmulatorEngineFixture.h"

using namespace emutest;

namespace
{
class EmulatorConcurrency : public EmulatorThroughEngine
{
};

// Opens, starts and stops an extra input of the device while replies are being delivered.
class NullSink : public comm::MidiInputSink
{
public:
    void HandleIncomingMessage(const juce::MidiMessage&) override { ++received; }
    std::atomic<int> received { 0 };
};
}

TEST_F(EmulatorConcurrency, SettingsFaultsAndPortsChangeWhileRequestsRun)
{
    std::atomic<bool> done { false };
    NullSink sink;
    std::thread meddler([&] {
        for (int i = 0; !done; ++i)
        {
            auto& faults = Device().Faults();
            faults.forcedStatus = i % 7 == 0 ? 3u : 0u;
            faults.badChecksum = i % 11 == 0;
            Device().Emulator().SetFirmware(30 + i % 5, i % 10);
            Device().Emulator().SetDeviceName(i % 2 == 0 ? "Left" : "Right");
            Device().Emulator().WithState([](emulator::DeviceState& state) { state.currentScene = 0; });
            auto extra = backend->OpenInput(Device().InputIdentifier(), sink);
            if (extra != nullptr)
                extra->Start();
            backend->AvailableOutputs();
            juce::Thread::yield();
        }
        Device().Faults().Clear();
    });

    int ended = 0;
    for (int i = 0; i < 300; ++i)
    {
        auto transaction = ExchangeExpectingSilence(i % 2 == 0 ? Command(26, 1, 1334) : Command(82, 58, 1, Bits(0.5f)));
        ended += transaction->GetState() != SysExTransaction::Pending ? 1 : 0;
    }
    done = true;
    meddler.join();
    EXPECT_EQ(ended, 300);
    EXPECT_EQ(Exchange(Frame(0x08))->GetState(), SysExTransaction::Complete);
}

// The editor's backend powers its devices up on a worker: the port names are known at once, and calls from
// several threads that open a port wait for the devices instead of finding none. Destroying it while powering up
// waits too.
TEST(EmulatorPowerUpConcurrency, CallsFromSeveralThreadsWaitForTheDevices)
{
    auto backend = emulator::CreateVirtualKestrelBackend(2);
    EXPECT_EQ(backend->PortNames(), juce::StringArray({ "Kestrel Virtual 1", "Kestrel Virtual 2" }));
    std::atomic<int> listed { 0 };
    std::atomic<int> opened { 0 };
    std::vector<std::thread> callers;
    for (int i = 0; i < 4; ++i)
        callers.emplace_back([&] {
            listed += backend->AvailableInputs().size();
            opened += backend->OpenOutput("kestrel-virtual-2-out") != nullptr ? 1 : 0;
        });
    for (auto& caller : callers)
        caller.join();
    EXPECT_EQ(listed, 8);
    EXPECT_EQ(opened, 4);
    EXPECT_EQ(backend->Device(2).PortName(), "Kestrel Virtual 2");

    auto abandoned = emulator::CreateVirtualKestrelBackend(3);
    abandoned->PowerUp();
    abandoned.reset();
}

// What the devices do as they power up (read their memory) is done once, on the worker, before any caller reaches
// them: a port opened or a device asked for from another thread finds it done.
TEST(EmulatorPowerUpConcurrency, WhatTheDevicesDoAsTheyPowerUpIsDoneBeforeAnyoneReachesThem)
{
    auto backend = emulator::CreateVirtualKestrelBackend(2);
    std::atomic<int> steps { 0 };
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> onWorker { false };
    backend->AtPowerUp([&](const emulator::VirtualKestrelBackend::DeviceList& devices) {
        ++steps;
        onWorker = std::this_thread::get_id() != caller;
        for (size_t index = 0; index < devices.size(); ++index)
            devices[index]->Emulator().WithState(
                [index](emulator::DeviceState& state) { state.currentScene = static_cast<int>(index) + 3; });
    });
    int scenes[2] = {};
    std::thread opener([&] {
        if (backend->OpenOutput("kestrel-virtual-2-out") != nullptr)
            backend->Device(2).Emulator().WithState(
                [&](emulator::DeviceState& state) { scenes[1] = state.currentScene; });
    });
    backend->Device(1).Emulator().WithState([&](emulator::DeviceState& state) { scenes[0] = state.currentScene; });
    opener.join();
    EXPECT_EQ(scenes[0], 3);
    EXPECT_EQ(scenes[1], 4);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(onWorker);
}

// Before they power up, the devices' ports are listed as they will be once up, without waiting for them.
TEST(EmulatorPowerUpConcurrency, PortsAreListedBeforeThePowerUp)
{
    auto backend = emulator::CreateVirtualKestrelBackend(2);
    const auto before = backend->AvailableOutputs();
    ASSERT_EQ(before.size(), 2);
    EXPECT_EQ(backend->AvailableInputs().size(), 2);
    EXPECT_NE(backend->OpenOutput(before[1].identifier), nullptr);
    const auto after = backend->AvailableOutputs();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
    {
        EXPECT_EQ(after[i].name, before[i].name);
        EXPECT_EQ(after[i].identifier, before[i].identifier);
    }
}

/*
 * Prepares a test with the emulated device already identified and lets it create workers bound to
 * the same engine, manager, manual clock and effect store. A job is started on a worker and then
 * waited for, while the tally and fault accessors reach the emulator behind that device to count
 * requests or disturb replies.
 */
#pragma once
#include "DeviceTestFixture.h"
#include "device/worker/KvDeviceManagerThread.h"
#include "effects/KvEffectManager.h"

namespace devicetest
{
// A device model that has identified the emulated Kestrel, with an effect store and workers on it.
class WorkerFixture : public DeviceModelFixture
{
protected:
    // Real milliseconds: the wait in RunJob does not follow the manual clock.
    static constexpr int kJobLimitMs = 120000;

    void SetUp() override { ASSERT_TRUE(Identify()); }

    std::unique_ptr<device::KvDeviceManagerThread> MakeWorker(const device::PollingIntervals& polling = {},
                                                              const juce::String& name = {})
    {
        device::WorkerLinks links;
        links.engine = engine.get();
        links.effects = &store;
        links.deviceModel = manager.get();
        links.clock = &clock;
        // The worker gets its own copy of the intervals, so the temporary default argument need
        // not outlive this call.
        links.polling = std::make_shared<device::PollingIntervals>(polling.StateMs(), polling.BlockMs());
        // Copied, so that filling in the model id does not alter the manager's identity.
        auto facts = manager->Identity().firmware;
        facts.model = manager->GetModelId();
        return std::make_unique<device::KvDeviceManagerThread>(links, facts, name);
    }

    // Runs one job to its end (bounded in real time).
    bool RunJob(device::DeviceManagerThread& worker, juce::uint32 code, juce::uint32 argument = 0)
    {
        worker.StartJob(code, argument);
        return worker.waitForThreadToExit(kJobLimitMs);
    }

    emulator::RequestTally& Tally() { return Device().Emulator().Tally(); }
    emulator::EmulatorFaults& Faults() { return Device().Faults(); }

    effects::KvEffectManager store;
};
}

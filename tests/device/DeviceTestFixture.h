#pragma once
#include "comm/engine/SysExMultiMsgTimer.h"
#include "FakeDeviceWorker.h"
#include "device/KvDeviceManager.h"
#include "effects/KvEffectManager.h"
#include "emulator/EmulatorEngineFixture.h"
#include "support/SharedDefinitionsCache.h"
#include "support/TempFolder.h"
#include <functional>

namespace devicetest
{
// The device model driven by its pump against the emulated Kestrel through the real engine.
class DeviceModelFixture : public emutest::EmulatorThroughEngine
{
protected:
    DeviceModelFixture() { UseModel<device::KvDeviceManager>(); }

    device::DeviceManagerLinks Links()
    {
        device::DeviceManagerLinks links;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.effects = &effects;
        links.settings = refreshHold;
        if (definitionsCache != nullptr)
            links.definitionsCacheFolder = testsupport::SeedDefinitionsCache(definitionsCache->get());
        return links;
    }

    // A fresh model that starts from the definitions caches the rigs share (see SeedDefinitionsCache), so only
    // the first rig reads every definition from the emulated Kestrel. Rigs that watch the read itself keep
    // reading it from the device.
    template <typename Model = device::KvDeviceManager>
    Model& UseModelWithSharedDefinitions()
    {
        definitionsCache = std::make_unique<testsupport::TempFolder>();
        return UseModel<Model>();
    }

    // Offers this rig's caches to later rigs once its first read has ended, before the test changes anything.
    void PublishDefinitions() const
    {
        if (definitionsCache != nullptr)
            testsupport::PublishDefinitionsCache(definitionsCache->get());
    }

    // A fresh model over the identified emulated Kestrel, started from the shared definitions caches, once its
    // start-up reads have ended (and settled() holds, when given); its caches are then offered to later rigs.
    void StartOverIdentifiedModel(const std::function<bool()>& settled = {})
    {
        UseModelWithSharedDefinitions();
        ASSERT_TRUE(Identify());
        ASSERT_TRUE(manager->OnDeviceIdentified());
        ASSERT_TRUE(PumpUntil([&] { return manager->Operations().ActiveCount() == 0 && (!settled || settled()); }));
        PublishDefinitions();
    }

    template <typename Model, typename... Extra>
    Model& UseModel(Extra&... extra)
    {
        manager.reset();
        auto model = std::make_unique<Model>(Links(), extra...);
        auto& result = *model;
        manager = std::move(model);
        manager->AddIdentificationCandidate(16);
        return result;
    }

    // The refresh hold count of the models made from now on; none when null.
    comm::CommSettings* refreshHold = nullptr;

    // The model with fake workers driven by `script`.
    void UseFakeWorkers() { UseModel<FakeWorkerModel>(script); }

    // Fake workers over an identified device whose 128 NAM slots are empty but slot 3 ("Factory Model"), with
    // its NAM list read.
    bool IdentifyWithOneFactoryNamModel()
    {
        UseFakeWorkers();
        if (!Identify())
            return false;
        for (int slot = 0; slot <= 128; ++slot)
            script.namModels.add(MakeNamModel(slot == 3 ? "Factory Model" : "<EMPTY>"));
        return manager->Nam().RefreshNamModels() && RunToEnd(device::OP_REFRESH_NAM_MODELS);
    }
    ~DeviceModelFixture() override { manager.reset(); }

    // Pumps like the heartbeat until done() holds (bounded in real time: two minutes, enough for a session's
    // reads on a machine loaded with sanitizer builds). While moveClock() holds, the manual clock moves on so that
    // unanswered requests time out.
    bool PumpUntil(const std::function<bool()>& done, const std::function<bool()>& moveClock = {})
    {
        const auto end = juce::Time::getMillisecondCounter() + 120000;
        bool held = done();
        while (!held && juce::Time::getMillisecondCounter() < end)
        {
            if (moveClock && moveClock())
                clock.Advance(1001);
            auto& sender = engine->GetMultiMsgSender();
            if (sender.IsBusy())
                sender.Step();
            manager->Pump();
            engine->notify();
            juce::Thread::sleep(1);
            held = done();
        }
        return held;
    }

    bool RunToEnd(int number, const std::function<bool()>& moveClock = {})
    {
        return PumpUntil(
            [this, number] {
                return !manager->Operations().IsRunning(number) && manager->Operations().ActiveCount() == 0;
            },
            moveClock);
    }

    bool Identify()
    {
        manager->SetOnline(true);
        return RunToEnd(device::OP_QUERY_DEVICE_VERSION)
               && manager->Operations().Get(device::OP_QUERY_DEVICE_VERSION).m_result == app::kStateMachineCompleted;
    }

    juce::uint32 Status() const { return manager->Operations().CurrentStatus(nullptr, nullptr); }

    app::ScriptedUiPrompts prompts;
    effects::KvEffectManager effects;
    FakeWorkerScript script;
    std::unique_ptr<testsupport::TempFolder> definitionsCache; // this rig's own cache folder, when it shares
    std::unique_ptr<device::KvDeviceManager> manager;
};
}

#pragma once
#include "app/KvGlobalConfiguration.h"
#include "app/Launcher.h"
#include "app/UiPrompts.h"
#include "comm/engine/DeviceInUseLock.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/SysExFunction.h"
#include "device/KvDeviceManager.h"
#include "effects/KvEffectManager.h"
#include "emulator/VirtualKestrelBackend.h"
#include "support/EngineIdle.h"
#include "support/SharedDefinitionsCache.h"
#include "support/TempFolder.h"
#include <functional>

namespace mwtest
{
// The engine, the device model and the settings, talking to emulated Kestrels; time is on manual clocks.
// connect adds to the device model's links (its bundle workers) before the model is built.
struct EmulatedRig
{
    explicit EmulatedRig(int deviceCount = 1, const std::function<void(device::DeviceManagerLinks&)>& connect = {})
        : backend(std::make_shared<emulator::VirtualKestrelBackend>(deviceCount, clock))
    {
        settings = std::make_unique<app::KvGlobalConfiguration>(
            prompts, app::SettingsLocations { temp.child("config"), temp.child("docs") });
        settings->m_midiIn = "Kestrel Virtual 1";
        settings->m_midiOut = "Kestrel Virtual 1";
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        // The device lock is named for this process, as the editor does for its emulated Kestrels: test
        // processes running side by side would otherwise find each other's lock taken.
        for (const auto& name : backend->PortNames())
            engine->GetInProcessPorts().Keep(name);
        engine->SetSysExModel(comm::MODEL_KESTREL);

        device::DeviceManagerLinks links;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.effects = &effects;
        links.configuration = settings.get();
        // No identification lock: test processes running side by side would take each other's.
        if (connect)
            connect(links);
        device = std::make_unique<device::KvDeviceManager>(links);
        device->AddIdentificationCandidate(comm::MODEL_KESTREL);
    }

    ~EmulatedRig()
    {
        device.reset();
        engine.reset();
        if (deviceLock != nullptr)
            deviceLock->exit();
    }

    // Starts the device model from the definitions caches the rigs share, as a player's second start does (see
    // SeedDefinitionsCache). Rigs that watch the definitions read itself leave it out.
    void ShareDefinitionsCache()
    {
        settings->m_effectDefsDir = testsupport::SeedDefinitionsCache(temp.child("definitions"));
        settings->m_editorVersion = app::kEditorVersionNumber;
        sharesDefinitions = true;
    }

    // For a test that changes the device's names or definitions before it connects: the model reads them from
    // the device into a cache of the rig's own, which no other rig sees.
    void StopSharingDefinitions()
    {
        settings->m_effectDefsDir = temp.child("own-definitions").getFullPathName() + juce::File::getSeparatorString();
        sharesDefinitions = false;
    }

    // Offers this rig's caches to later rigs once the definitions and cab names are read, before the test changes
    // anything.
    void PublishDefinitionsCache() const
    {
        if (sharesDefinitions && device->AreCabNamesAvailable()
            && !device->Operations().IsRunning(device::OP_QUERY_ALL_PARAM_DEFINITIONS)
            && !device->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES))
            testsupport::PublishDefinitionsCache(temp.child("definitions"));
    }

    // Repeats step until done() holds or five minutes of real time have passed; step moves the manual clocks on.
    // The limit only ends a wait that will never succeed: a loaded machine running sanitizer builds side by side
    // can take more than a minute to read a whole session's definitions.
    static bool RunUntil(const std::function<bool()>& done, const std::function<void()>& step)
    {
        const auto end = juce::Time::getMillisecondCounter() + 300000;
        while (!done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            step();
            juce::Thread::yield();
        }
        return true;
    }

    // Waits for the emulated Kestrels' answers (see WaitUntilEngineIdle); a vanished one answers nothing, so
    // then the clocks move on at once.
    void WaitForAnswers() const
    {
        for (int number = 1; number <= backend->DeviceCount(); ++number)
            if (backend->Device(number).IsVanished())
                return;
        testsupport::WaitUntilEngineIdle(*engine);
    }

    testsupport::TempFolder temp;
    app::ManualClock clock;
    app::ManualClock wallClock { 1700000000000 };
    app::ScriptedUiPrompts prompts;
    app::RecordingLauncher launcher;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend;
    std::unique_ptr<app::KvGlobalConfiguration> settings;
    effects::KvEffectManager effects;
    std::unique_ptr<comm::MidiProcessing> engine;
    comm::DeviceLockHolder deviceLock;
    std::unique_ptr<device::KvDeviceManager> device;
    bool sharesDefinitions = false;
};
}

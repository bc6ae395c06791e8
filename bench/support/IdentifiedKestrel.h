#pragma once
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "device/KvDeviceManager.h"
#include "effects/KvEffectManager.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/VirtualKestrelBackend.h"
#include "paramctrl/KvControlManager.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <functional>
#include <memory>

namespace benchsupport
{
// The device model of an identified emulated Kestrel, with its start-up reads done, and the controls the editor's
// pages and dialogs are built from, as the program runs them: the real engine, the emulator answering at once, the
// heartbeat's pumps driven by hand. A benchmark's own components are members declared after it, so they go first.
class IdentifiedKestrel
{
public:
    // False when the port did not open, the skin did not load or the device was not identified and read.
    bool Start()
    {
        engine = std::make_unique<comm::MidiProcessing>(backend, clock);
        engine->SetSysExModel(comm::MODEL_KESTREL);
        engine->Start(true, true);
        if (!engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true) || !skinLoaded)
            return false;
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
        device::DeviceManagerLinks links;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.effects = &effectManager;
        manager = std::make_unique<device::KvDeviceManager>(links);
        manager->AddIdentificationCandidate(16);
        manager->SetOnline(true);
        if (!PumpUntil([this] { return manager->Operations().ActiveCount() == 0 && manager->Identity().versionKnown; })
            || !manager->OnDeviceIdentified())
            return false;
        if (!PumpUntil([this] {
                clock.Advance(33);
                return manager->CurrentPreset().IsValid() && manager->Operations().ActiveCount() == 0;
            }))
            return false;
        paramctrl::ControlManagerServices controlServices;
        controlServices.skin = &skin;
        controlServices.effects = &effectManager;
        controlServices.layouts = &layouts;
        controlServices.device = manager.get();
        controlServices.prompts = &prompts;
        controls = std::make_unique<paramctrl::KvControlManager>(controlServices);
        controls->LoadGenericControls(&skin);
        return true;
    }

    ~IdentifiedKestrel()
    {
        controls.reset();
        if (manager != nullptr)
            manager->StopThreads();
        manager.reset();
        engine.reset();
    }

    // Bounded in real time (two minutes, enough for a session's reads under a sanitizer build on a loaded
    // machine); yields to the engine thread between pumps.
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + 120000;
        while (!done())
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;
            auto& sender = engine->GetMultiMsgSender();
            if (sender.IsBusy())
                sender.Step();
            manager->Pump();
            engine->notify();
            juce::Thread::yield();
        }
        return true;
    }

    app::ManualClock clock;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend =
        std::make_shared<emulator::VirtualKestrelBackend>(1, clock);
    std::unique_ptr<comm::MidiProcessing> engine;
    skin::KvSkinManager skin;
    const bool skinLoaded = skin::LoadEditorSkin(skin).wasOk();
    app::ScriptedUiPrompts prompts;
    effects::KvEffectManager effectManager;
    effects::KvEffectLayoutManager layouts;
    std::unique_ptr<device::KvDeviceManager> manager;
    std::unique_ptr<paramctrl::KvControlManager> controls;
};
}

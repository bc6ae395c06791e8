#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "device/KvDeviceManager.h"
#include "effects/EffectTypes.h"
#include "effects/KvEffectManager.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/VirtualKestrelBackend.h"
#include "footctrl/dialogs/FcConfigDlg.h"
#include "paramctrl/KvControlManager.h"
#include "setlists/tools/SequencerDialog.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>

namespace fcdialogsbench
{
namespace
{
constexpr juce::uint16 kControllers = 2;
constexpr juce::uint32 kRefreshIntervalMs = 100;

// The overlay dialogs over the device model of an identified emulated Kestrel, as the program runs them: the real
// engine, the emulator answering at once, the heartbeat driven by hand.
class DialogsOverEmulator
{
public:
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
            || !manager->OnDeviceIdentified() || !PumpUntil([this] {
                   clock.Advance(33);
                   return manager->Operations().ActiveCount() == 0;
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
        setlists::SequencerLinks dialogLinks;
        dialogLinks.skin = &skin;
        dialogLinks.device = manager.get();
        dialogLinks.effects = &effectManager;
        dialogLinks.engine = engine.get();
        dialogLinks.prompts = &prompts;
        dialogLinks.clock = &clock;
        dialogLinks.layouts = &layouts;
        dialogLinks.controls = controls.get();
        sequencer = std::make_unique<setlists::SequencerDialog>(dialogLinks);
        fcConfig = std::make_unique<footctrl::FcConfigDlg>(dialogLinks);
        sequencerPage = FindPage(effects::EffectIdToBlockType(kControllers), "Sequencer");
        return sequencerPage != nullptr;
    }

    ~DialogsOverEmulator()
    {
        sequencer.reset();
        fcConfig.reset();
        if (manager != nullptr)
            manager->StopThreads();
        manager.reset();
        engine.reset();
    }

    // One heartbeat past the refresh interval reads the dialog's values; then the replies are collected until every
    // bound control shows the device's value. The clock stands still while the emulator answers in real time: a
    // clock run on by each pump would time the requests out before their replies came, and with the block's
    // change counter unchanged nothing would read them again.
    bool ShowFirstValues(panels::FcOverlayDialog& dialog)
    {
        clock.Advance(kRefreshIntervalMs + 1);
        dialog.Refresh(static_cast<juce::uint32>(clock.NowMs()), kRefreshIntervalMs);
        return PumpUntil([&] {
            dialog.CollectReplies();
            for (auto* control : dialog.GetControls())
                if (control->paramId < 65528 && control->valueRequest.pending)
                    return false;
            return true;
        });
    }

    const effects::EffectPage* sequencerPage = nullptr;
    std::unique_ptr<setlists::SequencerDialog> sequencer;
    std::unique_ptr<footctrl::FcConfigDlg> fcConfig;

private:
    const effects::EffectPage* FindPage(int blockType, const juce::String& name) const
    {
        if (const auto* layout = layouts.FindEffectLayout(blockType))
            for (const auto& variant : layout->variants)
                for (const auto& page : variant->pages)
                    if (page->name == name)
                        return page.get();
        return nullptr;
    }

    // Bounded in real time (two minutes, as the device rigs allow a session's reads on a machine loaded with
    // sanitizer builds); yields to the engine thread between pumps.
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

// Opens a dialog (controls built, the first values read and shown) and closes it again untimed.
void OpenDialog(benchmark::State& state, const std::function<panels::FcOverlayDialog&(DialogsOverEmulator&)>& open)
{
    static auto* juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    benchmark::DoNotOptimize(juceRuntime); // used, so the leak check finds the runtime reachable
    DialogsOverEmulator rig;
    if (!rig.Start())
    {
        state.SkipWithError("the dialogs did not start against the emulated Kestrel");
        return;
    }
    int controls = 0;
    for (auto _ : state)
    {
        auto& dialog = open(rig);
        if (!rig.ShowFirstValues(dialog))
        {
            state.SkipWithError("the dialog's values did not arrive");
            return;
        }
        state.PauseTiming();
        controls = dialog.GetControls().size();
        dialog.CloseDialog();
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
}
}

// Budget: 50 ms.
void OpenSequencerDialog(benchmark::State& state)
{
    OpenDialog(state, [](DialogsOverEmulator& rig) -> panels::FcOverlayDialog& {
        rig.sequencer->Open(*rig.sequencerPage, nullptr);
        return *rig.sequencer;
    });
}
BENCHMARK(OpenSequencerDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// Budget: 30 ms.
void OpenFcConfig(benchmark::State& state)
{
    OpenDialog(state, [](DialogsOverEmulator& rig) -> panels::FcOverlayDialog& {
        rig.fcConfig->Open();
        return *rig.fcConfig;
    });
}
BENCHMARK(OpenFcConfig)->Unit(benchmark::kMillisecond)->UseRealTime();
}

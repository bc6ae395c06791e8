/*
 * Measures the meters window against an emulated device in two ways: the message-thread cost of
 * one polling cycle, and the rate at which the displayed levels change in real time. Both
 * benchmarks build the same rig, which joins a backend, the engine and the window, and stop with
 * an error if the ports did not open. Data goes round in a loop: the panel queues requests, the
 * engine exchanges them with the backend, and polling the panel's conversation applies the replies
 * to the meters.
 */
#include "QuietXErrors.h"
#include "app/NexoGlobalConfiguration.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/SysExFunction.h"
#include "emulator/VirtualKestrelBackend.h"
#include "panels/meters/MetersWindow.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>

namespace metersbench
{
namespace
{
// The meters window of the editor skin with all four groups on, over one emulated Kestrel that answers at once.
struct MetersRig
{
    MetersRig()
    {
        panelsbench::InstallQuietXErrorHandler();
        engine->SetSysExModel(comm::MODEL_KESTREL);
        skin::LoadEditorSkin(skin);
        engine->Start(true, true);
        // The result is kept rather than acted on, since a constructor cannot skip a benchmark;
        // each benchmark has to check it before it polls.
        opened = engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true);
        settings.m_metersEnabledSections = 0xF;
        appui::PanelServices services;
        services.skin = &skin;
        services.engine = engine.get();
        window = std::make_unique<panels::meters::MetersWindow>("Corvane", services, &settings);
        window->Show(comm::MODEL_KESTREL);
    }
    ~MetersRig()
    {
        // The window's services hold a bare pointer to the engine, so the window goes first. The
        // folder that the settings were pointed at is deleted last.
        window.reset();
        engine.reset();
        folder.deleteRecursively();
    }

    panels::meters::MetersPanel& Panel() { return window->GetPanel(); }

    // Returns once the engine is idle, or after two seconds at the latest, without telling the
    // caller which of the two it was.
    void WaitForAnswers()
    {
        const auto end = juce::Time::getMillisecondCounter() + 2000;
        while (!engine->IsIdle() && juce::Time::getMillisecondCounter() < end)
        {
            engine->notify();
            juce::Thread::yield();
        }
    }

    // Every meter of the four groups, in order.
    std::vector<const LUMMeter*> Meters()
    {
        // The pointers stay owned by the panel's groups, so the list must not outlive the window.
        // A pair may lack one of its meters, hence the null check.
        std::vector<const LUMMeter*> meters;
        for (int group = 0; group < 4; ++group)
            for (const auto& pair : Panel().GetGroup(group).pairs)
                for (const auto* meter : { pair.meter1.get(), pair.meter2.get() })
                    if (meter != nullptr)
                        meters.push_back(meter);
        return meters;
    }

    // Members are built in this order: the settings need the folder and the prompts, and the
    // engine needs the backend.
    juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("meters", "");
    app::ScriptedUiPrompts prompts;
    app::NexoGlobalConfiguration settings { "", "", "colors.xml", prompts,
                                            app::SettingsLocations { folder.getChildFile("config"),
                                                                     folder.getChildFile("docs") } };
    skin::KvSkinManager skin;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend = std::make_shared<emulator::VirtualKestrelBackend>(1);
    std::unique_ptr<comm::MidiProcessing> engine =
        std::make_unique<comm::MidiProcessing>(backend, app::Clock::System());
    std::unique_ptr<panels::meters::MetersWindow> window;
    bool opened = false;
};
}

// One cycle of all 31 meters on the message thread: the requests encoded and queued, then the replies decoded
// and applied to the bars (the device's answering is not timed). Budget: 0.5 ms.
void MetersCycle(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    {
        MetersRig rig;
        if (!rig.opened)
        {
            state.SkipWithError("the emulated Kestrel's ports did not open");
            return;
        }
        // A made-up clock, not real time: each cycle moves it 34 ms, one more than the 33 ms
        // interval, so that the meters are due again however fast the loop runs.
        juce::uint32 now = 1000;
        for (auto _ : state)
        {
            now += 34;
            const auto start = juce::Time::getMillisecondCounterHiRes();
            rig.Panel().PollMeters(now, 33, 0);
            const auto sent = juce::Time::getMillisecondCounterHiRes();
            rig.WaitForAnswers();
            const auto answered = juce::Time::getMillisecondCounterHiRes();
            rig.Panel().Conversation().PollTransactions();
            const auto applied = juce::Time::getMillisecondCounterHiRes();
            // Leaves out the wait between sent and answered, and turns milliseconds into the
            // seconds the library expects: 0.2 ms of sending and 0.1 ms of applying are reported
            // as 0.0003.
            state.SetIterationTime(((sent - start) + (applied - answered)) / 1000.0);
        }
        state.counters["meters"] = static_cast<double>(rig.Meters().size());
    }
}
BENCHMARK(MetersCycle)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The heartbeat at refresh rate 1 (meter polls every 33 ms) for two seconds of real time against the device
// answering at once: the slowest meter's updates per second, which must be at least 25.
void MeterUpdateRate(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    {
        MetersRig rig;
        if (!rig.opened)
        {
            state.SkipWithError("the emulated Kestrel's ports did not open");
            return;
        }
        double slowest = 0.0;
        for (auto _ : state)
        {
            const auto meters = rig.Meters();
            // Starts at -1 so that a first level of 0 or more already counts as an update.
            std::vector<float> last(meters.size(), -1.0f);
            std::vector<int> updates(meters.size(), 0);
            const auto start = juce::Time::getMillisecondCounter();
            // The unsigned difference stays right even if the millisecond counter wraps during the
            // run.
            for (auto now = start; now - start < 2000; now = juce::Time::getMillisecondCounter())
            {
                rig.Panel().PollMeters(now, 33, rig.engine->GetQueuedCount());
                rig.engine->notify();
                rig.Panel().Conversation().PollTransactions();
                // Counts changes of the level, not replies: an answer that repeats the previous
                // level adds nothing.
                for (size_t i = 0; i < meters.size(); ++i)
                    if (meters[i]->GetLevel() != last[i])
                    {
                        last[i] = meters[i]->GetLevel();
                        ++updates[i];
                    }
                juce::Thread::sleep(1);
            }
            // Halved because the run lasts two seconds: a slowest meter with 50 changes gives
            // 25.0, which just passes.
            slowest = *std::min_element(updates.begin(), updates.end()) / 2.0;
        }
        state.counters["slowest_meter_updates_per_s"] = slowest;
        if (slowest < 25.0)
            state.SkipWithError("a meter updated fewer than 25 times a second");
    }
}
// One iteration already fills the two seconds, so the library must not choose a count of its own.
BENCHMARK(MeterUpdateRate)->Iterations(1)->Unit(benchmark::kMillisecond);
}

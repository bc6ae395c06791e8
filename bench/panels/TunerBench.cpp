#include "QuietXErrors.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/SysExFunction.h"
#include "emulator/VirtualKestrelBackend.h"
#include "panels/tuner/TunerVisit.h"
#include "panels/tuner/TunerContent.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>

namespace tunerbench
{
// The heartbeat at refresh rate 1 for two seconds of real time: the tuner of the editor skin, opened over one
// emulated Kestrel that answers at once, asked for its readings by its visit every 33 ms tick. Reported: the
// slowest reading's replies per second, which must be at least 25.
void TunerReadingRate(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    {
        panelsbench::InstallQuietXErrorHandler();
        skin::KvSkinManager skin;
        skin::LoadEditorSkin(skin);
        auto backend = std::make_shared<emulator::VirtualKestrelBackend>(1);
        auto engine = std::make_unique<comm::MidiProcessing>(backend, app::Clock::System());
        engine->SetSysExModel(comm::MODEL_KESTREL);
        engine->Start(true, true);
        if (!engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true))
        {
            state.SkipWithError("the emulated Kestrel's ports did not open");
            return;
        }
        appui::PanelServices services;
        services.skin = &skin;
        services.engine = engine.get();
        auto tuner = std::make_unique<panels::tuner::TunerContent>(services);
        panels::tuner::TunerVisit visit(*tuner);
        // The device model would name the device when the tuner opens; here the rig does.
        tuner->Conversation().GetCodec().model = comm::MODEL_KESTREL;
        tuner->Open();

        double slowest = 0.0;
        for (auto _ : state)
        {
            // The visit asks for a reading again only once its last request was answered (its time-out is longer
            // than the run): every request after a reading's first stands for one reply applied.
            auto& readings = tuner->GetReadings();
            std::vector<panels::tuner::Reading> asked;
            for (int i = 0; i < panels::tuner::kReadingCount; ++i)
                if (const auto reading = static_cast<panels::tuner::Reading>(i); readings.QueryOf(reading))
                    asked.push_back(reading);
            std::vector<int> requests(asked.size(), 0);
            visits::VisitTick tick;
            tick.intervals.paramPollMs = 100;
            tick.engine = engine.get();
            const auto start = juce::Time::getMillisecondCounter();
            auto nextTick = start;
            for (auto now = start; now - start < 2000; now = juce::Time::getMillisecondCounter())
            {
                if (now >= nextTick)
                {
                    tick.nowMs = now;
                    std::vector<juce::uint32> stamps;
                    for (auto reading : asked)
                        stamps.push_back(readings.Record(reading).requestTime);
                    visit.VisitConnected(tick);
                    for (size_t i = 0; i < asked.size(); ++i)
                        if (readings.Record(asked[i]).requestTime != stamps[i])
                            ++requests[i];
                    nextTick += 33;
                }
                engine->notify();
                visit.CollectReplies();
                juce::Thread::sleep(1);
            }
            slowest = (*std::min_element(requests.begin(), requests.end()) - 1) / 2.0;
            state.counters["readings"] = static_cast<double>(asked.size());
        }
        state.counters["slowest_reading_replies_per_s"] = slowest;
        tuner->Close();
        tuner.reset();
        engine.reset();
        if (slowest < 25.0)
            state.SkipWithError("a tuner reading updated fewer than 25 times a second");
    }
}
BENCHMARK(TunerReadingRate)->Iterations(1)->Unit(benchmark::kMillisecond);
}

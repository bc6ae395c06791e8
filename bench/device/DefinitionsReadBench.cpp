#include "comm/engine/MidiProcessing.h"
#include "comm/wire/SysExFunction.h"
#include "device/worker/KvDeviceManagerThread.h"
#include "effects/KvEffectManager.h"
#include "emulator/VirtualKestrelBackend.h"
#include <benchmark/benchmark.h>

namespace
{
// The whole definitions read (every definition, value string and factory cab name) by a device worker,
// end to end through the engine against the emulated Kestrel, which answers at once.
void FullDefinitionsRead(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    auto backend = std::make_shared<emulator::VirtualKestrelBackend>(1, app::Clock::System());
    comm::MidiProcessing engine(backend, app::Clock::System());
    engine.SetSysExModel(comm::MODEL_KESTREL);
    engine.Start(true, true);
    if (!engine.OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true))
    {
        state.SkipWithError("ports did not open");
        return;
    }
    auto& tally = backend->Device(1).Emulator().Tally();
    effects::KvEffectManager store;
    device::WorkerLinks links;
    links.engine = &engine;
    links.effects = &store;
    comm::FirmwareVersionInfo facts;
    facts.model = comm::MODEL_KESTREL;
    facts.major = 33;
    facts.minor = 2;
    int requests = 0;
    for (auto _ : state)
    {
        tally.Reset();
        device::KvDeviceManagerThread worker(links, facts);
        worker.StartJob(device::JOB_READ_DEFINITIONS, 0);
        worker.waitForThreadToExit(-1);
        worker.PublishResults();
        requests = tally.Total();
    }
    state.counters["requests"] = requests;
    state.counters["us_per_request"] = benchmark::Counter((double) requests * (double) state.iterations(),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["definitions"] = store.GetDefinitionCount();
    engine.Stop();
}
BENCHMARK(FullDefinitionsRead)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
}

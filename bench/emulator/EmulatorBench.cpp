#include "comm/engine/MidiProcessing.h"
#include "comm/wire/SysExFunction.h"
#include "emulator/CatalogueParser.h"
#include "emulator/DeviceCommand.h"
#include "emulator/EmbeddedCatalogue.h"
#include "emulator/VirtualKestrelBackend.h"
#include <benchmark/benchmark.h>

using namespace emulator;

namespace
{
Bytes Command(uint32_t id, uint32_t arg1, uint32_t arg2, uint32_t arg3)
{
    DeviceCommand command;
    command.commandId = id;
    command.arg1 = arg1;
    command.arg2 = arg2;
    command.arg3 = arg3;
    return EncodeDeviceCommand(16, command);
}

const std::vector<Bytes>& RequestMix()
{
    static const std::vector<Bytes> mix = {
        Command(82, 58, 1, FloatBits(0.3f)),
        Command(26, 58, 1, 0),
        Command(46, 0, 0, 0),
        Command(1, 58, 0, 0),
        Command(28, 46, 12, 0),
        Command(132, 58, 0, 0),
    };
    return mix;
}

void RespondToCommands(benchmark::State& state)
{
    KestrelEmulator device;
    const auto& mix = RequestMix();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(device.Respond(mix[i++ % mix.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RespondToCommands);

void DumpWholePreset(benchmark::State& state)
{
    KestrelEmulator device;
    const auto request = BuildFrame(16, fn::kPresetRequest, { 0, 1, 0 });
    for (auto _ : state)
        benchmark::DoNotOptimize(device.Respond(request));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DumpWholePreset);

void ParseBuiltInCatalogue(benchmark::State& state)
{
    for (auto _ : state)
    {
        EffectCatalogue catalogue;
        juce::String error;
        benchmark::DoNotOptimize(ParseCatalogueBytes(embedded::kCatalogueText,
                                                     static_cast<size_t>(embedded::kCatalogueSize), catalogue, error));
    }
}
BENCHMARK(ParseBuiltInCatalogue);

// Sequential requests through the real engine and the virtual device's thread.
void RoundTripsThroughEngine(benchmark::State& state)
{
    auto backend = std::make_shared<VirtualKestrelBackend>(1);
    comm::MidiProcessing engine(backend, app::Clock::System());
    engine.SetSysExModel(comm::MODEL_KESTREL);
    engine.Start(true, true);
    engine.OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true);
    const auto& mix = RequestMix();
    size_t i = 0;
    int64_t failures = 0;
    for (auto _ : state)
    {
        auto transaction = std::make_shared<comm::SysExTransaction>(3000);
        const auto& request = mix[i++ % mix.size()];
        transaction->request = juce::MidiMessage(request.data(), static_cast<int>(request.size()));
        engine.SubmitTransaction(transaction);
        while (transaction->GetState() == comm::SysExTransaction::Pending)
            transaction->WaitForChange(50);
        failures += transaction->GetState() == comm::SysExTransaction::Complete ? 0 : 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(RoundTripsThroughEngine)->UseRealTime();
}

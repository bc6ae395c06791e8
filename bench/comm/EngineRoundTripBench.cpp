#include "app/Clock.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/ports/ScriptedMidiPortBackend.h"
#include <benchmark/benchmark.h>

namespace
{
juce::MidiMessage CommandFrame(juce::uint8 function)
{
    const juce::uint8 body[] = { 0xF0, 0x00, 0x6E, 0x2B, 0x10, function, 0x52, 0x00, 0x00, 0x00, 0xF7 };
    juce::MidiMessage message(body, (int) sizeof(body));
    auto* data = const_cast<juce::uint8*>(message.getRawData());
    juce::uint8 sum = 0;
    for (int i = 0; i < (int) sizeof(body) - 2; ++i)
        sum ^= data[i];
    data[sizeof(body) - 2] = sum & 0x7F;
    return message;
}

bool SameFunction(const juce::MidiMessage& message, comm::SysExTransaction* inFlight)
{
    return inFlight != nullptr && message.getRawData()[5] == inFlight->GetRequestFunction();
}

// 10,000 sequential request/reply round trips through the engine against a backend that answers
// every request at once.
void EngineRoundTrips(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    auto backend = std::make_shared<comm::ScriptedMidiPortBackend>();
    backend->AddInput("Bench In");
    backend->AddOutput("Bench Out");
    const auto reply = CommandFrame(0x01);
    backend->SetResponder([&](const juce::MidiMessage&) { backend->Deliver(reply); });
    comm::MidiProcessing engine(backend, app::Clock::System(), SameFunction);
    if (!engine.OpenPorts("Bench In", "Bench Out", true))
    {
        state.SkipWithError("ports did not open");
        return;
    }

    constexpr int roundTrips = 10000;
    const auto request = CommandFrame(0x01);
    for (auto _ : state)
    {
        for (int i = 0; i < roundTrips; ++i)
        {
            auto t = std::make_shared<comm::SysExTransaction>(3000);
            t->request = request;
            engine.SubmitTransaction(t);
            while (t->GetState() == comm::SysExTransaction::Pending)
                t->WaitForChange(100);
            backend->ClearSent();
        }
    }
    state.counters["round_trips_per_s"] =
        benchmark::Counter((double) roundTrips * (double) state.iterations(), benchmark::Counter::kIsRate);
    state.counters["us_per_round_trip"] = benchmark::Counter((double) roundTrips * (double) state.iterations(),
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine.Disconnect();
}
BENCHMARK(EngineRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
}

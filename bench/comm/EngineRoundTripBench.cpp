#include "app/Clock.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/ports/ScriptedMidiPortBackend.h"
#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>
#include <atomic>
#include <thread>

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

double SecondsSince(juce::int64 startTicks)
{
    return juce::Time::highResolutionTicksToSeconds(juce::Time::getHighResolutionTicks() - startTicks);
}

// The floor under any round trip between two threads: rounds of a bare ping-pong, each side waking the other
// through the event the engine's threads wait on; the seconds they took.
double PingPongSeconds(int rounds)
{
    juce::WaitableEvent ping, pong;
    std::atomic<bool> done { false };
    std::thread partner([&] {
        while (!done.load())
            if (ping.wait(100))
                pong.signal();
    });
    const auto start = juce::Time::getHighResolutionTicks();
    for (int i = 0; i < rounds; ++i)
    {
        ping.signal();
        while (!pong.wait(100))
        {
        }
    }
    const double seconds = SecondsSince(start);
    done = true;
    ping.signal();
    partner.join();
    return seconds;
}

// 10,000 sequential request/reply round trips through the engine against a backend that answers every request
// at once, each batch beside as many rounds of a bare two-thread ping-pong: most of a round trip is two threads
// waking each other, so the engine's own cost shows in the ratio of the two.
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

    const int roundTrips = benchworkload::Pick(10000, 1000);
    const auto request = CommandFrame(0x01);
    double engineSeconds = 0.0;
    double pingPongSeconds = 0.0;
    for (auto _ : state)
    {
        const auto start = juce::Time::getHighResolutionTicks();
        for (int i = 0; i < roundTrips; ++i)
        {
            auto t = std::make_shared<comm::SysExTransaction>(3000);
            t->request = request;
            engine.SubmitTransaction(t);
            while (t->GetState() == comm::SysExTransaction::Pending)
                t->WaitForChange(100);
            backend->ClearSent();
        }
        engineSeconds += SecondsSince(start);
        state.PauseTiming();
        pingPongSeconds += PingPongSeconds(roundTrips);
        state.ResumeTiming();
    }
    const double rounds = (double) roundTrips * (double) state.iterations();
    state.counters["ping_pong_us_per_round"] = pingPongSeconds * 1.0e6 / rounds;
    state.counters["ratio_to_ping_pong"] = pingPongSeconds > 0.0 ? engineSeconds / pingPongSeconds : 0.0;
    state.counters["round_trips_per_s"] =
        benchmark::Counter((double) roundTrips * (double) state.iterations(), benchmark::Counter::kIsRate);
    state.counters["us_per_round_trip"] = benchmark::Counter((double) roundTrips * (double) state.iterations(),
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine.Disconnect();
}
BENCHMARK(EngineRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
}

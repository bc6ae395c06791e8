#pragma once
#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

namespace benchsupport
{
// Starts JUCE's runtime for the benchmark program at the first call and keeps it until the program ends: Google
// Benchmark runs each benchmark function many times, and the runtime is not started twice.
inline void EnsureJuce()
{
    static auto* juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    benchmark::DoNotOptimize(juceRuntime); // used, so the leak check finds the runtime reachable
}
}

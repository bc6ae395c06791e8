// Paging: 25 rows appended to a list of 500 and the list laid out again (goal: under 8 ms, half a frame, so
// loading the next page never stutters the scroll).
#include "t3kview/ToneList.h"
#include <benchmark/benchmark.h>

namespace
{
juce::Array<t3k::Tone> Tones(int first, int count)
{
    juce::Array<t3k::Tone> tones;
    for (int i = first; i < first + count; ++i)
    {
        t3k::Tone tone;
        tone.id = i;
        tone.title = "Tone " + juce::String(i) + " with a title of a usual length";
        tone.user.username = "player" + juce::String(i % 40);
        tone.gear = i % 2 == 0 ? "amp" : "pedal";
        tone.format = "nam";
        tone.downloads_count = i * 13;
        tone.favorites_count = i;
        tone.models_count = 1 + i % 5;
        tones.add(tone);
    }
    return tones;
}

void BM_Append25RowsTo500(benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI gui;
    t3kview::ToneList list;
    list.setSize(1264, 100);
    const auto first = Tones(1, 500);
    const auto page = Tones(501, 25);
    for (auto _ : state)
    {
        state.PauseTiming();
        list.Clear();
        list.AddTones(first);
        list.Layout();
        state.ResumeTiming();
        list.AddTones(page);
        list.Layout();
        benchmark::DoNotOptimize(list.getHeight());
    }
    state.counters["rows"] = list.RowCount();
}
BENCHMARK(BM_Append25RowsTo500)->Unit(benchmark::kMillisecond)->Iterations(30);
}

#include "managerjobs/LocationEditing.h"
#include <benchmark/benchmark.h>

// The manager's list edits on its largest lists: alphabetising 1,024 and 2,048 slots (under 5 ms) and completing
// a move of 512 and 1,024 slots (under 10 ms); they run on the message thread between two frames.
namespace
{
// count preset slots with shuffled names and a little data each, as a filled unit lists them.
void FillSlots(managerjobs::MemoryLocationList& list, int count)
{
    list.Resize(managerjobs::KIND_PRESETS, count);
    for (int i = 0; i < count; ++i)
    {
        list.Get(i)->name = "Preset " + juce::String(i * 7919 % 10007) + (i % 3 == 0 ? " lead" : " Rhythm");
        list.Get(i)->data.setSize(64, true);
    }
}

juce::Array<int> Run(int first, int count)
{
    juce::Array<int> run;
    for (int i = first; i < first + count; ++i)
        run.add(i);
    return run;
}

void AlphabetizeSlots(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    managerjobs::MemoryLocationList list;
    const auto run = Run(0, count);
    for (auto _ : state)
    {
        state.PauseTiming();
        FillSlots(list, count);
        state.ResumeTiming();
        benchmark::DoNotOptimize(managerjobs::Alphabetize(list, run).size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AlphabetizeSlots)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

// The first half of 1,024 slots dropped onto the second half.
void MoveSlots(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    managerjobs::MemoryLocationList list;
    const auto sources = Run(0, count);
    for (auto _ : state)
    {
        state.PauseTiming();
        FillSlots(list, 2 * count);
        state.ResumeTiming();
        benchmark::DoNotOptimize(managerjobs::DragCopyOrMove(list, sources, count, true).size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(MoveSlots)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);
}

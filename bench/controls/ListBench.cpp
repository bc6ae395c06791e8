#include "controls/list/LumScrollableListCtrl.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace
{
struct ManyItems
{
    explicit ManyItems(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            auto* item = owned.add(new SLC_ITEM());
            item->number = i;
            item->numberText = juce::String(i + 1).paddedLeft('0', 4);
            item->name = "Preset name " + juce::String(i * 7919 % 10007);
            SLC_COLUMN column;
            column.text = i % 3 == 0 ? "amp_pedal_cab" : "amp";
            item->columns.push_back(column);
            pointers.add(item);
        }
    }
    juce::OwnedArray<SLC_ITEM> owned;
    juce::Array<const SLC_ITEM*> pointers;
};

std::unique_ptr<LumScrollableListCtrl> MakeList()
{
    auto list = std::make_unique<LumScrollableListCtrl>(0, 0, 800, 600);
    list->grid.configuredCellWidth = 180;
    list->grid.configuredCellHeight = 22;
    return list;
}

// Filling a list with 1024 items: one cell per grid position, every text measured once.
void FillList(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    const ManyItems items((int) state.range(0));
    auto list = MakeList();
    for (auto _ : state)
    {
        list->SetItems(items.pointers);
        benchmark::DoNotOptimize(list->cells.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FillList)->Arg(1024)->Unit(benchmark::kMillisecond);

// Moving the selection through every cell with the arrow keys, each move keeping its cell in view: a key press
// costs the same in a list of 256 cells as in one of 4,096.
void ScrollThroughList(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    const ManyItems items((int) state.range(0));
    auto list = MakeList();
    list->SetItems(items.pointers);
    const juce::KeyPress down(juce::KeyPress::downKey);
    for (auto _ : state)
    {
        list->SetCellSelected(0, true, true, false);
        for (int i = 1; i < list->cells.size(); ++i)
            list->keyPressed(down);
        benchmark::DoNotOptimize(list->GetViewport().getViewPosition());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ScrollThroughList)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

// Rendering the visible part of a scrolled list.
void PaintVisibleCells(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    const ManyItems items(1024);
    auto list = MakeList();
    list->SetItems(items.pointers);
    list->GetViewport().setViewPosition(list->GetArea().getWidth() / 2, 0);
    juce::Image image(juce::Image::ARGB, 800, 600, true);
    for (auto _ : state)
    {
        juce::Graphics g(image);
        list->paintEntireComponent(g, false);
    }
}
BENCHMARK(PaintVisibleCells)->Unit(benchmark::kMillisecond);
}

#include "picker/PickerWindow.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace
{
// About as many cabs as the device's banks hold, in seven banks, named like the factory and user cabs.
struct CabItems
{
    CabItems()
    {
        const char* const makers[] = { "Brit", "Jazz", "Tweed", "Recto", "Class A", "Deluxe", "Green", "Vibro" };
        for (int b = 0; b < 7; ++b)
            banks.add({ "Bank " + juce::String(b + 1), b < 6 ? 640 : 560 });
        for (int i = 0; i < 4400; ++i)
        {
            auto* item = new SLC_ITEM();
            item->number = (i / 640) * 1024 + i % 640;
            item->numberText = juce::String(i % 640 + 1).paddedLeft('0', 3);
            item->name =
                juce::String(makers[i % 8]) + " " + juce::String(1 + i % 4) + "x12 " + juce::String(i * 7919 % 997);
            items.add(item);
        }
    }
    ~CabItems() { PickerWindow::ClearPickerItems(items, banks); }
    juce::Array<SLC_ITEM*> items;
    juce::Array<PICKER_BANK> banks;
};

struct OpenPicker
{
    OpenPicker()
    {
        benchsupport::EnsureJuce();
        skin::LoadEditorSkin(skinManager);
        picker = std::make_unique<PickerWindow>(1280, 932, "PickerWindow", &skinManager, prompts);
        picker->Show(nullptr, cabs.items, cabs.banks, 0, false, {});
        picker->GetControls().GetBankDropDown()->SetSelectedId(kPickerAllBanks, false);
    }
    skin::SkinManager skinManager;
    // Answers like a player who dismisses every menu and chooser.
    app::ScriptedUiPrompts prompts;
    CabItems cabs;
    std::unique_ptr<PickerWindow> picker;
};

// One typed character: the list rebuilt from the 4,400 items and refilled with the matches.
void BM_PickerRebuildForOneCharacter(benchmark::State& state)
{
    OpenPicker open;
    const juce::String typed[] = { "r", "re" };
    int i = 0;
    for (auto _ : state)
        open.picker->RebuildList(typed[i++ & 1], 0);
    state.counters["cells"] = (double) open.picker->GetControls().GetList()->cells.size();
}
BENCHMARK(BM_PickerRebuildForOneCharacter)->Unit(benchmark::kMillisecond);

// The same with an empty search: every item shown.
void BM_PickerRebuildAllItems(benchmark::State& state)
{
    OpenPicker open;
    for (auto _ : state)
        open.picker->RebuildList({}, 0);
}
BENCHMARK(BM_PickerRebuildAllItems)->Unit(benchmark::kMillisecond);

// The filtering and copying alone, without the list.
void BM_PickerBuildListModel(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    CabItems cabs;
    picker::ListQuery query;
    query.text = "re";
    for (auto _ : state)
    {
        auto built = picker::BuildList(cabs.items, { 0, cabs.items.size() }, query);
        benchmark::DoNotOptimize(built.items.data());
    }
}
BENCHMARK(BM_PickerBuildListModel)->Unit(benchmark::kMillisecond);
}

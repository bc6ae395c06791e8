#include "app/ColorAssignments.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "manager/ManagerItemLook.h"
#include "managerjobs/ManagerEntries.h"
#include "managerjobs/ManagerSearch.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

// What opening a manager tab and typing into its search cost for the device's largest lists: the entries, their
// decorated items and the list's cells (budget 30 ms per tab), and one keystroke's search (budget 8 ms).
namespace
{
juce::String CabName(int i)
{
    const char* const makers[] = { "Brit", "Jazz", "Tweed", "Recto", "Class A", "Deluxe", "Green", "Vibro" };
    return i % 5 == 0 ? juce::String("<EMPTY>")
                      : juce::String(makers[i % 8]) + " " + juce::String(1 + i % 4) + "x12 " + juce::String(i % 997);
}

// Two user banks of 1024 cabs, as a large unit lists them.
std::vector<managerjobs::CabBankNames> TwoCabBanks()
{
    std::vector<managerjobs::CabBankNames> banks(2);
    for (size_t b = 0; b < banks.size(); ++b)
    {
        banks[b].bank = static_cast<juce::uint32>(2 + b);
        for (int slot = 0; slot < 1024; ++slot)
        {
            banks[b].names.add(CabName(slot + 1024 * (int) b));
            banks[b].types.add(static_cast<juce::uint32>(slot % 2));
        }
    }
    return banks;
}

juce::StringArray PresetNames(int count)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add("Preset " + juce::String(i * 7919 % 10007) + " Lead");
    return names;
}

struct Look
{
    Look()
    {
        const char* const letters[] = { "S", "V", "L" };
        for (size_t i = 0; i < 3; ++i)
            badges.badges[i] = { letters[i], juce::Colour(0xFF529E61), letters[i] };
        app::ColorSet presets;
        presets.id = 0;
        for (int i = 0; i < 64; ++i)
            presets.Add(0xFF112233u, "Preset " + juce::String(i * 7919 % 10007) + " Lead");
        colours.sets.push_back(presets);
        look.colours = &colours;
        look.cabBadges = &badges;
    }
    paramctrl::CabPickerSettings badges;
    app::ColorAssignments colours;
    manager::ManagerItemLook look;
};

std::unique_ptr<LumScrollableListCtrl> MakeList()
{
    auto list = std::make_unique<LumScrollableListCtrl>(0, 0, 1232, 694);
    list->grid.configuredCellWidth = 232;
    list->grid.configuredCellHeight = 26;
    list->grid.columnPadding = 20;
    return list;
}

// The tab's entries, their items and the list's cells, as showing the tab builds them.
void FillTab(benchmark::State& state, const std::function<std::vector<managerjobs::ManagerEntry>()>& entries, int tab)
{
    benchsupport::EnsureJuce();
    const Look look;
    auto list = MakeList();
    for (auto _ : state)
    {
        juce::OwnedArray<SLC_ITEM> items;
        juce::Array<const SLC_ITEM*> shown;
        for (const auto& entry : entries())
            shown.add(items.add(new SLC_ITEM(manager::MakeManagerItem(entry, tab, look.look))));
        list->SetItems(shown);
        benchmark::DoNotOptimize(list->cells.size());
    }
}

void ShowPresetTab(benchmark::State& state)
{
    const auto names = PresetNames(static_cast<int>(state.range(0)));
    FillTab(
        state, [&names] { return managerjobs::BuildPresetEntries(names, 0); }, 0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ShowPresetTab)->Arg(1024)->Unit(benchmark::kMillisecond);

void ShowCabTab(benchmark::State& state)
{
    const auto banks = TwoCabBanks();
    FillTab(
        state, [&banks] { return managerjobs::BuildCabEntries(banks, false); }, 1);
    state.SetItemsProcessed(state.iterations() * 2048);
}
BENCHMARK(ShowCabTab)->Unit(benchmark::kMillisecond);

// One keystroke: every cell's name (and number text) compared with the typed text.
void SearchCabs(benchmark::State& state)
{
    const auto entries = managerjobs::BuildCabEntries(TwoCabBanks(), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(managerjobs::FindMatches(entries, "4x12 9", true, false).size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(entries.size()));
}
BENCHMARK(SearchCabs)->Unit(benchmark::kMillisecond);
}

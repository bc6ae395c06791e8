#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "app/UiPrompts.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>

namespace layouteditorbench
{
namespace
{
// The editor skin and the built-in texts, with no device: what the editor meets when the main window builds it.
// Each benchmark builds its own and takes it down before it returns, so that JUCE shuts down with every singleton
// cleared.
struct Setting
{
    Setting()
    {
        skin::LoadEditorSkin(skin);
        language.SetLanguage(1);
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        links.skin = &skin;
        links.prompts = &prompts;
        links.language = &language;
    }
    ~Setting() { folder.deleteRecursively(); }

    juce::ScopedJuceInitialiser_GUI juce;
    juce::File folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("fclayout", "");
    app::ScriptedUiPrompts prompts;
    app::LanguageManager language { folder.getChildFile("languages") };
    skin::KvSkinManager skin;
    footctrl::FcSwitchEditorLinks links;
};
}

// Building the layout editor from the skin, done at start-up (budget 40 ms).
void ConstructFromSkin(benchmark::State& state)
{
    Setting setting;
    for (auto _ : state)
    {
        footctrl::FcSwitchEditor editor(setting.links);
        editor.InitializeSkinComponents();
        benchmark::DoNotOptimize(editor.GetSwitch(11));
    }
}
BENCHMARK(ConstructFromSkin)->Unit(benchmark::kMillisecond);

// Changing layout: the rows rebound and cleared, the twelve switches and their captions refreshed (budget 10 ms).
void ChangeLayout(benchmark::State& state)
{
    Setting setting;
    footctrl::FcSwitchEditor editor(setting.links);
    editor.InitializeSkinComponents();
    int layout = 0;
    for (auto _ : state)
    {
        layout = (layout + 1) % (footctrl::fcparam::kLayoutCount - 1);
        editor.ChangeLayout(layout);
        benchmark::DoNotOptimize(editor.GetLayout());
    }
}
BENCHMARK(ChangeLayout)->Unit(benchmark::kMicrosecond);

// One refresh cycle's requests with every value due: the rows with all six values shown, the layout, the
// overrides and the EZ values (budget 1 ms).
void RefreshCycleRequests(benchmark::State& state)
{
    footctrl::RowMirror rows;
    footctrl::LayoutMirror layout;
    footctrl::EzModeMirror ez;
    rows.Bind(2, 5);
    layout.SelectLayout(2);
    std::uint32_t now = 1;
    size_t count = 0;
    for (auto _ : state)
    {
        now += 1000;
        count = rows.TakeDueRequests(now, true, footctrl::fcparam::kValueCount, footctrl::fcparam::kValueCount).size()
                + layout.TakeDueRequests(now, true).size() + layout.TakeDueOverrideRequests(now, true).size()
                + ez.TakeDueRequests(now, true).size();
        benchmark::DoNotOptimize(count);
    }
    state.counters["requests"] = static_cast<double>(count);
}
BENCHMARK(RefreshCycleRequests)->Unit(benchmark::kMicrosecond);
}

#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "panels/preferences/PreferencesDialog.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>

namespace preferencesbench
{
namespace
{
// The editor skin, the built-in texts and settings in a temp folder, as the dialog meets them in the editor. Each
// benchmark builds its own and takes it down again before it returns, so that JUCE shuts down with every
// singleton cleared rather than at the program's exit.
struct Setting
{
    Setting()
    {
        skin::LoadEditorSkin(skin);
        language.SetLanguage(1);
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        settings.Load();
        links.skin = &skin;
        links.prompts = &prompts;
        links.settings = &settings;
        links.language = &language;
    }
    ~Setting() { folder.deleteRecursively(); }

    juce::ScopedJuceInitialiser_GUI juce;
    juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("prefs", "");
    app::SettingsLocations locations { folder.getChildFile("config"), folder.getChildFile("docs") };
    app::ScriptedUiPrompts prompts;
    app::KvGlobalConfiguration settings { prompts, locations };
    app::LanguageManager language { folder.getChildFile("languages") };
    skin::KvSkinManager skin;
    panels::preferences::PreferencesLinks links;
};

}

// The first "Preferences...": the five pages built from the skin, then every page refreshed (budget 100 ms).
void FirstOpening(benchmark::State& state)
{
    Setting setting;
    for (auto _ : state)
    {
        panels::preferences::PreferencesDialog dialog(setting.links);
        dialog.Open();
        benchmark::DoNotOptimize(dialog.GetCategoryCount());
    }
}
BENCHMARK(FirstOpening)->Unit(benchmark::kMillisecond);

// A later opening: every page refreshed from the settings (budget 10 ms).
void LaterOpening(benchmark::State& state)
{
    Setting setting;
    panels::preferences::PreferencesDialog dialog(setting.links);
    dialog.Open();
    for (auto _ : state)
    {
        dialog.Close();
        dialog.Open();
        benchmark::DoNotOptimize(dialog.isVisible());
    }
}
BENCHMARK(LaterOpening)->Unit(benchmark::kMicrosecond);
}

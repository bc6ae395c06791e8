#include "app/UiPrompts.h"
#include "footctrl/files/LayoutFile.h"
#include "footctrl/perpreset/PPSwitchEditor.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>

namespace perpresetbench
{
namespace
{
// Nine full layouts: every switch's tap and hold function valid, named and linked.
device::FcLayoutList AllLayouts()
{
    device::FcLayoutList layouts;
    for (int l = 0; l < footctrl::fcparam::kLayoutCount; ++l)
    {
        device::FcLayoutRecord record;
        record.valid = true;
        record.name = "Layout " + juce::String(l + 1);
        for (size_t s = 0; s < record.switches.size(); ++s)
        {
            auto& sw = record.switches[s];
            for (auto* function : { &sw.tap, &sw.hold })
            {
                function->valid = true;
                function->values = { static_cast<juce::uint32>(s % 14), 1u, 2u };
                function->name = "Sw " + juce::String(static_cast<int>(s) + 1);
                for (size_t k = 0; k < function->parameters.size(); ++k)
                    function->parameters[k] = static_cast<int>(s * 10 + k);
                for (size_t j = 0; j < function->layoutLinks.size(); ++j)
                    function->layoutLinks[j] = static_cast<int>(j);
            }
            sw.tap.ringColour = static_cast<juce::uint32>(s % 13);
            sw.presetOverride = static_cast<int>(s) - 1;
        }
        layouts.add(record);
    }
    return layouts;
}

// A temporary folder that goes with the benchmark.
struct Folder
{
    ~Folder() { folder.deleteRecursively(); }
    juce::File folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("fclayoutbench", "");
};
}

// Writing an all-layouts file: the document built, written to a temporary file that replaces the target (budget
// 20 ms).
void WriteAllLayoutsFile(benchmark::State& state)
{
    Folder temp;
    temp.folder.createDirectory();
    const auto file = temp.folder.getChildFile("all.fclayout");
    const auto layouts = AllLayouts();
    const footctrl::LayoutFileHeader header;
    for (auto _ : state)
    {
        const auto result = footctrl::WriteLayoutFile(file, header, layouts);
        if (result.failed())
            state.SkipWithError(result.getErrorMessage().toRawUTF8());
    }
    state.counters["bytes"] = static_cast<double>(file.getSize());
}
BENCHMARK(WriteAllLayoutsFile)->Unit(benchmark::kMillisecond);

// Reading it back: parsed, checked and turned into nine layouts (budget 20 ms).
void ReadAllLayoutsFile(benchmark::State& state)
{
    Folder temp;
    temp.folder.createDirectory();
    const auto file = temp.folder.getChildFile("all.fclayout");
    if (footctrl::WriteLayoutFile(file, {}, AllLayouts()).failed())
    {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state)
    {
        footctrl::LayoutFileHeader header;
        device::FcLayoutList layouts;
        const auto result = footctrl::ReadLayoutFile(file, header, layouts);
        if (result.failed() || layouts.size() != footctrl::fcparam::kLayoutCount)
            state.SkipWithError("the file did not read back");
        benchmark::DoNotOptimize(layouts);
    }
}
BENCHMARK(ReadAllLayoutsFile)->Unit(benchmark::kMillisecond);

// Building the per-preset editor from the skin at start-up: 432 override row widgets, 24 switch buttons and the
// function rows (budget 60 ms).
void ConstructPerPresetEditor(benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    {
        skin::KvSkinManager skin;
        skin::LoadEditorSkin(skin);
        app::ScriptedUiPrompts prompts;
        appui::PanelServices services;
        services.skin = &skin;
        services.prompts = &prompts;
        for (auto _ : state)
        {
            footctrl::PPSwitchEditor editor(services);
            editor.InitializeSkinComponents();
            benchmark::DoNotOptimize(editor.GetSwitch(23));
        }
    }
}
BENCHMARK(ConstructPerPresetEditor)->Unit(benchmark::kMillisecond);
}

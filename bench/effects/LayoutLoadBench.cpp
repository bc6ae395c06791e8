#include <benchmark/benchmark.h>

#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"

// Start-up cost of the layouts: name tables plus parsing the five compiled-in files.
static void BM_LoadCompiledInLayouts(benchmark::State& state)
{
    const auto& archive = effects::CompiledInLayouts();
    for (auto _ : state)
    {
        effects::KvEffectLayoutManager manager;
        app::ScriptedUiPrompts prompts;
        effects::LoadEffectLayouts(manager, archive, prompts);
        benchmark::DoNotOptimize(manager.Layouts().size());
    }
}
BENCHMARK(BM_LoadCompiledInLayouts)->Unit(benchmark::kMillisecond);

// The lookup the definition store makes for every parameter name it shows.
static void BM_FindControlName(benchmark::State& state)
{
    effects::KvEffectLayoutManager manager;
    app::ScriptedUiPrompts prompts;
    effects::LoadEffectLayouts(manager, effects::CompiledInLayouts(), prompts);
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.FindControlName(12, "", 14, false, 28, 9));
}
BENCHMARK(BM_FindControlName);

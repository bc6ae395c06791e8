#include "skin/KvImageDepot.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace
{
// Start-up's share of the skin: check the compiled-in prepared skin, build its description and take in every
// resource (pictures are decoded when first drawn).
void LoadEditorSkinArchive(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    for (auto _ : state)
    {
        skin::KvSkinManager manager;
        const auto result = skin::LoadEditorSkin(manager);
        if (result.failed())
            state.SkipWithError(result.getErrorMessage().toRawUTF8());
        benchmark::DoNotOptimize(manager.GetRoot());
    }
    state.counters["archive_bytes"] = (double) skin::GetEditorSkinArchive().size;
}
BENCHMARK(LoadEditorSkinArchive)->Unit(benchmark::kMillisecond);

// Loading plus the readers that run right after it: the look-and-feel and the block icon depot.
void LoadEditorSkinAndLook(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    for (auto _ : state)
    {
        skin::KvSkinManager manager;
        skin::LoadEditorSkin(manager);
        skin::LumLookAndFeel look;
        look.InitializeSkin(&manager);
        skin::KvImageDepot depot;
        if (const auto* grid = manager.FindSection("GridUnitSkin"))
            depot.LoadFromGridSkin(&manager, *grid);
        benchmark::DoNotOptimize(depot.m_blockImages.size());
    }
}
BENCHMARK(LoadEditorSkinAndLook)->Unit(benchmark::kMillisecond);
}

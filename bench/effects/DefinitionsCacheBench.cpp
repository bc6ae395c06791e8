#include <benchmark/benchmark.h>

#include "effects/DefinitionsCacheFile.h"
#include "effects/DefinitionsCacheFormat.h"
#include "effects/EffectTypes.h"
#include "effects/KvEffectManager.h"

using namespace effects;

namespace
{
// Parameters the device read covers per block type: every parameter, except the sparse Global,
// Foot Controller and Preset FC blocks, of which only a few hundred exist.
int ReadParamCount(int blockType)
{
    switch (blockType)
    {
        case kestrel::kBlockTypeGlobal: return 420;
        case kestrel::kBlockTypeFootController: return 10;
        case kestrel::kBlockTypePresetFc: return 50;
        default: return BlockTypeTable[blockType].paramCount;
    }
}

// Every block type with its parameters, a third of them enumerated with eight value texts, plus
// the name lists: 1024 presets, three cab lists of 1024 names with numbers, 64 NAM models.
EffectDefinitionSet LargeStore()
{
    EffectDefinitionSet set;
    for (int type = 1; type < kestrel::kBlockTypeCount; ++type)
    {
        if (type == kestrel::kBlockTypeUnnamed || type == kestrel::kBlockTypeShunt)
            continue;
        for (int p = 0; p < ReadParamCount(type); ++p)
        {
            auto param = set.FindOrAddParam(static_cast<std::uint32_t>(type), static_cast<std::uint16_t>(p));
            ParamInfo info;
            info.typeWord = p % 3 == 0 ? 0x10u : 0x30u;
            info.maximum = 100.0f;
            info.valueWord = static_cast<std::int16_t>(p % 3 == 0 ? -1 : 0);
            param->SetInfo(info);
            if (p % 3 == 0)
                for (int t = 0; t < 8; ++t)
                    param->AppendValueText("Value text " + juce::String(t));
        }
    }
    juce::StringArray cabNames;
    std::vector<std::uint32_t> cabNumbers;
    for (int i = 0; i < 1024; ++i)
    {
        set.AppendValueText(1, 65535, "Preset name " + juce::String(i));
        cabNames.add("Cabinet name " + juce::String(i));
        cabNumbers.push_back(static_cast<std::uint32_t>(i));
    }
    for (std::uint32_t list : { 65520u, 65521u, 65522u })
        set.ReplaceValueLists(62, list, cabNames, cabNumbers);
    for (int i = 0; i < 64; ++i)
        set.AppendValueText(206, 0, "NAM model " + juce::String(i));
    return set;
}

struct CacheOnDisk
{
    CacheOnDisk()
    {
        folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                     .getNonexistentChildFile("effects_bench", "", false);
        KvEffectManager store;
        FirmwareStamp firmware;
        firmware.major = 28;
        firmware.minor = 8;
        store.ReplaceDefinitions(LargeStore(), firmware);
        SaveDefinitionsCache(store, folder.getFullPathName(), 16, 28, 8);
        bytes = folder.getChildFile(DefinitionsCacheFileName(16, 28, 8)).getSize();
    }
    ~CacheOnDisk() { folder.deleteRecursively(); }

    juce::File folder;
    juce::int64 bytes = 0;
};
}

static void BM_LoadLargeDefinitionsCache(benchmark::State& state)
{
    CacheOnDisk cache;
    KvEffectManager store;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadDefinitionsCache(store, cache.folder.getFullPathName(), 16, 28, 8));
    state.counters["file_bytes"] = static_cast<double>(cache.bytes);
    state.counters["definitions"] = store.GetDefinitionCount();
}
BENCHMARK(BM_LoadLargeDefinitionsCache)->Unit(benchmark::kMillisecond);

static void BM_ParseLargeDefinitionsCache(benchmark::State& state)
{
    FirmwareStamp firmware;
    const juce::MemoryBlock bytes = SerializeDefinitionsCache(firmware, LargeStore());
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseDefinitionsCache(bytes.getData(), bytes.getSize()));
}
BENCHMARK(BM_ParseLargeDefinitionsCache)->Unit(benchmark::kMillisecond);

#include <benchmark/benchmark.h>
#include "effects/presets/HuffmanCoding.h"
#include "effects/presets/ImageWords.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include <random>

using namespace effects::presets;

namespace
{
std::vector<uint8_t> PresetLikeBody(size_t size)
{
    std::mt19937 random(7);
    std::geometric_distribution<int> small(0.2);
    std::vector<uint8_t> body(size);
    for (auto& b : body)
        b = static_cast<uint8_t>(std::min(small(random), 255));
    return body;
}

juce::MemoryBlock Model17Preset()
{
    PresetBody body;
    body.grid.assign(48, GridEntry {});
    for (uint16_t i = 0; i < 8; ++i)
    {
        const auto id = static_cast<uint16_t>(i < 2 ? 78 + i : i < 4 ? 82 + i - 2 : 0x400 + i);
        body.grid[i * 4u] = { id, i };
        if (id < 0x400)
        {
            PresetBlockRecord record;
            record.effectId = id;
            record.paramCount = 32;
            record.channelCount = 4;
            record.params.assign(128, static_cast<uint16_t>(i * 100));
            body.records.push_back(record);
        }
    }
    std::vector<uint8_t> bytes;
    WritePresetBody(body, bytes, 16384);
    juce::MemoryBlock image(16384, true);
    const auto coded =
        HuffmanEncode(bytes.data(), bytes.size(), static_cast<uint8_t*>(image.getData()) + 76, 16384 - 76);
    WriteWord(image, 0, 300);
    WriteWord(image, 1, 0xAA55);
    WriteWord(image, 36, static_cast<uint16_t>(bytes.size()));
    WriteWord(image, 37, static_cast<uint16_t>(coded.value_or(0)));
    WriteWord(image, 2, PresetImageCrc(image, 16384, 0xAA55));
    return image;
}

juce::MemoryBlock DumpOf(const juce::MemoryBlock& image, uint8_t model)
{
    PresetTranslator writer;
    writer.SetResultImage(image, model);
    juce::MemoryBlock dump;
    writer.WriteSysEx(dump);
    return dump;
}
}

static void BM_HuffmanEncode64K(benchmark::State& state)
{
    const auto body = PresetLikeBody(65535);
    std::vector<uint8_t> out(2 * body.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(HuffmanEncode(body.data(), body.size(), out.data(), out.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_HuffmanEncode64K);

static void BM_HuffmanDecode64K(benchmark::State& state)
{
    const auto body = PresetLikeBody(65535);
    std::vector<uint8_t> coded(2 * body.size());
    const size_t length = HuffmanEncode(body.data(), body.size(), coded.data(), coded.size()).value_or(0);
    std::vector<uint8_t> out(body.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(HuffmanDecode(coded.data(), length, out.data(), out.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_HuffmanDecode64K);

static void BM_LoadFullModel16Dump(benchmark::State& state)
{
    juce::MemoryBlock image(32768);
    for (size_t i = 0; i < image.getSize(); ++i)
        image[i] = static_cast<char>(i * 31);
    const auto dump = DumpOf(image, 16);
    PresetTranslator reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.LoadSysEx(dump, 16));
}
BENCHMARK(BM_LoadFullModel16Dump);

static void BM_TranslateModel17To16(benchmark::State& state)
{
    PresetTranslatorNexo translator({});
    translator.LoadSysEx(DumpOf(Model17Preset(), 17), 17);
    for (auto _ : state)
        benchmark::DoNotOptimize(translator.TranslateToModel(16));
}
BENCHMARK(BM_TranslateModel17To16);

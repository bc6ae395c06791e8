/*
 * Times parsing a model document into a NAM_MODEL and packing a parsed model into a memory block.
 * Both benchmarks take their text from Document(), which assembles it once from generated weights
 * before the timed loops begin. The weights depend only on index and seed, so repeated runs work
 * on the same input.
 */
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

namespace
{
juce::String Leaf(int count, int seed)
{
    juce::String weights;
    // Reserves room up front to spare the loop repeated reallocation; an entry such as
    // ",-0.12345678" takes 12 bytes.
    weights.preallocateBytes(static_cast<size_t>(count) * 14);
    for (int i = 0; i < count; ++i)
    {
        char text[32];
        // The first weight gets no comma, which keeps the JSON array valid. The seed shifts the
        // sine, so the two leaves of 12146 weights differ.
        std::snprintf(text, sizeof(text), "%s%.8g", i == 0 ? "" : ",", 0.3 * std::sin(0.11 * i + seed));
        weights += text;
    }
    return "{\"architecture\": \"WaveNet\", \"config\": {}, \"weights\": [" + weights + "]}";
}

// An A2 document of about 300 KB without a "weights_hash", so the content tag is computed.
const juce::String& Document()
{
    static const juce::String text =
        "{\"version\": \"0.5.4\", \"architecture\": \"SlimmableContainer\", \"config\": {\"submodels\": ["
        "{\"max_value\": 0.25, \"model\": "
        + Leaf(1871, 1)
        + "},"
          "{\"max_value\": 0.5, \"model\": "
        + Leaf(12146, 2)
        + "},"
          "{\"max_value\": 1.0, \"model\": "
        + Leaf(12146, 3)
        + "}]},"
          "\"metadata\": {\"name\": \"Bench\", \"loudness\": -12, \"gain\": 0.4}}";
    return text;
}

void ReadAndCheckNamFile(benchmark::State& state)
{
    const auto& text = Document();
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    for (auto _ : state)
    {
        juce::uint32 code = 0;
        benchmark::DoNotOptimize(LUM_NAM::ReadNamA2Model(text, *model, &code));
    }
    state.counters["bytes"] = static_cast<double>(text.getNumBytesAsUTF8());
    // Combines both parts with OR, so the counter is nonzero when either is set, not necessarily
    // 1.
    state.counters["hash_set"] = model->metadata.weightsHash[0] | model->metadata.weightsHash[1];
}
BENCHMARK(ReadAndCheckNamFile)->Unit(benchmark::kMillisecond);

void PackOneModel(benchmark::State& state)
{
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint32 code = 0;
    // Parsed once outside the loop, so only packing is timed.
    LUM_NAM::ReadNamA2Model(Document(), *model, &code);
    for (auto _ : state)
    {
        juce::MemoryBlock block;
        LUM_NAM::PackNamModelBlock(*model, LUM_NAM::kNamSlotBank, 5, 16, block);
        benchmark::DoNotOptimize(block.getData());
    }
}
BENCHMARK(PackOneModel)->Unit(benchmark::kMicrosecond);
}

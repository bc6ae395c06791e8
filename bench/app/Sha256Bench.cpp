#include "app/Sha256.h"
#include <juce_cryptography/juce_cryptography.h>
#include <benchmark/benchmark.h>
#include <vector>

// The hash behind a ".nam" file's content tag, over a content stream of a standard model's size (two leaves,
// 14,017 weights, about 56 KB), against JUCE's SHA-256 over the same bytes.
namespace
{
const std::vector<uint8_t>& ContentStream()
{
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> out(56'100);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
        return out;
    }();
    return bytes;
}

void BM_Sha256OfContentStream(benchmark::State& state)
{
    const auto& bytes = ContentStream();
    for (auto _ : state)
        benchmark::DoNotOptimize(app::Sha256Of(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_Sha256OfContentStream)->Unit(benchmark::kMicrosecond);

void BM_JuceSha256OfContentStream(benchmark::State& state)
{
    const auto& bytes = ContentStream();
    for (auto _ : state)
        benchmark::DoNotOptimize(juce::SHA256(bytes.data(), bytes.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_JuceSha256OfContentStream)->Unit(benchmark::kMicrosecond);
}

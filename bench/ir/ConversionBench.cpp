/*
 * Times one resampler turning a synthetic impulse response into a SysEx block, once for each
 * registered pair of type and mode. The record and resampler are built before the loop, so their
 * cost stays out of the figure.
 */
#include "ir/CaptureCipher.h"
#include "ir/IrResampler.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace
{
ir::IR_IMPORT WavRecord()
{
    ir::IR_IMPORT record;
    record.Ok = true;
    record.Source = ir::IR_SOURCE_WAV;
    record.Name = "Bench";
    record.FileLength = 65536;
    std::vector<double> samples(65536);
    // Silent up to sample 39, then a damped sine; at sample 40 the envelope is already exp(-0.02),
    // about 0.98.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::exp(-static_cast<double>(i) / 2000.0) * std::sin(0.37 * i) * (i >= 40 ? 1.0 : 0.0);
    record.Samples.append(samples.data(), samples.size() * sizeof(double));
    return record;
}

// type and mode as arguments: the Velvet encoder with minimum phase, and the full-resolution image.
void BM_Conversion(benchmark::State& state)
{
    ir::IrResampler resampler(ir::CipherKey { 1, 2, 3, 4 }); // a stand-in key: the device's is not shipped
    const auto record = WavRecord();
    const auto type = static_cast<int32_t>(state.range(0));
    const auto mode = static_cast<int32_t>(state.range(1));
    for (auto _ : state)
    {
        // A new block per pass, so none inherits an earlier pass's bytes.
        juce::MemoryBlock out;
        benchmark::DoNotOptimize(resampler.ConvertIrToCabSysex(&record, mode, type, out));
    }
}
BENCHMARK(BM_Conversion)
    ->Args({ ir::CAB_TYPE_VELVET, ir::IR_MODE_MINIMUM_PHASE })
    ->Args({ ir::CAB_TYPE_STANDARD, ir::IR_MODE_MINIMUM_PHASE })
    ->Args({ ir::CAB_TYPE_LUMEN, ir::IR_MODE_TRIM })
    ->Unit(benchmark::kMillisecond);
}

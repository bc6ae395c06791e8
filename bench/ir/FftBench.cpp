/*
 * Times a complex transform at two sizes and, when CORVANE_BENCH_FFTW is defined, FFTW's on the
 * same input. The argument is the exponent of the size, and buffers and plans are made before the
 * timed loop.
 */
#include "ir/fft/FFT.h"
#include <benchmark/benchmark.h>
#include <random>
#include <vector>
#ifdef CORVANE_BENCH_FFTW
#include <fftw3.h>
#endif

namespace
{
// Complex transforms of 16,384 and 65,536 points (2^14, 2^16), ours beside FFTW's with an estimated plan.
std::vector<double> Input(size_t n)
{
    // The fixed seed gives both engines identical numbers for a given size.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    // Real and imaginary parts alternate: point k sits at 2k and 2k + 1.
    std::vector<double> data(2 * n);
    for (auto& v : data)
        v = uniform(random);
    return data;
}

void BM_ComplexFft(benchmark::State& state)
{
    const auto L = static_cast<int32_t>(state.range(0));
    const size_t n = size_t(1) << L;
    const LUM::dsp::FFT engines;
    auto fft = engines.Obtain(L);
    const auto in = Input(n);
    std::vector<double> out(2 * n);
    for (auto _ : state)
    {
        fft->TransformComplex(in.data(), out.data(), false);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ComplexFft)->Arg(14)->Arg(16)->Unit(benchmark::kMicrosecond);

#ifdef CORVANE_BENCH_FFTW
void BM_FftwEstimate(benchmark::State& state)
{
    const size_t n = size_t(1) << state.range(0);
    auto* in = fftw_alloc_complex(n);
    auto* out = fftw_alloc_complex(n);
    const auto source = Input(n);
    fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(n), in, out, FFTW_FORWARD, FFTW_ESTIMATE);
    // Filled after planning, since FFTW's planner may overwrite the arrays under flags other than
    // FFTW_ESTIMATE.
    for (size_t i = 0; i < n; ++i)
    {
        in[i][0] = source[2 * i];
        in[i][1] = source[2 * i + 1];
    }
    for (auto _ : state)
    {
        fftw_execute(plan);
        benchmark::DoNotOptimize(out);
    }
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
}
BENCHMARK(BM_FftwEstimate)->Arg(14)->Arg(16)->Unit(benchmark::kMicrosecond);
#endif
}

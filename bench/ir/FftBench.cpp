#include "ir/fft/FFT.h"
#include <benchmark/benchmark.h>
#include <random>
#include <vector>
#ifdef CORVANE_BENCH_FFTW
#include <fftw3.h>
#endif

namespace
{
constexpr int kL = 14;
constexpr size_t kN = size_t(1) << kL;

std::vector<double> Input()
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<double> data(2 * kN);
    for (auto& v : data)
        v = uniform(random);
    return data;
}

void BM_ComplexFft16384(benchmark::State& state)
{
    const LUM::dsp::FFT engines;
    auto fft = engines.Obtain(kL);
    const auto in = Input();
    std::vector<double> out(2 * kN);
    for (auto _ : state)
    {
        fft->TransformComplex(in.data(), out.data(), false);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ComplexFft16384)->Unit(benchmark::kMicrosecond);

#ifdef CORVANE_BENCH_FFTW
void BM_FftwEstimate16384(benchmark::State& state)
{
    auto* in = fftw_alloc_complex(kN);
    auto* out = fftw_alloc_complex(kN);
    const auto source = Input();
    fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(kN), in, out, FFTW_FORWARD, FFTW_ESTIMATE);
    for (size_t i = 0; i < kN; ++i)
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
BENCHMARK(BM_FftwEstimate16384)->Unit(benchmark::kMicrosecond);
#endif
}

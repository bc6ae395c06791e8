/*
 * Tests the FFT engines against slower references computed in long double, then checks the
 * real-input layout, the stage plan and the engine registry. Complex data is interleaved, so n
 * points take 2n values with the real part first. Forward transforms are unscaled and inverse ones
 * divide by n, and both references follow that convention. Instances come from Obtain, which takes
 * the base-2 logarithm of the size.
 */
#include "ir/fft/FFT.h"
#include "ir/fft/FFTFallback.h"
#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <vector>

namespace
{
using LUM::dsp::FFT;

// Reference DFT in long double, with twiddles reduced exactly from an index table.
std::vector<long double> ReferenceDft(const std::vector<double>& in, bool inverse)
{
    const size_t n = in.size() / 2;
    std::vector<long double> cosines(n), sines(n);
    const long double pi = 3.141592653589793238462643383279502884L;
    for (size_t k = 0; k < n; ++k)
    {
        cosines[k] = std::cos(2.0L * pi * static_cast<long double>(k) / static_cast<long double>(n));
        sines[k] = std::sin(2.0L * pi * static_cast<long double>(k) / static_cast<long double>(n));
    }
    std::vector<long double> out(2 * n, 0.0L);
    const long double sign = inverse ? 1.0L : -1.0L;
    for (size_t k = 0; k < n; ++k)
    {
        long double re = 0.0L, im = 0.0L;
        for (size_t j = 0; j < n; ++j)
        {
            // Reducing the index keeps the angle within one turn: for n = 8, k = 3 and j = 5, 15
            // becomes 7. A large product would otherwise cost precision in the cosine and sine.
            const size_t index = (k * j) % n;
            const long double c = cosines[index], s = sign * sines[index];
            re += in[2 * j] * c - in[2 * j + 1] * s;
            im += in[2 * j] * s + in[2 * j + 1] * c;
        }
        // Dividing by n in the inverse alone makes forward followed by inverse return the input.
        out[2 * k] = inverse ? re / n : re;
        out[2 * k + 1] = inverse ? im / n : im;
    }
    return out;
}

// The long-double reference for large N: a radix-2 FFT in long double.
void ReferenceFft(std::vector<long double>& data, bool inverse)
{
    const size_t n = data.size() / 2;
    // Puts the points into bit-reversed order, with j counting in mirrored bits. For n = 8, j runs
    // 4, 2, 6, 1 and so on as i runs 1, 2, 3, 4. Swapping only when i < j exchanges each pair
    // once, here 1 with 4 and 3 with 6; without that test a later pass would undo the swap.
    for (size_t i = 1, j = 0; i < n; ++i)
    {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
        {
            std::swap(data[2 * i], data[2 * j]);
            std::swap(data[2 * i + 1], data[2 * j + 1]);
        }
    }
    const long double pi = 3.141592653589793238462643383279502884L;
    // Merges transforms of len / 2 points into transforms of len points until one covers the data.
    // With n = 1 neither this loop nor the swapping runs, and the point stays as it is.
    for (size_t len = 2; len <= n; len <<= 1)
    {
        for (size_t k = 0; k < len / 2; ++k)
        {
            // The factor is computed directly for each k rather than by repeated multiplication,
            // so rounding does not build up along the loop.
            const long double angle =
                (inverse ? 2.0L : -2.0L) * pi * static_cast<long double>(k) / static_cast<long double>(len);
            const long double wr = std::cos(angle), wi = std::sin(angle);
            for (size_t i = k; i < n; i += len)
            {
                const size_t m = i + len / 2;
                const long double tr = data[2 * m] * wr - data[2 * m + 1] * wi;
                const long double ti = data[2 * m] * wi + data[2 * m + 1] * wr;
                // The lower half is written first because it needs the old upper values, which the
                // next two lines change.
                data[2 * m] = data[2 * i] - tr;
                data[2 * m + 1] = data[2 * i + 1] - ti;
                data[2 * i] += tr;
                data[2 * i + 1] += ti;
            }
        }
    }
    if (inverse)
        for (auto& v : data)
            v /= static_cast<long double>(n);
}

// Ratio of the error's length to the reference's, over all values together. The reference must not
// be all zero, since the division would then give NaN, and it must be at least as long as the
// result.
double RelativeError(const std::vector<double>& got, const std::vector<long double>& want)
{
    long double error = 0.0L, norm = 0.0L;
    for (size_t i = 0; i < got.size(); ++i)
    {
        error += (got[i] - want[i]) * (got[i] - want[i]);
        norm += want[i] * want[i];
    }
    return static_cast<double>(std::sqrt(error / norm));
}

std::vector<double> RandomComplex(size_t n, uint32_t seed)
{
    // A fixed seed gives the same data on each run, so a failure can be reproduced.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<double> data(2 * n);
    for (auto& v : data)
        v = uniform(random);
    return data;
}

TEST(Fft, MatchesLongDoubleReferenceForEveryPowerOfTwo)
{
    // Starts at a single point and ends at 65536, so both even and odd powers of two are covered.
    for (int L = 0; L <= 16; ++L)
    {
        SCOPED_TRACE(L);
        const size_t n = size_t(1) << L;
        auto fft = FFT().Obtain(L);
        ASSERT_NE(fft, nullptr);
        const auto input = RandomComplex(n, static_cast<uint32_t>(L + 1));
        std::vector<double> forward(2 * n), back(2 * n);
        fft->TransformComplex(input.data(), forward.data(), false);
        fft->TransformComplex(forward.data(), back.data(), true);

        std::vector<long double> reference(input.begin(), input.end());
        // The direct sum takes n * n steps, about 4.3 billion at the largest size, so it stops at
        // 256 points. Up to there the result is held to both references, which ties the fast
        // reference to the plain definition.
        if (n <= 256)
        {
            EXPECT_LE(RelativeError(forward, ReferenceDft(input, false)), 5e-15);
        }
        ReferenceFft(reference, false);
        EXPECT_LE(RelativeError(forward, reference), 5e-15);

        // The inverse reference starts from the computed spectrum, not the exact one, so the
        // forward transform's rounding is not charged to the inverse.
        std::vector<long double> inverseReference(forward.begin(), forward.end());
        ReferenceFft(inverseReference, true);
        std::vector<double> inverse(2 * n);
        fft->TransformComplex(forward.data(), inverse.data(), true);
        EXPECT_LE(RelativeError(inverse, inverseReference), 5e-15);

        // The round trip is held to an absolute bound on its worst single value, which an averaged
        // error could hide.
        double worst = 0.0;
        for (size_t i = 0; i < 2 * n; ++i)
            worst = std::max(worst, std::abs(back[i] - input[i]));
        EXPECT_LE(worst, 1e-13);
    }
}

TEST(Fft, ImpulseConstantAndSinglePoint)
{
    auto fft = FFT().Obtain(10);
    const size_t n = 1024;
    std::vector<double> impulse(2 * n, 0.0), spectrum(2 * n), back(2 * n);
    impulse[0] = 1.0;
    fft->TransformComplex(impulse.data(), spectrum.data(), false);
    for (size_t k = 0; k < n; ++k)
    {
        // Exact equality is fair here: the impulse meets only factors of one, and the rest are
        // sums with zero.
        EXPECT_EQ(spectrum[2 * k], 1.0);
        EXPECT_EQ(spectrum[2 * k + 1], 0.0);
    }
    fft->TransformComplex(spectrum.data(), back.data(), true);
    for (size_t i = 0; i < 2 * n; ++i)
        EXPECT_NEAR(back[i], impulse[i], 1e-15) << i;

    std::vector<double> constant(2 * n, 0.0);
    // A real signal fills the first n doubles; the buffer is twice that long because the bins are
    // written over it.
    std::fill(constant.begin(), constant.begin() + static_cast<long>(n), 1.0);
    fft->ForwardReal(constant.data(), false);
    EXPECT_EQ(constant[0], static_cast<double>(n));
    EXPECT_EQ(constant[1], 0.0);
    for (size_t k = 2; k < 2 * n; ++k)
        EXPECT_NEAR(constant[k], 0.0, 1e-12) << k;

    // A transform of one point is the identity, so the values come back unchanged.
    auto one = FFT().Obtain(0);
    const double in[2] = { 3.5, -2.0 };
    double out[2] = {};
    one->TransformComplex(in, out, false);
    EXPECT_EQ(out[0], 3.5);
    EXPECT_EQ(out[1], -2.0);
}

TEST(Fft, RealTransformsUseThePackedLayout)
{
    const size_t n = 256;
    auto fft = FFT().Obtain(8);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<double> data(2 * n, 0.0), signal(n);
    for (size_t i = 0; i < n; ++i)
        data[i] = signal[i] = uniform(random);
    // The same signal with zero imaginary parts goes through the complex transform and serves as
    // the expected spectrum.
    std::vector<double> complexIn(2 * n, 0.0), complexOut(2 * n);
    for (size_t i = 0; i < n; ++i)
        complexIn[2 * i] = signal[i];
    fft->TransformComplex(complexIn.data(), complexOut.data(), false);

    fft->ForwardReal(data.data(), true);
    // Bins 0 to n / 2 inclusive describe a real signal fully, since the upper ones are their
    // conjugates.
    for (size_t k = 0; k <= n / 2; ++k)
    {
        EXPECT_NEAR(data[2 * k], complexOut[2 * k], 1e-12);
        EXPECT_NEAR(data[2 * k + 1], complexOut[2 * k + 1], 1e-12);
    }
    EXPECT_NEAR(data[n + 1], 0.0, 1e-12) << "bin N/2 is real";
    // Bins above N/2 are scratch for the inverse.
    std::fill(data.begin() + static_cast<long>(n + 2), data.end(), 99.0);
    fft->InverseReal(data.data());
    for (size_t i = 0; i < n; ++i)
        EXPECT_NEAR(data[i], signal[i], 1e-14);
}

TEST(Fft, PlanHasSevenRadixFourStagesFor16384)
{
    LUM::dsp::FFTFallback fft(14);
    const auto& factors = fft.ForwardPlan().factors;
    ASSERT_EQ(factors.size(), 7u);
    // 16384 is 4 to the power of 7, so the points left after each stage run 4096, 1024, 256, 64,
    // 16, 4, 1.
    uint32_t m = 4096;
    for (const auto& f : factors)
    {
        EXPECT_EQ(f.first, 4u);
        EXPECT_EQ(f.second, m);
        m /= 4;
    }
}

// Engines that never serve, to see where the registry places them.
struct NoInstance
{
    // Returning null tells the registry that this engine cannot serve the size.
    static std::unique_ptr<FFT::Instance> Make(int32_t) { return nullptr; }
};

TEST(Fft, RegistryKeepsEnginesByOrderAndSkipsThoseThatCannotServe)
{
    // Both engines are declared before the list, so they outlive the pointers it keeps to them.
    FFT::EngineImpl<NoInstance> high(7);
    FFT::EngineImpl<NoInstance> low(-5);
    FFT list;
    list.Add(high);
    list.Add(low);
    const auto& engines = list.Engines();
    // The third engine is the one a new list already holds; its order falls between 7 and -5.
    ASSERT_EQ(engines.size(), 3u);
    EXPECT_EQ(engines.front(), &high);
    EXPECT_EQ(engines.back(), &low);
    for (size_t i = 1; i < engines.size(); ++i)
        EXPECT_GE(engines[i - 1]->Order(), engines[i]->Order());
    // The engine of order 7 is asked first and yields null, so the search must go on to the
    // fallback.
    auto instance = list.Obtain(14);
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(dynamic_cast<LUM::dsp::FFTFallback*>(instance.get()), nullptr);
    // No engine serves 2 to the power of 40 points, and the caller gets null.
    EXPECT_EQ(list.Obtain(40), nullptr);
}
}

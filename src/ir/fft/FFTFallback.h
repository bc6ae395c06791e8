#pragma once
#include "ir/fft/FFT.h"
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace LUM::dsp
{
// Portable mixed-radix decimation-in-time FFT (radix 4, and one radix-2 stage for odd L).
class FFTFallback : public FFT::Instance
{
public:
    static constexpr int32_t kMaxL = 24;
    // Null for L outside 0 .. kMaxL.
    static std::unique_ptr<FFT::Instance> Make(int32_t L);
    explicit FFTFallback(int32_t L);

    void TransformComplex(const double* in, double* out, bool inverse) override;
    void ForwardReal(double* data, bool halfOnly) override;
    void InverseReal(double* data) override;

    struct Complex
    {
        double re;
        double im;
    };
    struct Plan
    {
        uint32_t n = 0;
        bool inverse = false;
        std::vector<std::pair<uint32_t, uint32_t>> factors; // (radix p, remaining length m)
        std::vector<Complex> twiddles;
        // Per factor, the twiddles its butterflies read, in the order they read them: for butterfly k of a
        // radix-p stage, twiddles[j * k * stride] for j = 1 .. p - 1, side by side.
        std::vector<std::vector<Complex>> stageTwiddles;
    };
    const Plan& ForwardPlan() const { return m_forward; }

private:
    void Work(const Plan& plan, Complex* out, const Complex* in, size_t stride, size_t factor) const;

    std::atomic_flag m_lock = ATOMIC_FLAG_INIT;
    Plan m_forward;
    Plan m_inverse;
    uint32_t m_n;
};
}

#include "ir/fft/FFTFallback.h"
#include <cmath>
#include <vector>

namespace LUM::dsp
{
namespace
{
using Complex = FFTFallback::Complex;

inline Complex Mul(Complex a, Complex b)
{
    return { a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re };
}

// Twiddles straight from cos and sin of multiples of the phase step; the other quarters are exact
// rotations and conjugates of the first.
FFTFallback::Plan MakePlan(uint32_t n, bool inverse)
{
    FFTFallback::Plan plan;
    plan.n = n;
    plan.inverse = inverse;
    plan.twiddles.resize(n);
    const double step = (inverse ? 2.0 : -2.0) * M_PI / static_cast<double>(n);
    if (n < 5)
    {
        for (uint32_t k = 0; k < n; ++k)
            plan.twiddles[k] = { std::cos(k * step), std::sin(k * step) };
    }
    else
    {
        const uint32_t quarter = n / 4;
        for (uint32_t k = 0; k < quarter; ++k)
            plan.twiddles[k] = { std::cos(k * step), std::sin(k * step) };
        for (uint32_t k = quarter; k < n / 2; ++k)
        {
            const Complex t = plan.twiddles[k - quarter];
            plan.twiddles[k] = inverse ? Complex { -t.im, t.re } : Complex { t.im, -t.re };
        }
        plan.twiddles[n / 2] = { -1.0, 0.0 };
        for (uint32_t k = n / 2 + 1; k < n; ++k)
            plan.twiddles[k] = { plan.twiddles[n - k].re, -plan.twiddles[n - k].im };
    }
    for (uint32_t rest = n; rest > 1;)
    {
        const uint32_t p = rest % 4 == 0 ? 4 : 2;
        rest /= p;
        plan.factors.emplace_back(p, rest);
    }
    return plan;
}

void Radix2(Complex* out, const std::vector<Complex>& twiddles, size_t stride, size_t m)
{
    for (size_t k = 0; k < m; ++k)
    {
        const Complex a = out[k];
        const Complex b = Mul(out[k + m], twiddles[k * stride]);
        out[k] = { a.re + b.re, a.im + b.im };
        out[k + m] = { a.re - b.re, a.im - b.im };
    }
}

void Radix4(Complex* out, const std::vector<Complex>& twiddles, size_t stride, size_t m, bool inverse)
{
    const Complex* tw = twiddles.data();
    for (size_t k = 0; k < m; ++k)
    {
        const Complex x0 = out[k];
        Complex t1 = out[k + m];
        Complex t2 = out[k + 2 * m];
        Complex t3 = out[k + 3 * m];
        if (k != 0)
        {
            t1 = Mul(t1, tw[k * stride]);
            t2 = Mul(t2, tw[2 * k * stride]);
            t3 = Mul(t3, tw[3 * k * stride]);
        }
        const Complex a0 { x0.re + t2.re, x0.im + t2.im };
        const Complex a1 { x0.re - t2.re, x0.im - t2.im };
        const Complex a2 { t1.re + t3.re, t1.im + t3.im };
        // a3 turned by -i (forward) or +i (inverse).
        const Complex d { t1.re - t3.re, t1.im - t3.im };
        const Complex a3 = inverse ? Complex { -d.im, d.re } : Complex { d.im, -d.re };
        out[k] = { a0.re + a2.re, a0.im + a2.im };
        out[k + 2 * m] = { a0.re - a2.re, a0.im - a2.im };
        out[k + m] = { a1.re + a3.re, a1.im + a3.im };
        out[k + 3 * m] = { a1.re - a3.re, a1.im - a3.im };
    }
}

class SpinGuard
{
public:
    explicit SpinGuard(std::atomic_flag& flag) : m_flag(flag)
    {
        while (m_flag.test_and_set(std::memory_order_acquire))
        {
        }
    }
    ~SpinGuard() { m_flag.clear(std::memory_order_release); }

private:
    std::atomic_flag& m_flag;
};
}

std::unique_ptr<FFT::Instance> FFTFallback::Make(int32_t L)
{
    if (L < 0 || L > kMaxL)
        return nullptr;
    return std::make_unique<FFTFallback>(L);
}

FFTFallback::FFTFallback(int32_t L)
    : m_forward(MakePlan(1u << L, false)), m_inverse(MakePlan(1u << L, true)), m_n(1u << L)
{
}

void FFTFallback::Work(const Plan& plan, Complex* out, const Complex* in, size_t stride, size_t factor) const
{
    const size_t p = plan.factors[factor].first;
    const size_t m = plan.factors[factor].second;
    if (m == 1)
    {
        for (size_t j = 0; j < p; ++j)
            out[j] = in[j * stride];
    }
    else
    {
        for (size_t j = 0; j < p; ++j)
            Work(plan, out + j * m, in + j * stride, stride * p, factor + 1);
    }
    if (p == 4)
        Radix4(out, plan.twiddles, stride, m, plan.inverse);
    else
        Radix2(out, plan.twiddles, stride, m);
}

void FFTFallback::TransformComplex(const double* in, double* out, bool inverse)
{
    if (m_n == 1)
    {
        out[0] = in[0];
        out[1] = in[1];
        return;
    }
    const SpinGuard guard(m_lock);
    const Plan& plan = inverse ? m_inverse : m_forward;
    auto* result = reinterpret_cast<Complex*>(out);
    Work(plan, result, reinterpret_cast<const Complex*>(in), 1, 0);
    if (inverse)
    {
        const double scale = 1.0 / static_cast<double>(m_n);
        for (uint32_t k = 0; k < 2 * m_n; ++k)
            out[k] *= scale;
    }
}

void FFTFallback::ForwardReal(double* data, bool /*halfOnly*/)
{
    std::vector<double> temp(2 * static_cast<size_t>(m_n));
    for (uint32_t k = 0; k < m_n; ++k)
        temp[2 * k] = data[k];
    TransformComplex(temp.data(), data, false);
}

void FFTFallback::InverseReal(double* data)
{
    const uint32_t n = m_n;
    for (uint32_t k = n / 2 + 1; k < n; ++k)
    {
        data[2 * k] = data[2 * (n - k)];
        data[2 * k + 1] = -data[2 * (n - k) + 1];
    }
    std::vector<double> temp(2 * static_cast<size_t>(n));
    TransformComplex(data, temp.data(), true);
    for (uint32_t k = 0; k < n; ++k)
    {
        data[k] = temp[2 * k];
        data[n + k] = temp[2 * k + 1];
    }
}
}

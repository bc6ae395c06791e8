/*
 * Computes transforms of 2^L points by recursive decimation in time. Construction builds a forward
 * and an inverse plan, each with its radix sequence and twiddles, and later calls only read them.
 * TransformComplex picks a plan and Work recurses through its factors, splitting the input by
 * stride and joining the partial results with butterflies. The real transforms go through
 * TransformComplex with a temporary array. Above one point, a spin lock admits one transform at a
 * time per instance.
 */
#include "ir/fft/FFTFallback.h"
#include <cmath>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace LUM::dsp
{
namespace
{
using Complex = FFTFallback::Complex;

inline Complex Mul(Complex a, Complex b)
{
    return { a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re };
}

// One complex number in a register where the processor has two-lane doubles, the butterflies' arithmetic on it;
// each operation rounds as the plain one does, so both give the same bits.
#if defined(__SSE2__)
struct Lanes
{
    __m128d v;

    static Lanes Load(const Complex& c) { return { _mm_loadu_pd(&c.re) }; }
    void Store(Complex& c) const { _mm_storeu_pd(&c.re, v); }
    Lanes operator+(Lanes other) const { return { _mm_add_pd(v, other.v) }; }
    Lanes operator-(Lanes other) const { return { _mm_sub_pd(v, other.v) }; }
    // re * re' - im * im', im * re' + re * im'
    Lanes Times(Lanes other) const
    {
        const __m128d real = _mm_unpacklo_pd(other.v, other.v);
        const __m128d imaginary = _mm_unpackhi_pd(other.v, other.v);
        const __m128d swapped = _mm_shuffle_pd(v, v, 1);
        // _mm_set_pd takes the high lane first, so the -0.0 sits in the low lane and the xor flips
        // only the sign of im * im', which turns the addition below into the subtraction the real
        // part needs.
        const __m128d cross = _mm_xor_pd(_mm_mul_pd(swapped, imaginary), _mm_set_pd(0.0, -0.0));
        return { _mm_add_pd(_mm_mul_pd(v, real), cross) };
    }
    // Turned by -i: (im, -re); by +i: (-im, re).
    template <bool Inverse>
    Lanes TurnedQuarter() const
    {
        const __m128d swapped = _mm_shuffle_pd(v, v, 1);
        // The inverse flips the low lane of (im, re), the forward the high one. A sign flip by xor
        // costs no multiplication and no rounding.
        return { _mm_xor_pd(swapped, Inverse ? _mm_set_pd(0.0, -0.0) : _mm_set_pd(-0.0, 0.0)) };
    }
};
#else
struct Lanes
{
    Complex c;

    static Lanes Load(const Complex& c) { return { c }; }
    void Store(Complex& target) const { target = c; }
    Lanes operator+(Lanes other) const { return { { c.re + other.c.re, c.im + other.c.im } }; }
    Lanes operator-(Lanes other) const { return { { c.re - other.c.re, c.im - other.c.im } }; }
    Lanes Times(Lanes other) const { return { Mul(c, other.c) }; }
    template <bool Inverse>
    Lanes TurnedQuarter() const
    {
        return { Inverse ? Complex { -c.im, c.re } : Complex { c.im, -c.re } };
    }
};
#endif

// Twiddles straight from cos and sin of multiples of the phase step; the other quarters are exact
// rotations and conjugates of the first.
FFTFallback::Plan MakePlan(uint32_t n, bool inverse)
{
    FFTFallback::Plan plan;
    plan.n = n;
    plan.inverse = inverse;
    plan.twiddles.resize(n);
    const double step = (inverse ? 2.0 : -2.0) * M_PI / static_cast<double>(n);
    // Sizes 1 and 2 have no full first quarter to derive the rest from, so the small sizes compute
    // each twiddle directly.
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
            // A quarter turn on from a known twiddle: for n = 8 forward, entry 2 comes from entry
            // 0, (1, 0), and becomes (0, -1).
            const Complex t = plan.twiddles[k - quarter];
            plan.twiddles[k] = inverse ? Complex { -t.im, t.re } : Complex { t.im, -t.re };
        }
        plan.twiddles[n / 2] = { -1.0, 0.0 };
        // The upper half mirrors the lower one: for n = 8, entry 5 is the conjugate of entry 3.
        for (uint32_t k = n / 2 + 1; k < n; ++k)
            plan.twiddles[k] = { plan.twiddles[n - k].re, -plan.twiddles[n - k].im };
    }
    size_t stride = 1;
    for (uint32_t rest = n; rest > 1;)
    {
        // Radix 4 is taken as long as it divides, so a radix-2 stage can only come last, with rest
        // 1: n = 32 gives (4, 8), (4, 2), (2, 1). For n = 1 the list stays empty.
        const uint32_t p = rest % 4 == 0 ? 4 : 2;
        rest /= p;
        plan.factors.emplace_back(p, rest);
        // Read at large strides from the full table, the twiddles of the early stages would each cost a cache
        // miss; the stage's own table holds them in the order its butterflies take them.
        std::vector<Complex> stage;
        stage.reserve(static_cast<size_t>(rest) * (p - 1));
        // The index j * k * stride stays below n without wrapping, because j < p, k < rest and p *
        // rest * stride equals n.
        for (size_t k = 0; k < rest; ++k)
            for (size_t j = 1; j < p; ++j)
                stage.push_back(plan.twiddles[j * k * stride]);
        plan.stageTwiddles.push_back(std::move(stage));
        stride *= p;
    }
    return plan;
}

void Radix2(Complex* out, const Complex* tw, size_t m)
{
    // Both inputs are read before either output is stored, so the butterfly works in place.
    for (size_t k = 0; k < m; ++k)
    {
        const Complex a = out[k];
        const Complex b = Mul(out[k + m], tw[k]);
        out[k] = { a.re + b.re, a.im + b.im };
        out[k + m] = { a.re - b.re, a.im - b.im };
    }
}

// One radix-4 butterfly of the inputs x0 .. x3, already turned by their twiddles, into out[0], out[m], out[2m]
// and out[3m].
template <bool Inverse>
inline void Butterfly4(Complex* out, size_t m, Lanes x0, Lanes t1, Lanes t2, Lanes t3)
{
    const Lanes a0 = x0 + t2;
    const Lanes a1 = x0 - t2;
    const Lanes a2 = t1 + t3;
    // The odd outputs need this difference times -i forward and +i inverse. The inputs came by
    // value, so the stores below may overwrite the places they were loaded from.
    const Lanes a3 = (t1 - t3).TurnedQuarter<Inverse>();
    (a0 + a2).Store(out[0]);
    (a0 - a2).Store(out[2 * m]);
    (a1 + a3).Store(out[m]);
    (a1 - a3).Store(out[3 * m]);
}

template <bool Inverse>
void Radix4(Complex* out, const Complex* tw, size_t m)
{
    const auto at = [out](size_t index) { return Lanes::Load(out[index]); };
    // Butterfly 0 turns nothing: its twiddles are all 1.
    Butterfly4<Inverse>(out, m, at(0), at(m), at(2 * m), at(3 * m));
    for (size_t k = 1; k < m; ++k)
    {
        // Three twiddles belong to each butterfly, for j = 1, 2 and 3, so k = 2 reads tw[6] to
        // tw[8].
        const Complex* turns = tw + 3 * k;
        Butterfly4<Inverse>(out + k, m, at(k), at(k + m).Times(Lanes::Load(turns[0])),
                            at(k + 2 * m).Times(Lanes::Load(turns[1])), at(k + 3 * m).Times(Lanes::Load(turns[2])));
    }
}

// The last radix-4 stage reads its four inputs where they lie, with no twiddles to apply.
template <bool Inverse>
void LastRadix4(Complex* out, const Complex* in, size_t stride)
{
    Butterfly4<Inverse>(out, 1, Lanes::Load(in[0]), Lanes::Load(in[stride]), Lanes::Load(in[2 * stride]),
                        Lanes::Load(in[3 * stride]));
}

class SpinGuard
{
public:
    explicit SpinGuard(std::atomic_flag& flag) : m_flag(flag)
    {
        // Waiting threads spin here without sleeping. The acquire pairs with the release in the
        // destructor, so the next holder sees what the previous one wrote.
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
    // The range is checked before the constructor shifts by L, as a negative shift count would be
    // undefined. Code that constructs the class directly must keep to the same range.
    if (L < 0 || L > kMaxL)
        return nullptr;
    return std::make_unique<FFTFallback>(L);
}

FFTFallback::FFTFallback(int32_t L)
    : m_forward(MakePlan(1u << L, false)), m_inverse(MakePlan(1u << L, true)), m_n(1u << L)
{
}

// Writes to out the transform of the p * m inputs found at in[0], in[stride], in[2 * stride] and
// so on. For n = 8 the top call has p = 4 and m = 2: it makes four 2-point transforms from inputs
// 0 and 4, 1 and 5, 2 and 6, 3 and 7, then joins them with two radix-4 butterflies.
void FFTFallback::Work(const Plan& plan, Complex* out, const Complex* in, size_t stride, size_t factor) const
{
    const size_t p = plan.factors[factor].first;
    const size_t m = plan.factors[factor].second;
    if (m == 1 && p == 4)
    {
        if (plan.inverse)
            LastRadix4<true>(out, in, stride);
        else
            LastRadix4<false>(out, in, stride);
        return;
    }
    if (m == 1)
    {
        // Only radix 2 gets here with m = 1; its two inputs are gathered side by side so that
        // Radix2 can join them in place.
        for (size_t j = 0; j < p; ++j)
            out[j] = in[j * stride];
    }
    else
    {
        for (size_t j = 0; j < p; ++j)
            Work(plan, out + j * m, in + j * stride, stride * p, factor + 1);
    }
    const Complex* tw = plan.stageTwiddles[factor].data();
    if (p == 4 && plan.inverse)
        Radix4<true>(out, tw, m);
    else if (p == 4)
        Radix4<false>(out, tw, m);
    else
        Radix2(out, tw, m);
}

void FFTFallback::TransformComplex(const double* in, double* out, bool inverse)
{
    // A one-point plan has no factors, so Work would index an empty list; the transform of one
    // point is the point itself.
    if (m_n == 1)
    {
        out[0] = in[0];
        out[1] = in[1];
        return;
    }
    const SpinGuard guard(m_lock);
    const Plan& plan = inverse ? m_inverse : m_forward;
    auto* result = reinterpret_cast<Complex*>(out);
    // The recursion writes parts of out while other inputs are still unread, which is why the
    // arrays must not overlap.
    Work(plan, result, reinterpret_cast<const Complex*>(in), 1, 0);
    if (inverse)
    {
        const double scale = 1.0 / static_cast<double>(m_n);
        for (uint32_t k = 0; k < 2 * m_n; ++k)
            out[k] *= scale;
    }
}

// Writes the full spectrum whatever halfOnly says, which serves both cases because bins 0 to N/2
// are part of it.
void FFTFallback::ForwardReal(double* data, bool /*halfOnly*/)
{
    std::vector<double> temp(2 * static_cast<size_t>(m_n));
    // The samples go into the real parts; the imaginary ones keep the zeros the vector was created
    // with.
    for (uint32_t k = 0; k < m_n; ++k)
        temp[2 * k] = data[k];
    TransformComplex(temp.data(), data, false);
}

void FFTFallback::InverseReal(double* data)
{
    const uint32_t n = m_n;
    // The spectrum of a real signal is conjugate symmetric, so the upper bins are rebuilt from the
    // lower: for n = 8, bin 5 is the conjugate of bin 3. Bins 0 and n/2 have no partner and are
    // taken as given.
    for (uint32_t k = n / 2 + 1; k < n; ++k)
    {
        data[2 * k] = data[2 * (n - k)];
        data[2 * k + 1] = -data[2 * (n - k) + 1];
    }
    std::vector<double> temp(2 * static_cast<size_t>(n));
    TransformComplex(data, temp.data(), true);
    for (uint32_t k = 0; k < n; ++k)
    {
        // The real parts are the samples; the imaginary parts land in the scratch half.
        data[k] = temp[2 * k];
        data[n + k] = temp[2 * k + 1];
    }
}
}

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace LUM::dsp
{
// Double-precision FFTs of 2^L points through a list of engines, kept sorted by order, highest first; the
// portable engine is always in it. Whoever runs transforms owns its list. Forward transforms are
// unnormalised, inverse ones scaled by 1/N. A complex array is N interleaved (real, imaginary) pairs.
class FFT
{
public:
    class Instance
    {
    public:
        virtual ~Instance() = default;
        // out receives the transform of in; in and out are separate arrays of 2N doubles.
        virtual void TransformComplex(const double* in, double* out, bool inverse) = 0;
        // In place on 2N doubles: N real samples in the first half become bins 0 .. N/2, bin N/2 at
        // doubles N and N+1; unless halfOnly, bins N/2+1 .. N-1 as well.
        virtual void ForwardReal(double* data, bool halfOnly) = 0;
        // In place: bins 0 .. N/2 become N real samples in the first half; the second half is scratch.
        virtual void InverseReal(double* data) = 0;
    };

    class Engine
    {
    public:
        explicit Engine(int32_t order) : m_order(order) {}
        virtual ~Engine() = default;
        // An instance for 2^L points, or null when this engine cannot serve.
        virtual std::unique_ptr<Instance> Create(int32_t L) = 0;
        int32_t Order() const { return m_order; }

    private:
        int32_t m_order;
    };

    template <typename T>
    class EngineImpl : public Engine
    {
    public:
        explicit EngineImpl(int32_t order) : Engine(order) {}
        std::unique_ptr<Instance> Create(int32_t L) override { return T::Make(L); }
    };

    // The portable engine alone.
    FFT();
    ~FFT();
    FFT(const FFT&) = delete;
    FFT& operator=(const FFT&) = delete;

    // Adds an engine (not owned; it outlives this list) in its place by order.
    void Add(Engine& engine);
    // The engines, highest order first.
    const std::vector<Engine*>& Engines() const { return m_engines; }
    // The first instance an engine gives for 2^L points, asking in list order; null when none does.
    std::unique_ptr<Instance> Obtain(int32_t L) const;

private:
    std::unique_ptr<Engine> m_portable;
    std::vector<Engine*> m_engines;
};
}

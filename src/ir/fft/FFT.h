#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace LUM::dsp
{
// Double-precision FFTs of 2^L points through engines registered in one process-wide list, kept
// sorted by order, highest first. Forward transforms are unnormalised, inverse ones scaled by 1/N.
// A complex array is N interleaved (real, imaginary) pairs.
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
        // Registers the engine; engines live for the whole run.
        explicit Engine(int32_t order);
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

    // The registered engines, highest order first; the portable engine is always among them.
    static std::vector<Engine*> Engines();
    // The first instance an engine gives for 2^L points, asking in list order; null when none does.
    static std::unique_ptr<Instance> Obtain(int32_t L);
};
}

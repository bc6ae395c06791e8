/*
 * Holds the engine list behind FFT and hands out the first transform instance an engine can make.
 * The portable engine enters at construction with order -1, so engines of order 0 or more are
 * asked before it.
 */
#include "ir/fft/FFT.h"
#include "ir/fft/FFTFallback.h"
#include <algorithm>

namespace LUM::dsp
{
FFT::FFT() : m_portable(std::make_unique<EngineImpl<FFTFallback>>(-1))
{
    Add(*m_portable);
}

FFT::~FFT() = default;

void FFT::Add(Engine& engine)
{
    m_engines.push_back(&engine);
    // The stable sort keeps engines of equal order in the sequence they were added.
    std::stable_sort(m_engines.begin(), m_engines.end(),
                     [](const Engine* a, const Engine* b) { return a->Order() > b->Order(); });
}

std::unique_ptr<FFT::Instance> FFT::Obtain(int32_t L) const
{
    for (Engine* engine : m_engines)
        if (auto instance = engine->Create(L))
            return instance;
    return nullptr;
}
}

#include "ir/fft/FFT.h"
#include "ir/fft/FFTFallback.h"
#include <algorithm>
#include <mutex>

namespace LUM::dsp
{
namespace
{
struct EngineList
{
    std::mutex lock;
    std::vector<FFT::Engine*> engines;
};

EngineList& List()
{
    static EngineList list;
    return list;
}

void Register(FFT::Engine* engine)
{
    auto& list = List();
    const std::lock_guard<std::mutex> guard(list.lock);
    list.engines.push_back(engine);
    std::stable_sort(list.engines.begin(), list.engines.end(),
                     [](const FFT::Engine* a, const FFT::Engine* b) { return a->Order() > b->Order(); });
}

// The portable engine is registered on first use of the list, so linking never drops it.
void EnsurePortableEngine()
{
    static FFT::EngineImpl<FFTFallback> fallback(-1);
}
}

FFT::Engine::Engine(int32_t order) : m_order(order)
{
    Register(this);
}

std::vector<FFT::Engine*> FFT::Engines()
{
    EnsurePortableEngine();
    auto& list = List();
    const std::lock_guard<std::mutex> guard(list.lock);
    return list.engines;
}

std::unique_ptr<FFT::Instance> FFT::Obtain(int32_t L)
{
    for (Engine* engine : Engines())
        if (auto instance = engine->Create(L))
            return instance;
    return nullptr;
}
}

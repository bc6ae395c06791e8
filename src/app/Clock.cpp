/*
 * Backs Clock::System() with one function-local static, built on the first call and shared by all
 * callers.
 */
#include "app/Clock.h"

namespace app
{
namespace
{
class SystemClock final : public Clock
{
public:
    juce::int64 NowMs() const override { return static_cast<juce::int64>(juce::Time::getMillisecondCounterHiRes()); }
};
}

Clock& Clock::System()
{
    static SystemClock clock;
    return clock;
}
}

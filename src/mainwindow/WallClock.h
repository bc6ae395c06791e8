#pragma once
#include "app/Clock.h"

namespace mainwindow
{
// Wall-clock milliseconds: unlike the monotonic clock it moves on while the computer sleeps.
class WallClock final : public app::Clock
{
public:
    juce::int64 NowMs() const override { return juce::Time::currentTimeMillis(); }
};
}

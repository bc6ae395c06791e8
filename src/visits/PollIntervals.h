#pragma once
#include <juce_core/juce_core.h>

namespace app
{
class NexoGlobalConfiguration;
}

namespace visits
{
// The poll intervals the panel visits read on one tick, in milliseconds; 0 switches a poll off (all are 0
// while communication is paused or a busy operation runs).
struct PollIntervals
{
    juce::uint32 paramPollMs = 0;
    juce::uint32 meterPollMs = 0;
    juce::uint32 fastPollMs = 0;
    juce::uint32 modifierPollMs = 0;
    juce::uint32 panelPollMs = 0;
    juce::uint32 songPollMs = 0;

    // The settings store's refresh periods as the heartbeat set them this tick; all 0 without a store.
    static PollIntervals From(const app::NexoGlobalConfiguration* settings);
};
}

#pragma once
#include <juce_audio_basics/juce_audio_basics.h>

namespace transfer
{
// A per-function acknowledgement time-out of a send; function 0 sets the default instead.
struct TimeoutRule
{
    juce::uint8 function = 0;
    juce::uint32 ms = 0;
};

// One send as the device object prepares it and the window carries it out: an optional request through the
// window's queue, an optional lead-in message, then the data message by message.
struct TransferPlan
{
    TransferPlan() { Reset(); }
    void Reset();

    juce::MemoryBlock data;
    bool acknowledgementsExpected = true;
    juce::MidiMessage leadIn;
    juce::uint8 leadInAwaitsReply = 1;
    juce::uint32 leadInWaitMs = 0;
    juce::MidiMessage firstRequest;
    juce::Array<TimeoutRule> rules;
};
}

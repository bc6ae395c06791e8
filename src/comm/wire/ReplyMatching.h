#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>

namespace comm
{
// What the matching needs to know of the transaction in flight.
struct InFlightTransaction
{
    const juce::MidiMessage& request;
    int repliesHeld; // replies attached so far
    int expectedReplies; // the current count that completes it (-1 while open)
};

struct ReplyDecision
{
    bool isReply = false; // attach the message to the transaction in flight
    bool changesExpected = false; // set the transaction's expectedReplies to expectedReplies first
    int expectedReplies = 0;
};

// Decides whether a complete received message answers the transaction in flight (null when none)
// and, for dumps, how many replies that transaction must collect. The count only ever changes for a
// message that is attached: a dump header counts the replies already held plus its own dump, and an
// acknowledgement attached to a dump in progress adds itself to the count, so it never completes
// the dump early. currentModel is the connected device's model byte.
ReplyDecision MatchReply(const juce::MidiMessage& message, const InFlightTransaction* inFlight, uint8_t currentModel);

// Byte 5 of a request that starts with F0 and has at least 6 bytes; otherwise 0.
uint8_t RequestFunctionOf(const juce::MidiMessage& request);
}

#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstddef>

namespace device::jobs
{
// Length of the first message of data, up to and including its F7; 0 when data holds no F7.
size_t LeadingMessageLength(const juce::MemoryBlock& data);

// Overwrites the first message of data with message when both have the same length, so the messages
// after it stay whole; false, data unchanged, otherwise.
bool ReplaceLeadingMessage(juce::MemoryBlock& data, const juce::MidiMessage& message);
}

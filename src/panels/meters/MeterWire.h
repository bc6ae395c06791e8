#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include "comm/wire/CommandIds.h"
#include <optional>

namespace panels::meters
{
// The level meter query: command 76 of the models that have it (16 to 18), else command 0.
constexpr juce::uint32 kMeterCommand = comm::CommandIds::kMeterLevel;

// One meter request: arg2 names the meter, nothing else is set.
juce::MidiMessage MeterRequest(juce::uint8 model, int meterIndex);

// A meter's reading: the meter and its bar height from 0 to 1.
struct MeterReading
{
    int meterIndex = 0;
    float level = 0.0f;
};

// The reply to a meter request; none for a message that is not an error-free command-76 reply.
std::optional<MeterReading> ReadMeterReply(const juce::MidiMessage& reply);

// A linear amplitude (1.0 full scale) on the meters' -80 to 0 dB scale, from 0 to 1; anything that is not a
// positive number reads 0.
float MeterLevelOfAmplitude(float amplitude);
}

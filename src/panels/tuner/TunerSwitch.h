#pragma once
#include <juce_audio_basics/juce_audio_basics.h>

namespace panels::tuner
{
// The payloads of the tuner switch: the device starts its tuner (and mutes when set to) or ends it.
constexpr juce::uint8 kTunerOnCode = 30;
constexpr juce::uint8 kTunerOffCode = 8;

// The tuner switch: function 0x12 with one payload byte, framed for the model byte. No reply is awaited
// beyond the device's status message.
juce::MidiMessage TunerSwitchMessage(juce::uint8 model, juce::uint8 code);
}

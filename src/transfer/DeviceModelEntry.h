#pragma once
#include <juce_core/juce_core.h>

namespace transfer
{
// One model the transfer tool can talk to: its SysEx model byte (254 for none), its name in the device menu,
// its default port names and its MIDI-buffer-delay settings.
struct DeviceModelEntry
{
    static constexpr juce::uint8 kNoModel = 254;

    juce::uint8 model = kNoModel;
    juce::String name;
    juce::String inPortName;
    juce::String outPortName;
    juce::uint8 usesBufferDelay = 0;
    int bufferDelayMs = 0;
    juce::uint8 legacy = 0;
};
}

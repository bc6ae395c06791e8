#pragma once
#include "comm/ports/MidiPortBackend.h"

namespace comm
{
// The platform's MIDI ports through juce::MidiInput and juce::MidiOutput.
class JuceMidiPortBackend final : public MidiPortBackend
{
public:
    juce::Array<MidiPortEndpoint> AvailableInputs() override;
    juce::Array<MidiPortEndpoint> AvailableOutputs() override;
    std::unique_ptr<OpenMidiInput> OpenInput(const juce::String& identifier, MidiInputSink& sink) override;
    std::unique_ptr<OpenMidiOutput> OpenOutput(const juce::String& identifier) override;

    // Whether the platform's MIDI system can be asked at all (on Linux: the ALSA sequencer exists).
    static bool HasPlatformMidi();
};
}

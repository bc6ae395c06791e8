#pragma once
#include "comm/ports/MidiPortBackend.h"

namespace comm
{
// Offers the ports of two backends together (e.g. the platform's and the emulated device's).
// Identifiers are prefixed with the backend they belong to, so each open goes to its own backend.
class CombinedMidiPortBackend final : public MidiPortBackend
{
public:
    CombinedMidiPortBackend(std::unique_ptr<MidiPortBackend> first, std::unique_ptr<MidiPortBackend> second);

    juce::Array<MidiPortEndpoint> AvailableInputs() override;
    juce::Array<MidiPortEndpoint> AvailableOutputs() override;
    std::unique_ptr<OpenMidiInput> OpenInput(const juce::String& identifier, MidiInputSink& sink) override;
    std::unique_ptr<OpenMidiOutput> OpenOutput(const juce::String& identifier) override;

private:
    // The backend an identifier belongs to and the identifier it knows; null when not ours.
    MidiPortBackend* Route(const juce::String& identifier, juce::String& inner) const;
    juce::Array<MidiPortEndpoint> Merge(juce::Array<MidiPortEndpoint> (MidiPortBackend::*list)());

    std::unique_ptr<MidiPortBackend> m_backends[2];
};
}

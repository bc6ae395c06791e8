#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <memory>

namespace comm
{
// What a port backend offers for one port; the port manager turns these into MidiPortInfo records.
struct MidiPortEndpoint
{
    juce::String name;
    juce::String identifier;
};

// Receives every complete incoming MIDI message of an open input, on the backend's own thread.
class MidiInputSink
{
public:
    virtual ~MidiInputSink() = default;
    // Called on the backend's delivering thread: the platform's MIDI callback thread, the emulated device's
    // thread, or the sending thread for scripted ports.
    virtual void HandleIncomingMessage(const juce::MidiMessage& message) = 0;
};

// An open input; it delivers to its sink between Start and Stop. Destroying it stops it first.
class OpenMidiInput
{
public:
    virtual ~OpenMidiInput() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// An open output; SendMessageNow may be called from any one thread at a time.
class OpenMidiOutput
{
public:
    virtual ~OpenMidiOutput() = default;
    virtual void SendMessageNow(const juce::MidiMessage& message) = 0;
};

// The seam below the port manager: the platform's MIDI ports, the emulated Kestrel, both together,
// or a scripted backend in tests. All operations may be called from any thread.
class MidiPortBackend
{
public:
    virtual ~MidiPortBackend() = default;

    virtual juce::Array<MidiPortEndpoint> AvailableInputs() = 0;
    virtual juce::Array<MidiPortEndpoint> AvailableOutputs() = 0;

    // Null when the port cannot be opened (unknown identifier, port gone).
    virtual std::unique_ptr<OpenMidiInput> OpenInput(const juce::String& identifier, MidiInputSink& sink) = 0;
    virtual std::unique_ptr<OpenMidiOutput> OpenOutput(const juce::String& identifier) = 0;
};
}

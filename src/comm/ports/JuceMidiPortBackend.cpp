#include "comm/ports/JuceMidiPortBackend.h"
#include <juce_audio_devices/juce_audio_devices.h>

namespace comm
{
namespace
{
juce::Array<MidiPortEndpoint> ToEndpoints(const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::Array<MidiPortEndpoint> endpoints;
    for (const auto& device : devices)
        endpoints.add({ device.name, device.identifier });
    return endpoints;
}

class JuceOpenInput final : public OpenMidiInput, private juce::MidiInputCallback
{
public:
    JuceOpenInput(const juce::String& identifier, MidiInputSink& sink)
        : m_sink(sink), m_input(juce::MidiInput::openDevice(identifier, this))
    {
    }
    ~JuceOpenInput() override { Stop(); }

    bool IsValid() const { return m_input != nullptr; }
    void Start() override { m_input->start(); }
    void Stop() override { m_input->stop(); }

private:
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override
    {
        m_sink.HandleIncomingMessage(message);
    }
    // Partial SysEx fragments are ignored: the platform delivers every complete message above.
    void handlePartialSysexMessage(juce::MidiInput*, const juce::uint8*, int, double) override {}

    MidiInputSink& m_sink;
    std::unique_ptr<juce::MidiInput> m_input;
};

class JuceOpenOutput final : public OpenMidiOutput
{
public:
    explicit JuceOpenOutput(std::unique_ptr<juce::MidiOutput> output) : m_output(std::move(output)) {}
    void SendMessageNow(const juce::MidiMessage& message) override { m_output->sendMessageNow(message); }

private:
    std::unique_ptr<juce::MidiOutput> m_output;
};
}

// Without the ALSA sequencer device every query would fail and ALSA would print the failure on the terminal;
// the platform then simply has no ports.
bool JuceMidiPortBackend::HasPlatformMidi()
{
#if JUCE_LINUX
    return juce::File("/dev/snd/seq").exists();
#else
    return true;
#endif
}

juce::Array<MidiPortEndpoint> JuceMidiPortBackend::AvailableInputs()
{
    if (!HasPlatformMidi())
        return {};
    return ToEndpoints(juce::MidiInput::getAvailableDevices());
}

juce::Array<MidiPortEndpoint> JuceMidiPortBackend::AvailableOutputs()
{
    if (!HasPlatformMidi())
        return {};
    return ToEndpoints(juce::MidiOutput::getAvailableDevices());
}

std::unique_ptr<OpenMidiInput> JuceMidiPortBackend::OpenInput(const juce::String& identifier, MidiInputSink& sink)
{
    auto input = std::make_unique<JuceOpenInput>(identifier, sink);
    if (!input->IsValid())
        return nullptr;
    return input;
}

std::unique_ptr<OpenMidiOutput> JuceMidiPortBackend::OpenOutput(const juce::String& identifier)
{
    auto output = juce::MidiOutput::openDevice(identifier);
    if (output == nullptr)
        return nullptr;
    return std::make_unique<JuceOpenOutput>(std::move(output));
}
}

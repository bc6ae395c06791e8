#pragma once
#include "comm/ports/MidiPortBackend.h"
#include <functional>
#include <map>
#include <vector>

namespace comm
{
// A backend whose ports, refusals and answers are set by a test. Everything sent is recorded; a
// responder may answer each sent message at once (on the sending thread) through Deliver.
class ScriptedMidiPortBackend final : public MidiPortBackend
{
public:
    // Both called on the thread that sends: the engine thread.
    using Responder = std::function<void(const juce::MidiMessage& sent)>;
    using PortResponder = std::function<void(const juce::String& outputName, const juce::MidiMessage& sent)>;

    ScriptedMidiPortBackend();
    ~ScriptedMidiPortBackend() override;

    // The identifier is the name with "id:" in front unless given.
    void AddInput(const juce::String& name, const juce::String& identifier = {});
    void AddOutput(const juce::String& name, const juce::String& identifier = {});
    // The port disappears: it leaves the list and open handles of it go dead.
    void RemoveInput(const juce::String& name);
    void RemoveOutput(const juce::String& name);
    // Opening a port with this identifier fails while refused.
    void SetRefused(const juce::String& identifier, bool refused);

    void SetResponder(Responder responder);
    // A responder that also learns which output the message went to.
    void SetPortResponder(PortResponder responder);
    // Hands a message to every started input that is still alive.
    void Deliver(const juce::MidiMessage& message);
    // Hands a message to the started inputs of that name only.
    void DeliverTo(const juce::String& inputName, const juce::MidiMessage& message);

    juce::Array<juce::MidiMessage> SentMessages() const;
    int SentCount() const;
    void ClearSent();
    int OpenCount() const;

    juce::Array<MidiPortEndpoint> AvailableInputs() override;
    juce::Array<MidiPortEndpoint> AvailableOutputs() override;
    std::unique_ptr<OpenMidiInput> OpenInput(const juce::String& identifier, MidiInputSink& sink) override;
    std::unique_ptr<OpenMidiOutput> OpenOutput(const juce::String& identifier) override;

    struct Port
    {
        MidiPortEndpoint endpoint;
        bool alive = true;
    };

private:
    class Input;
    class Output;
    friend class Input;
    friend class Output;

    void Record(const Port& port, const juce::MidiMessage& message);
    static std::vector<std::shared_ptr<Port>>::iterator Find(std::vector<std::shared_ptr<Port>>& ports,
                                                             const juce::String& name);
    static void Remove(std::vector<std::shared_ptr<Port>>& ports, const juce::String& name);
    static juce::Array<MidiPortEndpoint> Endpoints(const std::vector<std::shared_ptr<Port>>& ports);
    std::shared_ptr<Port> Openable(std::vector<std::shared_ptr<Port>>& ports, const juce::String& identifier);

    mutable juce::CriticalSection m_lock;
    std::vector<std::shared_ptr<Port>> m_inputs;
    std::vector<std::shared_ptr<Port>> m_outputs;
    juce::StringArray m_refused;
    juce::Array<Input*> m_started;
    juce::Array<juce::MidiMessage> m_sent;
    PortResponder m_responder;
    juce::CriticalSection m_responderLock;
    int m_openCount = 0;
};
}

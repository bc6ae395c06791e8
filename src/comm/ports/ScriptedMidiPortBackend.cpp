/*
 * Simulates MIDI ports in memory: opening looks up a port by identifier, sending records the
 * message, and Deliver or DeliverTo plays the part of incoming data. Open handles share ownership
 * of their Port with the port list, so removing a port marks it dead for them without invalidating
 * them. m_lock guards the ports, the started inputs and the record of sent messages, while the
 * responder has a lock of its own. Handles keep a reference to the backend, which must therefore
 * outlive them.
 */
#include "comm/ports/ScriptedMidiPortBackend.h"

namespace comm
{
// An open input receives only between Start and Stop, while it is registered in the owner's
// m_started. That array holds raw pointers, so the destructor has to call Stop.
class ScriptedMidiPortBackend::Input final : public OpenMidiInput
{
public:
    Input(ScriptedMidiPortBackend& owner, std::shared_ptr<Port> port, MidiInputSink& sink)
        : m_owner(owner), m_port(std::move(port)), m_sink(sink)
    {
    }
    ~Input() override { Stop(); }

    void Start() override
    {
        const juce::ScopedLock sl(m_owner.m_lock);
        // Starting twice still registers once, so a message is not delivered twice.
        m_owner.m_started.addIfNotAlreadyThere(this);
    }
    void Stop() override
    {
        // Deliver holds this lock for its whole loop, so once Stop returns no other thread is
        // still delivering to this input.
        const juce::ScopedLock sl(m_owner.m_lock);
        m_owner.m_started.removeAllInstancesOf(this);
    }
    // Called with the owner's lock held.
    void Receive(const juce::MidiMessage& message)
    {
        if (m_port->alive)
            m_sink.HandleIncomingMessage(message);
    }
    const juce::String& Name() const { return m_port->endpoint.name; }

private:
    ScriptedMidiPortBackend& m_owner;
    std::shared_ptr<Port> m_port;
    MidiInputSink& m_sink;
};

class ScriptedMidiPortBackend::Output final : public OpenMidiOutput
{
public:
    Output(ScriptedMidiPortBackend& owner, std::shared_ptr<Port> port) : m_owner(owner), m_port(std::move(port)) {}

    // Sending to a removed port does nothing and reports nothing, because Record drops the
    // message.
    void SendMessageNow(const juce::MidiMessage& message) override { m_owner.Record(*m_port, message); }

private:
    ScriptedMidiPortBackend& m_owner;
    std::shared_ptr<Port> m_port;
};

ScriptedMidiPortBackend::ScriptedMidiPortBackend() = default;
ScriptedMidiPortBackend::~ScriptedMidiPortBackend() = default;

std::vector<std::shared_ptr<ScriptedMidiPortBackend::Port>>::iterator
ScriptedMidiPortBackend::Find(std::vector<std::shared_ptr<Port>>& ports, const juce::String& name)
{
    // With duplicate names the first port added is found, so a removal takes one port at a time.
    return std::find_if(ports.begin(), ports.end(), [&](const auto& p) { return p->endpoint.name == name; });
}

void ScriptedMidiPortBackend::AddInput(const juce::String& name, const juce::String& identifier)
{
    const juce::ScopedLock sl(m_lock);
    m_inputs.push_back(std::make_shared<Port>(Port { { name, identifier.isEmpty() ? "id:" + name : identifier } }));
}

void ScriptedMidiPortBackend::AddOutput(const juce::String& name, const juce::String& identifier)
{
    const juce::ScopedLock sl(m_lock);
    m_outputs.push_back(std::make_shared<Port>(Port { { name, identifier.isEmpty() ? "id:" + name : identifier } }));
}

void ScriptedMidiPortBackend::Remove(std::vector<std::shared_ptr<Port>>& ports, const juce::String& name)
{
    // The flag is cleared through the iterator before the erase invalidates it. Handles still
    // holding the Port see the change; an unknown name changes nothing.
    auto it = Find(ports, name);
    if (it == ports.end())
        return;
    (*it)->alive = false;
    ports.erase(it);
}

void ScriptedMidiPortBackend::RemoveInput(const juce::String& name)
{
    const juce::ScopedLock sl(m_lock);
    Remove(m_inputs, name);
}

void ScriptedMidiPortBackend::RemoveOutput(const juce::String& name)
{
    const juce::ScopedLock sl(m_lock);
    Remove(m_outputs, name);
}

void ScriptedMidiPortBackend::SetRefused(const juce::String& identifier, bool refused)
{
    // Refusal is looked up only when a port is opened, so handles already open go on working.
    const juce::ScopedLock sl(m_lock);
    if (refused)
        m_refused.addIfNotAlreadyThere(identifier);
    else
        m_refused.removeString(identifier);
}

void ScriptedMidiPortBackend::SetResponder(Responder responder)
{
    // An empty responder is passed on as null. Wrapped in the lambda it would look set, and the
    // next send would call an empty std::function.
    if (responder == nullptr)
        return SetPortResponder(nullptr);
    SetPortResponder([responder](const juce::String&, const juce::MidiMessage& sent) { responder(sent); });
}

void ScriptedMidiPortBackend::SetPortResponder(PortResponder responder)
{
    // Both kinds of responder share this one slot, so the last one set replaces the other.
    const juce::ScopedLock sl(m_responderLock);
    m_responder = std::move(responder);
}

void ScriptedMidiPortBackend::Deliver(const juce::MidiMessage& message)
{
    // The sinks run with m_lock held, which keeps other threads from changing m_started or
    // destroying an input during the loop.
    const juce::ScopedLock sl(m_lock);
    for (auto* input : m_started)
        input->Receive(message);
}

void ScriptedMidiPortBackend::DeliverTo(const juce::String& inputName, const juce::MidiMessage& message)
{
    const juce::ScopedLock sl(m_lock);
    for (auto* input : m_started)
        if (input->Name() == inputName)
            input->Receive(message);
}

void ScriptedMidiPortBackend::Record(const Port& port, const juce::MidiMessage& message)
{
    {
        // m_lock is released before the responder is called. A responder that calls Deliver takes
        // m_lock while m_responderLock is held, so keeping m_lock here would take the two locks in
        // opposite orders. The message is already in m_sent when the responder runs.
        const juce::ScopedLock sl(m_lock);
        if (!port.alive)
            return;
        m_sent.add(message);
    }
    const juce::ScopedLock rl(m_responderLock);
    if (m_responder)
        m_responder(port.endpoint.name, message);
}

juce::Array<juce::MidiMessage> ScriptedMidiPortBackend::SentMessages() const
{
    const juce::ScopedLock sl(m_lock);
    return m_sent;
}

int ScriptedMidiPortBackend::SentCount() const
{
    const juce::ScopedLock sl(m_lock);
    return m_sent.size();
}

void ScriptedMidiPortBackend::ClearSent()
{
    const juce::ScopedLock sl(m_lock);
    m_sent.clear();
}

// Counts successful opens of inputs and outputs together since construction; closing a handle does
// not lower it.
int ScriptedMidiPortBackend::OpenCount() const
{
    const juce::ScopedLock sl(m_lock);
    return m_openCount;
}

juce::Array<MidiPortEndpoint> ScriptedMidiPortBackend::Endpoints(const std::vector<std::shared_ptr<Port>>& ports)
{
    juce::Array<MidiPortEndpoint> endpoints;
    for (const auto& port : ports)
        endpoints.add(port->endpoint);
    return endpoints;
}

juce::Array<MidiPortEndpoint> ScriptedMidiPortBackend::AvailableInputs()
{
    const juce::ScopedLock sl(m_lock);
    return Endpoints(m_inputs);
}

juce::Array<MidiPortEndpoint> ScriptedMidiPortBackend::AvailableOutputs()
{
    const juce::ScopedLock sl(m_lock);
    return Endpoints(m_outputs);
}

// The caller holds m_lock. Refusal is checked first, so a refused or unknown identifier is not
// counted as an open; among equal identifiers the port added first wins.
std::shared_ptr<ScriptedMidiPortBackend::Port>
ScriptedMidiPortBackend::Openable(std::vector<std::shared_ptr<Port>>& ports, const juce::String& identifier)
{
    if (m_refused.contains(identifier))
        return nullptr;
    for (const auto& port : ports)
        if (port->endpoint.identifier == identifier)
        {
            ++m_openCount;
            return port;
        }
    return nullptr;
}

std::unique_ptr<OpenMidiInput> ScriptedMidiPortBackend::OpenInput(const juce::String& identifier, MidiInputSink& sink)
{
    const juce::ScopedLock sl(m_lock);
    auto port = Openable(m_inputs, identifier);
    // The input is returned unstarted and receives nothing until Start is called.
    return port != nullptr ? std::make_unique<Input>(*this, port, sink) : nullptr;
}

std::unique_ptr<OpenMidiOutput> ScriptedMidiPortBackend::OpenOutput(const juce::String& identifier)
{
    const juce::ScopedLock sl(m_lock);
    auto port = Openable(m_outputs, identifier);
    return port != nullptr ? std::make_unique<Output>(*this, port) : nullptr;
}
}

#pragma once
#include "comm/ports/MidiPortBackend.h"
#include "comm/ports/MidiPortInfo.h"
#include <functional>
#include <memory>

namespace comm
{
// Owns the open MIDI input and output, the lists of available ports and the receive buffer.
// Every operation may be called from any thread. Lock order: a list lock, then the port lock,
// then a description lock. The open input delivers into the receive buffer directly.
class MidiPortManager : private MidiInputSink
{
public:
    explicit MidiPortManager(MidiPortBackend& backend);
    ~MidiPortManager() override;

    // Replaces the port lists with what the backend offers now; open ports are not touched.
    void RefreshPortLists();
    juce::Array<MidiPortInfo> GetInputList() const;
    juce::Array<MidiPortInfo> GetOutputList() const;

    bool OpenInput(int index);
    bool OpenOutput(int index);
    // Tries every matching entry in list order until one opens. Matching is on name or display
    // name, by equality when exact, otherwise by case-insensitive containment.
    bool OpenInputByName(const juce::String& name, bool exact);
    bool OpenOutputByName(const juce::String& name, bool exact);
    bool OpenInputByIdentifier(const juce::String& identifier);
    bool OpenOutputByIdentifier(const juce::String& identifier);
    bool CloseInput();
    bool CloseOutput();

    bool IsInputOpen() const;
    bool IsOutputOpen() const;
    bool GetInputName(bool useName, juce::String& name) const;
    bool GetOutputName(bool useName, juce::String& name) const;
    bool GetInputIdentifier(juce::String& identifier) const;
    bool GetOutputIdentifier(juce::String& identifier) const;
    bool HasInputPort(const juce::String& name) const;
    bool HasOutputPort(const juce::String& name) const;

    // Writes to the open output under the port lock; false when no output is open.
    bool Send(const juce::MidiMessage& message);

    // Receive buffer: filled on the backend's MIDI thread, emptied by the engine thread.
    void TakeReceived(juce::MidiBuffer& into);

    // Called after every append, on the thread that appended (the backend's MIDI thread); cleared before
    // the engine goes away.
    void SetWakeCallback(std::function<void()> wake);

private:
    // The backend's MIDI thread: appends to the receive buffer, then wakes the engine.
    void HandleIncomingMessage(const juce::MidiMessage& message) override;

    struct Direction
    {
        juce::Array<MidiPortInfo> list;
        juce::CriticalSection listLock;
        MidiPortInfo description;
        juce::CriticalSection descriptionLock;
    };

    bool OpenInputEntry(const MidiPortInfo& entry);
    bool OpenOutputEntry(const MidiPortInfo& entry);
    // matches and open are called on the caller's thread, before this returns.
    static bool OpenFirstMatching(Direction& direction, const std::function<bool(const MidiPortInfo&)>& matches,
                                  const std::function<bool(const MidiPortInfo&)>& open);
    bool GetName(const Direction& direction, bool isOpen, bool useName, juce::String& name) const;
    static bool ListHasName(const Direction& direction, const juce::String& name);

    MidiPortBackend& m_backend;
    std::unique_ptr<OpenMidiInput> m_input;
    std::unique_ptr<OpenMidiOutput> m_output;
    juce::CriticalSection m_portLock;

    juce::MidiBuffer m_received;
    juce::CriticalSection m_receiveLock;

    std::function<void()> m_wake;
    juce::CriticalSection m_wakeLock;

    Direction m_inputs;
    Direction m_outputs;
};
}

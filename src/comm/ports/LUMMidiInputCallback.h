#pragma once
#include "comm/ports/MidiPortBackend.h"

namespace comm
{
class MidiPortManager;

// Receives complete messages on the backend's MIDI thread and hands them to the port manager's
// receive buffer, which wakes the engine thread.
class LUMMidiInputCallback final : public MidiInputSink
{
public:
    explicit LUMMidiInputCallback(MidiPortManager& owner) : m_owner(owner) {}

    void HandleIncomingMessage(const juce::MidiMessage& message) override;

private:
    MidiPortManager& m_owner;
};
}

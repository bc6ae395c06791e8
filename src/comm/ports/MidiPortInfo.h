#pragma once
#include <juce_core/juce_core.h>

namespace comm
{
// One MIDI port as offered by a backend, or the description of an open port (all empty when closed).
struct MidiPortInfo
{
    enum Kind : int
    {
        MidiPort = 0,
        SerialPort = 1
    };

    juce::String name;
    juce::String displayName;
    juce::String identifier;
    int kind = MidiPort;

    bool operator==(const MidiPortInfo& other) const
    {
        return name == other.name && displayName == other.displayName && identifier == other.identifier
               && kind == other.kind;
    }
    bool operator!=(const MidiPortInfo& other) const { return !operator==(other); }
};
}

#pragma once
#include "app/LumStateMachine.h"
#include "comm/engine/SysExTransaction.h"

namespace device
{
// One named device operation: the step list of the step sequencer plus the arguments its steps read.
class PresetStateMachine : public app::LumStateMachine
{
public:
    explicit PresetStateMachine(const app::Clock& clock = app::Clock::System()) : app::LumStateMachine(clock) {}

    void Reset() override;
    void Advance() override;

    bool m_busy = false; // a worker started by the current step still runs
    bool m_fullProgress = true; // false: the wait window shows the paced sender's progress
    juce::uint32 m_loopCount = 0;
    juce::uint32 m_loopLimit = 0;
    juce::uint16 m_location = 0;
    juce::uint16 m_location2 = 0;
    juce::uint32 m_effectId = 0;
    juce::uint32 m_channel = 0;
    juce::uint32 m_cell = 0;
    juce::Array<juce::uint32> m_deleteCells;
    juce::Array<juce::uint32> m_insertEntries; // low 16 bits cell, high 16 bits effect id
    juce::Array<juce::uint64> m_channelChanges; // low 32 bits effect id, high 32 bits channel
    juce::uint16 m_copySource = 0;
    juce::uint32 m_copyArg1 = 0;
    juce::uint32 m_copyArg2 = 0;
    juce::MemoryBlock m_sendData;
    bool m_transferQueued = false; // m_sendData went to the paced sender in this run
    juce::uint16 m_swapFlag = 0;
    juce::uint32 m_argumentA = 0;
    juce::uint32 m_argumentB = 0;
    float m_tempo = 0.0f;
    juce::String m_text;
    juce::uint8 m_pasteEnable = 0;
    bool m_counted = true;
};
}

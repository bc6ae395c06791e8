/*
 * Builds the SysEx message that switches the device's tuner, its one payload byte masked to the
 * seven bits MIDI data allows.
 */
#include "panels/tuner/TunerSwitch.h"
#include "comm/wire/SysExFrame.h"

namespace panels::tuner
{
juce::MidiMessage TunerSwitchMessage(juce::uint8 model, juce::uint8 code)
{
    juce::MidiMessage message;
    const juce::uint8 body[] = { static_cast<juce::uint8>(code & 0x7F) };
    comm::BuildSysExMessage(message, comm::FN_TUNER_STATE, body, 1, model);
    return message;
}
}

#pragma once
#include "comm/wire/CommandRecord.h"
#include <juce_audio_basics/juce_audio_basics.h>

namespace comm
{
// Per-command encoders: each writes only its own fields of the codec's outgoing record (the others keep
// the values of the previous command encoded through the same codec) and encodes it into out. The
// command id is the one of the codec's model, or 0 for a model without the command set.

void EncodeChangeSceneCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t scene);
void EncodeSavePresetCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t preset);
void EncodeSetPresetNameCmd(SysExCodec& codec, juce::MidiMessage& out, const juce::String& name);
void EncodeSetSceneNameCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t scene, const juce::String& name);
void EncodeChangePresetCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t preset);
void EncodeGridEditCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t value);
void EncodeInsertBlockCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t value);
void EncodeInsertBlockCmd2(SysExCodec& codec, juce::MidiMessage& out, uint32_t value);
void EncodeMoveBlockCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t value);
void EncodeSwapBlocksCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t a, uint8_t b, uint8_t c, uint8_t d);
void EncodeResetBlockCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block);
void EncodeDeleteBlockCmd(SysExCodec& codec, juce::MidiMessage& out);
void EncodeSetChannelCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block, uint32_t channel);
void EncodeBypassCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block, uint32_t state);
void EncodeBypassQueryCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block);
void EncodeCopyChannelCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block, uint8_t from, uint8_t to);
void EncodeSetListCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t value);

// The 32-byte name field of the rename commands: trailing white space removed, the first 32
// characters with their codes masked to 7 bits, the rest filled with spaces.
std::array<uint8_t, 32> MakeNameField(const juce::String& name);
}

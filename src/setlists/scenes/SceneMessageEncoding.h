#pragma once
#include "comm/wire/CommandRecord.h"
#include "setlists/scenes/SceneMessages.h"
#include <juce_audio_basics/juce_audio_basics.h>

namespace setlists
{
// A scene message as the device reads it: a command message whose id is the scene command for the Kestrel
// models (16 to 18) and 0 for any other, with the scene byte or the given payload. False when it cannot be
// encoded.
bool EncodeSceneMessage(const comm::SysExCodec& codec, const SceneMessage& message, juce::MidiMessage& out,
                        const std::uint8_t* payload = nullptr, size_t payloadSize = 0);
}

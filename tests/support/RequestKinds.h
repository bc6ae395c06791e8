#pragma once
#include "emulator/DumpService.h"
#include "emulator/FirmwareUploads.h"
#include <juce_audio_basics/juce_audio_basics.h>

// What a request reaching the emulated Kestrel is, for tests that change the device at an exact point of an
// exchange (see VirtualKestrel::OnRequest).
namespace testsupport
{
// The SysEx function code of a request; -1 for a message too short to have one.
inline int FunctionOf(const juce::MidiMessage& request)
{
    return request.getRawDataSize() > 5 ? request.getRawData()[5] : -1;
}

// The first message of a preset, cab, NAM, block or system upload.
inline bool IsUploadHeader(const juce::MidiMessage& request)
{
    const int function = FunctionOf(request);
    return function >= 0 && emulator::DumpService::IsUploadHeader(static_cast<uint8_t>(function));
}

// Any message of a firmware upload: its opening, data or closing message.
inline bool IsFirmwareUploadMessage(const juce::MidiMessage& request)
{
    const int function = FunctionOf(request);
    return function >= 0 && emulator::FirmwareUploads::IsUploadMessage(static_cast<uint8_t>(function));
}
}

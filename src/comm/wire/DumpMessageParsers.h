#pragma once
#include "comm/wire/DumpRecords.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>
#include <vector>

namespace comm
{
// Parsers of single messages. Each returns false, leaving its output untouched, when the message does
// not start with F0, is shorter than 6 bytes or carries another function; ParseStatusOrInfoReply
// clears its record first. Every field is read only when it lies wholly in the body (ahead of the
// checksum); a header field the message is too short to hold reads as 0, and a data message whose
// announced values do not fit its body, or exceed what one data message may hold, fails.

bool ParseStatusReply(const juce::MidiMessage& message, StatusReply& status);
bool ParseFirmwareVersionReply(const juce::MidiMessage& message, FirmwareVersionInfo& info);
// Clears info; fills it from 0x47 and returns true; for 0x64 fills status and returns false.
bool ParseStatusOrInfoReply(const juce::MidiMessage& message, DeviceInfoRecord& info, StatusReply& status);
// The two values of the preset prefix message 0x46.
bool ParseStatusF(const juce::MidiMessage& message, PresetPrefix& prefix);

bool ParsePresetDumpHeader(const juce::MidiMessage& message, PresetDumpHeader& header);
bool ParsePresetDumpData(const juce::MidiMessage& message, std::vector<uint16_t>& words);
// The 16-bit XOR of the data words, held in a 21-bit field.
bool ParsePresetDumpFooter(const juce::MidiMessage& message, uint32_t& checksum);

bool ParseCabDumpHeader(const juce::MidiMessage& message, CabDumpHeader& header);
bool ParseCabDumpData(const juce::MidiMessage& message, std::vector<uint32_t>& values);
bool ParseCabDumpFooter(const juce::MidiMessage& message, uint32_t& checksum);

bool ParseLumenIrHeader(const juce::MidiMessage& message, LumenIrHeader& header);
bool ParseLumenIrData(const juce::MidiMessage& message, std::vector<uint32_t>& values);
bool ParseLumenIrFooter(const juce::MidiMessage& message, uint32_t& checksum);

bool ParseBlockDumpHeader(const juce::MidiMessage& message, BlockDumpHeader& header);
bool ParseBlockDumpData(const juce::MidiMessage& message, std::vector<uint16_t>& values);

bool ParseIrCaptureHeader(const juce::MidiMessage& message, IrCaptureHeader& header);
bool ParseIrCaptureData(const juce::MidiMessage& message, std::vector<uint32_t>& values);

// S, the size of the system data: 0x51 from models 16 and above, 0x61 from models below 16 only.
bool ParseSystemDumpHeader(const juce::MidiMessage& message, uint32_t& size);

// The largest number of values one data message of a dump may hold, by the message's model.
size_t MaxPresetWordsPerMessage(uint8_t model);
// Number of 7-bit groups of the word count in a preset dump header, by the message's model.
size_t PresetHeaderCountGroups(uint8_t model);
size_t MaxCabValuesPerMessage(uint8_t model);
size_t MaxBlockValuesPerMessage(uint8_t model);
size_t MaxIrCaptureValuesPerMessage(uint8_t model);
constexpr size_t kMaxLumenIrValuesPerMessage = 256;
}

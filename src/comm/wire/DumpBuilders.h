#pragma once
#include "comm/wire/DumpRecords.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>
#include <vector>

namespace comm
{
// Dump messages the system writes itself, laid out for the device model `model`.

// 0x77 with fields 0, 1 and 2 in 1, 1 and 3 groups (2 groups for field 2 below model 16).
void BuildPresetDumpHeader(juce::MidiMessage& out, uint8_t model, uint16_t field0, uint16_t field1, uint16_t field2);
// 0x74 with block id and value count, and below model 16 the raw flags byte.
void BuildBlockDumpHeader(juce::MidiMessage& out, uint8_t model, const BlockDumpHeader& header);
// 0x75 with count values in the 16-bit word form; values past the end of the list are written as 0.
void BuildBlockDumpData(juce::MidiMessage& out, uint8_t model, uint16_t count, const std::vector<uint32_t>& values);
// A whole block dump: its header, data messages of at most 256 values each, and the footer (0x76).
// The caller keeps values.size() within the header's value count.
juce::MemoryBlock BuildBlockDump(uint8_t model, uint16_t blockId, const std::vector<uint32_t>& values);
}

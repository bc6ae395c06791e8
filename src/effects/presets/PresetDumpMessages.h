#pragma once
#include "comm/wire/SysExScanner.h"
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>

namespace effects::presets
{
// A view of bytes owned elsewhere.
struct ByteSpan
{
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Walks a byte stream message by message with the wire scanner; each message is a view into the
// caller's data.
class PresetDumpScanner
{
public:
    PresetDumpScanner(const void* data, size_t size, uint8_t model);

    bool Next(ByteSpan& message);

private:
    const uint8_t* m_data;
    comm::SysExScanner m_scanner;
};

struct PresetDumpHeader
{
    uint16_t field0 = 0;
    uint16_t field1 = 0;
    uint32_t wordCount = 0;
};

bool ParsePresetDumpHeader(const ByteSpan& message, PresetDumpHeader& header);
// Appends the message's words to `words` (16-bit little-endian); false when the count is larger than a
// message may carry or the words do not lie inside the message.
bool ParsePresetDumpData(const ByteSpan& message, juce::MemoryBlock& words);
bool ParsePresetDumpFooter(const ByteSpan& message, uint32_t& checksum);
}

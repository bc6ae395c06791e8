#pragma once
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>

namespace effects::presets
{
constexpr uint8_t kFnPresetHeader = 0x77;
constexpr uint8_t kFnPresetData = 0x78;
constexpr uint8_t kFnPresetFooter = 0x79;

// A view of bytes owned elsewhere.
struct ByteSpan
{
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Walks a byte stream message by message. A message starts at "F0 00 6E 2B <model>" and runs to the F7
// directly before the next such header, or to the end of the data; bytes before the first header are skipped.
class PresetDumpScanner
{
public:
    PresetDumpScanner(const void* data, size_t size, uint8_t model);

    bool Next(ByteSpan& message);

private:
    bool HeaderAt(size_t index) const;
    size_t FindHeader(size_t from) const;

    const uint8_t* m_data;
    size_t m_size;
    uint8_t m_pattern[5];
    size_t m_position = 0;
};

// Largest number of words in one data message for a model byte.
size_t MaxWordsPerDataMessage(uint8_t model);
// Number of 7-bit groups of the header's word count for a model byte.
size_t HeaderWordCountGroups(uint8_t model);

// XOR of bytes 0 to size-3, masked to 7 bits: the checksum a message of that size carries at size-2.
uint8_t MessageChecksum(const uint8_t* message, size_t size);
bool HasValidChecksum(const ByteSpan& message);

// Reads `groups` 7-bit groups (low group first) at `offset`; false when they do not all lie before the
// message's checksum byte.
bool ReadSeptets(const ByteSpan& message, size_t offset, size_t groups, uint32_t& value);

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

// Appends a framed message: F0 00 6E 2B, model, function, body, checksum, F7.
void AppendSysExMessage(juce::MemoryBlock& out, uint8_t model, uint8_t function, const uint8_t* body, size_t size);
}

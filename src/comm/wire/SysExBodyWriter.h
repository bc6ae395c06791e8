#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>
#include <vector>

namespace comm
{
// Builds a message body field by field in the 7-bit forms, then frames it.
class SysExBodyWriter
{
public:
    explicit SysExBodyWriter(size_t reserve = 0) { m_body.reserve(reserve); }

    // count 7-bit groups of value, low group first (count 1 to 5).
    SysExBodyWriter& Septets(uint32_t value, int count);
    // count 7-bit groups of value, high group first.
    SysExBodyWriter& SeptetsHighFirst(uint32_t value, int count);
    // 32-bit value in five groups: bits 0-6, 7-13, 14-20, 21-27, 28-31.
    SysExBodyWriter& Value32(uint32_t value) { return Septets(value, 5); }
    // 16-bit word in three groups: bits 0-6, 7-13, 14-15.
    SysExBodyWriter& Word16(uint16_t value) { return Septets(value, 3); }
    // Bytes appended as they are.
    SysExBodyWriter& Raw(const uint8_t* bytes, size_t count);

    const std::vector<uint8_t>& Body() const { return m_body; }
    void Frame(juce::MidiMessage& out, uint8_t function, uint8_t model) const;
    // Appends the framed message to a byte stream.
    void AppendFrame(juce::MemoryBlock& out, uint8_t function, uint8_t model) const;
    void Clear() { m_body.clear(); }

private:
    std::vector<uint8_t> m_body;
};
}

#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstddef>
#include <cstdint>

namespace comm
{
// Bounded reads of the fields of one framed message. A field is read only when it lies wholly in the
// body, ahead of the checksum and F7; anything else reads as 0.
class SysExFrameReader
{
public:
    SysExFrameReader(const uint8_t* data, size_t size);
    explicit SysExFrameReader(const juce::MidiMessage& message);

    // Starts with F0 and holds at least the six header bytes.
    bool IsFrame() const;
    // IsFrame and byte 5 is the given function.
    bool Is(uint8_t function) const;

    uint8_t Model() const;
    uint8_t Function() const;

    // Bytes offset to offset + count - 1 lie in the body (before the checksum byte).
    bool BodyHolds(size_t offset, size_t count) const;

    // One body byte as it is; 0 outside the body.
    uint8_t Byte(size_t offset) const;
    // count 7-bit groups, low group first, each masked to 7 bits (count 1 to 4).
    uint32_t Septets(size_t offset, size_t count) const;
    // 32-bit value in five groups; the fifth is taken unmasked.
    uint32_t Value32(size_t offset) const;
    // 16-bit word in three groups; the third is taken unmasked and the result cut to 16 bits.
    uint16_t Word16(size_t offset) const;

    const uint8_t* Data() const { return m_data; }
    size_t Size() const { return m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
};
}

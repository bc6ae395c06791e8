/*
 * Reads header and body fields of one message without copying it, so the bytes must outlive the
 * reader. Header reads depend on IsFrame and body reads on BodyHolds. Null data is given size 0,
 * which makes both tests fail before the pointer is used.
 */
#include "comm/wire/SysExFrameReader.h"
#include "comm/wire/SysExFrame.h"

namespace comm
{
SysExFrameReader::SysExFrameReader(const uint8_t* data, size_t size) : m_data(data), m_size(data != nullptr ? size : 0)
{
}

SysExFrameReader::SysExFrameReader(const juce::MidiMessage& message)
    : SysExFrameReader(message.getRawData(), static_cast<size_t>(juce::jmax(0, message.getRawDataSize())))
{
}

bool SysExFrameReader::IsFrame() const
{
    return m_size >= static_cast<size_t>(kSysExBodyOffset) && m_data[0] == 0xF0;
}

bool SysExFrameReader::Is(uint8_t function) const
{
    return IsFrame() && m_data[5] == function;
}

uint8_t SysExFrameReader::Model() const
{
    return IsFrame() ? m_data[4] : 0;
}

uint8_t SysExFrameReader::Function() const
{
    // 0 is also the value of FN_PROBE, so only IsFrame or Is can tell a probe from bytes that are
    // no frame.
    return IsFrame() ? m_data[5] : 0;
}

bool SysExFrameReader::BodyHolds(size_t offset, size_t count) const
{
    if (m_size < 2 || offset < static_cast<size_t>(kSysExBodyOffset))
        return false;
    const size_t bodyEnd = m_size - 2;
    // Subtracting avoids overflow with a huge count. In a 10-byte message bodyEnd is 8, so offset
    // 6 holds 2 bytes but not 3.
    return offset <= bodyEnd && count <= bodyEnd - offset;
}

uint8_t SysExFrameReader::Byte(size_t offset) const
{
    return BodyHolds(offset, 1) ? m_data[offset] : 0;
}

uint32_t SysExFrameReader::Septets(size_t offset, size_t count) const
{
    if (count < 1 || count > 4 || !BodyHolds(offset, count))
        return 0;
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(m_data[offset + i] & 0x7F) << (7 * i);
    return value;
}

uint32_t SysExFrameReader::Value32(size_t offset) const
{
    if (!BodyHolds(offset, 5))
        return 0;
    // The shift by 28 keeps only the low four bits of the fifth byte.
    return Septets(offset, 4) | (static_cast<uint32_t>(m_data[offset + 4]) << 28);
}

uint16_t SysExFrameReader::Word16(size_t offset) const
{
    if (!BodyHolds(offset, 3))
        return 0;
    // Bits 0 and 1 of the third byte become bits 14 and 15; the cast drops the rest, so 7F 7F 03
    // reads as FFFF.
    return static_cast<uint16_t>(Septets(offset, 2) | (static_cast<uint32_t>(m_data[offset + 2]) << 14));
}
}

/*
 * Decodes little-endian numbers from a bounded byte range. The number reads all end in ReadSpan,
 * which alone checks the bytes left and moves the position, so a failed read leaves both the
 * position and the caller's variable as they were. The signed and float reads take the bits of an
 * unsigned read of the same width.
 */
#include "effects/ByteReader.h"
#include "comm/wire/FloatWord.h"

namespace effects
{
bool ByteReader::ReadSpan(std::size_t count, const std::uint8_t*& bytes)
{
    // Comparing counts, not pointers, keeps a huge count from overflowing the address.
    if (count > m_left)
        return false;
    bytes = m_data;
    m_data += count;
    m_left -= count;
    return true;
}

bool ByteReader::ReadU16(std::uint16_t& value)
{
    const std::uint8_t* b = nullptr;
    if (!ReadSpan(2, b))
        return false;
    // The bytes 34 12 (hex) give 0x1234.
    value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool ByteReader::ReadI16(std::int16_t& value)
{
    std::uint16_t raw = 0;
    if (!ReadU16(raw))
        return false;
    value = static_cast<std::int16_t>(raw);
    return true;
}

bool ByteReader::ReadU32(std::uint32_t& value)
{
    const std::uint8_t* b = nullptr;
    if (!ReadSpan(4, b))
        return false;
    // Widened before the shift: as a plain int, a top byte of 0x80 or more would be shifted into
    // the sign bit.
    value = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8)
            | (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return true;
}

bool ByteReader::ReadI32(std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!ReadU32(raw))
        return false;
    value = static_cast<std::int32_t>(raw);
    return true;
}

bool ByteReader::ReadFloat(float& value)
{
    std::uint32_t raw = 0;
    if (!ReadU32(raw))
        return false;
    value = comm::WordToFloat(raw);
    return true;
}
}

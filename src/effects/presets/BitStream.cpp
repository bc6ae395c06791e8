/*
 * Reads and writes unaligned bit fields in a byte buffer, highest bit first, so that what the
 * writer packs the reader gets back in the same order. Both keep a byte position and a bit
 * position from 0 to 7.
 */
#include "effects/presets/BitStream.h"

namespace effects::presets
{
bool BitReader::ReadBit(uint32_t& bit)
{
    if (m_byte >= m_size)
        return false;
    bit = (m_data[m_byte] >> (7 - m_bit)) & 1u;
    if (++m_bit == 8)
    {
        m_bit = 0;
        ++m_byte;
    }
    return true;
}

// If the data runs out midway, value keeps the bits read so far and the position isn't rewound.
bool BitReader::ReadBits(int count, uint32_t& value)
{
    jassert(count >= 0 && count <= 32);
    value = 0;
    for (int i = 0; i < count; ++i)
    {
        uint32_t bit = 0;
        if (!ReadBit(bit))
            return false;
        value = (value << 1) | bit;
    }
    return true;
}

bool BitWriter::WriteBit(uint32_t bit)
{
    if (m_byte >= m_capacity)
        return false;
    // A byte is cleared when its first bit is written, so the padding of the last byte is zero.
    if (m_bit == 0)
        m_data[m_byte] = 0;
    if (bit != 0)
        m_data[m_byte] = static_cast<uint8_t>(m_data[m_byte] | (0x80u >> m_bit));
    if (++m_bit == 8)
    {
        m_bit = 0;
        ++m_byte;
    }
    return true;
}

// Writing 5 in 3 bits into an empty buffer gives 1, 0, 1, a first byte of 0xA0.
bool BitWriter::WriteBits(uint64_t value, int count)
{
    jassert(count >= 0 && count <= 64);
    for (int i = count - 1; i >= 0; --i)
        if (!WriteBit(static_cast<uint32_t>((value >> i) & 1u)))
            return false;
    return true;
}
}

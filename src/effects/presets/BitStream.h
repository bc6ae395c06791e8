#pragma once
#include <cstddef>
#include <cstdint>

namespace effects::presets
{
// Reads bits most significant first from a byte range; never reads past its end.
class BitReader
{
public:
    BitReader(const uint8_t* data, size_t size) : m_data(data), m_size(data == nullptr ? 0 : size) {}

    bool ReadBit(uint32_t& bit);
    bool ReadBits(int count, uint32_t& value);

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_byte = 0;
    int m_bit = 0;
};

// Writes bits most significant first into a byte range of fixed capacity; never writes past its end.
class BitWriter
{
public:
    BitWriter(uint8_t* data, size_t capacity) : m_data(data), m_capacity(data == nullptr ? 0 : capacity) {}

    bool WriteBit(uint32_t bit);
    bool WriteBits(uint64_t value, int count);
    // Bytes touched so far: whole bytes plus one for a partly filled last byte.
    size_t BytesTouched() const { return m_byte + (m_bit > 0 ? 1 : 0); }

private:
    uint8_t* m_data;
    size_t m_capacity;
    size_t m_byte = 0;
    int m_bit = 0;
};
}

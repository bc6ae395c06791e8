#pragma once
#include <cstddef>
#include <cstdint>

namespace effects
{
// Little-endian reads over a byte range; every read checks the bytes left and fails instead of
// reading past the end.
class ByteReader
{
public:
    ByteReader(const void* data, std::size_t size) : m_data(static_cast<const std::uint8_t*>(data)), m_left(size) {}

    std::size_t Remaining() const { return m_left; }

    bool ReadU16(std::uint16_t& value);
    bool ReadI16(std::int16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadI32(std::int32_t& value);
    bool ReadFloat(float& value);
    // Points bytes at the next count bytes and skips them.
    bool ReadSpan(std::size_t count, const std::uint8_t*& bytes);

private:
    const std::uint8_t* m_data;
    std::size_t m_left;
};
}

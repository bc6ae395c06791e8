/*
 * Gathers body bytes in one vector and hands them to the frame functions, which add header,
 * checksum and F7. The appending calls return the writer, so fields can be chained in wire order.
 * Framing leaves the body as it is, so the same body can be framed again.
 */
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFrame.h"

namespace comm
{
SysExBodyWriter& SysExBodyWriter::Septets(uint32_t value, int count)
{
    jassert(count >= 0 && count <= 5); // five septets carry all 32 bits
    // 300 with count 2 is stored as 2C 02. The limit of 5 also holds where the assertion is
    // compiled out: a sixth group would shift a 32-bit value by 35, which is undefined.
    for (int i = 0; i < count && i < 5; ++i)
        m_body.push_back(static_cast<uint8_t>((value >> (7 * i)) & 0x7F));
    return *this;
}

SysExBodyWriter& SysExBodyWriter::SeptetsHighFirst(uint32_t value, int count)
{
    jassert(count >= 0 && count <= 5);
    for (int i = juce::jmin(count, 5) - 1; i >= 0; --i)
        m_body.push_back(static_cast<uint8_t>((value >> (7 * i)) & 0x7F));
    return *this;
}

SysExBodyWriter& SysExBodyWriter::Raw(const uint8_t* bytes, size_t count)
{
    jassert(bytes != nullptr || count == 0);
    if (bytes != nullptr)
        m_body.insert(m_body.end(), bytes, bytes + count);
    return *this;
}

void SysExBodyWriter::Frame(juce::MidiMessage& out, uint8_t function, uint8_t model) const
{
    BuildSysExMessage(out, function, m_body.data(), static_cast<int>(m_body.size()), model);
}

void SysExBodyWriter::AppendFrame(juce::MemoryBlock& out, uint8_t function, uint8_t model) const
{
    AppendSysExMessage(out, function, m_body.data(), m_body.size(), model);
}
}

#include "effects/presets/PresetDumpMessages.h"

namespace effects::presets
{
namespace
{
constexpr uint8_t kSysExStart = 0xF0;
constexpr uint8_t kSysExEnd = 0xF7;
constexpr size_t kPatternSize = 5;
constexpr size_t kFunctionOffset = 5;
constexpr size_t kFieldOffset = 6;
constexpr size_t kWordsOffset = 8;
constexpr size_t kBytesPerWord = 3;
constexpr size_t kFooterGroups = 3;
}

PresetDumpScanner::PresetDumpScanner(const void* data, size_t size, uint8_t model)
    : m_data(static_cast<const uint8_t*>(data)), m_size(data == nullptr ? 0 : size),
      m_pattern{kSysExStart, 0x00, 0x6E, 0x2B, model}
{
}

bool PresetDumpScanner::HeaderAt(size_t index) const
{
    return index + kPatternSize <= m_size && std::equal(m_pattern, m_pattern + kPatternSize, m_data + index);
}

size_t PresetDumpScanner::FindHeader(size_t from) const
{
    for (size_t i = from; i + kPatternSize <= m_size; ++i)
        if (HeaderAt(i))
            return i;
    return m_size;
}

bool PresetDumpScanner::Next(ByteSpan& message)
{
    const size_t start = FindHeader(m_position);
    if (start + kPatternSize >= m_size)
        return false;

    size_t end = m_size;
    for (size_t next = FindHeader(start + kPatternSize + 1); next < m_size; next = FindHeader(next + 1))
    {
        if (m_data[next - 1] == kSysExEnd)
        {
            end = next;
            break;
        }
    }
    message = {m_data + start, end - start};
    m_position = end;
    return true;
}

size_t MaxWordsPerDataMessage(uint8_t model) { return model >= 16 ? 1024 : 64; }

size_t HeaderWordCountGroups(uint8_t model) { return model >= 16 ? 3 : 2; }

uint8_t MessageChecksum(const uint8_t* message, size_t size)
{
    uint8_t sum = 0;
    for (size_t i = 0; i + 2 < size; ++i)
        sum ^= message[i];
    return static_cast<uint8_t>(sum & 0x7F);
}

bool HasValidChecksum(const ByteSpan& message)
{
    return message.size >= 2 && MessageChecksum(message.data, message.size) == message.data[message.size - 2];
}

bool ReadSeptets(const ByteSpan& message, size_t offset, size_t groups, uint32_t& value)
{
    if (message.size < 2 || offset + groups > message.size - 2)
        return false;
    value = 0;
    for (size_t i = 0; i < groups; ++i)
        value |= static_cast<uint32_t>(message.data[offset + i] & 0x7F) << (7 * i);
    return true;
}

namespace
{
bool IsFunction(const ByteSpan& message, uint8_t function)
{
    return message.size > kFunctionOffset && message.data[0] == kSysExStart && message.data[kFunctionOffset] == function;
}

uint8_t ModelOf(const ByteSpan& message) { return message.data[4]; }
}

bool ParsePresetDumpHeader(const ByteSpan& message, PresetDumpHeader& header)
{
    if (!IsFunction(message, kFnPresetHeader))
        return false;
    uint32_t field0 = 0, field1 = 0, count = 0;
    if (!ReadSeptets(message, kFieldOffset, 1, field0) || !ReadSeptets(message, kFieldOffset + 1, 1, field1)
        || !ReadSeptets(message, kWordsOffset, HeaderWordCountGroups(ModelOf(message)), count))
        return false;
    header = {static_cast<uint16_t>(field0), static_cast<uint16_t>(field1), count};
    return true;
}

bool ParsePresetDumpData(const ByteSpan& message, juce::MemoryBlock& words)
{
    if (!IsFunction(message, kFnPresetData))
        return false;
    uint32_t count = 0;
    if (!ReadSeptets(message, kFieldOffset, 2, count) || count > MaxWordsPerDataMessage(ModelOf(message)))
        return false;
    if (kWordsOffset + count * kBytesPerWord > message.size - 2)
        return false;

    const size_t oldSize = words.getSize();
    words.setSize(oldSize + count * 2);
    auto* out = static_cast<uint8_t*>(words.getData()) + oldSize;
    const uint8_t* in = message.data + kWordsOffset;
    for (uint32_t i = 0; i < count; ++i, in += kBytesPerWord)
    {
        // The top byte carries bits 14-15 and is taken unmasked; the word is cut to 16 bits.
        const uint32_t word = (in[0] & 0x7Fu) | ((in[1] & 0x7Fu) << 7) | (static_cast<uint32_t>(in[2]) << 14);
        *out++ = static_cast<uint8_t>(word & 0xFF);
        *out++ = static_cast<uint8_t>((word >> 8) & 0xFF);
    }
    return true;
}

bool ParsePresetDumpFooter(const ByteSpan& message, uint32_t& checksum)
{
    return IsFunction(message, kFnPresetFooter) && ReadSeptets(message, kFieldOffset, kFooterGroups, checksum);
}

void AppendSysExMessage(juce::MemoryBlock& out, uint8_t model, uint8_t function, const uint8_t* body, size_t size)
{
    const size_t total = size + 8;
    const size_t start = out.getSize();
    out.setSize(start + total);
    auto* p = static_cast<uint8_t*>(out.getData()) + start;
    p[0] = kSysExStart;
    p[1] = 0x00;
    p[2] = 0x6E;
    p[3] = 0x2B;
    p[4] = static_cast<uint8_t>(model & 0x7F);
    p[5] = static_cast<uint8_t>(function & 0x7F);
    if (size > 0)
        std::memcpy(p + 6, body, size);
    p[total - 2] = MessageChecksum(p, total);
    p[total - 1] = kSysExEnd;
}
}

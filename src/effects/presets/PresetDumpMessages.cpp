/*
 * Cuts a byte stream into preset dump messages and decodes the three kinds: header, data and
 * footer. PresetDumpScanner hands out one view at a time, and the caller passes it to the parser
 * for its function. The parsers share no state: they check function and length first and write
 * their output last, so a false return leaves the output as it was.
 */
#include "effects/presets/PresetDumpMessages.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrameReader.h"
#include "comm/wire/SysExFunction.h"

namespace effects::presets
{
namespace
{
constexpr size_t kFieldOffset = 6;
constexpr size_t kWordsOffset = 8;
constexpr size_t kBytesPerWord = 3;
constexpr size_t kFooterGroups = 3;

comm::SysExFrameReader ReaderOf(const ByteSpan& message)
{
    return { message.data, message.size };
}
}

PresetDumpScanner::PresetDumpScanner(const void* data, size_t size, uint8_t model)
    : m_data(static_cast<const uint8_t*>(data))
{
    m_scanner.Init(static_cast<const uint8_t*>(data), size, model);
}

bool PresetDumpScanner::Next(ByteSpan& message)
{
    size_t offset = 0, length = 0;
    if (!m_scanner.NextRange(offset, length))
        return false;
    // The scanner reports an offset from the start of the buffer, so the buffer must outlive the
    // views handed out here.
    message = { m_data + offset, length };
    return true;
}

bool ParsePresetDumpHeader(const ByteSpan& message, PresetDumpHeader& header)
{
    const auto reader = ReaderOf(message);
    const size_t countGroups = comm::PresetHeaderCountGroups(reader.Model());
    if (!reader.Is(comm::FN_PRESET_HEADER) || !reader.BodyHolds(kFieldOffset, 2)
        || !reader.BodyHolds(kWordsOffset, countGroups))
        return false;
    header = { static_cast<uint16_t>(reader.Septets(kFieldOffset, 1)),
               static_cast<uint16_t>(reader.Septets(kFieldOffset + 1, 1)), reader.Septets(kWordsOffset, countGroups) };
    return true;
}

bool ParsePresetDumpData(const ByteSpan& message, juce::MemoryBlock& words)
{
    const auto reader = ReaderOf(message);
    if (!reader.Is(comm::FN_PRESET_DATA) || !reader.BodyHolds(kFieldOffset, 2))
        return false;
    const uint32_t count = reader.Septets(kFieldOffset, 2);
    if (count > comm::MaxPresetWordsPerMessage(reader.Model())
        || !reader.BodyHolds(kWordsOffset, count * kBytesPerWord))
        return false;

    // Sizes are checked by now. The write pointer is taken after setSize, because growing the
    // block may move its data.
    const size_t oldSize = words.getSize();
    words.setSize(oldSize + count * 2);
    auto* out = static_cast<uint8_t*>(words.getData()) + oldSize;
    // The body holds every group (checked above), so the words are decoded in place, as Word16 reads them.
    const uint8_t* in = reader.Data() + kWordsOffset;
    for (uint32_t i = 0; i < count; ++i, in += kBytesPerWord)
    {
        // The low 7 bits come first: bytes 55 54 02 (hex) give 0xAA55, appended as 55 AA. The cast
        // drops bits above 15, so two bits of the third byte count.
        const auto word = static_cast<uint16_t>((in[0] & 0x7F) | ((in[1] & 0x7F) << 7) | (in[2] << 14));
        *out++ = static_cast<uint8_t>(word & 0xFF);
        *out++ = static_cast<uint8_t>(word >> 8);
    }
    return true;
}

bool ParsePresetDumpFooter(const ByteSpan& message, uint32_t& checksum)
{
    const auto reader = ReaderOf(message);
    if (!reader.Is(comm::FN_PRESET_FOOTER) || !reader.BodyHolds(kFieldOffset, kFooterGroups))
        return false;
    checksum = reader.Septets(kFieldOffset, kFooterGroups);
    return true;
}
}

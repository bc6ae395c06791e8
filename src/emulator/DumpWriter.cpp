/*
 * Turns lists of values into framed dump messages and reads such messages back. The public
 * builders differ only in the header fields and group widths they choose; a shared template then
 * emits header, data and footer under three consecutive function numbers. For the opposite
 * direction, a raw stream is first cut into frames, and each data frame is then decoded with the
 * same group width it was built with.
 */
#include "emulator/DumpWriter.h"

namespace emulator
{
namespace
{
// The checksum runs over the values themselves, not over their septets or any padding. An empty
// list still yields a header and a footer, the footer carrying checksum 0.
template <typename Value>
Frames BuildValueDump(uint8_t model, uint8_t headerFunction, const Bytes& headerBody, const std::vector<Value>& values,
                      int perMessage, int groupsPerValue, int footerGroups, bool fullLengthData)
{
    Frames frames;
    frames.push_back(BuildFrame(model, headerFunction, headerBody));
    uint32_t checksum = 0;
    for (size_t start = 0; start < values.size(); start += static_cast<size_t>(perMessage))
    {
        // The last message takes what is left: 2500 bytes at 1024 per message go out as 1024, 1024
        // and 452.
        const size_t count = std::min(values.size() - start, static_cast<size_t>(perMessage));
        Bytes body;
        body.reserve(2 + static_cast<size_t>(perMessage * groupsPerValue));
        AppendSeptets(body, static_cast<uint32_t>(count), 2);
        for (size_t i = 0; i < count; ++i)
        {
            const auto value = static_cast<uint32_t>(values[start + i]);
            checksum ^= value;
            AppendSeptets(body, value, groupsPerValue);
        }
        // Zeros fill a short last message to the full size, 2 + 1024 * 3 = 3074 body bytes for a
        // preset. The count written first still gives the real number of words, so a reader can
        // ignore the padding.
        if (fullLengthData)
            body.resize(2 + static_cast<size_t>(perMessage * groupsPerValue), 0);
        frames.push_back(BuildFrame(model, static_cast<uint8_t>(headerFunction + 1), body));
    }
    Bytes footer;
    AppendSeptets(footer, checksum, footerGroups);
    frames.push_back(BuildFrame(model, static_cast<uint8_t>(headerFunction + 2), footer));
    return frames;
}
}

Frames BuildPresetDump(uint8_t model, int location1, int location2, const std::vector<uint16_t>& words)
{
    Bytes header { static_cast<uint8_t>(location1 & 0x7F), static_cast<uint8_t>(location2 & 0x7F) };
    AppendSeptets(header, static_cast<uint32_t>(words.size()), 3);
    // Septets carry 7 bits each, so a 16-bit word needs 3 groups, as a 32-bit value needs 5 and a
    // byte 2.
    return BuildValueDump(model, fn::kPresetHeader, header, words, kPresetWordsPerMessage, 3, 3, true);
}

Frames BuildCabDump(uint8_t model, int cabNumber, const std::vector<uint32_t>& values)
{
    Bytes header;
    AppendSeptets(header, static_cast<uint32_t>(cabNumber), 2);
    AppendSeptets(header, static_cast<uint32_t>(values.size()), 2);
    return BuildValueDump(model, fn::kCabHeader, header, values, kValuesPerMessage, 5, 5, false);
}

Frames BuildFullResIrDump(uint8_t model, int bank, int slot, const std::vector<uint32_t>& values)
{
    Bytes header { static_cast<uint8_t>(bank & 0x7F) };
    AppendSeptets(header, static_cast<uint32_t>(slot), 2);
    AppendSeptets(header, static_cast<uint32_t>(values.size()), 3);
    return BuildValueDump(model, fn::kFullResIrHeader, header, values, kValuesPerMessage, 5, 5, false);
}

Frames BuildByteDump(uint8_t model, uint8_t headerFunction, const Bytes& headerFields, const Bytes& bytes)
{
    Bytes header = headerFields;
    AppendSeptets(header, static_cast<uint32_t>(bytes.size()), 3);
    return BuildValueDump(model, headerFunction, header, bytes, kBytesPerMessage, 2, 2, false);
}

Frames BuildBlockDump(uint8_t model, int blockId, const std::vector<uint16_t>& values)
{
    Bytes header;
    AppendSeptets(header, static_cast<uint32_t>(blockId), 2);
    AppendSeptets(header, static_cast<uint32_t>(values.size()), 2);
    return BuildValueDump(model, fn::kBlockHeader, header, values, kValuesPerMessage, 3, 0, false);
}

// The stream F7 F0 05 F7 F0 06 gives one frame, F0 05 F7. A second F0 before the closing F7 does
// not restart the frame but stays inside it.
Frames SplitFrames(const Bytes& stream)
{
    Frames frames;
    size_t start = 0;
    while (start < stream.size())
    {
        while (start < stream.size() && stream[start] != 0xF0)
            ++start;
        size_t end = start;
        while (end < stream.size() && stream[end] != 0xF7)
            ++end;
        // No F7 was found, or no F0 at all: the unfinished tail is dropped.
        if (end >= stream.size())
            break;
        frames.emplace_back(stream.begin() + static_cast<long>(start), stream.begin() + static_cast<long>(end + 1));
        start = end + 1;
    }
    return frames;
}

Bytes JoinFrames(const Frames& frames)
{
    Bytes joined;
    for (const auto& frame : frames)
        joined.insert(joined.end(), frame.begin(), frame.end());
    return joined;
}

bool ReadDataValues(const Bytes& frame, int groupsPerValue, std::vector<uint32_t>& values)
{
    values.clear();
    uint32_t count = 0;
    if (!ReadSeptets(frame.data(), frame.size(), 6, 2, count))
        return false;
    // Values start at byte 8, and the frame's last two bytes may not be counted as data. Three
    // values of 3 groups end at 17, so the frame needs at least 19 bytes; a longer, padded one
    // passes too.
    const size_t end = 8 + static_cast<size_t>(count) * static_cast<size_t>(groupsPerValue);
    if (end > frame.size() - 2)
        return false;
    values.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t value = 0;
        ReadSeptets(frame.data(), frame.size(), 8 + static_cast<size_t>(i) * static_cast<size_t>(groupsPerValue),
                    groupsPerValue, value);
        values.push_back(value);
    }
    return true;
}
}

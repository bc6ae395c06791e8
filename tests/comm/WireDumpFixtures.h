/*
 * Builds complete dumps as lists of messages, so that collectors and parsers can be fed without a
 * device. A dump is a header that announces the total count, data messages that each start with
 * their own count, and a footer with the XOR of the values sent. Words and Values make repeatable
 * input, and Concat flattens dumps into the bytes of a stream or file. The functions share no
 * state.
 */
#pragma once
#include "WireTestBytes.h"
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFunction.h"
#include <cstdint>
#include <vector>

namespace wiretest
{
// Whole dumps as the device sends them, for tests and benchmarks.

inline std::vector<juce::MidiMessage> PresetDump(uint8_t model, const std::vector<uint16_t>& words,
                                                 uint32_t presetId = 1, bool goodChecksum = true)
{
    std::vector<juce::MidiMessage> messages;
    comm::SysExBodyWriter header;
    // The id has one septet, so it must stay below 128. The word count gets 21 bits from model 16
    // on and 14 before, which limits the older dumps to 16383 words.
    header.Septets(0, 1).Septets(presetId, 1).Septets(static_cast<uint32_t>(words.size()), model >= 16 ? 3 : 2);
    messages.push_back(Frame(model, comm::FN_PRESET_HEADER, header.Body()));
    const size_t perMessage = model >= 16 ? 1024 : 64;
    uint32_t checksum = 0;
    // On model 16, 3000 words go out as 1024, 1024 and 952. Without words there is no data
    // message, just a header and a footer with checksum 0.
    for (size_t start = 0; start < words.size(); start += perMessage)
    {
        const size_t count = std::min(perMessage, words.size() - start);
        comm::SysExBodyWriter data;
        data.Septets(static_cast<uint32_t>(count), 2);
        for (size_t i = start; i < start + count; ++i)
        {
            data.Word16(words[i]);
            checksum ^= words[i];
        }
        messages.push_back(Frame(model, comm::FN_PRESET_DATA, data.Body()));
    }
    comm::SysExBodyWriter footer;
    // Flipping the lowest bit makes the checksum wrong whatever the words were.
    footer.Septets(goodChecksum ? checksum : checksum ^ 1, 3);
    messages.push_back(Frame(model, comm::FN_PRESET_FOOTER, footer.Body()));
    return messages;
}

// Cabinet (0x7A-0x7C) or full-resolution (0x5A-0x5C) IR dump of 32-bit values.
inline std::vector<juce::MidiMessage> IrDump(uint8_t model, const std::vector<uint32_t>& values, bool fullResolution,
                                             uint32_t number = 3)
{
    std::vector<juce::MidiMessage> messages;
    comm::SysExBodyWriter header;
    if (fullResolution)
        header.Septets(6, 1).Septets(number, 2).Septets(static_cast<uint32_t>(values.size()), 3);
    else
        header.Septets(number, 2).Septets(static_cast<uint32_t>(values.size()), 2);
    messages.push_back(Frame(model, fullResolution ? comm::FN_LUMEN_IR_HEADER : comm::FN_CAB_HEADER, header.Body()));
    uint32_t checksum = 0;
    for (size_t start = 0; start < values.size(); start += 256)
    {
        const size_t count = std::min<size_t>(256, values.size() - start);
        comm::SysExBodyWriter data;
        data.Septets(static_cast<uint32_t>(count), 2);
        for (size_t i = start; i < start + count; ++i)
        {
            data.Value32(values[i]);
            checksum ^= values[i];
        }
        messages.push_back(Frame(model, fullResolution ? comm::FN_LUMEN_IR_DATA : comm::FN_CAB_DATA, data.Body()));
    }
    comm::SysExBodyWriter footer;
    footer.Value32(checksum);
    messages.push_back(Frame(model, fullResolution ? comm::FN_LUMEN_IR_FOOTER : comm::FN_CAB_FOOTER, footer.Body()));
    return messages;
}

inline std::vector<uint8_t> Concat(const std::vector<std::vector<juce::MidiMessage>>& groups)
{
    std::vector<uint8_t> bytes;
    for (const auto& group : groups)
        for (const auto& message : group)
            Append(bytes, message);
    return bytes;
}

// The step of 31 makes neighbours differ, so a lost or swapped word shows. The sum wraps at 16
// bits: with seed 1, index 1858 gives 65517 and index 1859 gives 12.
inline std::vector<uint16_t> Words(size_t count, uint16_t seed = 1)
{
    std::vector<uint16_t> words(count);
    for (size_t i = 0; i < count; ++i)
        words[i] = static_cast<uint16_t>(seed * 7919u + i * 31u);
    return words;
}

// With seed 1 the values start above 2^31, so the top bit is set and has to survive the split into
// septets.
inline std::vector<uint32_t> Values(size_t count, uint32_t seed = 1)
{
    std::vector<uint32_t> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = seed * 2654435761u + static_cast<uint32_t>(i) * 40503u;
    return values;
}
}

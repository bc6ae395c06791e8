/*
 * Shared helpers for the IR tests: a fixed key, a builder for capture dumps, and conversions
 * between memory blocks, words and messages. CaptureDump frames its messages through AppendFramed;
 * Messages takes such a blob apart and Join puts it back together, so a test can drop, reorder or
 * alter messages in between.
 */
#pragma once
#include "ir/CaptureCipher.h"
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/WordChecksums.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <vector>

namespace irtest
{
// A key for tests only; the device's own key is not known here.
inline ir::CipherKey TestKey()
{
    return { 0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u };
}

// The test key as the key a reader or writer is handed.
inline ir::CaptureKey HandedKey()
{
    return TestKey();
}

inline void AppendFramed(const comm::SysExBodyWriter& body, uint8_t function, uint8_t model, juce::MemoryBlock& out)
{
    juce::MidiMessage message;
    body.Frame(message, function, model);
    out.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
}

// A capture dump as the device sends it: header, data messages of up to 256 words, end.
inline juce::MemoryBlock CaptureDump(const std::vector<uint32_t>& sent, uint8_t model, uint32_t headerCount)
{
    juce::MemoryBlock out;
    comm::SysExBodyWriter header;
    // headerCount is separate from the number of words sent, so a test can make them disagree.
    // Current models take the top, low and middle seven bits in that order: 20000 goes out as 1,
    // 32, 28.
    if (comm::IsCurrentModel(model))
        header.Septets((headerCount >> 14) & 0x7F, 1)
            .Septets(headerCount & 0x7F, 1)
            .Septets((headerCount >> 7) & 0x7F, 1);
    else
        header.Septets(0, 1).Septets(headerCount, 2);
    AppendFramed(header, comm::FN_IR_CAPTURE_HEADER, model, out);
    // Other models get messages of at most 32 words.
    const size_t capacity = comm::IsCurrentModel(model) ? 256 : 32;
    for (size_t first = 0; first < sent.size(); first += capacity)
    {
        const size_t n = std::min(capacity, sent.size() - first);
        comm::SysExBodyWriter data;
        // The word count leads each message, because the last one may be short.
        data.Septets(static_cast<uint32_t>(n), 2);
        for (size_t i = 0; i < n; ++i)
            data.Value32(sent[first + i]);
        AppendFramed(data, comm::FN_IR_CAPTURE_DATA, model, out);
    }
    comm::SysExBodyWriter end;
    // The checksum covers the words of all data messages together.
    end.Value32(comm::XorChecksum32(sent.data(), sent.size()));
    AppendFramed(end, comm::FN_IR_CAPTURE_FOOTER, model, out);
    return out;
}

inline std::vector<uint32_t> Words(const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint32_t*>(block.getData());
    // Bytes beyond the last whole word are dropped.
    return std::vector<uint32_t>(data, data + block.getSize() / 4);
}

// The messages of a blob, split at each F0.
inline std::vector<std::vector<uint8_t>> Messages(const juce::MemoryBlock& blob)
{
    std::vector<std::vector<uint8_t>> messages;
    const auto* data = static_cast<const uint8_t*>(blob.getData());
    for (size_t i = 0; i < blob.getSize(); ++i)
    {
        // Splitting on this byte works because data bytes inside a SysEx message stay below 0x80.
        // The blob must begin with F0, as back() needs a message to exist.
        if (data[i] == 0xF0)
            messages.emplace_back();
        messages.back().push_back(data[i]);
    }
    return messages;
}

inline juce::MemoryBlock Join(const std::vector<std::vector<uint8_t>>& messages)
{
    juce::MemoryBlock out;
    for (const auto& m : messages)
        out.append(m.data(), m.size());
    return out;
}
}

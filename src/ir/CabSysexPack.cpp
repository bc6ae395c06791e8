/*
 * Builds complete cab dumps as a run of SysEx messages: one header, as many data messages as the
 * words need, and an end message with a checksum. Both packers share the same helpers and differ
 * in header layout, function bytes, message capacity and padding. Each message is framed
 * separately and appended to the output in sending order.
 */
#include "ir/CabSysex.h"
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/WordChecksums.h"
#include <algorithm>

namespace ir
{
namespace
{
constexpr size_t kLumenWordsPerMessage = 256;

void AppendMessage(const comm::SysExBodyWriter& body, uint8_t function, uint8_t model, juce::MemoryBlock& out)
{
    juce::MidiMessage message;
    body.Frame(message, function, model);
    out.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
}

// Data messages of at most capacity words; padded with zero bytes to the full payload when pad is set.
void AppendDataMessages(const uint32_t* words, size_t count, size_t capacity, bool pad, uint8_t function, uint8_t model,
                        juce::MemoryBlock& out)
{
    // With a capacity of 256, 600 words become messages of 256, 256 and 88.
    for (size_t first = 0; first < count; first += capacity)
    {
        const size_t n = std::min(capacity, count - first);
        // Two bytes hold the count and five hold each word, because 32 bits do not fit in four
        // 7-bit bytes.
        comm::SysExBodyWriter body(2 + 5 * capacity);
        body.Septets(static_cast<uint32_t>(n), 2);
        for (size_t i = 0; i < n; ++i)
            body.Value32(words[first + i]);
        // The count written above excludes this padding, so a reader can tell real words from
        // filler.
        if (pad)
        {
            static const uint8_t zeros[5] = {};
            for (size_t i = n; i < capacity; ++i)
                body.Raw(zeros, sizeof zeros);
        }
        AppendMessage(body, function, model, out);
    }
}

void AppendEnd(const uint32_t* words, size_t count, uint8_t function, uint8_t model, juce::MemoryBlock& out)
{
    comm::SysExBodyWriter body(5);
    // Covers the words of the whole dump, not just the last message, and leaves the padding out.
    body.Value32(comm::XorChecksum32(words, count));
    AppendMessage(body, function, model, out);
}

// The number at which kind 1 locations start. Some models take it from the device information,
// where a null info counts as zeros; models 3, 6 and 7 use a fixed number below major version 20.
uint32_t BaseNumber(uint8_t model, uint32_t major, const uint16_t* info)
{
    const uint32_t second = info != nullptr ? info[1] : 0;
    const uint32_t third = info != nullptr ? info[2] : 0;
    if (model >= 16)
        return (second + third) & 0xFFFF;
    if (model == 6 || model == 7)
        return major >= 20 ? third : 512;
    if (model == 8)
        return third;
    if (model == 3)
        return major >= 20 ? third : 100;
    return 0;
}

uint32_t LocationNumber(uint8_t model, int kind, uint16_t slot, uint32_t base)
{
    if (model == 3)
        return kind == 1 ? base + slot : (kind == 2 ? (slot & 0xFFu) : 127);
    if (model >= 6 && model <= 8)
        return kind == 1 ? base + slot : (kind == 2 ? slot : 16383);
    // With base 1024 and slot 5, kind 1 gives 1029, kind 2 gives 2053 and kind 3 gives 5. Other
    // kinds give 16383, the largest value two septets hold.
    if (model >= 16 && model <= 18)
        return kind == 1 ? base + slot : (kind == 2 ? 2048u + slot : (kind == 3 ? slot : 16383));
    if (model == 20 || model == 21)
        return kind == 1 ? base + slot : ((kind == 2 || kind == 3) ? slot : 16383);
    return 0;
}
}

uint32_t FirmwareMajor(const comm::FirmwareVersionInfo& firmware)
{
    // Clears bit 6, so 0x56 compares as 22.
    return firmware.major & ~0x40u;
}

bool PackCabSysexData(const uint32_t* words, size_t byteSize, int kind, uint16_t slot,
                      const comm::FirmwareVersionInfo& firmware, const uint16_t* info, juce::MemoryBlock& out)
{
    if (words == nullptr)
        return false;
    // The output is emptied before the words are read, so words must not point into out.
    out.reset();
    const uint8_t model = firmware.model;
    const size_t capacity = comm::IsCurrentModel(model) ? 256 : 32;
    // Whole words only; up to three trailing bytes are dropped.
    const size_t count = byteSize / 4;
    const uint32_t location = LocationNumber(model, kind, slot, BaseNumber(model, FirmwareMajor(firmware), info));

    comm::SysExBodyWriter header(4);
    if (comm::IsCurrentModel(model))
        header.Septets(location, 2);
    else if (model >= 6 && model <= 8)
        header.SeptetsHighFirst(location, 2);
    else
        header.Septets(location, 1);
    header.Septets(static_cast<uint32_t>(count), 2);
    AppendMessage(header, comm::FN_CAB_HEADER, model, out);
    AppendDataMessages(words, count, capacity, true, comm::FN_CAB_DATA, model, out);
    AppendEnd(words, count, comm::FN_CAB_FOOTER, model, out);
    return true;
}

bool PackCabSysexHeader(const uint32_t* words, size_t byteSize, uint8_t model, uint8_t bank, uint16_t slot,
                        juce::MemoryBlock& out)
{
    if (words == nullptr)
        return false;
    jassert(bank < 0x80 && slot < 0x4000); // one and two septets
    out.reset();
    const size_t count = byteSize / 4;
    comm::SysExBodyWriter header(6);
    // The count takes three septets here because 65536 words exceed the 16383 that two can hold.
    header.Septets(bank, 1).Septets(slot, 2).Septets(static_cast<uint32_t>(count), 3);
    AppendMessage(header, comm::FN_LUMEN_IR_HEADER, model, out);
    AppendDataMessages(words, count, kLumenWordsPerMessage, false, comm::FN_LUMEN_IR_DATA, model, out);
    AppendEnd(words, count, comm::FN_LUMEN_IR_FOOTER, model, out);
    return true;
}
}

/*
 * Writes preset dump headers and block dump messages in the layout for the given model.
 * BuildBlockDump chains the block builders into one run of bytes: header, groups of values, then a
 * footer without a body. The header's value count has to equal the values that follow, as the
 * block parser adds them up and compares.
 */
#include "comm/wire/DumpBuilders.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include <algorithm>

namespace comm
{
void BuildPresetDumpHeader(juce::MidiMessage& out, uint8_t model, uint16_t field0, uint16_t field1, uint16_t field2)
{
    // Each of these two fields gets a single 7-bit byte, so 127 is the largest value it can carry.
    jassert(field0 < 0x80 && field1 < 0x80);
    SysExBodyWriter body;
    body.Septets(field0, 1).Septets(field1, 1).Septets(field2, static_cast<int>(PresetHeaderCountGroups(model)));
    body.Frame(out, FN_PRESET_HEADER, model);
}

void BuildBlockDumpHeader(juce::MidiMessage& out, uint8_t model, const BlockDumpHeader& header)
{
    jassert(header.blockId < 0x4000 && header.valueCount < 0x4000); // two septets each
    SysExBodyWriter body;
    body.Septets(header.blockId, 2).Septets(header.valueCount, 2);
    if (!IsCurrentModel(model))
        body.Septets(header.flags, 1);
    body.Frame(out, FN_BLOCK_HEADER, model);
}

void BuildBlockDumpData(juce::MidiMessage& out, uint8_t model, uint16_t count, const std::vector<uint32_t>& values)
{
    jassert(count < 0x4000);
    // The same masked count sizes the body, fills the count field and drives the loop, so the
    // three agree even in a build where the assertion is compiled out.
    const uint16_t written = count & 0x3FFF;
    SysExBodyWriter body(2 + 3 * static_cast<size_t>(written));
    body.Septets(written, 2);
    for (size_t i = 0; i < written; ++i)
        body.Septets(i < values.size() ? values[i] : 0, 3);
    body.Frame(out, FN_BLOCK_DATA, model);
}

juce::MemoryBlock BuildBlockDump(uint8_t model, uint16_t blockId, const std::vector<uint32_t>& values)
{
    constexpr size_t kValuesPerMessage = 256;
    juce::MemoryBlock out;
    const auto append = [&out](const juce::MidiMessage& message) {
        out.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
    };
    juce::MidiMessage message;
    BuildBlockDumpHeader(message, model, { blockId, static_cast<uint16_t>(values.size()) });
    append(message);
    // 600 values go out as 256, 256 and 88; an empty list gives no data message, only header and
    // footer.
    for (size_t first = 0; first < values.size(); first += kValuesPerMessage)
    {
        const auto count = std::min(kValuesPerMessage, values.size() - first);
        const std::vector<uint32_t> run(values.begin() + static_cast<std::ptrdiff_t>(first),
                                        values.begin() + static_cast<std::ptrdiff_t>(first + count));
        juce::MidiMessage data;
        BuildBlockDumpData(data, model, static_cast<uint16_t>(count), run);
        append(data);
    }
    juce::MidiMessage footer;
    BuildSysExMessage(footer, FN_BLOCK_FOOTER, nullptr, 0, model);
    append(footer);
    return out;
}
}

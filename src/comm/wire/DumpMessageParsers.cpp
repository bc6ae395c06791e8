/*
 * Turns single SysEx messages into the records and value lists that callers assemble into dumps or
 * use to match replies. Each parser wraps the message in a SysExFrameReader, checks the function
 * byte first and then reads fields at fixed offsets from byte 6 on. Where layouts differ between
 * device generations, the model byte inside the message picks the layout, not the connected
 * device. The data parsers share one template and differ in function, size limit and value width.
 * Nothing is kept between calls, so the caller has to bring header, data and footer together.
 */
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrameReader.h"
#include "comm/wire/SysExFunction.h"

namespace comm
{
namespace
{
constexpr size_t kCountOffset = 6;
constexpr size_t kValuesOffset = 8;

// How a value is spread over 7-bit groups: Word16 takes 3 groups (21 bits for 16), Value32 takes 5
// (35 bits for 32).
enum class ValueForm
{
    Word16,
    Value32
};

// Data message: a 14-bit count at byte 6, then count values from byte 8.
template <typename Value>
bool ParseDataMessage(const juce::MidiMessage& message, uint8_t function, size_t maxValues, ValueForm form,
                      std::vector<Value>& values)
{
    const SysExFrameReader frame(message);
    // The count must be present before it is read: a missing field reads as 0, and a truncated
    // message would then pass as a valid empty one.
    if (!frame.Is(function) || !frame.BodyHolds(kCountOffset, 2))
        return false;
    const size_t count = frame.Septets(kCountOffset, 2);
    const size_t width = form == ValueForm::Word16 ? 3 : 5;
    // A count of 64 in Word16 form needs 192 body bytes from byte 8. A count of 0 passes and gives
    // an empty list.
    if (count > maxValues || !frame.BodyHolds(kValuesOffset, count * width))
        return false;

    // Resized only after every check, so a refused message leaves the list alone. The old content
    // is replaced, so joining several data messages is up to the caller.
    values.resize(count);
    for (size_t i = 0; i < count; ++i)
    {
        // Value 2 starts at byte 14 in Word16 form (8 + 2 * 3) and at byte 18 in Value32 form.
        const size_t offset = kValuesOffset + i * width;
        values[i] = static_cast<Value>(form == ValueForm::Word16 ? frame.Word16(offset) : frame.Value32(offset));
    }
    return true;
}

// These models put the high group of the cab number first; RequestCabDump tests the same range
// when it writes the number.
bool IsModel6To8(uint8_t model)
{
    return model >= 6 && model <= 8;
}
}

// MatchCurrentHeader divides the word count by the same 1024 to predict the number of data
// messages, so the two must change together.
size_t MaxPresetWordsPerMessage(uint8_t model)
{
    return IsCurrentModel(model) ? 1024 : 64;
}
// Three groups can announce up to 2097151 words, two up to 16383.
size_t PresetHeaderCountGroups(uint8_t model)
{
    return IsCurrentModel(model) ? 3 : 2;
}
size_t MaxCabValuesPerMessage(uint8_t model)
{
    return IsCurrentModel(model) ? 256 : 32;
}
// Both limits reappear as divisors in ReplyMatching.cpp, 256 for current models and 64 for older
// ones.
size_t MaxBlockValuesPerMessage(uint8_t model)
{
    return IsCurrentModel(model) ? 256 : 64;
}
size_t MaxIrCaptureValuesPerMessage(uint8_t model)
{
    return IsCurrentModel(model) ? 256 : 32;
}

bool ParseStatusReply(const juce::MidiMessage& message, StatusReply& status)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_STATUS) || !frame.BodyHolds(6, 2))
        return false;
    status.function = frame.Byte(6);
    status.result = frame.Byte(7);
    return true;
}

// Succeeds on the function alone. A field the message does not hold keeps the value info came
// with, so pass a fresh record.
bool ParseFirmwareVersionReply(const juce::MidiMessage& message, FirmwareVersionInfo& info)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_FIRMWARE_VERSION))
        return false;

    const uint8_t model = frame.Model();
    info.model = model;
    const auto readInto = [&frame](uint32_t& target, size_t offset) {
        if (frame.BodyHolds(offset, 1))
            target = frame.Septets(offset, 1);
    };
    const auto readText = [&frame, &info](size_t offset) {
        // The text is taken only when all 32 bytes are in the body; it ends early at the first
        // zero byte.
        if (!frame.BodyHolds(offset, 32))
            return;
        juce::String text;
        for (size_t i = 0; i < 32 && frame.Byte(offset + i) != 0; ++i)
            text += juce::String::charToString(static_cast<juce::juce_wchar>(frame.Byte(offset + i) & 0x7F));
        info.text = text;
    };

    if (model == 16 || model == 18 || model == 20 || model == 21)
    {
        // The longest layout: version in bytes 6 and 7, five further values in bytes 8 to 12, text
        // in bytes 13 to 44.
        readInto(info.major, 6);
        readInto(info.minor, 7);
        for (size_t i = 0; i < 5; ++i)
            readInto(info.further[i], 8 + i);
        readText(13);
    }
    else if (model == 17)
    {
        readInto(info.major, 6);
        readInto(info.minor, 7);
        // This layout carries only the last two further values, so they keep their indexes 3 and 4
        // and the text moves up to byte 10.
        readInto(info.further[3], 8);
        readInto(info.further[4], 9);
        readText(10);
    }
    else
    {
        readInto(info.major, 6);
        readInto(info.minor, 7);
        readInto(info.further[0], 8);
        readInto(info.further[1], 9);
        // Index 2 is skipped because this layout has no such value; it has no text either.
        readInto(info.further[3], 10);
        readInto(info.further[4], 11);
    }
    // The minor number counts hundredths: major 2 and minor 5 give 2.05.
    info.version = static_cast<float>(info.minor) / 100.0f + static_cast<float>(info.major);
    return true;
}

bool ParseStatusOrInfoReply(const juce::MidiMessage& message, DeviceInfoRecord& info, StatusReply& status)
{
    // Cleared before any check, so a status reply or a foreign message cannot leave values of an
    // earlier device behind.
    info = DeviceInfoRecord();
    const SysExFrameReader frame(message);
    if (frame.Is(FN_STATUS))
    {
        ParseStatusReply(message, status);
        return false;
    }
    if (!frame.Is(FN_INFO))
        return false;

    // An 8-bit value split over two bytes: 0x48 and 0x01 give 0x48 | 0x80 = 200.
    if (frame.BodyHolds(6, 2))
        info.values[0] = static_cast<uint16_t>((frame.Byte(6) & 0x7F) | ((frame.Byte(7) & 0x01) << 7));
    // Entry 1 is at byte 8 and entry 4, the memory size, at byte 14; entries beyond the end of a
    // short message become 0.
    for (size_t i = 1; i < info.values.size(); ++i)
        info.values[i] = static_cast<uint16_t>(frame.Septets(6 + 2 * i, 2));
    return true;
}

// The function alone decides success and each value is read on its own, so a caller that needs
// byte 6 must check for it separately, as MatchOlderHeader does.
bool ParseStatusF(const juce::MidiMessage& message, PresetPrefix& prefix)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_PRESET_PREFIX))
        return false;
    if (frame.BodyHolds(6, 1))
        prefix.first = static_cast<uint8_t>(frame.Septets(6, 1));
    if (frame.BodyHolds(7, 1))
        prefix.second = static_cast<uint8_t>(frame.Septets(7, 1));
    return true;
}

bool ParsePresetDumpHeader(const juce::MidiMessage& message, PresetDumpHeader& header)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_PRESET_HEADER))
        return false;
    header.field0 = frame.Septets(6, 1);
    header.field1 = frame.Septets(7, 1);
    header.wordCount = frame.Septets(8, PresetHeaderCountGroups(frame.Model()));
    return true;
}

bool ParsePresetDumpData(const juce::MidiMessage& message, std::vector<uint16_t>& words)
{
    // The frame is read here only for the model that sets the limit; ParseDataMessage checks the
    // function.
    const SysExFrameReader frame(message);
    return ParseDataMessage(message, FN_PRESET_DATA, MaxPresetWordsPerMessage(frame.Model()), ValueForm::Word16, words);
}

bool ParsePresetDumpFooter(const juce::MidiMessage& message, uint32_t& checksum)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_PRESET_FOOTER))
        return false;
    checksum = frame.Septets(6, 3);
    return true;
}

bool ParseCabDumpHeader(const juce::MidiMessage& message, CabDumpHeader& header)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_CAB_HEADER))
        return false;
    const uint8_t model = frame.Model();
    if (IsCurrentModel(model))
    {
        header.cabNumber = frame.Septets(6, 2);
        header.valueCount = frame.Septets(8, 2);
    }
    else if (IsModel6To8(model))
    {
        // High group first: bytes 0x01 and 0x05 give 1 * 128 + 5 = 133. Both bytes must be
        // present, or the number is 0.
        header.cabNumber = frame.BodyHolds(6, 2) ? (frame.Septets(6, 1) << 7) | frame.Septets(7, 1) : 0;
        header.valueCount = frame.Septets(8, 2);
    }
    else
    {
        // The cab number takes a single group here, so the count starts one byte earlier, at byte
        // 7.
        header.cabNumber = frame.Septets(6, 1);
        header.valueCount = frame.Septets(7, 2);
    }
    return true;
}

bool ParseCabDumpData(const juce::MidiMessage& message, std::vector<uint32_t>& values)
{
    const SysExFrameReader frame(message);
    return ParseDataMessage(message, FN_CAB_DATA, MaxCabValuesPerMessage(frame.Model()), ValueForm::Value32, values);
}

bool ParseCabDumpFooter(const juce::MidiMessage& message, uint32_t& checksum)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_CAB_FOOTER))
        return false;
    checksum = frame.Value32(6);
    return true;
}

bool ParseLumenIrHeader(const juce::MidiMessage& message, LumenIrHeader& header)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_LUMEN_IR_HEADER))
        return false;
    header.field0 = frame.Septets(6, 1);
    header.field1 = frame.Septets(7, 2);
    header.valueCount = frame.Septets(9, 3);
    return true;
}

bool ParseLumenIrData(const juce::MidiMessage& message, std::vector<uint32_t>& values)
{
    return ParseDataMessage(message, FN_LUMEN_IR_DATA, kMaxLumenIrValuesPerMessage, ValueForm::Value32, values);
}

bool ParseLumenIrFooter(const juce::MidiMessage& message, uint32_t& checksum)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_LUMEN_IR_FOOTER))
        return false;
    checksum = frame.Value32(6);
    return true;
}

bool ParseBlockDumpHeader(const juce::MidiMessage& message, BlockDumpHeader& header)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_BLOCK_HEADER))
        return false;
    // Reset first because current models send no flags; without it a reused header would keep the
    // flags of an older one.
    header = BlockDumpHeader();
    header.blockId = static_cast<uint16_t>(frame.Septets(6, 2));
    header.valueCount = static_cast<uint16_t>(frame.Septets(8, 2));
    if (!IsCurrentModel(frame.Model()))
    {
        const uint8_t flags = frame.Byte(10);
        header.flags = flags;
        header.flagBit0 = flags & 0x01;
        header.flagBit1 = (flags >> 1) & 0x01;
        header.flagBit2 = (flags >> 2) & 0x01;
        // For flags 0x58, bits 4-6 give 5 and bit 3 stays 8, so flagValue is 13.
        header.flagValue = static_cast<uint8_t>(((flags >> 4) | (flags & 0x08)) & 0x0F);
    }
    return true;
}

bool ParseBlockDumpData(const juce::MidiMessage& message, std::vector<uint16_t>& values)
{
    // Cleared up front, so a message that fails leaves an empty list.
    values.clear();
    const SysExFrameReader frame(message);
    return ParseDataMessage(message, FN_BLOCK_DATA, MaxBlockValuesPerMessage(frame.Model()), ValueForm::Word16, values);
}

bool ParseIrCaptureHeader(const juce::MidiMessage& message, IrCaptureHeader& header)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_IR_CAPTURE_HEADER))
        return false;
    if (IsCurrentModel(frame.Model()))
    {
        // The top group comes first, then the low and the middle one: bytes 1, 2, 3 give 2 + 128 *
        // 3 + 16384 * 1 = 16770.
        header.valueCount =
            frame.BodyHolds(6, 3) ? frame.Septets(7, 1) + 128 * frame.Septets(8, 1) + 16384 * frame.Septets(6, 1) : 0;
    }
    else
    {
        header.firstField = frame.Septets(6, 1);
        header.valueCount = frame.BodyHolds(7, 2) ? frame.Septets(7, 2) : 0;
    }
    return true;
}

bool ParseIrCaptureData(const juce::MidiMessage& message, std::vector<uint32_t>& values)
{
    const SysExFrameReader frame(message);
    return ParseDataMessage(message, FN_IR_CAPTURE_DATA, MaxIrCaptureValuesPerMessage(frame.Model()),
                            ValueForm::Value32, values);
}

bool ParseSystemDumpHeader(const juce::MidiMessage& message, uint32_t& size)
{
    const SysExFrameReader frame(message);
    // The expected function follows the message's own model, so a header that pairs one
    // generation's function with the other's model is refused.
    const bool current = IsCurrentModel(frame.Model());
    if (!frame.Is(current ? FN_SYSTEM_HEADER : FN_OLD_SYSTEM_HEADER))
        return false;
    size = frame.Septets(6, 3);
    return true;
}
}

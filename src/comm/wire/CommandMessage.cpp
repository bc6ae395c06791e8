/*
 * Turns a CommandRecord into a framed SysEx command message and back. Sending goes from a value or
 * arguments through the codec's outgoing record to EncodeCommandMessage, which writes 15 bytes of
 * 7-bit fields and then the payload packed into 7-bit groups. Decoding reads the same fields at
 * fixed offsets, so a change to a field's order or width has to be made on both sides. The
 * outgoing record is shared, so encodes through one codec must not overlap.
 */
#include "comm/wire/CommandMessage.h"
#include "comm/wire/FloatWord.h"
#include "comm/wire/PayloadPacking.h"
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFrameReader.h"
#include <algorithm>

namespace comm
{
namespace
{
// Five two-byte fields and one five-byte value make 5 * 2 + 5 = 15, so the payload starts at byte
// 6 + 15 = 21.
constexpr size_t kFieldsSize = 15;
constexpr size_t kPayloadOffset = kSysExBodyOffset + kFieldsSize;
}

int CommandMessageSize(uint32_t payloadLength)
{
    return kSysExFrameOverhead + static_cast<int>(kFieldsSize + PackedGroupCount(payloadLength));
}

bool EncodeCommandMessage(const SysExCodec& codec, juce::MidiMessage& out, const CommandRecord& record)
{
    const uint32_t p = record.payloadLength;
    if (p > kMaxCommandPayload)
        return false;

    SysExBodyWriter body(kFieldsSize + PackedGroupCount(p));
    body.Septets(record.commandId, 2)
        .Septets(record.arg1, 2)
        .Septets(record.arg2, 2)
        .Value32(record.arg3)
        .Septets(record.status, 2)
        .Septets(p, 2);
    // Sized for the largest payload, (8 * 1024 + 6) / 7 = 1171 groups, so the length check has to
    // come before the packing.
    std::array<uint8_t, (8 * kMaxCommandPayload + 6) / 7> groups {};
    Pack8To7(record.payload.data(), p, groups.data());
    body.Raw(groups.data(), PackedGroupCount(p));
    body.Frame(out, FN_COMMAND, codec.model);
    return true;
}

void EncodeArgsCommand(SysExCodec& codec, juce::MidiMessage& out, uint32_t commandId, uint32_t arg1, uint32_t arg2,
                       const uint32_t* arg3)
{
    // The wire carries the command and the first two arguments in two 7-bit bytes each: a larger value would be
    // cut without a word.
    [[maybe_unused]] constexpr uint32_t kFourteenBits = 0x3FFF;
    jassert(commandId <= kFourteenBits && arg1 <= kFourteenBits && arg2 <= kFourteenBits);
    auto& record = codec.outgoing;
    record.commandId = commandId;
    record.arg1 = arg1;
    record.arg2 = arg2;
    if (arg3 != nullptr)
        record.arg3 = *arg3;
    // With no payload the encode below cannot hit the length limit, so its result is not looked
    // at.
    record.payloadLength = 0;
    EncodeCommandMessage(codec, out, record);
}

void EncodeValueCommand(SysExCodec& codec, juce::MidiMessage& out, uint32_t commandId, uint32_t effectId,
                        uint32_t parameterId, float value)
{
    const auto bits = FloatToWord(value);
    EncodeArgsCommand(codec, out, commandId, effectId, parameterId, &bits);
}

void SendValueCommand(SysExCodec& codec, CommandOut& out, uint32_t commandId, uint32_t effectId, uint32_t parameterId,
                      float value)
{
    juce::MidiMessage message;
    EncodeValueCommand(codec, message, commandId, effectId, parameterId, value);
    out.Send(message);
}

bool DecodeCommandMessage(const juce::MidiMessage& message, CommandRecord& record)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_COMMAND) || !frame.BodyHolds(kSysExBodyOffset, kFieldsSize))
        return false;

    // From here the record is overwritten, so a bad length found below still leaves the new ids
    // and arguments in it.
    record.commandId = frame.Septets(6, 2);
    record.arg1 = frame.Septets(8, 2);
    record.arg2 = frame.Septets(10, 2);
    record.arg3 = frame.Value32(12);
    record.status = frame.Septets(17, 2);
    const uint32_t p = frame.Septets(19, 2);
    const size_t groupCount = PackedGroupCount(p);
    if (p > kMaxCommandPayload || !frame.BodyHolds(kPayloadOffset, groupCount))
    {
        record.status = 1;
        record.payloadLength = 0;
        return false;
    }
    record.payloadLength = p;
    // The old payload bytes stay in place here, so readers must go by payloadLength.
    if (p == 0)
        return true;

    // Clears what an earlier, longer reply left, so bytes past p read as zero.
    record.payload.fill(0);
    Unpack7To8(frame.Data() + kPayloadOffset, groupCount, record.payload.data(), p);
    return true;
}

int CommandIdOf(const juce::MidiMessage& message)
{
    const SysExFrameReader frame(message);
    if (!frame.Is(FN_COMMAND) || !frame.BodyHolds(6, 2))
        return -1;
    return static_cast<int>(frame.Septets(6, 2));
}
}

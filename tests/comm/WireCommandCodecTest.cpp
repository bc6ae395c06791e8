/*
 * Checks command messages in both directions: records to bytes, bytes to records, and replies to
 * the values a caller wants. A SysExCodec keeps the last command's fields, so an encoder that
 * leaves a field alone sends the earlier value again, and a reply decoder can read the request
 * from it. Tests that share one codec across calls therefore depend on the order of those calls.
 * The Reply helper encodes with a codec of its own and leaves the one under test as it was.
 */
#include "WireTestBytes.h"
#include "comm/wire/CommandEncoders.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "comm/wire/PayloadPacking.h"
#include <gtest/gtest.h>
#include <cstring>
#include <random>

using namespace comm;
using namespace wiretest;

namespace
{
// The loop checks no bound, so length must fit the record's payload array. The pattern sets the
// top bit in some bytes, which septets alone could not carry.
CommandRecord RecordWithPayload(uint32_t length)
{
    CommandRecord record;
    record.commandId = 42;
    record.payloadLength = length;
    for (uint32_t i = 0; i < length; ++i)
        record.payload[i] = static_cast<uint8_t>(0xA5 ^ (i * 7));
    return record;
}

TEST(WireCommandCodec, MessageSizeByPayloadLength)
{
    const SysExCodec codec;
    // An empty command takes 23 bytes, and n payload bytes add 8n/7 groups, rounded up. For 8
    // bytes that is 64 bits in 10 groups, so 33; for 1024 it is 8192 bits in 1171 groups, so 1194.
    for (const auto& [length, size] :
         std::vector<std::pair<uint32_t, int>> { { 0, 23 }, { 1, 25 }, { 7, 31 }, { 8, 33 }, { 1024, 1194 } })
    {
        juce::MidiMessage out;
        ASSERT_TRUE(EncodeCommandMessage(codec, out, RecordWithPayload(length)));
        EXPECT_EQ(out.getRawDataSize(), size) << length;
        EXPECT_EQ(CommandMessageSize(length), size);
        EXPECT_TRUE(HasValidChecksum(out.getRawData(), static_cast<size_t>(size)));
    }
}

TEST(WireCommandCodec, RefusesPayloadOver1024)
{
    const SysExCodec codec;
    CommandRecord record;
    record.payloadLength = 1025;
    juce::MidiMessage out = MsgHex("F0 F7");
    EXPECT_FALSE(EncodeCommandMessage(codec, out, record));
    EXPECT_EQ(out.getRawDataSize(), 2);
}

TEST(WireCommandCodec, GoldenFieldLayout)
{
    SysExCodec codec;
    CommandRecord record;
    record.commandId = 0x3FFF;
    record.arg1 = 0x81;
    record.arg2 = 2;
    record.arg3 = 0xFFFFFFFF;
    record.status = 0;
    record.payloadLength = 1;
    record.payload[0] = 0xFF;
    juce::MidiMessage out;
    ASSERT_TRUE(EncodeCommandMessage(codec, out, record));
    const auto bytes = Bytes(out);
    // After the function byte come id, arg1 and arg2 with two septets each, arg3 with five, then
    // status and length with two each, all low septet first. So 0x81 is 01 01, and 0xFFFFFFFF
    // fills four septets and leaves 0F. The payload runs the other way, high bit first: FF becomes
    // 7F and 40.
    const auto expected = Hex("F0 00 6E 2B 10 01 7F 7F 01 01 02 00 7F 7F 7F 7F 0F 00 00 01 00 7F 40");
    ASSERT_EQ(bytes.size(), 25u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 23), expected);

    CommandRecord decoded;
    ASSERT_TRUE(DecodeCommandMessage(out, decoded));
    EXPECT_EQ(decoded.arg3, 0xFFFFFFFFu);
    EXPECT_EQ(decoded, record);
}

TEST(WireCommandCodec, PackingMatchesTheBitStream)
{
    // Seven bytes become eight groups, most significant bit first.
    const auto bytes = Hex("FF 00 FF 00 FF 00 FF");
    uint8_t groups[8] = {};
    Pack8To7(bytes.data(), bytes.size(), groups);
    // Bits left over from one byte open the next group: FF gives 7F and one spare 1, which joins
    // six zeros from 00 as 1000000, or 40. Seven bytes are 56 bits and fill eight groups exactly.
    EXPECT_EQ(std::vector<uint8_t>(groups, groups + 8), Hex("7F 40 1F 70 07 7C 01 7F"));
    uint8_t back[7] = {};
    EXPECT_EQ(Unpack7To8(groups, 8, back, 7), 7u);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 7), bytes);
}

TEST(WireCommandCodec, RandomRecordsRoundTrip)
{
    std::mt19937 random(1234);
    const SysExCodec codec;
    for (int i = 0; i < 300; ++i)
    {
        CommandRecord record;
        // Fields sent as two septets hold 14 bits, so larger values would not survive the trip;
        // arg3 keeps all 32.
        record.commandId = random() & 0x3FFF;
        record.arg1 = random() & 0x3FFF;
        record.arg2 = random() & 0x3FFF;
        record.arg3 = static_cast<uint32_t>(random());
        record.status = random() & 0x3FFF;
        // The first five lengths are 0, 256, 512, 768 and 1024, so both ends of the range are
        // tested whatever the random draw.
        record.payloadLength = i < 5 ? static_cast<uint32_t>(i * 256) : random() % (kMaxCommandPayload + 1);
        for (uint32_t b = 0; b < record.payloadLength; ++b)
            record.payload[b] = static_cast<uint8_t>(random());

        juce::MidiMessage out;
        ASSERT_TRUE(EncodeCommandMessage(codec, out, record));
        CommandRecord decoded;
        // Filling the target first lets a payload byte that the decoder skips show up as a
        // difference.
        decoded.payload.fill(0xEE);
        ASSERT_TRUE(DecodeCommandMessage(out, decoded));
        EXPECT_EQ(decoded, record) << "record " << i;
    }
}

// Takes the length and the groups independently, so a test can announce more than it sends. The 15
// fixed bytes are the id 5, eleven zeros for the arguments and the status, and the length; Frame
// adds a matching checksum.
std::vector<uint8_t> CommandBytes(uint32_t payloadLength, const std::vector<uint8_t>& groups)
{
    std::vector<uint8_t> body = { 0x05,
                                  0x00,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  static_cast<uint8_t>(payloadLength & 0x7F),
                                  static_cast<uint8_t>(payloadLength >> 7) };
    body.insert(body.end(), groups.begin(), groups.end());
    return Bytes(Frame(16, FN_COMMAND, body));
}

// A command by its id writes both arguments and no payload, and keeps the previous third argument unless given one;
// a value command carries the value's float bits as the third.
TEST(WireCommandCodec, ArgumentAndValueCommands)
{
    SysExCodec codec;
    juce::MidiMessage out;
    CommandRecord sent;

    // This command sends a 32-byte payload, so the length of 0 checked below shows that the value
    // command does not inherit it.
    EncodeSetPresetNameCmd(codec, out, "Lead");
    EncodeValueCommand(codec, out, CommandIds::kSetValueAsPanel, 5, 7, 0.25f);
    ASSERT_TRUE(DecodeCommandMessage(out, sent));
    EXPECT_EQ(sent.commandId, CommandIds::kSetValueAsPanel);
    EXPECT_EQ(sent.arg1, 5u);
    EXPECT_EQ(sent.arg2, 7u);
    float value = 0.0f;
    std::memcpy(&value, &sent.arg3, sizeof(value));
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(sent.payloadLength, 0u);

    const auto valueBits = sent.arg3;
    EncodeArgsCommand(codec, out, CommandIds::kGetValue, 9, 11, nullptr);
    ASSERT_TRUE(DecodeCommandMessage(out, sent));
    EXPECT_EQ(sent.commandId, CommandIds::kGetValue);
    EXPECT_EQ(sent.arg1, 9u);
    EXPECT_EQ(sent.arg2, 11u);
    EXPECT_EQ(sent.arg3, valueBits);
}

TEST(WireCommandCodec, DecodingBoundsEveryRead)
{
    CommandRecord untouched;
    untouched.commandId = 99;
    untouched.status = 7;

    // Too short to hold the fields ahead of the checksum: the record stays as it was.
    for (const auto& text : { "F0 00 6E 2B 10 01 05 00 F7", "F0 00 6E 2B 10 08 2D F7", "F0 F7" })
    {
        CommandRecord record = untouched;
        EXPECT_FALSE(DecodeCommandMessage(MsgHex(text), record)) << text;
        EXPECT_EQ(record, untouched);
    }
    auto full = CommandBytes(0, {});
    // The byte removed is the high septet of the length, which is 0, so the checksum still matches
    // and the size alone gives the message away.
    full.erase(full.end() - 3); // 22 bytes: the length field reaches into the checksum
    CommandRecord record = untouched;
    EXPECT_FALSE(DecodeCommandMessage(Msg(full), record));
    EXPECT_EQ(record, untouched);

    // Impossible payload lengths: status 1, no payload.
    for (const auto& bytes : { CommandBytes(1025, std::vector<uint8_t>(1171, 0)), CommandBytes(8, { 1, 2, 3 }) })
    {
        // The first input passes the 1024 limit by one; the second announces 8 bytes, which need
        // 10 groups, and brings 3. Unlike a message that is too short, both do change the record.
        CommandRecord bad = untouched;
        EXPECT_FALSE(DecodeCommandMessage(Msg(bytes), bad));
        EXPECT_EQ(bad.status, 1u);
        EXPECT_EQ(bad.payloadLength, 0u);
    }
}

// An id of 0 stands for a model without an id for that command. The message is still built for it
// and carries the 0.
struct ModelRuleCase
{
    uint8_t model;
    uint32_t swap;
    uint32_t setList;
};

TEST(WireCommandEncoders, CommandIdsFollowTheModelRule)
{
    for (const auto& c : { ModelRuleCase { 16, 122, 104 }, ModelRuleCase { 17, 122, 159 },
                           ModelRuleCase { 18, 129, 164 }, ModelRuleCase { 5, 0, 0 } })
    {
        SysExCodec codec;
        codec.model = c.model;
        juce::MidiMessage out;
        EncodeSwapBlocksCmd(codec, out, 1, 2, 3, 4);
        EXPECT_EQ(CommandIdOf(out), static_cast<int>(c.swap)) << int(c.model);
        EXPECT_EQ(out.getRawData()[4], c.model);
        EncodeSetListCmd(codec, out, 9);
        EXPECT_EQ(CommandIdOf(out), static_cast<int>(c.setList)) << int(c.model);
        EncodeChangePresetCmd(codec, out, 9);
        EXPECT_EQ(CommandIdOf(out), c.model == 5 ? 0 : 39);
    }
}

TEST(WireCommandEncoders, UnwrittenFieldsKeepThePreviousCommandsValues)
{
    SysExCodec codec;
    juce::MidiMessage out;
    CommandRecord sent;

    EncodeSetSceneNameCmd(codec, out, 5, "Verse");
    EncodeChangePresetCmd(codec, out, 300);
    ASSERT_TRUE(DecodeCommandMessage(out, sent));
    EXPECT_EQ(sent.arg2, 0u);
    EXPECT_EQ(sent.arg3, 300u);
    EXPECT_EQ(sent.payloadLength, 0u);

    // Resetting a block does not write arg3, so the 300 from the preset change before it is sent
    // once more.
    EncodeResetBlockCmd(codec, out, 77);
    ASSERT_TRUE(DecodeCommandMessage(out, sent));
    EXPECT_EQ(sent.commandId, 52u);
    EXPECT_EQ(sent.arg1, 77u);
    EXPECT_EQ(sent.arg3, 300u);
}

TEST(WireCommandEncoders, NameFieldIsPaddedTrimmedAndSevenBit)
{
    SysExCodec codec;
    juce::MidiMessage out;
    // The field is filled per character, not per UTF-8 byte: C3 A9 is the single character E9, cut
    // to 69. The five letters thus end at index 4.
    EncodeSetPresetNameCmd(codec, out, juce::String(juce::CharPointer_UTF8("Cr\xc3\xa9me  ")));
    CommandRecord sent;
    ASSERT_TRUE(DecodeCommandMessage(out, sent));
    EXPECT_EQ(sent.commandId, 40u);
    ASSERT_EQ(sent.payloadLength, 32u);
    EXPECT_EQ(sent.payload[0], 'C');
    EXPECT_EQ(sent.payload[2], 0xE9 & 0x7F);
    EXPECT_EQ(sent.payload[5], ' ');
    EXPECT_EQ(sent.payload[31], ' ');

    // A name of 60 characters is cut to 32, and the last place holds a letter, not a terminator.
    const auto longName = MakeNameField(juce::String::repeatedString("ab", 30));
    EXPECT_EQ(longName[31], 'b');
}

juce::MidiMessage Reply(uint32_t status, uint32_t arg3, const std::vector<uint8_t>& payload)
{
    SysExCodec codec;
    CommandRecord record;
    record.commandId = 42;
    record.arg1 = 3;
    record.arg2 = 4;
    record.arg3 = arg3;
    record.status = status;
    record.payloadLength = static_cast<uint32_t>(payload.size());
    std::copy(payload.begin(), payload.end(), record.payload.begin());
    juce::MidiMessage out;
    EncodeCommandMessage(codec, out, record);
    return out;
}

std::vector<uint8_t> Text(const std::string& text)
{
    return { text.begin(), text.end() };
}

TEST(WireReplyDecoders, NamesAndValues)
{
    SysExCodec codec;
    juce::MidiMessage request;
    // The number decoded below is the 123 of this request, kept in the codec, and not the 9 in the
    // reply's arg3.
    EncodeChangePresetCmd(codec, request, 123);

    uint32_t number = 0;
    juce::String name;
    EXPECT_EQ(DecodeNameReply(codec, Reply(0, 9, Text(std::string("Lead\0junk", 9))), number, name), 0u);
    EXPECT_EQ(number, 123u);
    EXPECT_EQ(name, "Lead");

    uint32_t arg1 = 0, arg2 = 0;
    // The literal is split because a hex escape takes in every hex digit that follows it, and the
    // B would become part of the number. The byte 90 decodes as a space.
    EXPECT_EQ(DecodeIdNameReply(codec,
                                Reply(0, 0,
                                      Text(std::string("A\x90"
                                                       "B"))),
                                arg1, arg2, name),
              0u);
    EXPECT_EQ(arg1, 3u);
    EXPECT_EQ(arg2, 4u);
    EXPECT_EQ(name, "A B");

    float value = 0;
    juce::String text;
    const float half = 0.5f;
    uint32_t bits = 0;
    std::memcpy(&bits, &half, 4);
    EXPECT_EQ(DecodeParamValueReply(codec, Reply(0, bits, Text("12 ms")), arg1, arg2, value, text), 0u);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(text, "12 ms");

    uint32_t item = 0;
    EXPECT_EQ(DecodeNamedItemReply(codec, Reply(0, 17, Text("Cab\xff")), name, item), 0u);
    EXPECT_EQ(name, "Cab ");
    EXPECT_EQ(item, 17u);
}

TEST(WireReplyDecoders, LongAndHighPayloads)
{
    SysExCodec codec;
    const std::vector<uint8_t> forty(40, 'x');
    juce::String name;
    uint32_t number = 0, arg1 = 0, arg2 = 0, item = 5;

    // The same 40 bytes get three answers, each with status 0: no name at all, the first 32
    // characters, or the first 31.
    EXPECT_EQ(DecodeIdNameReply(codec, Reply(0, 0, forty), arg1, arg2, name), 0u);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(DecodeNameReply(codec, Reply(0, 0, forty), number, name), 0u);
    EXPECT_EQ(name.length(), 32);
    EXPECT_EQ(DecodeNamedItemReply(codec, Reply(0, 0, forty), name, item), 0u);
    EXPECT_EQ(name.length(), 31);

    item = 5;
    // A first byte above 7F empties the name and also keeps arg3 from reaching item; a high byte
    // further on, as in the test above, just becomes a space.
    EXPECT_EQ(DecodeNamedItemReply(codec, Reply(0, 9, { 0x80, 'a' }), name, item), 0u);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(item, 5u);
}

TEST(WireReplyDecoders, FailuresWriteNothing)
{
    SysExCodec codec;
    juce::String name = "keep";
    uint32_t arg1 = 1, arg2 = 2;
    EXPECT_EQ(DecodeIdNameReply(codec, Reply(6, 0, Text("x")), arg1, arg2, name), 6u);
    EXPECT_EQ(name, "keep");

    // A success followed by a message that is no command reply must not report the old success.
    EXPECT_EQ(DecodeIdNameReply(codec, Reply(0, 0, Text("x")), arg1, arg2, name), 0u);
    EXPECT_EQ(DecodeIdNameReply(codec, MsgHex("F0 00 6E 2B 10 64 01 00 37 F7"), arg1, arg2, name),
              kMalformedReplyStatus);
}
}

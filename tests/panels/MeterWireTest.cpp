#include "comm/wire/CommandMessage.h"
#include "comm/wire/FloatWord.h"
#include "panels/meters/MeterWire.h"
#include <gtest/gtest.h>
#include <limits>

using namespace panels::meters;

namespace
{
juce::MidiMessage Reply(juce::uint32 commandId, juce::uint32 meter, float value, juce::uint32 status = 0)
{
    comm::SysExCodec codec;
    comm::CommandRecord record;
    record.commandId = commandId;
    record.arg2 = meter;
    record.arg3 = comm::FloatToWord(value);
    record.status = status;
    juce::MidiMessage message;
    comm::EncodeCommandMessage(codec, message, record);
    return message;
}
}

TEST(MeterWire, RequestGoldenBytes)
{
    const auto message = MeterRequest(16, 3);
    const std::vector<juce::uint8> bytes(message.getRawData(), message.getRawData() + message.getRawDataSize());
    const std::vector<juce::uint8> expected { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x01, 0x4C, 0x00, 0x00, 0x00, 0x03, 0x00,
                                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6B, 0xF7 };
    EXPECT_EQ(bytes, expected);
    const auto other = MeterRequest(20, 130);
    EXPECT_EQ(other.getRawData()[6], 0x00) << "a model without the meter command asks with command 0";
    EXPECT_EQ(other.getRawData()[10], 130 & 0x7F);
    EXPECT_EQ(other.getRawData()[11], 130 >> 7);
}

TEST(MeterWire, RepliesBecomeBarLevels)
{
    struct Case
    {
        float value;
        float level;
    };
    const Case cases[] = {
        { 1.0f, 1.0f },
        { 4.0f, 1.0f },
        { 0.1f, 0.75f },
        { 0.0001f, 0.0f },
        { 0.0f, 0.0f },
        { -0.5f, 0.0f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f },
        { 0.01f, 0.5f },
    };
    for (const auto& c : cases)
    {
        const auto reading = ReadMeterReply(Reply(76, 5, c.value));
        ASSERT_TRUE(reading.has_value()) << c.value;
        EXPECT_EQ(reading->meterIndex, 5);
        EXPECT_NEAR(reading->level, c.level, 1.0e-5f) << c.value;
    }
}

TEST(MeterWire, ForeignOrFailedRepliesAreIgnored)
{
    EXPECT_FALSE(ReadMeterReply(Reply(76, 5, 1.0f, 1)).has_value()) << "status 1";
    EXPECT_FALSE(ReadMeterReply(Reply(25, 5, 1.0f)).has_value()) << "another command";
    const juce::uint8 shortMessage[] = { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x01, 0x4C, 0xF7 };
    EXPECT_FALSE(ReadMeterReply(juce::MidiMessage(shortMessage, sizeof shortMessage)).has_value()) << "8 bytes";
    auto bytes = Reply(76, 5, 1.0f);
    std::vector<juce::uint8> cut(bytes.getRawData(), bytes.getRawData() + 12);
    cut.push_back(0xF7);
    EXPECT_FALSE(ReadMeterReply(juce::MidiMessage(cut.data(), static_cast<int>(cut.size()))).has_value())
        << "cut short";
}

/*
 * Builds requests for the emulator and turns its replies back into values a test can compare. The
 * usual path is Ask: Command encodes a CommandRecord, the device answers with raw frames, and the
 * one expected reply is decoded into a new record. Floats cross the wire as bit patterns, so
 * callers wrap them in Bits and read them with AsFloat. The helpers keep no state; whatever lasts
 * between calls lives in the device passed in.
 */
#pragma once
#include "comm/wire/CommandMessage.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/SysExFrame.h"
#include "emulator/KestrelEmulator.h"
#include <gtest/gtest.h>
#include <cstring>

// Requests are built and replies read with the editor's own wire layer, so these tests check the two
// independent sides of the protocol against each other.
namespace emutest
{
inline emulator::Bytes ToBytes(const juce::MidiMessage& message)
{
    return emulator::Bytes(message.getRawData(), message.getRawData() + message.getRawDataSize());
}

inline juce::MidiMessage ToMessage(const emulator::Bytes& bytes)
{
    return juce::MidiMessage(bytes.data(), static_cast<int>(bytes.size()));
}

inline emulator::Bytes Frame(uint8_t function, std::vector<uint8_t> body = {}, uint8_t model = 16)
{
    juce::MidiMessage message;
    comm::BuildSysExMessage(message, function, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()),
                            model);
    return ToBytes(message);
}

inline emulator::Bytes Command(uint32_t id, uint32_t arg1 = 0, uint32_t arg2 = 0, uint32_t arg3 = 0,
                               std::vector<uint8_t> payload = {})
{
    comm::SysExCodec codec;
    comm::CommandRecord record;
    record.commandId = id;
    record.arg1 = arg1;
    record.arg2 = arg2;
    record.arg3 = arg3;
    record.payloadLength = static_cast<uint32_t>(payload.size());
    // std::copy does not grow its target, so record.payload must already have room for the whole
    // payload.
    std::copy(payload.begin(), payload.end(), record.payload.begin());
    juce::MidiMessage message;
    comm::EncodeCommandMessage(codec, message, record);
    return ToBytes(message);
}

inline uint32_t Bits(float value)
{
    uint32_t bits = 0;
    // Copying the bytes keeps the pattern without breaking the aliasing rules: 1.0f gives
    // 0x3F800000, where a numeric cast would give 1.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float AsFloat(uint32_t bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline juce::String PayloadText(const comm::CommandRecord& record)
{
    juce::String text;
    // Stops at the first zero byte or at payloadLength, so padding is dropped and text without a
    // terminator still ends.
    for (uint32_t i = 0; i < record.payloadLength && record.payload[i] != 0; ++i)
        text += juce::String::charToString(static_cast<juce::juce_wchar>(record.payload[i]));
    return text;
}

// Sends one command and decodes its single reply.
inline comm::CommandRecord Ask(emulator::KestrelEmulator& device, uint32_t id, uint32_t arg1 = 0, uint32_t arg2 = 0,
                               uint32_t arg3 = 0, std::vector<uint8_t> payload = {})
{
    const auto replies = device.Respond(Command(id, arg1, arg2, arg3, std::move(payload)));
    comm::CommandRecord record;
    EXPECT_EQ(replies.size(), 1u);
    // EXPECT_EQ lets the test run on, so this guard keeps replies[0] from being read when there is
    // none; the caller then gets a record with nothing decoded into it.
    if (replies.size() == 1)
    {
        EXPECT_TRUE(comm::DecodeCommandMessage(ToMessage(replies[0]), record));
    }
    return record;
}

inline comm::CompletedDump AsCompletedDump(const emulator::Bytes& request, const std::vector<emulator::Bytes>& replies)
{
    comm::CompletedDump dump;
    dump.request = ToMessage(request);
    // Taken from the replies given, so a missing reply does not show here; a test that cares must
    // check the count itself.
    dump.expectedReplies = static_cast<int>(replies.size());
    for (const auto& reply : replies)
        dump.replies.push_back(ToMessage(reply));
    return dump;
}
}

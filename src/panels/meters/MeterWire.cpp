/*
 * Builds the query for one meter and turns its reply into a bar height: header check, command id,
 * decoded record, then amplitude to decibels to level.
 */
#include "panels/meters/MeterWire.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/FloatWord.h"
#include "comm/wire/SysExFunction.h"
#include <cmath>

namespace panels::meters
{
namespace
{
constexpr float kFloorDb = -80.0f;
constexpr float kSmallestAmplitude = 0.00001f;
constexpr int kShortestReply = 9;
}

juce::MidiMessage MeterRequest(juce::uint8 model, int meterIndex)
{
    comm::SysExCodec codec;
    codec.model = model;
    comm::CommandRecord record;
    record.commandId = model >= 16 && model <= 18 ? kMeterCommand : 0;
    record.arg2 = static_cast<juce::uint32>(meterIndex);
    juce::MidiMessage message;
    comm::EncodeCommandMessage(codec, message, record);
    return message;
}

std::optional<MeterReading> ReadMeterReply(const juce::MidiMessage& reply)
{
    const auto* bytes = reply.getRawData();
    // The size test comes first, so that bytes 0 to 7 exist when they are read.
    if (reply.getRawDataSize() < kShortestReply || bytes[0] != 0xF0 || bytes[5] != comm::FN_COMMAND)
        return std::nullopt;
    // The low seven bits come first: bytes 0x4C and 0x00 give 76.
    const juce::uint32 commandId = (bytes[6] & 0x7Fu) + 128u * (bytes[7] & 0x7Fu);
    if (commandId != kMeterCommand)
        return std::nullopt;
    comm::CommandRecord record;
    if (!comm::DecodeCommandMessage(reply, record) || record.status != 0)
        return std::nullopt;
    return MeterReading { static_cast<int>(record.arg2), MeterLevelOfAmplitude(comm::WordToFloat(record.arg3)) };
}

float MeterLevelOfAmplitude(float amplitude)
{
    // log10 needs a positive number; the substitute is -100 dB, which the floor raises to -80.
    const float safe = std::isnan(amplitude) ? kSmallestAmplitude : std::max(amplitude, kSmallestAmplitude);
    const float db = juce::jlimit(kFloorDb, 0.0f, 20.0f * std::log10(safe));
    // Amplitude 0.1 is -20 dB, so (-20 + 80) / 80 = 0.75.
    return juce::jlimit(0.0f, 1.0f, (db - kFloorDb) / -kFloorDb);
}
}

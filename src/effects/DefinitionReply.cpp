/*
 * Turns the device's definition reply into a ParamInfo and decides whether its numbers are usable.
 * Parsing accepts two exact sizes, reads words at fixed offsets, rebuilds the signed value and
 * runs the usability check last, so a caller gets either a complete record or nothing.
 */
#include "effects/DefinitionReply.h"
#include "app/OutsideNumbers.h"
#include "comm/wire/FloatWord.h"

namespace effects
{
namespace
{
constexpr std::size_t kShortForm = 32;
constexpr std::size_t kLongForm = 36;

std::uint32_t WordAt(const std::uint8_t* bytes, std::size_t offset)
{
    return juce::ByteOrder::littleEndianInt(bytes + offset);
}

float FloatAt(const std::uint8_t* bytes, std::size_t offset)
{
    return comm::WordToFloat(WordAt(bytes, offset));
}

bool WithinDeviceValues(float value)
{
    // Both bounds are inclusive: 65535 passes and 65536 fails.
    return app::FiniteFloat(static_cast<double>(value)).has_value() && value >= -kLargestDefinitionValue
           && value <= kLargestDefinitionValue;
}
}

bool HasUsableNumbers(const ParamInfo& info)
{
    return WithinDeviceValues(info.minimum) && WithinDeviceValues(info.maximum)
           && app::FiniteFloat(static_cast<double>(info.third)).has_value()
           && app::FiniteFloat(static_cast<double>(info.fourth)).has_value();
}

std::optional<ParamInfo> ParseDefinitionPayload(const void* payload, std::size_t size)
{
    // The exact sizes are what keep the fixed offsets below in bounds: the last word read starts
    // at 28 of 32 bytes, or at 32 of 36.
    if (payload == nullptr || (size != kShortForm && size != kLongForm))
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(payload);
    const std::size_t tail = size == kLongForm ? 4 : 0; // words after the maximum move by one

    ParamInfo info;
    info.typeWord = WordAt(bytes, 4);
    info.minimum = FloatAt(bytes, 8);
    info.maximum = FloatAt(bytes, 12);
    info.third = FloatAt(bytes, 16 + tail);
    info.fourth = FloatAt(bytes, 20 + tail);
    const std::uint32_t signFlag = WordAt(bytes, 24 + tail);
    std::uint32_t value = WordAt(bytes, 28 + tail);
    // A set flag fills bit 15 and up, so 0x7FFE becomes 0xFFFFFFFE and the low 16 bits read as -2.
    // With a clear flag the low 16 bits are taken as they came.
    if (signFlag != 0)
        value |= 0xFFFF8000u;
    info.valueWord = static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFFu));
    if (!HasUsableNumbers(info))
        return std::nullopt;
    return info;
}
}

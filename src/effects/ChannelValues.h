#pragma once
#include "comm/engine/ParamSetRequest.h"
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>
#include <vector>

namespace effects
{
constexpr int kChannelCount = 4; // channels A to D
constexpr std::uint32_t kChannelA = 0;

// The last value the device reported for one parameter of one block in one channel.
struct ChannelParamValue
{
    std::uint16_t effectId = 0;
    std::uint16_t paramId = 0;
    std::array<char, 32> rawText {}; // as the device sent it, NUL-terminated
    juce::String valueText;
    std::uint16_t word16 = 0;
    std::uint8_t flag = 0;
    std::uint32_t word32 = 0;
    float value = 0.0f;
    std::int32_t integerValue = 0; // for enumerated parameters, the index into the value texts
};

// The channel value a parameter-value reply carries: its text, its value and its index.
ChannelParamValue ChannelValueFromReply(const comm::ParamValueEntry& reply);

struct ChannelBlockValues
{
    std::uint16_t effectId = 0;
    std::array<std::vector<ChannelParamValue>, kChannelCount> channels;
};

// The per-block, per-channel values; entries are replaced in place and never removed.
class ChannelValueStore
{
public:
    // Ignores effect id 0 and the shunts. Creates the block's entry even for a channel above 3,
    // which is otherwise ignored.
    void Store(std::uint32_t channel, const ChannelParamValue& value);

    // False when the block, the channel or the parameter has no entry.
    bool Get(std::uint32_t effectId, std::uint32_t paramId, std::uint32_t channel, ChannelParamValue& value) const;

private:
    const ChannelBlockValues* FindBlock(std::uint32_t effectId) const;
    ChannelBlockValues& FindOrAddBlock(std::uint16_t effectId);

    std::vector<ChannelBlockValues> m_blocks;
};
}

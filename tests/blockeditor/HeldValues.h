#pragma once
#include "comm/engine/CommContext.h"

namespace blockeditortest
{
// An effect model that holds the same value for every parameter, the value an undo sets back.
struct HeldValues : comm::CommEffectModel
{
    static constexpr float kValue = 0.5f;

    bool FindParamDef(juce::uint16, juce::uint16, comm::ParamDefinitionInfo&) const override { return false; }
    std::optional<comm::ParamChannelValue> GetChannelParamValue(juce::uint16, juce::uint16, int) const override
    {
        return comm::ParamChannelValue { kValue, 0 };
    }
    int ValueRuleBlockType(juce::uint16) const override { return -1; }
    void ParseDefinitionReply(juce::uint32, juce::uint32, const juce::MemoryBlock&) override {}
};
}

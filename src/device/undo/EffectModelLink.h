#pragma once
#include "comm/engine/CommContext.h"

namespace effects
{
class EffectManager;
}

namespace device
{
// The effect store as the device conversation sees it: definitions, last reported values, block types.
// The undo records of parameter changes take the value from before the change from here.
class EffectModelLink : public comm::CommEffectModel
{
public:
    explicit EffectModelLink(effects::EffectManager& store) : m_store(store) {}

    bool FindParamDef(juce::uint16 effectId, juce::uint16 parameterId,
                      comm::ParamDefinitionInfo& definition) const override;
    std::optional<comm::ParamChannelValue> GetChannelParamValue(juce::uint16 effectId, juce::uint16 parameterId,
                                                                int channel) const override;
    int ValueRuleBlockType(juce::uint16 effectId) const override;
    void ParseDefinitionReply(juce::uint32 effectId, juce::uint32 parameterId, const juce::MemoryBlock& bytes) override;

private:
    effects::EffectManager& m_store;
};
}

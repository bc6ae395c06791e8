/*
 * Translates between the effect store's types and those of the conversation, keeping no state
 * besides the reference to the store. Lookups copy fields out, so a caller holds no pointer into
 * the store.
 */
#include "device/undo/EffectModelLink.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"

namespace device
{
bool EffectModelLink::FindParamDef(juce::uint16 effectId, juce::uint16 parameterId,
                                   comm::ParamDefinitionInfo& definition) const
{
    const auto found = m_store.FindParamDef(effectId, parameterId);
    if (found == nullptr)
        return false;
    const auto info = found->GetInfo();
    definition.kind = info.ValueKind();
    definition.minimum = info.minimum;
    definition.maximum = info.maximum;
    definition.valueTextCount = found->GetValueTextCount();
    return true;
}

std::optional<comm::ParamChannelValue>
EffectModelLink::GetChannelParamValue(juce::uint16 effectId, juce::uint16 parameterId, int channel) const
{
    effects::ChannelParamValue stored;
    // The sign test must come before the cast: channel -1 would otherwise be looked up as
    // 4294967295.
    if (channel < 0 || !m_store.GetChannelValue(effectId, parameterId, (std::uint32_t) channel, stored))
        return std::nullopt;
    return comm::ParamChannelValue { stored.value, stored.integerValue };
}

int EffectModelLink::ValueRuleBlockType(juce::uint16 effectId) const
{
    // Shunt ids are sorted out first; they, and types of 0 or below, all come back as -1.
    const int type = effects::IsShuntBlockId(effectId) ? -1 : effects::EffectIdToBlockType(effectId);
    return type > 0 ? type : -1;
}

void EffectModelLink::ParseDefinitionReply(juce::uint32 effectId, juce::uint32 parameterId,
                                           const juce::MemoryBlock& bytes)
{
    // Both ids are cut to their low 16 bits here.
    m_store.ParseDefinitionReply((std::uint16_t) effectId, (std::uint16_t) parameterId, bytes.getData(),
                                 bytes.getSize());
}
}

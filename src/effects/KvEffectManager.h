#pragma once
#include "effects/EffectManager.h"

namespace effects
{
// The Kestrel's effect store: one definition serves every element of the device's per-element
// parameter arrays (control switches of the Global block, the foot controller's and the preset
// foot controller's per-switch arrays).
class KvEffectManager : public EffectManager
{
public:
    bool ParseDefinitionReply(std::uint16_t effectId, std::uint16_t paramId, const void* payload,
                              std::size_t size) override;
    std::shared_ptr<ParamDefinition> FindParamDef(std::uint32_t effectId, std::uint32_t paramId) const override;
    bool FormatValue(std::uint32_t modifierEffectId, const ParamNameSource* names, juce::String& text) const override;

    // The parameter id under which an array element's definition is kept.
    static std::uint32_t MapParamId(std::uint32_t effectId, std::uint32_t paramId);
};
}

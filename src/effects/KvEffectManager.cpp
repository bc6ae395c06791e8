/*
 * Adapts the store to parameter arrays whose elements share one definition, and writes the
 * one-line text of a modifier. FindParamDef folds an element's id onto the first id of its array
 * before asking the base class, while definition replies are passed on under the id they came
 * with. FormatValue follows a modifier's stored values from controller to target effect to target
 * parameter.
 */
#include "effects/KvEffectManager.h"
#include "comm/wire/BlockTypeIds.h"

#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"

namespace effects
{
namespace
{
struct ParamArray
{
    std::uint32_t effectId;
    std::uint32_t first;
    std::uint32_t last;
};

// Ranges are inclusive. 6986 to 7009 and 7010 to 7033 touch but are separate arrays, so 7010 maps
// to itself and not to 6986.
constexpr ParamArray kParamArrays[] = {
    { 1, 6979, 6984 },  { 1, 6986, 7009 }, { 1, 7010, 7033 }, { 199, 0, 107 },
    { 199, 972, 1079 }, { 200, 0, 23 },    { 200, 216, 239 },
};

constexpr std::uint32_t kFirstModifierId = kestrel::kFirstEffectIdModifier;
constexpr std::uint32_t kLastModifierId = kestrel::kLastEffectIdModifier;
constexpr std::uint32_t kModControllerParam = 0; // MOD_CTRLID
constexpr std::uint32_t kModEffectParam = 8; // MOD_EFFECTID
constexpr std::uint32_t kModTargetParam = 9; // MOD_PARAM
}

std::uint32_t KvEffectManager::MapParamId(std::uint32_t effectId, std::uint32_t paramId)
{
    // For effect 199, parameter 5 maps to 0 and 1000 maps to 972, while 500 lies in no array and
    // stays 500.
    for (const auto& array : kParamArrays)
        if (array.effectId == effectId && paramId >= array.first && paramId <= array.last)
            return array.first;
    return paramId;
}

bool KvEffectManager::ParseDefinitionReply(std::uint16_t effectId, std::uint16_t paramId, const void* payload,
                                           std::size_t size)
{
    return WithDefinitions(
        [&](EffectDefinitionSet& set) { return set.StoreDefinitionReply(effectId, paramId, payload, size); });
}

std::shared_ptr<ParamDefinition> KvEffectManager::FindParamDef(std::uint32_t effectId, std::uint32_t paramId) const
{
    // The qualified call is needed: an unqualified one would dispatch back to this override and
    // recurse without end.
    return EffectManager::FindParamDef(effectId, MapParamId(effectId, paramId));
}

bool KvEffectManager::FormatValue(std::uint32_t modifierEffectId, const ParamNameSource* names,
                                  juce::String& text) const
{
    if (modifierEffectId < kFirstModifierId || modifierEffectId > kLastModifierId)
        return false;

    // The number is the id minus 2, padded to two digits, so a difference of 3 is written as "03".
    const juce::String number = juce::String(static_cast<int>(modifierEffectId - 2)).paddedLeft('0', 2);
    juce::String source = "Not Used";
    juce::String effectName;
    juce::String paramName;

    ChannelParamValue controller;
    // Without a stored controller value, or with 0, the line ends at "Not Used" and a stored
    // target is not shown.
    if (GetChannelValue(modifierEffectId, kModControllerParam, kChannelA, controller) && controller.integerValue != 0)
    {
        // The plain number is the fallback, since GetValueText leaves source alone when it has no
        // text at that index.
        source = juce::String(controller.integerValue);
        if (auto definition = FindParamDef(modifierEffectId, kModControllerParam))
            definition->GetValueText(controller.integerValue, source);

        ChannelParamValue target;
        // Each further read depends on the one before it. A value that is not stored leaves its
        // name empty, and the line is then built without that part.
        if (GetChannelValue(modifierEffectId, kModEffectParam, kChannelA, target))
        {
            const auto targetEffect = static_cast<std::uint32_t>(target.integerValue);
            GetEffectName(targetEffect, effectName);
            ChannelParamValue targetParam;
            if (GetChannelValue(modifierEffectId, kModTargetParam, kChannelA, targetParam))
                GetParamName(targetEffect, static_cast<std::uint32_t>(targetParam.integerValue), false, names,
                             paramName);
        }
    }

    text = number + " : " + source;
    if (effectName.isNotEmpty())
        text << " : " << effectName;
    if (paramName.isNotEmpty())
        text << " (" << paramName << ")";
    return true;
}
}

/*
 * Holds parameter definitions grouped by block type, so effect ids that map to the same type share
 * one set. Calls made with an effect id first translate it to a block type; lookups then return
 * null when nothing is there, while the storing calls create the missing definition or parameter.
 * Parameters are shared pointers, so one handed out stays valid when the lists grow.
 */
#include "effects/EffectDefinitionSet.h"

#include "effects/DefinitionReply.h"
#include "effects/EffectTypes.h"

namespace effects
{
namespace
{
constexpr std::uint16_t kModifierChannelParam = 17;
constexpr float kModifierChannelMaximum = 4.0f;
}

std::shared_ptr<ParamDefinition> EffectDefinition::Find(std::uint16_t paramId) const
{
    for (const auto& param : params)
        if (param->GetParamId() == paramId)
            return param;
    return nullptr;
}

// The gate for everything stored by effect id: the null type and types at or past the count give
// nothing, so no definition is created for them.
std::optional<int> StoreBlockTypeOf(std::uint32_t effectId)
{
    const int blockType = EffectIdToBlockType(effectId);
    if (blockType == kestrel::kBlockTypeNull || blockType >= kestrel::kBlockTypeCount)
        return std::nullopt;
    return blockType;
}

const EffectDefinition* EffectDefinitionSet::FindDefinition(std::uint32_t blockType) const
{
    for (const auto& definition : m_definitions)
        if (definition.blockType == blockType)
            return &definition;
    return nullptr;
}

// The reference points into m_definitions and holds only until another definition is added.
EffectDefinition& EffectDefinitionSet::FindOrAddDefinition(std::uint32_t blockType)
{
    for (auto& definition : m_definitions)
        if (definition.blockType == blockType)
            return definition;
    m_definitions.push_back(EffectDefinition { blockType, {} });
    return m_definitions.back();
}

// Does not look for an existing entry of the same block type. With duplicates, lookups find the
// one appended first.
void EffectDefinitionSet::AppendDefinition(EffectDefinition definition)
{
    m_definitions.push_back(std::move(definition));
}

std::shared_ptr<ParamDefinition> EffectDefinitionSet::FindParam(std::uint32_t blockType, std::uint16_t paramId) const
{
    const EffectDefinition* definition = FindDefinition(blockType);
    return definition != nullptr ? definition->Find(paramId) : nullptr;
}

// Keeps one record per parameter id: an existing one is returned as it is, a new one has only its
// id set.
std::shared_ptr<ParamDefinition> EffectDefinitionSet::FindOrAddParam(std::uint32_t blockType, std::uint16_t paramId)
{
    EffectDefinition& definition = FindOrAddDefinition(blockType);
    if (auto existing = definition.Find(paramId))
        return existing;
    definition.params.push_back(std::make_shared<ParamDefinition>(paramId));
    return definition.params.back();
}

std::shared_ptr<ParamDefinition> EffectDefinitionSet::FindParamForEffect(std::uint32_t effectId,
                                                                         std::uint32_t paramId) const
{
    // Shunts are turned away before the id is translated, and once more below by their block type.
    if (effectId == 0 || IsShuntBlockId(effectId))
        return nullptr;
    const int blockType = EffectIdToBlockType(effectId);
    if (blockType == kestrel::kBlockTypeNull || blockType == kestrel::kBlockTypeShunt
        || blockType >= kestrel::kBlockTypeCount)
        return nullptr;
    // The parameter id is cut to 16 bits, so 65541 looks up parameter 5.
    return FindParam(static_cast<std::uint32_t>(blockType), static_cast<std::uint16_t>(paramId));
}

bool EffectDefinitionSet::StoreDefinitionReply(std::uint16_t effectId, std::uint16_t paramId, const void* payload,
                                               std::size_t size)
{
    // Parsed before the store is touched, so a malformed reply leaves no empty record behind.
    std::optional<ParamInfo> info = ParseDefinitionPayload(payload, size);
    if (!info)
        return false;
    // For parameter 17 of a modifier the reported maximum is replaced by 4. This must happen
    // before SetInfo below, which stores the numbers.
    if (!IsShuntBlockId(effectId) && EffectIdToBlockType(effectId) == kestrel::kBlockTypeModifier
        && paramId == kModifierChannelParam)
        info->maximum = kModifierChannelMaximum;

    const std::optional<int> blockType = StoreBlockTypeOf(effectId);
    if (!blockType)
        return false;
    // An existing record is updated in place, so holders of its pointer see the new numbers and
    // its value lists are not replaced here.
    FindOrAddParam(static_cast<std::uint32_t>(*blockType), paramId)->SetInfo(*info);
    return true;
}

std::shared_ptr<ParamDefinition> EffectDefinitionSet::FindOrAddParamForEffect(std::uint32_t effectId,
                                                                              std::uint32_t paramId)
{
    const std::optional<int> blockType = StoreBlockTypeOf(effectId);
    if (!blockType)
        return nullptr;
    return FindOrAddParam(static_cast<std::uint32_t>(*blockType), static_cast<std::uint16_t>(paramId));
}

// Works before the parameter's definition has arrived, because the record is created on demand. An
// id without a usable block type is ignored silently.
void EffectDefinitionSet::AppendValueText(std::uint32_t effectId, std::uint32_t paramId, const juce::String& text)
{
    if (auto param = FindOrAddParamForEffect(effectId, paramId))
        param->AppendValueText(text);
}

void EffectDefinitionSet::ReplaceValueLists(std::uint32_t effectId, std::uint32_t paramId, juce::StringArray texts,
                                            std::vector<std::uint32_t> numbers)
{
    // Both lists go in with one call, so that texts and numbers are handed over as a pair.
    if (auto param = FindOrAddParamForEffect(effectId, paramId))
        param->SetValueLists(std::move(texts), std::move(numbers));
}

// Stops at the first changed parameter; an empty set has no changes.
bool EffectDefinitionSet::HasChanges() const
{
    for (const auto& definition : m_definitions)
        for (const auto& param : definition.params)
            if (param->IsChanged())
                return true;
    return false;
}

void EffectDefinitionSet::ClearChangedFlags()
{
    // The const reference covers the definition and its pointers, not the parameters they point
    // to, so the flags can still be set. Other holders of these parameters see them cleared too.
    for (const auto& definition : m_definitions)
        for (const auto& param : definition.params)
            param->SetChanged(false);
}
}

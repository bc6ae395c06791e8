#pragma once
#include "effects/ParamDefinition.h"

#include <memory>
#include <optional>
#include <vector>

namespace effects
{
// The parameter definitions of one block type, in order of creation; each parameter id once.
struct EffectDefinition
{
    std::uint32_t blockType = 0;
    std::vector<std::shared_ptr<ParamDefinition>> params;

    std::shared_ptr<ParamDefinition> Find(std::uint16_t paramId) const;
};

// Block type under which the store keeps an effect id's definitions: the shunt type above 1023,
// otherwise the id's type; none for type 0 and anything above 60.
std::optional<int> StoreBlockTypeOf(std::uint32_t effectId);

// A whole set of definitions. It has no lock: whoever builds one does so on one thread (a device
// read or a cache load builds a fresh set aside), and EffectManager guards the set it publishes.
// Copies share their ParamDefinition records.
class EffectDefinitionSet
{
public:
    const std::vector<EffectDefinition>& GetDefinitions() const { return m_definitions; }
    int GetDefinitionCount() const { return static_cast<int>(m_definitions.size()); }
    bool IsEmpty() const { return m_definitions.empty(); }

    const EffectDefinition* FindDefinition(std::uint32_t blockType) const;
    EffectDefinition& FindOrAddDefinition(std::uint32_t blockType);
    void AppendDefinition(EffectDefinition definition);

    std::shared_ptr<ParamDefinition> FindParam(std::uint32_t blockType, std::uint16_t paramId) const;
    std::shared_ptr<ParamDefinition> FindOrAddParam(std::uint32_t blockType, std::uint16_t paramId);

    // The record for an effect id's parameter as the store looks it up, without any id mapping:
    // none for id 0, the shunts and ids of an unknown type.
    std::shared_ptr<ParamDefinition> FindParamForEffect(std::uint32_t effectId, std::uint32_t paramId) const;

    // Stores one definition reply of the device; false for a payload of the wrong size or an effect
    // id without a block type. A modifier's channel parameter always gets a maximum of 4.
    bool StoreDefinitionReply(std::uint16_t effectId, std::uint16_t paramId, const void* payload, std::size_t size);

    // Append to or replace a parameter's lists, creating the definition and parameter on first use
    // (nothing for effect ids without a store block type).
    std::shared_ptr<ParamDefinition> FindOrAddParamForEffect(std::uint32_t effectId, std::uint32_t paramId);
    void AppendValueText(std::uint32_t effectId, std::uint32_t paramId, const juce::String& text);
    void ReplaceValueLists(std::uint32_t effectId, std::uint32_t paramId, juce::StringArray texts,
                           std::vector<std::uint32_t> numbers);

    bool HasChanges() const;
    void ClearChangedFlags();

private:
    std::vector<EffectDefinition> m_definitions;
};
}

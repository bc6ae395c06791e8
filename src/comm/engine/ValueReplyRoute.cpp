#include "comm/engine/ValueReplyRoute.h"
#include "comm/engine/ReplyHandlers.h"
#include <algorithm>

namespace comm
{
void ValueReplyRoute::TakeParamValue(uint32_t effectId, uint32_t parameterId, float value, const juce::String& text)
{
    m_handlers.value.Deliver(RuledEntry(effectId, parameterId, value, text));
}

void ValueReplyRoute::TakeNamedValue(uint32_t effectId, uint32_t parameterId, float value, const char (&label)[32])
{
    auto entry = RuledEntry(effectId, parameterId, value, juce::String(label));
    std::copy(std::begin(label), std::end(label), entry.label);
    m_handlers.value.Deliver(entry);
}

void ValueReplyRoute::TakeLiveValue(uint32_t effectId, uint32_t parameterId, float value)
{
    m_handlers.readValue.Deliver(RuledEntry(effectId, parameterId, value, {}));
}

void ValueReplyRoute::TakeIndex(uint32_t effectId, uint32_t parameterId, int index)
{
    ParamValueEntry entry;
    entry.effectId = (juce::uint16) effectId;
    entry.parameterId = (juce::uint16) parameterId;
    entry.integerValue = index;
    m_handlers.getInteger.Deliver(entry);
}

ParamValueEntry ValueReplyRoute::RuledEntry(uint32_t effectId, uint32_t parameterId, float value,
                                            const juce::String& text) const
{
    ParamValueEntry entry;
    entry.effectId = (juce::uint16) effectId;
    entry.parameterId = (juce::uint16) parameterId;
    entry.text = text;
    entry.value = value;
    if (m_rules == nullptr)
        return entry;
    // The definition and the block type are looked up by the entry's ids; the rules work on the entry here.
    ParamDefinitionInfo definition;
    const bool known = m_effects != nullptr && m_effects->FindParamDef(entry.effectId, entry.parameterId, definition);
    const int blockType = m_effects != nullptr ? m_effects->ValueRuleBlockType(entry.effectId) : -1;
    m_rules(m_commandId, m_deviceModel, known ? &definition : nullptr, blockType, entry);
    return entry;
}
}

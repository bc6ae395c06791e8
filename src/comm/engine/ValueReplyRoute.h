#pragma once
#include "comm/engine/CommContext.h"
#include "comm/engine/ParamSetRequest.h"
#include "comm/wire/CommandReplyDecoders.h"

namespace comm
{
class KvComponentComm;

// A parameter value that one reply of a component's carried, on its way to the component's reply hooks: made into the
// parameter's entry with the context's value rules applied to it (what the value means for the parameter), with the
// definition and block type its effect model gives, then handed to the hook of its kind. One route per reply.
// Message thread only.
class ValueReplyRoute final : public ParamValueTaker
{
public:
    // Without value rules the entry goes on as the reply carried it. commandId is the reply's command.
    ValueReplyRoute(const CommContext& context, int deviceModel, juce::uint32 commandId, KvComponentComm& hooks)
        : m_effects(context.effects), m_rules(context.valueRules), m_deviceModel(deviceModel), m_commandId(commandId),
          m_hooks(hooks)
    {
    }

    // A value command's reply, as the wire read it: OnParamValue.
    void TakeParamValue(uint32_t effectId, uint32_t parameterId, float value, const juce::String& text) override;
    // A read with the value's name, the name also the entry's label: OnParamValue.
    void TakeNamedValue(uint32_t effectId, uint32_t parameterId, float value, const char (&label)[32]);
    // A read of the live value: OnCommandReply25.
    void TakeLiveValue(uint32_t effectId, uint32_t parameterId, float value);
    // A read of the value's index alone, which no rule changes: OnCommandReply27.
    void TakeIndex(uint32_t effectId, uint32_t parameterId, int index);

    // The entry of a value the reply carried, with the rules applied, for a caller that takes it itself.
    ParamValueEntry RuledEntry(uint32_t effectId, uint32_t parameterId, float value, const juce::String& text) const;

private:
    const CommEffectModel* m_effects;
    ReplyValueRules m_rules;
    int m_deviceModel;
    juce::uint32 m_commandId;
    KvComponentComm& m_hooks;
};
}

#pragma once
#include "comm/engine/CommContext.h"
#include "comm/engine/ParamSetRequest.h"
#include "comm/wire/CommandReplyDecoders.h"

namespace comm
{
struct ReplyHandlers;

// A parameter value that one reply of a component's carried, on its way to the component's reply handlers: made into the
// parameter's entry with the context's value rules applied to it (what the value means for the parameter), with the
// definition and block type its effect model gives, then handed to the handler of its kind. One route per reply.
// Message thread only.
class ValueReplyRoute final : public ParamValueTaker
{
public:
    // Without value rules the entry goes on as the reply carried it. commandId is the reply's command.
    ValueReplyRoute(const CommContext& context, int deviceModel, juce::uint32 commandId, const ReplyHandlers& handlers)
        : m_effects(context.effects), m_rules(context.valueRules), m_deviceModel(deviceModel), m_commandId(commandId),
          m_handlers(handlers)
    {
    }

    // A value command's reply, as the wire read it: the value handler.
    void TakeParamValue(uint32_t effectId, uint32_t parameterId, float value, const juce::String& text) override;
    // A read with the value's name, the name also the entry's label: the value handler.
    void TakeNamedValue(uint32_t effectId, uint32_t parameterId, float value, const char (&label)[32]);
    // A read of the live value: the readValue handler.
    void TakeLiveValue(uint32_t effectId, uint32_t parameterId, float value);
    // A read of the value's index alone, which no rule changes: the getInteger handler.
    void TakeIndex(uint32_t effectId, uint32_t parameterId, int index);

    // The entry of a value the reply carried, with the rules applied, for a caller that takes it itself.
    ParamValueEntry RuledEntry(uint32_t effectId, uint32_t parameterId, float value, const juce::String& text) const;

private:
    const CommEffectModel* m_effects;
    ReplyValueRules m_rules;
    int m_deviceModel;
    juce::uint32 m_commandId;
    const ReplyHandlers& m_handlers;
};
}

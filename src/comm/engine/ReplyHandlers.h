#pragma once
#include "comm/engine/ParamSetRequest.h"
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandRecord.h"
#include "comm/wire/DumpRecords.h"
#include <juce_core/juce_core.h>
#include <functional>
#include <utility>

namespace comm
{
// The handler a component registers for one kind of reply, typed by what the reply tells. Message thread only.
template <typename... Args>
class ReplyHandler
{
public:
    using Handler = std::function<void(Args...)>;

    // A later registration replaces the earlier one (a derived panel's reading of the reply over its frame's).
    void Register(Handler handler) { m_handler = std::move(handler); }
    // Hands the reply to the handler; a reply nobody registered for is dropped.
    void Deliver(Args... args) const
    {
        if (m_handler)
            m_handler(args...);
    }

private:
    Handler m_handler;
};

// The replies a component reads, each kind named by the command that asks for it; the component registers a handler
// for each kind it reads, in its constructor. Message thread only.
struct ReplyHandlers
{
    // A value command's reply (kSetValue to kLastValueCommand, kSetValueAsPanel) and a read with the value's name
    // (kGetValue), the effect model's value rules applied.
    ReplyHandler<const ParamValueEntry&> value;
    // A read of the live value (kReadValue), the rules applied.
    ReplyHandler<const ParamValueEntry&> readValue;
    // A read of the value's index alone (kGetInteger): the entry's integer value.
    ReplyHandler<const ParamValueEntry&> getInteger;
    // A parameter's definition (kDefinition), once the effect model has taken it.
    ReplyHandler<juce::uint32 /*effectId*/, juce::uint32 /*parameterId*/> definition;
    ReplyHandler<juce::uint32 /*effectId*/, juce::uint32 /*curve*/, juce::uint32 /*revision*/> curveRevision;
    // The whole floats the reply carried (at most 128), count of them.
    ReplyHandler<juce::uint32 /*effectId*/, juce::uint32 /*curve*/, const juce::uint8* /*floats*/, int /*count*/>
        curveData;
    // The modifier attached to a parameter (kModifierOf), also the answer to attaching one (kAssignModifier).
    ReplyHandler<juce::uint32 /*effectId*/, juce::uint32 /*parameterId*/, juce::uint32 /*modifierId*/> modifierOf;
    ReplyHandler<const juce::String& /*name*/, juce::uint32 /*value*/> cabName;
    // The export's status, kMalformedReplyStatus for a reply that did not decode.
    ReplyHandler<juce::uint32 /*status*/> toneMatchExport;
    ReplyHandler<juce::uint32 /*effectId*/, juce::uint32 /*channel*/> sceneChannelOf;
    ReplyHandler<juce::uint32 /*effectId*/, juce::uint32 /*state*/> sceneBypassOf;
    // A meter's level (kMeterLevel), the reply as it came: the meters read it.
    ReplyHandler<const juce::MidiMessage&> meterLevel;
    // The information record of one preset (kPresetSummary), decoded.
    ReplyHandler<const CommandRecord&> presetSummary;
    // A block's whole dump (FN_BLOCK_REQUEST), parsed, with the bytes of its replies.
    ReplyHandler<juce::uint16 /*blockId*/, const BlockDumpImage&, const juce::MemoryBlock&> blockDump;
    // A completed request of any other function than a command or a block dump.
    ReplyHandler<SysExTransaction&> otherFunction;
    // The start of a pass over the replies, before any is handed on: what must reach the device ahead of a reply
    // goes out now.
    ReplyHandler<> repliesDue;
    // The end of a pass over the replies, once every ended request was handed on.
    ReplyHandler<> repliesTaken;
};
}

#include "device/CommandReplyApplier.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/FloatWord.h"
#include "effects/EffectManager.h"

namespace device
{
using comm::SysExTransaction;

namespace
{
constexpr juce::uint32 kEditorRefreshParam = 14654;
constexpr juce::uint32 kDeviceNameParam = 1334;

bool IsParamValueCommand(juce::uint32 id)
{
    return (id >= comm::CommandIds::kSetValue && id <= comm::CommandIds::kLastValueCommand)
           || id == comm::CommandIds::kSetValueAsPanel;
}
}

bool CommandReplyApplier::Apply(SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    if (!transaction.GetReply(0, reply))
        return false;
    const int commandId = comm::CommandIdOf(reply);
    if (commandId < 0)
        return false;
    const auto id = (juce::uint32) commandId;
    if (IsParamValueCommand(id))
        ApplyParamValueReply(reply);
    switch (id)
    {
        case comm::CommandIds::kGetValue: ApplyParamReply(reply); break;
        case comm::CommandIds::kGetInteger: ApplyValueReply(reply); break;
        case comm::CommandIds::kInsertBlock: ApplyStatusReply(reply); break;
        case comm::CommandIds::kChangePreset: m_to.transfer.PresetChanged(); break;
        case comm::CommandIds::kCurrentState:
        {
            comm::CommandRecord record;
            PresetStateBlock block;
            if (comm::DecodeCommandMessage(reply, record) && record.status == 0
                && PresetStateBlock::Parse(record.payload.data(), record.payloadLength, block))
                m_to.presetState.Take(block);
            break;
        }
        case comm::CommandIds::kInsertBlock2:
            if (comm::DecodeCommandMessage(reply, m_to.codec.reply))
                m_to.effectIds.NoteRefusal(m_to.codec.reply.status);
            break;
        default: break;
    }
    return true;
}

void CommandReplyApplier::StoreParamValue(juce::uint32 effectId, juce::uint32 paramId, float value, juce::uint32 word,
                                          const juce::String& text)
{
    if (m_to.effects == nullptr)
        return;
    effects::ChannelParamValue entry;
    entry.effectId = (std::uint16_t) effectId;
    entry.paramId = (std::uint16_t) paramId;
    entry.value = value;
    entry.word32 = word;
    entry.valueText = text;
    text.copyToUTF8(entry.rawText.data(), entry.rawText.size());
    m_to.effects->StoreChannelValue(ChannelOfBlock(effectId), entry);
}

// Commands 9 to 16 and 82 answer with the parameter's value and text.
void CommandReplyApplier::ApplyParamValueReply(const juce::MidiMessage& reply)
{
    juce::uint32 effectId = 0, paramId = 0;
    float value = 0.0f;
    juce::String text;
    if (comm::DecodeParamValueReply(m_to.codec, reply, effectId, paramId, value, text) == 0)
        StoreParamValue(effectId, paramId, value, comm::FloatToWord(value), text);
}

void CommandReplyApplier::ApplyParamReply(const juce::MidiMessage& reply)
{
    juce::uint32 effectId = 0, paramId = 0;
    float value = 0.0f;
    juce::String text;
    if (comm::DecodeParamValueReply(m_to.codec, reply, effectId, paramId, value, text) != 0)
        return;
    StoreParamValue(effectId, paramId, value, comm::FloatToWord(value), text);
    if (effectId != kestrel::kEffectIdGlobal)
        return;
    if (paramId == kEditorRefreshParam)
    {
        const juce::ScopedLock lock(m_refreshLock);
        m_editorRefresh = !(value == 0.0f);
    }
    else if (paramId == kDeviceNameParam)
    {
        m_to.identity.deviceText = text;
    }
}

void CommandReplyApplier::ApplyValueReply(const juce::MidiMessage& reply)
{
    if (!comm::DecodeCommandMessage(reply, m_to.codec.reply) || m_to.codec.reply.status != 0)
        return;
    // The plain 32-bit value, an integer as the device sends it.
    const auto word = m_to.codec.reply.arg3;
    StoreParamValue(m_to.codec.reply.arg1, m_to.codec.reply.arg2, (float) (juce::int32) word, word, {});
}

void CommandReplyApplier::ApplyStatusReply(const juce::MidiMessage& reply)
{
    if (!comm::DecodeCommandMessage(reply, m_to.codec.reply))
        return;
    const auto& record = m_to.codec.reply;
    if (record.status != 0)
    {
        m_to.insert.status = record.status;
        m_to.insert.accepted = false;
    }
    else if ((juce::int32) record.arg3 >= 0)
    {
        m_to.insert.status = 0;
        m_to.insert.accepted = true;
    }
    else
    {
        m_to.insert.accepted = false;
        m_to.insert.status = 2;
    }
}

bool CommandReplyApplier::GetEditorRefreshFlag() const
{
    const juce::ScopedLock lock(m_refreshLock);
    return m_editorRefresh;
}

juce::uint32 CommandReplyApplier::ChannelOfBlock(juce::uint32 effectId) const
{
    juce::uint32 channel = 0;
    if (effectId > 0xFFFF || !m_to.presetState.GetBlockChannel((juce::uint16) effectId, channel))
        return 0;
    return channel;
}
}

/*
 * Takes the first reply of a finished request, picks a handler by command id and writes the
 * decoded result into the model. Parameter replies end in StoreParamValue, which files them under
 * the block's channel, while insert replies leave an accepted flag and a status. Several handlers
 * decode into the shared m_codec, so its reply record holds just the latest message and must be
 * used before the next decode.
 */
#include "comm/wire/CommandIds.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/FloatWord.h"
#include "device/NexoDeviceManager.h"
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

// True means that a command id was found, not that the reply was understood or accepted: unknown
// ids and refused commands also return true.
bool NexoDeviceManager::ParseReply(SysExTransaction* transaction)
{
    juce::MidiMessage reply;
    if (transaction == nullptr || !transaction->GetReply(0, reply))
        return false;
    const int commandId = comm::CommandIdOf(reply);
    if (commandId < 0)
        return false;
    const auto id = (juce::uint32) commandId;
    // This runs ahead of the switch and does not replace it, so an id in the value range can still
    // reach a case below.
    if (IsParamValueCommand(id))
        ApplyParamValueReply(reply);
    switch (id)
    {
        case comm::CommandIds::kGetValue: ApplyParamReply(reply); break;
        case comm::CommandIds::kGetInteger: ApplyValueReply(reply); break;
        case comm::CommandIds::kInsertBlock: ApplyStatusReply(reply); break;
        case comm::CommandIds::kChangePreset: m_transferDue = true; break;
        case comm::CommandIds::kCurrentState:
        {
            // A local record is decoded here, so m_codec.reply keeps its contents. The state is
            // taken over only if the status is 0 and the payload parses.
            comm::CommandRecord record;
            PresetStateBlock block;
            if (comm::DecodeCommandMessage(reply, record) && record.status == 0
                && PresetStateBlock::Parse(record.payload.data(), record.payloadLength, block))
                TakePresetState(block);
            break;
        }
        case comm::CommandIds::kInsertBlock2:
            if (comm::DecodeCommandMessage(reply, m_codec.reply))
                m_effectIds.NoteRefusal(m_codec.reply.status);
            break;
        default: break;
    }
    return true;
}

void NexoDeviceManager::StoreParamValue(juce::uint32 effectId, juce::uint32 paramId, float value, juce::uint32 word,
                                        const juce::String& text)
{
    if (Effects() == nullptr)
        return;
    effects::ChannelParamValue entry;
    // Both ids are cut to their low 16 bits in the entry, while the channel lookup below gets the
    // full effect id.
    entry.effectId = (std::uint16_t) effectId;
    entry.paramId = (std::uint16_t) paramId;
    entry.value = value;
    entry.word32 = word;
    entry.valueText = text;
    // The copy is bounded by the size of rawText, so a longer text is cut short there but stays
    // whole in valueText.
    text.copyToUTF8(entry.rawText.data(), entry.rawText.size());
    Effects()->StoreChannelValue(ChannelOfBlock(effectId), entry);
}

// Commands 9 to 16 and 82 answer with the parameter's value and text.
void NexoDeviceManager::ApplyParamValueReply(const juce::MidiMessage& reply)
{
    juce::uint32 effectId = 0, paramId = 0;
    float value = 0.0f;
    juce::String text;
    if (comm::DecodeParamValueReply(m_codec, reply, effectId, paramId, value, text) == 0)
        StoreParamValue(effectId, paramId, value, comm::FloatToWord(value), text);
}

void NexoDeviceManager::ApplyParamReply(const juce::MidiMessage& reply)
{
    juce::uint32 effectId = 0, paramId = 0;
    float value = 0.0f;
    juce::String text;
    if (comm::DecodeParamValueReply(m_codec, reply, effectId, paramId, value, text) != 0)
        return;
    StoreParamValue(effectId, paramId, value, comm::FloatToWord(value), text);
    // Parameter numbers have these two special meanings only on the global effect; other blocks
    // are done once the value is stored.
    if (effectId != kestrel::kEffectIdGlobal)
        return;
    if (paramId == kEditorRefreshParam)
    {
        const juce::ScopedLock lock(m_refreshLock);
        // Any value other than zero switches the refresh on.
        m_editorRefresh = !(value == 0.0f);
    }
    else if (paramId == kDeviceNameParam)
    {
        m_identity.deviceText = text;
    }
}

void NexoDeviceManager::ApplyValueReply(const juce::MidiMessage& reply)
{
    if (!comm::DecodeCommandMessage(reply, m_codec.reply) || m_codec.reply.status != 0)
        return;
    // The plain 32-bit value, an integer as the device sends it.
    const auto word = m_codec.reply.arg3;
    // The word is read as signed before it becomes a float, so 0xFFFFFFFF is stored as -1.0 while
    // word32 keeps the raw bits.
    StoreParamValue(m_codec.reply.arg1, m_codec.reply.arg2, (float) (juce::int32) word, word, {});
}

// Records how an insert ended. A non-zero status is kept as the reason; with status 0, the sign of
// arg3 decides, so 0xFFFFFFFF reads as -1 and gives not accepted with status 2. A reply that
// cannot be decoded leaves the previous result in place.
void NexoDeviceManager::ApplyStatusReply(const juce::MidiMessage& reply)
{
    if (!comm::DecodeCommandMessage(reply, m_codec.reply))
        return;
    const auto& record = m_codec.reply;
    if (record.status != 0)
    {
        m_insertStatus = record.status;
        m_insertAccepted = false;
    }
    else if ((juce::int32) record.arg3 >= 0)
    {
        m_insertStatus = 0;
        m_insertAccepted = true;
    }
    else
    {
        m_insertAccepted = false;
        m_insertStatus = 2;
    }
}
}

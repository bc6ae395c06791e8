#pragma once
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandRecord.h"
#include "device/DeviceEffectIds.h"
#include "device/DeviceIdentification.h"
#include "device/PolledStateTransfer.h"
#include "device/PresetStateCache.h"

namespace effects
{
class EffectManager;
}

namespace device
{
// Whether the device offered a free instance for the block that "Insert Block" asked about, else the
// status of its refusal.
struct InsertAvailability
{
    bool accepted = false;
    juce::uint32 status = 0;
};

// What the replies of command requests change in the device model.
struct ReplyTargets
{
    comm::SysExCodec& codec;
    effects::EffectManager* effects = nullptr; // null stores no parameter values
    PresetStateCache& presetState;
    DeviceIdentification& identity;
    DeviceEffectIds& effectIds;
    InsertAvailability& insert;
    PolledStateTransfer& transfer;
};

// Applies the reply of a command request to the device model: parameter values go into the effect model on
// the channel their block is on, the Global block's editor-refresh flag and device name are kept, a
// current-state reply replaces the current preset, the insert requests leave their availability and
// refusals, and a preset change makes the polled state due at once. Message thread, except the
// editor-refresh flag, which may be read from anywhere.
class CommandReplyApplier
{
public:
    explicit CommandReplyApplier(const ReplyTargets& targets) : m_to(targets) {}

    // False when the transaction carries no command reply.
    bool Apply(comm::SysExTransaction& transaction);
    // The device reported that its definitions changed since the editor last read them.
    bool GetEditorRefreshFlag() const;

private:
    // The channel of the block for stored parameter values: 0 without a valid preset or a cell.
    juce::uint32 ChannelOfBlock(juce::uint32 effectId) const;
    void StoreParamValue(juce::uint32 effectId, juce::uint32 paramId, float value, juce::uint32 word,
                         const juce::String& text);
    void ApplyParamValueReply(const juce::MidiMessage& reply);
    void ApplyParamReply(const juce::MidiMessage& reply);
    void ApplyValueReply(const juce::MidiMessage& reply);
    void ApplyStatusReply(const juce::MidiMessage& reply);

    ReplyTargets m_to;
    juce::CriticalSection m_refreshLock;
    bool m_editorRefresh = false;
};
}

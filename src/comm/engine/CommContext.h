#pragma once
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include <juce_core/juce_core.h>
#include <optional>

namespace comm
{
class MidiProcessing;
struct ParamValueEntry;

// What the device conversation needs of the settings store.
class CommSettings
{
public:
    virtual ~CommSettings() = default;
    // The MIDI channel byte, 1 to 16 (0 and larger values are clamped by the caller).
    virtual int GetMidiChannel() const = 0;
    // The hold count that keeps the periodic device refresh back.
    virtual int GetRefreshSuspendCount() const = 0;
    virtual void SetRefreshSuspendCount(int count) = 0;
};

// One parameter definition as the effect model holds it.
struct ParamDefinitionInfo
{
    int kind = 0; // bits 4 to 7 of the definition's type word
    float minimum = 0.0f;
    float maximum = 1.0f;
    int valueTextCount = 0; // enumerated parameters have value texts
};

// One per-channel parameter value as the effect model holds it.
struct ParamChannelValue
{
    float value = 0.0f;
    int integerValue = 0;
};

// What the device conversation needs of the effect model.
class CommEffectModel
{
public:
    virtual ~CommEffectModel() = default;
    virtual bool FindParamDef(juce::uint16 effectId, juce::uint16 parameterId,
                              ParamDefinitionInfo& definition) const = 0;
    // The value the model holds for the parameter in that channel; none before the device has told it.
    virtual std::optional<ParamChannelValue> GetChannelParamValue(juce::uint16 effectId, juce::uint16 parameterId,
                                                                  int channel) const = 0;
    // The block type of the effect as the value rules of its replies read it: -1 for a shunt or an unknown type.
    virtual int ValueRuleBlockType(juce::uint16 effectId) const = 0;
    virtual void ParseDefinitionReply(juce::uint32 effectId, juce::uint32 parameterId,
                                      const juce::MemoryBlock& bytes) = 0;
};

// What the device conversation needs of the device model.
class CommDeviceModel
{
public:
    virtual ~CommDeviceModel() = default;
    // The current channel of the block; false when the device model knows none.
    virtual bool GetBlockChannel(juce::uint16 effectId, int& channel) const = 0;
};

// The device's rules for what a replied value means for its parameter, which live with the effect definitions
// and are given to a device conversation by whoever builds it. They work on entry (effect, parameter, value and text as
// the reply carried them) from the reply's command, the device's model byte, the parameter's definition (null when
// the effect model knows none or there is no effect model) and the effect's block type (-1 for a shunt, when
// unknown or without an effect model).
using ReplyValueRules = void (*)(juce::uint32 commandId, int deviceModel, const ParamDefinitionInfo* definition,
                                 int blockType, ParamValueEntry& entry);

// The collaborators of a device conversation, none owned; any of them may be null.
struct CommContext
{
    MidiProcessing* engine = nullptr;
    CommEffectModel* effects = nullptr;
    CommSettings* settings = nullptr;
    CommDeviceModel* device = nullptr;
    const app::Clock* clock = nullptr; // the system clock when null
    app::UiPrompts* prompts = nullptr; // prompts that show nothing when null
    ReplyValueRules valueRules = nullptr; // replied values go on as they came when null
};
}

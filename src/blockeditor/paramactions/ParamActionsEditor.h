#pragma once
#include <juce_core/juce_core.h>

class LUMEffectParam;

namespace juce
{
class MidiMessage;
}
namespace comm
{
struct SysExCodec;
class SysExTransaction;
}

namespace blockeditor
{
struct EditorServices;

// What the special parameters' actions ask of the block editor: the edited block and its channel, the page's
// controls, the clock of tap learning, and the sending of plain parameter sets and whole messages.
class ParamActionsEditor
{
public:
    virtual const EditorServices& GetServices() const = 0;
    virtual juce::uint16 GetEffectId() const = 0;
    virtual int CurrentChannelOf(juce::uint16 effectId) const = 0;
    virtual const juce::Array<LUMEffectParam*>& GetParamControls() const = 0;
    virtual juce::uint32 ClockMs() const = 0;
    virtual void SendPlain(juce::uint16 effectId, juce::uint16 paramId, juce::uint32 command, float value) = 0;
    virtual comm::SysExTransaction* SendMessage(const juce::MidiMessage& message) = 0;
    virtual comm::SysExCodec& GetCodec() = 0;

protected:
    ~ParamActionsEditor() = default;
};
}

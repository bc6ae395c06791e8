#pragma once
#include <juce_data_structures/juce_data_structures.h>

class LUMEffectParam;

namespace comm
{
struct ParamSetRequest;
}

namespace blockeditor
{
// What the cab slots ask of the block editor: the edited block and channel, its page's controls and those bound
// to a parameter, the sending of a parameter set and an application command.
class CabSlotsEditor
{
public:
    virtual juce::uint16 GetEffectId() const = 0;
    virtual int GetBlockType() const = 0;
    virtual int GetChannel() const = 0;
    virtual const juce::Array<LUMEffectParam*>& GetParamControls() const = 0;
    virtual LUMEffectParam* FindParamControl(juce::uint16 effectId, juce::uint16 paramId) const = 0;
    virtual void FindParameterControls(juce::uint16 effectId, juce::uint16 paramId,
                                       juce::Array<LUMEffectParam*>& out) const = 0;
    virtual void SetParameter(const comm::ParamSetRequest& request, bool coalesce, juce::UndoManager* undoManager) = 0;
    virtual void PerformCommand(juce::uint32 commandId) = 0;

protected:
    ~CabSlotsEditor() = default;
};
}

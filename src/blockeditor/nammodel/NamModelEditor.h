#pragma once
#include <juce_core/juce_core.h>

class LUMEffectParam;

namespace comm
{
struct ParamValueEntry;
}

namespace blockeditor
{
struct EditorServices;

// What the NAM model controls ask of the block editor: the edited block and its channel, the controls bound to a
// parameter and the showing of a value on one of them.
class NamModelEditor
{
public:
    virtual const EditorServices& GetServices() const = 0;
    virtual juce::uint16 GetEffectId() const = 0;
    virtual int GetBlockType() const = 0;
    virtual int CurrentChannelOf(juce::uint16 effectId) const = 0;
    virtual void FindParameterControls(juce::uint16 effectId, juce::uint16 paramId,
                                       juce::Array<LUMEffectParam*>& out) const = 0;
    virtual void UpdateControlsFromValue(LUMEffectParam* control, const comm::ParamValueEntry& entry) = 0;
    // The drop-downs of the parameter take a fresh value list, keeping the value they show.
    virtual void UpdateDependentControls(juce::uint16 paramId) = 0;

protected:
    ~NamModelEditor() = default;
};
}

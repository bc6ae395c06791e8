#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

class LUMEffectParam;

namespace comm
{
struct PerformCtrlRecord;
}

namespace blockeditor
{
// What the performance assignment asks of the block editor: the page's controls and those bound to a parameter,
// the edited block, the editor's component (shown, enabled, under the mouse) and the writing of a slot's record.
class PerformAssignEditor
{
public:
    virtual const juce::Array<LUMEffectParam*>& GetParamControls() const = 0;
    virtual void FindParameterControls(juce::uint16 effectId, juce::uint16 paramId,
                                       juce::Array<LUMEffectParam*>& out) const = 0;
    virtual juce::uint16 GetEffectId() const = 0;
    virtual juce::Component& EditorComponent() = 0;
    virtual void WriteControlRecord(const comm::PerformCtrlRecord& record) = 0;

protected:
    ~PerformAssignEditor() = default;
};
}

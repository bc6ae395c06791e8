#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace blockeditor
{
class ParamAttachments;
class PresetHeader;

namespace library
{
// What the header's widgets ask of the block editor: the edited block, the preset header they stand beside, the
// component they go into, the attachments that bind the type drop-down, the listener of the global-block control,
// and the request that links the block to a global block.
class HeaderEditor
{
public:
    virtual juce::uint16 GetEffectId() const = 0;
    virtual int GetBlockType() const = 0;
    virtual PresetHeader& GetPresetHeader() = 0;
    virtual juce::Component& EditorComponent() = 0;
    virtual ParamAttachments& Attachments() = 0;
    virtual void SendCommand(juce::uint32 arg1, juce::uint32 arg3, juce::uint32 arg2) = 0;

protected:
    ~HeaderEditor() = default;
};
}
}

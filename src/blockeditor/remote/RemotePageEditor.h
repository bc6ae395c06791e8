#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

class LUMEffectParam;

namespace comm
{
class DeviceConversation;
struct ParamValueEntry;
}
namespace effects
{
class EffectPage;
}

namespace blockeditor
{
class ParamAttachments;
struct EditorServices;

// What the MIDI/Remote and Sequencer pages ask of the block editor: the edited block, its page and channel, the
// component the remote panel goes into, the page's field it fills, the attachments that bind its controls, the showing of a value on a control,
// and the editor's requests to the device with their merged sends.
class RemotePageEditor
{
public:
    virtual const EditorServices& GetServices() const = 0;
    virtual juce::uint16 GetEffectId() const = 0;
    virtual const effects::EffectPage* GetPage() const = 0;
    virtual int CurrentChannelOf(juce::uint16 effectId) const = 0;
    virtual juce::Component& EditorComponent() = 0;
    // The page's field in the editor, inside its frame, where a page's content goes.
    virtual juce::Rectangle<int> PageField() const = 0;
    virtual ParamAttachments& Attachments() = 0;
    virtual void UpdateControlsFromValue(LUMEffectParam* control, const comm::ParamValueEntry& entry) = 0;
    virtual comm::DeviceConversation& Requests() = 0;
    virtual void FlushCoalescing() = 0;

protected:
    ~RemotePageEditor() = default;
};
}

#pragma once
#include "controls/ParamBinding.h"

namespace blockeditor
{
class ParamAttachments;
struct AttachmentParts;
struct EditedBlock;

// Binds one control to its parameter, in the manner of JUCE's parameter attachments: it takes the player's actions
// on the control (a gesture is one undo step of the editor; a value, a step, a reset or a typed number goes to the
// device through the editor's conversation, as an undoable step where the player can undo it) and shows the
// device's value on the control when the reply for its parameter comes back. A control standing for one of the
// editor's own actions (tap learn, the hooks, action buttons) runs that action instead of sending. It belongs to
// the registry of the editor that built the control, which finds it by the ids the control shows; it unbinds the
// control and leaves the registry when it goes. Message thread only.
class ParamAttachment : public ParamWidgetListener
{
public:
    // Where the control stands among the editor's controls when a value is shown on all of those of a parameter.
    enum class Place
    {
        Page,
        Header,
        Held,
        RemotePage
    };

    ParamAttachment(LUMEffectParam& control, ParamAttachments& registry, Place place);
    ~ParamAttachment();
    ParamAttachment(const ParamAttachment&) = delete;
    ParamAttachment& operator=(const ParamAttachment&) = delete;

    // Whether the registry finds the control among those of its parameter (a control out of sight may not be).
    void SetFindable(bool findable);

private:
    void ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t detail) override;
    void ParamGestureBegan(LUMEffectParam& control) override;
    void ParamGestureEnded(LUMEffectParam& control) override;
    void ParamTransferReady(LUMEffectParam& control) override;

    // The block the control belongs to: its own, else the edited one.
    juce::uint16 EffectId() const;
    // Whether the control's changes count: a control of no parameter sends nothing; any other is marked used.
    bool TakesChanges();
    void SendValue(const ParamWireValue& value);
    void SendTypedValue();

    LUMEffectParam& m_control;
    ParamAttachments& m_registry;
    // The registry's, which outlive the attachment.
    AttachmentParts& m_parts;
    const EditedBlock& m_edited;
};
}

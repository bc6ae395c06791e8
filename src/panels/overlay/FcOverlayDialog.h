#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/LUMLabelComponent.h"
#include "controls/ParamBinding.h"
#include "controls/PostedChangeHandover.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "device/undo/BlockValueQueryLink.h"
#include "device/undo/EffectModelLink.h"
#include "effects/BlockSetCnt.h"
#include "panels/overlay/DialogFrame.h"
#include "skin/LUMResizableComponent.h"

namespace effects
{
class EffectLayoutManager;
}
namespace paramctrl
{
class NexoControlManager;
}

namespace panels
{
// What the foot-controller dialogs work with beyond the panel services.
struct FcDialogLinks : appui::PanelServices
{
    const effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
};

// The frame the foot-controller dialogs share: a dimmed veil over the whole content with one centred panel, its
// title strip and close button, and parameter controls below the strip bound to device parameters. A user change
// goes to the device at once; the heartbeat's refresh and the replies keep the controls current. Built once,
// hidden, from its skin section; the close button, Escape or a press outside the panel hide it again unless a
// control is being edited. Message thread only.
class FcOverlayDialog : public juce::Component,
                        public juce::Button::Listener,
                        public ParamWidgetListener,
                        public skin::LUMResizableComponent
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    static constexpr juce::uint16 kUnbound = 0xFFFF;

    FcOverlayDialog(const FcDialogLinks& links, const juce::String& sectionName);
    // A dialog of a fixed panel: the skin section's size is not read.
    FcOverlayDialog(const FcDialogLinks& links, const juce::String& sectionName, const DialogFrame& frame);
    ~FcOverlayDialog() override;

    // Hides the dialog and deletes its controls.
    void CloseDialog();

    // One connected heartbeat: at the interval (0: never) every bound control whose value is due is read again
    // with command 26; then the replies are handled.
    void Refresh(juce::uint32 nowMs, juce::uint32 intervalMs);
    // A heartbeat without the device: only the replies.
    void CollectReplies() { PollTransactions(); }

    const DialogFrame& GetFrame() const { return m_frame; }
    const juce::Array<LUMEffectParam*>& GetControls() const { return m_controls; }
    LUMEffectParam* FindControl(juce::uint16 effectId, juce::uint16 paramId) const;
    LUMLabelComponent* GetTitleLabel() const { return m_titleLabel.get(); }
    LUMDrawableButton* GetCloseButton() const { return m_closeButton.get(); }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool apply) override;
    void buttonClicked(juce::Button* button) override;
    // A change of a control the dialog took (AddControl) goes out on the control's own effect and parameter.
    void ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t detail) override;
    // Hands over the player's changes still on their way before it takes the replies (see
    // controls::PostedChangeHandover).
    void PollTransactions();

protected:
    // Shows the dialog with the controls of the Foot Controller layout's variant page that fits the device's
    // firmware, bound to the Foot Controller block unless an entry names its own block; without a layout, the
    // variant or a fitting page only the title and the close button show.
    void OpenWithVariant(const juce::String& variantName);
    // A value reply lands on the control of its own effect and parameter; a dialog that reads its replies its own
    // way registers over it and passes the rest on here.
    void ShowValue(const comm::ParamValueEntry& entry);
    // Whether the refresh reads the control's value alone (command 27) rather than its value and text (26).
    virtual bool ReadsValueOnly(const LUMEffectParam&) const { return false; }
    // The refresh's reads: every bound control whose value is due.
    virtual void ReadDueValues(juce::uint32 nowMs);
    // Whether the refresh reads a control's value again: always while its modifier is enabled; where the device
    // keeps change counters, when its block's counter moved since the last refresh; otherwise when no read of it
    // is awaited, or the awaited one timed out.
    bool IsDue(LUMEffectParam& control);

    // Shows the dialog with the focus and a refresh due on the next heartbeat.
    void ShowFrame();
    // Takes a created control: the dialog is bound to it and places it on the body, its layout position taken
    // from the panel's top-left corner below the title strip.
    void AddControl(std::unique_ptr<LUMEffectParam> created);
    // The keyboard order of the controls, and the focus to the first one that is not a label.
    void NumberControls();
    // A control whose value is being typed keeps the dialog open.
    virtual bool AnyControlEditing() const;

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    FcDialogLinks m_links;
    DialogFrame m_frame;
    // The blocks of the controls, whose change counters the refresh follows.
    effects::BlockSetCnt m_watched;
    device::BlockValueQueryLink m_watchedQueries { m_watched };

private:
    FcOverlayDialog(const FcDialogLinks& links, const juce::String& sectionName, const DialogFrame* fixedFrame);
    void ReadSkin(const juce::String& sectionName, bool fixedFrame);
    void DestroyControls();
    void DismissUnlessEditing();
    void SendChangeOf(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value);

    // Lets the replies carry the value as the parameter's definition reads it.
    std::unique_ptr<device::EffectModelLink> m_effectLink;
    juce::uint32 m_lastRefreshMs = 0;
    std::unique_ptr<LUMLabelComponent> m_titleLabel;
    std::unique_ptr<LUMDrawableButton> m_closeButton;
    juce::Array<LUMEffectParam*> m_controls;
    controls::PostedChangeHandover m_postedChanges { *this };
};
}

#pragma once
#include "comm/wire/BlockTypeIds.h"
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/modifier/ModifierPolls.h"
#include "comm/wire/CommandIds.h"
#include "controls/ParamWidgetListener.h"
#include "controls/buttons/LUMDrawableButton.h"

namespace blockeditor
{
// The overlay that edits the modifier of one parameter: asks the device whether the parameter has one,
// creates it when the user picks a source, removes it when the source goes back to none, and otherwise edits
// the modifier block's parameters with controls built from the Modifier block's layout. Message thread only.
class ModifierDialog : public juce::Component,
                       public juce::Button::Listener,
                       public juce::ChangeBroadcaster,
                       private ParamWidgetListener,
                       public skin::LUMResizableComponent
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    static constexpr juce::uint16 kFirstModifierId = kestrel::kFirstEffectIdModifier;
    static constexpr juce::uint16 kSourceParam = 0;
    static constexpr juce::uint16 kMinParam = 1;
    static constexpr juce::uint16 kMaxParam = 2;
    static constexpr juce::uint16 kChannelParam = 17;
    static constexpr juce::uint16 kMarkParam = 18;
    static constexpr juce::uint16 kNoParamId = 0xFFFF;

    enum State
    {
        NeverShown = 0,
        Shown = 1,
        Closed = 2
    };

    explicit ModifierDialog(const EditorServices& services);
    ~ModifierDialog() override;

    // Opens the dialog for one parameter; controls of an earlier opening are torn down first.
    void Show(juce::uint8 model, juce::uint16 effectId, juce::uint16 paramId, const juce::String& title);
    // Hides the dialog and deletes its controls.
    void CloseDialog();
    void RequestCurveData(bool force);

    // One heartbeat pass while the device is connected: polls what the open dialog shows, then processes the
    // replies and sets the controls' enablement.
    void Visit(juce::uint32 nowMs, const ModifierPollIntervals& intervals);
    // The pass without the device: replies and enablement only.
    void CollectReplies();
    // Enables every control but the source while a modifier exists and has a source.
    void UpdateEnablement();

    int GetState() const;
    juce::uint16 GetTargetEffectId() const { return m_targetEffectId; }
    juce::uint16 GetTargetParamId() const { return m_targetParamId; }
    juce::uint16 GetModifierId() const { return m_modifierId; }
    const comm::ParamSetRequest& GetPendingSet() const { return m_pendingSet; }
    const juce::Array<LUMEffectParam*>& GetControls() const { return m_controls; }
    LUMEffectParam* FindControl(juce::uint16 paramId) const;
    LUMLabelComponent* GetTitleLabel() const { return m_titleLabel.get(); }
    LUMDrawableButton* GetCloseButton() const { return m_closeButton.get(); }
    juce::Rectangle<int> GetPanelBounds() const { return m_panelBounds; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool apply) override;
    void buttonClicked(juce::Button* button) override;

    void SetParameter(const comm::ParamSetRequest& request, bool coalesce, juce::UndoManager* undoManager);

private:
    // The replies the dialog reads, registered with its requests.
    void RegisterReplies();
    void ShowValue(const comm::ParamValueEntry& entry);
    // The live value of the modifier's mark moves the graph's marker.
    void ShowMark(const comm::ParamValueEntry& entry);
    void TakeCurveRevision(juce::uint32 curve, juce::uint32 value);
    void TakeCurvePoints(juce::uint32 curve, const juce::uint8* values, int count);
    // The modifier the device reports for the target: the controls edit it, and a source that waited for it goes out.
    void TakeModifier(juce::uint32 modifierId);
    void ReadSkin();
    void BuildControls();
    void AddControl(std::unique_ptr<LUMEffectParam> created, const paramctrl::KvPageLayout& layout, int& order,
                    const juce::String& componentId);
    void DestroyControls();
    void NumberControls();
    bool AnyControlEditing() const;
    // The player's actions on the dialog's controls.
    void ParamValueChanged(LUMEffectParam& control, const ParamWireValue&) override;
    void ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t detail) override;
    void SendControlValue(LUMEffectParam& control);
    void SendTypedValue(LUMEffectParam& control);
    void SendCommandMessage(juce::uint32 command, juce::uint32 arg1, juce::uint32 arg2);
    void SetStateAndAnnounce(int state);
    controls::CurveGraph* FirstGraphRequesting(size_t curve) const;
    juce::uint32 NowMs() const;

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    EditorServices m_services;
    std::unique_ptr<device::EffectModelLink> m_effectLink;
    std::vector<std::unique_ptr<paramctrl::KvPageLayout>> m_pageLayouts;
    juce::Rectangle<int> m_panelBounds;
    juce::Rectangle<int> m_innerBounds;
    int m_state = NeverShown;
    ModifierPollSchedule m_polls;
    bool m_valuesChanged = false;
    comm::ParamSetRequest m_pendingSet { 0, kNoParamId, 0, 0.0f };
    juce::uint16 m_targetEffectId = 0;
    juce::uint16 m_targetParamId = kNoParamId;
    juce::uint16 m_modifierId = 0;
    std::unique_ptr<LUMLabelComponent> m_titleLabel;
    std::unique_ptr<LUMDrawableButton> m_closeButton;
    juce::Array<LUMEffectParam*> m_controls;
};
}

#pragma once
#include "blockeditor/BlockTitle.h"
#include "blockeditor/ChannelStrip.h"
#include "blockeditor/EditorControlActions.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/EditorSkin.h"
#include "blockeditor/FollowedEditor.h"
#include "blockeditor/GraphCurves.h"
#include "blockeditor/KnobValueBubble.h"
#include "blockeditor/modifier/ModifierShortcutsEditor.h"
#include "blockeditor/nammodel/NamModelEditor.h"
#include "blockeditor/PageControls.h"
#include "blockeditor/PageTabStrip.h"
#include "blockeditor/paramactions/ParamActionsEditor.h"
#include "blockeditor/remote/RemotePageEditor.h"
#include "blockeditor/ParamAttachments.h"
#include "blockeditor/ParamSender.h"
#include "blockeditor/PerformAssign.h"
#include "blockeditor/PerformAssignEditor.h"
#include "blockeditor/PresetHeader.h"
#include "blockeditor/cabs/CabSlotsEditor.h"
#include "blockeditor/library/HeaderEditor.h"
#include "blockeditor/library/LibraryEditor.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "device/undo/BlockValueQueryLink.h"
#include "device/undo/EffectModelLink.h"
#include "effects/BlockSetCnt.h"
#include "effects/layouts/LayoutSelection.h"
#include "paramctrl/NexoControlManager.h"
#include "skin/LUMResizableComponent.h"
#include <utility>

namespace blockeditor
{
namespace library
{
class EditorLibrary;
class HeaderWidgets;
}
class EditorNamModels;
class EditorRemotePage;
class ModifierShortcuts;
class ParamActions;
enum class PseudoAction;

// The panel that edits one block of the current preset: header, channel buttons, page tabs and the page's
// parameter controls. It builds the pages; each parameter control is bound by an attachment of the panel's
// registry, which sends the control's changes through the panel's conversation and shows the values the device
// reports when the conversation is polled (the heartbeat's block editor visit polls it and asks for the values the
// page shows). Message thread only.
class EffectEditorContent : public juce::Component,
                            public juce::ChangeListener,
                            public ParamWidgetListener,
                            public EditorControlActions,
                            public skin::LUMResizableComponent,
                            public FollowedEditor,
                            public NamModelEditor,
                            public ParamActionsEditor,
                            public ModifierShortcutsEditor,
                            public PerformAssignEditor,
                            public RemotePageEditor,
                            public CabSlotsEditor,
                            public library::LibraryEditor,
                            public library::HeaderEditor
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    static constexpr int kTabCount = PageTabStrip::kTabCount;
    static constexpr int kSceneCount = PresetHeader::kSceneCount;
    static constexpr int kShortQueue = ParamAttachments::kShortQueue;

    explicit EffectEditorContent(const EditorServices& services);
    ~EffectEditorContent() override;

    // Makes a block the edited one; with requestValues the device is asked for the page's values.
    void SelectBlock(juce::uint16 effectId, bool requestValues) override = 0;

    // The heartbeat's follow-up (the main window's request handling calls it on each tick, after the replies
    // were taken): re-reads the preset and the block's header from the device model, and builds the page again
    // for another block or channel. covered: a dialog or panel hides the editor, which then follows the preset
    // but asks for no values until it shows again.
    void RefreshFromDevice(bool covered = false) override;

    // Header.
    void UpdateBlockHeader();
    void GetChannelTypeName(juce::uint16 effectId, int channel, juce::String& out) const;
    void SetOnline(bool online) override;
    void SetPanelEnabled(bool enable) override;

    // Pages.
    void SelectPageTab(LUMLabelComponent* tab);
    void StepPage(bool next);
    // The page's side of the performance controls: slot assignment and the drag to the panel.
    PerformAssign& GetPerformAssign() { return m_performAssign; }

    // Values.
    void UpdateControlsFromValue(LUMEffectParam* control, const comm::ParamValueEntry& entry) override;
    void FindParameterControls(juce::uint16 effectId, juce::uint16 paramId,
                               juce::Array<LUMEffectParam*>& out) const override;
    LUMEffectParam* FindParamControl(juce::uint16 effectId, juce::uint16 paramId) const override;
    void RequestGraphData(bool force);
    // Asks the device for the value of every parameter shown or held on the page (and the type drop-down's) once,
    // as the parameter poll asks for it, after the change counters of their blocks: the polls read them again only
    // once a counter moves past its answer. The block's data goes out at the next heartbeat.
    void RequestPageValues();

    // What the heartbeat's polls read besides the page's controls: the blocks whose change counters decide
    // which values are read again, the bindings of the block's parameters that have no control on the page,
    // and the block-data request of the edited block.
    effects::BlockSetCnt& GetWatchedBlocks() { return m_watchedBlocks; }
    const juce::Array<LUMEffectParam*>& GetHiddenParams() const { return m_pageControls.Holders(); }
    effects::POLL_STATE& GetBlockDataPoll() { return m_blockDataPoll; }
    // Whether the block's data is to be read although its counter did not move: the page asked for its values
    // since the last time this was taken.
    bool TakeBlockDataAfresh() { return std::exchange(m_blockDataAfresh, false); }

    // Performs an application command as from a menu, through the header's command link.
    void PerformCommand(juce::uint32 commandId) override;
    // The broadcaster (the preferences) whose change messages mean that a control setting changed; each
    // message applies all of them, so that two changes told in one message are both applied.
    void SetControlSettingsSource(juce::ChangeBroadcaster* source) { m_controlSettingsSource = source; }

    // The editor's parts: special parameters, modifier shortcuts, NAM models and the remote page.
    ParamActions& GetParamActions() const { return *m_paramActions; }
    ModifierShortcuts& GetModifierShortcuts() const { return *m_modifierShortcuts; }
    EditorNamModels& GetNamModels() const { return *m_namModels; }
    EditorRemotePage& GetRemotePage() const { return *m_remotePage; }

    const EditorServices& GetServices() const override { return m_services; }
    juce::uint16 GetEffectId() const override { return m_effectId; }
    int GetBlockType() const override { return static_cast<int>(m_blockType); }
    int GetChannel() const override { return m_channel; }
    const effects::EffectPage* GetPage() const override { return m_page; }
    const effects::EffectVariant* GetVariant() const { return m_variant; }
    // The parameter whose value chooses the variant; 0xFFFF when none does.
    juce::uint16 GetTypeSelectorParamId() const { return m_typeSelectorParamId; }
    const juce::Array<LUMEffectParam*>& GetParamControls() const override { return m_pageControls.Controls(); }
    LUMLabelComponent* GetPageTab(int index) const override { return m_tabs.Tab(index); }
    LUMPaintedButton* GetChannelButton(int index) const { return m_channels.Button(index); }
    LUMLabelComponent* GetBlockNameLabel() const { return m_title.NameLabel(); }
    // Where the divider before the page's mixer column stands; -1 while none is drawn.
    int MixerDividerX() const { return m_mixerDividerShown ? m_mixerDividerX : -1; }
    // The preset and scene labels shown while no block is edited.
    PresetHeader& GetPresetHeader() override { return m_presetHeader; }
    paramctrl::ParamValueBubble* GetValueBubble() const { return m_valueBubble.Get(); }
    int GetRememberedTab(int blockType) const override { return m_tabs.Remembered(blockType); }
    juce::UndoManager& GetUndoManager() { return m_undoManager; }
    // The attachments of the panel's parameter controls.
    ParamAttachments& Attachments() override { return m_attachments; }
    // The block library part of the header and its commands.
    library::EditorLibrary* GetLibrary() const { return m_library.get(); }
    // The type drop-down, global-block control, menu arrows, block icon and name editing of the header.
    library::HeaderWidgets* GetHeader() const override { return m_header.get(); }

    int CurrentChannelOf(juce::uint16 effectId) const override;
    juce::uint32 ClockMs() const override;
    // The parameter-set record sent as it is: no coalescing, no undo.
    void SendPlain(juce::uint16 effectId, juce::uint16 paramId, juce::uint32 command, float value) override;
    // The conversation's, for the parts that send through the editor.
    comm::SysExTransaction* SendMessage(const juce::MidiMessage& message) override
    {
        return m_conversation.SendMessage(message);
    }
    comm::SysExCodec& GetCodec() override { return m_conversation.GetCodec(); }
    comm::DeviceConversation& Requests() override { return m_conversation; }
    void FlushCoalescing() override { m_conversation.FlushCoalescing(); }
    void SendCommand(juce::uint32 arg1, juce::uint32 arg3, juce::uint32 arg2) override
    {
        m_conversation.SendCommand(arg1, arg3, arg2);
    }
    void SetParameter(const comm::ParamSetRequest& request, bool coalesce, juce::UndoManager* undoManager) override
    {
        m_conversation.SetParameter(request, coalesce, undoManager);
    }
    void WriteControlRecord(const comm::PerformCtrlRecord& record) override
    {
        m_conversation.WriteControlRecord(record);
    }
    // The editor itself, for the parts that place components in it or watch its mouse.
    juce::Component& EditorComponent() override { return *this; }
    juce::Rectangle<int> PageField() const override { return m_skin.paramFieldFill.bounds.toNearestInt(); }

protected:
    // The page's building and tearing down, for the device-specific panel's block selection.
    void UpdatePageTabs();
    void TearDownPage();
    void HideTabButtons();
    void ClearBlockInfo();

    // Hooks of the device-specific panel.
    // The device's cab names changed (imported: by a cab import): an open cab picker follows them.
    virtual void CabNamesChanged(bool /*imported*/) {}
    virtual void GetPageName(const effects::EffectPage* page, juce::String& name) const;
    // Parameters of the edited block that the page needs besides those the layouts name; their values are
    // held whether or not a control shows them.
    virtual void AddHeldParameters(std::vector<juce::uint16>&) const {}

    // Makes the edited block effectId: its type, selector and header; the page is not built.
    void SetEditedBlock(juce::uint16 effectId);
    // The attachments follow the edited block, its type and selector parameters.
    void ShareEditedBlock();
    effects::FirmwareVersion Firmware() const;
    // The next UpdatePageTabs builds its page even when it is the page built last.
    void ResetBuiltPage() { m_builtPage = nullptr; }
    // The value index of a parameter of the edited block on its current channel; 0 when unknown.
    int ValueIndexOf(juce::uint16 paramId) const;

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    EditorServices m_services;
    juce::ChangeBroadcaster* m_controlSettingsSource = nullptr;
    juce::uint16 m_effectId = 0;
    juce::uint16 m_refreshedEffectId = 0xFFFF;
    int m_refreshedChannel = -1;
    std::pair<int, int> m_undoHistoryPlace { -1, -1 };
    juce::uint32 m_blockType = 0;
    juce::uint16 m_typeParamId = 0xFFFF;
    juce::uint16 m_typeSelectorParamId = 0xFFFF;
    int m_channel = 0;
    bool m_isOnline = false;
    bool m_pageFrameVisible = false;

    // The drop-downs whose lists depend on paramId of the edited block take fresh lists.
    void UpdateDependentControls(juce::uint16 paramId) override;

private:
    void UpdateTypeDropdowns(juce::uint16 effectId);
    void UpdateChannelButtons();
    // The undo history keeps to the preset and the block's channel it was made in: an undo sets its parameter in
    // the preset and channel the device edits now, so a step made elsewhere would overwrite a value the player
    // never touched there. Another preset or channel clears it.
    void KeepUndoHistoryTo(int presetNumber, int channel);
    void PopulatePage();
    void PageTabClicked(LUMLabelComponent* tab);
    // After the device's definitions were read: a page built without them is built again.
    void RebuildPageForDefinitions();

    // Component and listener overrides: JUCE and the widgets bound to the editor call them through the bases.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // The page tabs' clicks.
    void ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t detail) override;
    void paint(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;

    // The replies the editor reads, registered with its requests.
    void RegisterReplies();
    // A value chose the page afresh: the page it chose is built.
    void FollowPageChoice();
    void TakeCurvePointCount(juce::uint32 curve, juce::uint32 value);
    void TakeCurvePoints(juce::uint32 effectId, juce::uint32 curve, const juce::uint8* values, int count);
    void TakeModifierAttached(juce::uint32 effectId, juce::uint32 paramId, juce::uint32 attached);
    void TakeDefinition(juce::uint32 effectId, juce::uint32 paramId);
    void TakeBlockDump(juce::uint16 effectId, const comm::BlockDumpImage& image);
    // The status word of a ToneMatch export: success in the bubble, a failure in an alert.
    void ShowToneMatchExport(juce::uint32 status);

    void InitializeSkinComponents();
    // The block a widget belongs to: its own, else the edited one.
    juce::uint16 EffectIdOf(const LUMEffectParam& control) const;
    void HandleDeviceStatus();
    const paramctrl::KvPageLayout* FindPageLayout(int layoutId) const;

    device::EffectModelLink* m_effectLink = nullptr;
    std::unique_ptr<device::EffectModelLink> m_ownedEffectLink;
    juce::UndoManager m_undoManager;
    ParamSender m_sender { m_conversation, m_undoManager };
    // Before the page's controls, so that it outlives their attachments.
    ParamAttachments m_attachments { AttachmentParts { m_conversation, m_undoManager, m_sender, m_services,
                                                       m_performAssign, m_valueBubble, m_graphs, *this, *this } };
    EditorSkinRecords m_skin;
    std::vector<std::unique_ptr<paramctrl::KvPageLayout>> m_pageLayouts;

    const effects::EffectVariant* m_variant = nullptr;
    const effects::EffectPage* m_page = nullptr;
    const effects::EffectPage* m_builtPage = nullptr;
    PageTabStrip m_tabs;
    PageControls m_pageControls { *this, m_attachments, *this };
    GraphCurves m_graphs { m_conversation, m_pageControls.Controls() };
    PerformAssign m_performAssign { *this, m_tabs };
    bool m_mixerDividerShown = false;
    int m_mixerDividerX = 0;
    bool m_panelEnabled = true;

    effects::BlockSetCnt m_watchedBlocks;
    device::BlockValueQueryLink m_watchedQueries { m_watchedBlocks };
    effects::POLL_STATE m_blockDataPoll;
    bool m_blockDataAfresh = false;

    PresetHeader m_presetHeader;
    BlockTitle m_title;
    ChannelStrip m_channels;
    KnobValueBubble m_valueBubble;
    std::unique_ptr<ParamActions> m_paramActions;
    std::unique_ptr<ModifierShortcuts> m_modifierShortcuts;
    std::unique_ptr<EditorNamModels> m_namModels;
    std::unique_ptr<EditorRemotePage> m_remotePage;
    // Last, so it goes first: it writes the library before the widgets go.
    std::unique_ptr<library::EditorLibrary> m_library;
    std::unique_ptr<library::HeaderWidgets> m_header;
};
}

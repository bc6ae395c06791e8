#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/PanelProps.h"
#include "controls/ParamWidgetListener.h"
#include "device/undo/EffectModelLink.h"
#include "footctrl/editor/FcOperations.h"
#include "footctrl/editor/FunctionRowsView.h"
#include "footctrl/perpreset/PPFootSwitchCtrl.h"
#include "footctrl/perpreset/PerPresetMirror.h"
#include "footctrl/perpreset/RingSwatch.h"
#include "skin/LUMResizableComponent.h"
#include <array>
#include <functional>

class LUMLabelComponent;
class LUMPaintedButton;
class LUMPaintedDropDown;

namespace app
{
class NexoGlobalConfiguration;
}

namespace footctrl
{
// The per-preset switch editor: the current preset's 24 per-preset switches (Definitions) and its overrides of
// the layout switches (Overrides), read from the device while it shows and written straight back. Built hidden
// from the skin section "PPSwitchEditor"; message thread only.
class PPSwitchEditor : public juce::Component,
                       public skin::LUMResizableComponent,
                       private juce::ChangeListener,
                       private ParamWidgetListener
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    using View = PerPresetMirror::View;
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 789;
    static juce::Rectangle<int> UnscaledBounds() { return { 0, 147, kWidth, kHeight }; }
    // No request pass runs while more requests than this wait in the engine.
    static constexpr int kQueueLimit = 19;

    // The per-preset switch operations run through operations; when null, through those of the device model.
    explicit PPSwitchEditor(const appui::PanelServices& services, FcOperations* operations = nullptr);
    ~PPSwitchEditor() override;

    // Builds every widget from the skin; once, before the editor is first shown.
    void InitializeSkinComponents();

    // Shown by "FC Per-Preset": everything shown is read afresh.
    void ShowEditor();
    void HideEditor();

    // One heartbeat: when shown, no dialog shows, the poll interval has passed and the engine's queue is short
    // enough, a request pass asks for what is due (everything when forced); the replies are handled in every
    // case. A new preset on the device first has the device refresh the per-preset block.
    void RefreshFromDevice(std::uint32_t nowMs, std::uint32_t pollIntervalMs, int queuedRequests, bool dialogShown);

    void SetViewMode(View view);
    View GetViewMode() const { return m_viewMode; }
    // The switch the Definitions view edits (clamped to 0..23).
    void SelectSwitch(int sw);
    int GetCurrentSwitch() const { return m_currentSwitch; }

    // Writes an override of a layout switch (slot = layout × 12 + switch; -1 none).
    void SendOverride(int slot, int value);
    // Writes the current switch's ring colour (0 Default .. 12 Off).
    void SendRingColour(int ringColour);
    // Opens the layout links of a per-preset switch; without an opener "Edit Links" stays disabled.
    void SetLinksOpener(std::function<void(int switchIndex)> open);
    LUMPaintedButton* GetLinksButton() const { return m_btnLayoutLinks.get(); }
    // The first preset number the preset rows show (not owned; null: 0) and the shared list picker in which they
    // are chosen (not owned; null: their own menu).
    void SetPresetNumbering(const app::NexoGlobalConfiguration* settings) { m_settings = settings; }
    void SetPresetPicker(paramctrl::ListPicker* picker) { m_rowsView.SetPresetPicker(picker); }
    // The tap (true) and hold function rows of the switch being edited, and the values behind them.
    const FunctionColumn& GetColumn(bool tap) const { return m_rowsView.Column(tap); }
    const RowMirror& GetRows() const { return m_rows; }
    // The rows' Copy, Paste and Reset buttons ("btnTapCopy" .. "btnHoldClear").
    LUMPaintedButton* GetRowButton(const juce::String& name) const;
    // Pastes the copied function into a row of the current switch; the whole function is read back after.
    void PasteFunction(bool tap);
    // Asks first; then the row's category, function, display and values go back to their defaults.
    void ResetFunction(bool tap);
    // The switch menu (a right click on a switch button) on the switch being edited: copies, pastes and resets
    // through the device model's per-preset operations.
    enum SwitchMenuItem
    {
        Copy = 1,
        Paste,
        Reset,
        CopyAll,
        PasteAll,
        ResetAll
    };
    juce::PopupMenu BuildSwitchMenu() const;
    void RunSwitchMenuItem(int item);
    const device::FcSwitchList& GetSwitchClipboard() const { return m_switchClipboard; }
    // The device model's status after an operation step: a clear or a paste ending has everything read again (and
    // a paste of the player's that the device did not take whole says so), a copy ending fills the switch clipboard.
    void OnOperationStatus(juce::uint32 status);
    void CopyAllOverrides();
    void PasteAllOverrides();
    void ClearAllOverrides();
    bool HasCopiedOverrides() const { return m_overridesClipboard.has_value(); }

    const PerPresetMirror& GetMirror() const { return m_mirror; }
    PPFootSwitchCtrl* GetSwitch(int sw) const;
    RingSwatch* GetSwatch(int ringColour) const;
    LUMPaintedDropDown* GetOverrideChooser(int slot) const;
    LUMPaintedButton* GetOverrideLink(int slot) const;
    LUMLabelComponent* GetLayoutHeader(int layout) const;
    LUMLabelComponent* GetRowTypeLabel(int slot) const;
    LUMPaintedButton* GetPageButton(View view) const;
    LUMPaintedButton* GetOverridesButton(const juce::String& name) const;
    juce::Component& GetOverridesView() { return m_parentOverrides; }
    juce::Component& GetDefinitionsView() { return m_parentDefinitions; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool apply) override;

private:
    // The replies of the editor's reads: a value with its text, and a value read by its index.
    void ShowTextReply(const comm::ParamValueEntry& entry);
    void ShowIndexReply(const comm::ParamValueEntry& entry);
    // The device's operations: a preset being changed drops what is queued.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // A function row or an override chooser the player changed.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void RowChanged(LUMEffectParam& widget, ParamChangeCode code);
    void Apply(const PerPresetMirror::Change& change);
    void RefreshLayoutHeader(int layout);
    void RefreshOverrideRow(int slot);
    void RefreshSwitch(int sw);
    void RefreshSwatches();
    void NotePreset();
    void SendSets(const std::vector<PerPresetSet>& sets);
    app::UiPrompts& Prompts() const;

    void BuildPageGroup(const juce::XmlElement& entry);
    void BuildOverridesGroup(const juce::XmlElement& entry);
    void BuildSwitchesGroup(const juce::XmlElement& entry);
    void BuildFunctionsGroup(const juce::XmlElement& entry);
    std::unique_ptr<LUMPaintedButton> MakeButton(const juce::XmlElement& entry, juce::Component& parent);
    void CreateOverrideRows(const juce::XmlElement& header, const juce::XmlElement& number,
                            const juce::XmlElement& type, const juce::XmlElement& chooser,
                            const juce::XmlElement& link);
    void CreateSwitches();
    void CreateSwatches(const juce::XmlElement& entry);
    void BuildFunctionRow(const juce::XmlElement& entry);
    void FillCategoryLists();
    RowsContext CurrentRowsContext() const;
    void OnRowReply(const RowReplyInfo& reply);
    void SendCustomLabel(bool tap, const juce::String& text);

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    appui::PanelServices m_services;
    std::unique_ptr<device::EffectModelLink> m_effectLink;
    std::unique_ptr<FcOperations> m_deviceOperations;
    FcOperations* m_operations = nullptr;
    device::FcSwitchList m_switchClipboard;
    // Whether the player's switch paste is under way.
    bool m_pasting = false;
    PerPresetMirror m_mirror;
    RowMirror m_rows;
    FunctionRowsView m_rowsView { m_rows, [this] { return CurrentRowsContext(); } };
    const app::NexoGlobalConfiguration* m_settings = nullptr;
    std::optional<std::array<int, ppparam::kOverrideCount>> m_overridesClipboard;
    View m_viewMode = View::Definitions;
    int m_currentSwitch = 0;
    bool m_refreshNeeded = true;
    std::uint32_t m_lastPassMs = 0;
    std::int64_t m_lastPreset = -1;

    juce::Component m_parentOverrides { "parentOverrides" };
    juce::Component m_parentDefinitions { "parentDefinitions" };
    controls::PanelProps m_pageField, m_overridesField, m_switchesField, m_functionsField;
    std::array<std::unique_ptr<LUMPaintedButton>, 2> m_pageButtons;
    std::unique_ptr<LUMPaintedButton> m_btnCopyAll, m_btnPasteAll, m_btnClearAll;
    std::array<std::unique_ptr<LUMLabelComponent>, fcparam::kLayoutCount> m_layoutHeaders;
    std::array<std::unique_ptr<LUMLabelComponent>, ppparam::kOverrideCount> m_rowNumbers, m_rowTypes;
    std::array<std::unique_ptr<LUMPaintedDropDown>, ppparam::kOverrideCount> m_overrideChoosers;
    std::array<std::unique_ptr<LUMPaintedButton>, ppparam::kOverrideCount> m_overrideLinks;
    std::array<std::unique_ptr<PPFootSwitchCtrl>, ppparam::kSwitchCount> m_switches;
    std::unique_ptr<LUMLabelComponent> m_colourTitle, m_linksTitle;
    std::unique_ptr<LUMPaintedButton> m_btnLayoutLinks;
    std::function<void(int switchIndex)> m_openLinks;
    std::vector<std::unique_ptr<RingSwatch>> m_swatches;
    std::vector<std::unique_ptr<LUMLabelComponent>> m_rowLabels;
    std::vector<std::unique_ptr<LUMPaintedDropDown>> m_rowDropDowns;
    std::vector<std::unique_ptr<LUMPaintedButton>> m_rowButtons;
    FunctionClipboard m_functionClipboard;
    // The last parameter a paste wrote: its answer has the next pass read the whole function again.
    int m_awaitedPasteParameter = -1;
};
}

#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/KvComponentComm.h"
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "footctrl/editor/EzModeMirror.h"
#include "footctrl/editor/FcOperations.h"
#include "footctrl/editor/FootswitchCtrl.h"
#include "footctrl/editor/FunctionRowsView.h"
#include "footctrl/editor/LayoutClipboards.h"
#include "footctrl/editor/LayoutMirror.h"
#include "footctrl/editor/RowMirror.h"
#include "footctrl/editor/ShowEditsFollow.h"
#include "footctrl/editor/SwitchArrangement.h"
#include "footctrl/files/LayoutFile.h"
#include <array>

class LUMPaintedButton;
class LUMPaintedDropDown;

namespace app
{
class NexoGlobalConfiguration;
class LanguageManager;
}

namespace paramctrl
{
class ListPicker;
}
namespace skin
{
class ImageDepot;
}

namespace footctrl
{
// What the layout editor works with beyond the panel services.
struct FcSwitchEditorLinks : appui::PanelServices
{
    const skin::ImageDepot* imageDepot = nullptr;
    // "PROMPT_FC_MLM": whether the Master Layout asks first (on when null); the folders of the layout files.
    app::NexoGlobalConfiguration* settings = nullptr;
    // The help and warning texts by string id.
    app::LanguageManager* language = nullptr;
    // The whole-layout and whole-switch operations; when null, those of the device model.
    FcOperations* operations = nullptr;
    // Shows the per-preset switch editor with per-preset switch n (0..23) selected; the override's and the
    // placeholders' "Edit" buttons stay disabled without it.
    std::function<void(int)> editPerPresetSwitch;
};

// The foot-controller layout editor: one of the nine layouts of twelve switches as a foot controller shows it,
// kept current from the device while it shows. Built hidden from the skin sections "FcSwitchEditor" and
// "FcFootSwitch"; message thread only.
class FcSwitchEditor : public juce::Component,
                       public juce::DragAndDropContainer,
                       public skin::LUMResizableComponent,
                       public comm::KvComponentComm,
                       private FootswitchCtrl::DragListener,
                       private juce::ChangeListener
{
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 789;
    // Where it stands in the main content, over the grid and the block editor.
    static juce::Rectangle<int> UnscaledBounds() { return { 0, 143, kWidth, kHeight }; }
    // At most this many requests may wait in the engine for a refresh cycle to run.
    static constexpr int kQueueLimit = 19;

    explicit FcSwitchEditor(const FcSwitchEditorLinks& links);
    ~FcSwitchEditor() override;

    // Builds every widget from the skin; once, before the editor is first shown.
    void InitializeSkinComponents();

    // Shown by its command: the current layout is read afresh.
    void ShowEditor();
    void HideEditor();

    // One heartbeat: when shown, due at the poll interval and the engine's queue short enough, a refresh cycle
    // asks for what is due; the replies are handled in every case.
    void RefreshFromDevice(std::uint32_t nowMs, std::uint32_t pollIntervalMs, int queuedRequests, bool dialogShown);

    // Shows layout (0..8): the device is told which layout's displays to report, every value is read again.
    void SelectLayout(int layout);
    // A layout chosen by the player: in EZ mode the device is asked to change it; otherwise the Master Layout
    // asks first (unless the settings say not to) and the layout shows.
    void ChangeLayout(int layout);
    // Writes the layout name, trimmed, one character a parameter and 0 after its end.
    void SendLayoutName(const juce::String& name);
    // The EZ Mode button: switches the device's EZ mode.
    void ToggleEzMode();
    bool IsEzMode() const { return m_ez.IsOn(); }
    const EzModeMirror& GetEz() const { return m_ez; }
    int GetLayout() const { return m_mirror.GetLayout(); }
    void SetSwitchDisplayMode(bool lcd);

    // "Show As": the switch widgets show the layout as a foot controller of 3, 6, 9 or 12 switches would (the
    // settings keep the choice); the view returns to 1 and the layout is read again.
    void SetShowAs(ShowAs mode);
    ShowAs GetShowAs() const { return m_showAs; }
    // One of the controller's views (0..3): another part of the layout on the shown switches.
    void SelectView(int view);
    int GetView() const { return m_view; }
    // A view button: in EZ mode the device is asked to change its view; otherwise the view shows.
    void ViewButtonClicked(int view);
    // The widget (0..11, two rows of six, the lower first) and the switch it shows.
    FootswitchCtrl* GetWidget(int widget) const;
    // "Show Edits On" FC1-FC4: the chosen controllers are told the layout and view the editor shows.
    void ToggleShowEdits();
    // The help texts of "Show Edits On" (125) and "Show As" (124), in an information alert.
    void ShowHelp(juce::uint32 textId);
    // "btnShowAsHelp" or "btnShowEditsHelp".
    juce::Button* GetHelpButton(const juce::String& name) const;

    // The override row: the current switch's per-preset override, its "Edit" (the per-preset editor on that
    // per-preset switch) and "Reset" (none); the placeholders' "Edit" does the same for a tap or hold column's
    // per-preset switch.
    void EditOverride();
    void ClearOverride();
    void EditPlaceholder(bool tap);
    // "Edit the Global Switch": hides the note that a per-preset override controls the switch.
    void DismissOverrideOverlay();
    LUMPaintedDropDown* GetOverrideList() const { return m_overrideList; }
    LUMPaintedDropDown* GetShowAsList() const { return m_showAsList; }
    LUMLabelComponent* GetOverrideTitle() const { return m_overrideTitle; }
    LUMLabelComponent* GetOverrideHelp() const { return m_overrideHelp; }
    LUMLabelComponent* GetOverrideOverlay() const { return m_overrideOverlay; }

    // The switch the switch menu and the function rows act on (0..11): the rows are bound to it and read again.
    void SelectSwitch(int sw);
    int GetCurrentSwitch() const { return m_currentSwitch; }

    const FunctionColumn& GetColumn(bool tap) const { return m_rowsView.Column(tap); }
    const RowMirror& GetRows() const { return m_rows; }
    // The function clipboard shared by both columns: copy takes the column's values as last read; paste writes
    // them to the current switch (20 parameters, the last one awaited); reset asks, then resets the column's
    // category, function, display and six values on the device.
    void CopyFunction(bool tap);
    void PasteFunction(bool tap);
    void ResetFunction(bool tap);
    bool HasFunctionClipboard() const { return m_functionClipboard.valid; }
    // The ring colour swatches: writes colour (0 Default .. 12 Off) to the current switch.
    void SetRingColour(int colour);
    juce::Button* GetRingSwatch(int colour) const;

    // The layout chooser, the layout edit menu and the switch menu; at the button, or at the mouse for none.
    void ShowLayoutChooser(juce::Component* at);
    void ShowLayoutMenu(juce::Component* at);
    void ShowSwitchMenu(juce::Component* at);
    // The switch menu's items, enabled as the clipboards and the current switch allow.
    juce::PopupMenu BuildSwitchMenu() const;
    // The menu buttons of the layout area (edit menu, chooser) and of the switch area.
    juce::Button* GetLayoutEditMenuButton() const { return m_layoutEditMenu; }
    juce::Button* GetLayoutChooserButton() const { return m_layoutChooser; }
    juce::Button* GetSwitchEditMenuButton() const { return m_switchEditMenu; }
    // "Next Layout" and "Previous Layout": the layout after or before the shown one, disabled at either end.
    juce::Button* GetNextLayoutButton() const { return m_nextLayout; }
    juce::Button* GetPreviousLayoutButton() const { return m_previousLayout; }
    // What the chosen item of each menu does.
    void RunLayoutMenuItem(int id);
    void RunSwitchMenuItem(int id);
    const LayoutClipboards& GetClipboards() const { return *m_clipboards; }
    // The end of a device-model operation, as its change broadcast reports it.
    void OnOperationStatus(juce::uint32 status);

    // "Import Layout..." (one layout into the shown one) and "Import All Layouts...": after the player's OK, a
    // ".fclayout" file is chosen, read, checked and handed to "Paste Layout"; a failure is shown and changes
    // nothing on the device.
    void ImportLayoutFile(bool allLayouts);
    // "Export Layout..." and "Export All Layouts...": the device's layouts are copied, then saved where the
    // player chooses.
    void ExportLayoutFile(bool allLayouts);
    // The device the layout files are written for and translated to.
    LayoutFileHeader ConnectedDevice();

    FootswitchCtrl* GetSwitch(int index) const;
    LUMPaintedButton* GetLayoutButton(int layout) const;
    LUMPaintedButton* GetWidgetButton(const juce::String& name) const;
    const LayoutMirror& GetMirror() const { return m_mirror; }
    juce::String GetShownLayoutName() const;
    LUMLabelComponent* GetLayoutNameField() const { return m_layoutName; }
    LUMLabelComponent* GetLayoutNumberField() const { return m_layoutNumber; }
    LUMLabelComponent* GetEzModeLabel() const { return m_ezModeLabel; }
    // The shared list picker in which the preset rows are chosen (not owned; null: their own menu). Rows filled
    // before take it when they are filled next.
    void SetPresetPicker(paramctrl::ListPicker* picker) { m_rowsView.SetPresetPicker(picker); }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    // Over the layout number's open editor the wheel steps the typed number within 1 to 9.
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool apply) override;

    void OnParamValue(const comm::ParamValueEntry& entry) override;
    void OnCommandReply27(const comm::ParamValueEntry& entry) override;

private:
    struct NamedButton
    {
        juce::String name;
        std::unique_ptr<LUMPaintedButton> button;
    };

    void SwitchDropped(FootswitchCtrl* source, FootswitchCtrl* target, DropMode mode) override;
    void BuildFunctionRow(const juce::XmlElement& entry);
    LUMPaintedDropDown* AddRowDropDown(const juce::XmlElement& entry);
    void CreateRingSwatches(const juce::XmlElement& entry);
    void ClearFunctionRows();
    void FillCategoryLists();
    void OnRowReply(const RowReplyInfo& reply);
    void OnRowControlChanged(LUMPaintedDropDown* dropDown);
    void SendCustomLabel(bool tap, const juce::String& text);
    void SendValue(int parameterId, int value, bool coalesce);
    void RefreshRingSwatches();
    RowsContext CurrentRowsContext() const;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void WriteOverride(int value);
    // What the player is told of an import; empty after a success or a declined question.
    juce::String ImportLayouts(bool allLayouts, const juce::File& file);
    // The copy for an export has ended: the layouts it read are saved where the player says, after the status
    // broadcast has returned, so the heartbeat that sent it keeps beating while the chooser is open.
    void SaveExportedLayoutsLater();
    void SaveExportedLayouts(int pending, const device::FcLayoutList& layouts);
    void Warn(const juce::String& message);
    juce::Button* AddImageButton(const juce::XmlElement& entry);
    static void AttachMenu(juce::Button* button, const std::function<void(juce::Button*)>& show);
    void RequestValues(const std::vector<FcRequest>& requests);
    app::UiPrompts& Prompts() const;

    void BuildLayoutGroup(const juce::XmlElement& entry);
    void BuildSwitchesGroup(const juce::XmlElement& entry);
    void BuildFunctionsGroup(const juce::XmlElement& entry);
    void CreateLayoutButtons(const juce::XmlElement& entry);
    LUMPaintedButton* AddButton(const juce::XmlElement& entry, const juce::String& name);
    LUMLabelComponent* AddLabel(const juce::XmlElement& entry, bool fitted, bool visible);
    LUMLabelComponent* AddEntryField(const juce::XmlElement& entry, int maxLength, const juce::String& allowed);
    void CreateSwitches(const juce::XmlElement& footSwitchSection);
    void SetFocusOrder();
    void RefreshSwitchWidgets();
    void RefreshLayoutWidgets();
    void RefreshEzMode();
    void FollowEzSelections(const EzDisplay& display);
    juce::String Translate(juce::uint32 textId) const;
    void ChooseLayout(int target);
    void ArrangeSwitches();
    void PushShowEdits();
    void FollowShowEdits(int parameterId, int value);
    void RefreshViewButtons();
    static bool IsOverrideRowEntry(const juce::String& name);
    void BuildOverrideRow(const juce::XmlElement& entry);
    void BuildViewControls(const juce::XmlElement& entry);
    void RefreshOverrideRow();
    void RefreshPlaceholderButtons();
    void OnOverrideChosen();
    void OnShowAsChosen();

    FcSwitchEditorLinks m_links;
    std::unique_ptr<FcOperations> m_deviceOperations;
    std::unique_ptr<LayoutClipboards> m_clipboards;
    LayoutMirror m_mirror;
    EzModeMirror m_ez;
    int m_currentSwitch = 0;
    // The layout being exported (kExportAll for all of them) while the copy for it runs; -1 for none.
    int m_exportPending = -1;
    bool m_refreshAll = true;
    bool m_lcdView = true;
    ShowAs m_showAs = ShowAs::Twelve;
    int m_view = 0;
    ShowEditsFollow m_showEdits;
    juce::Button* m_showAsHelp = nullptr;
    juce::Button* m_showEditsHelp = nullptr;
    LUMPaintedDropDown* m_showAsList = nullptr;
    LUMPaintedDropDown* m_overrideList = nullptr;
    LUMLabelComponent* m_overrideTitle = nullptr;
    LUMLabelComponent* m_overrideHelp = nullptr;
    LUMLabelComponent* m_overrideOverlay = nullptr;
    std::unique_ptr<LUMPaintedButton> m_overlayDismiss;
    // The overlay stays hidden once dismissed until another switch or another override shows.
    bool m_overlayDismissed = false;
    int m_overlayOverride = -2;
    std::uint32_t m_lastCycleMs = 0;
    controls::PanelProps m_layoutField, m_layoutNameField, m_switchesField, m_functionsField;
    std::array<std::unique_ptr<LUMPaintedButton>, fcparam::kLayoutCount> m_layoutButtons;
    std::vector<NamedButton> m_buttons;
    std::vector<std::unique_ptr<juce::Button>> m_menuButtons;
    juce::Button* m_layoutEditMenu = nullptr;
    juce::Button* m_layoutChooser = nullptr;
    juce::Button* m_switchEditMenu = nullptr;
    juce::Button* m_nextLayout = nullptr;
    juce::Button* m_previousLayout = nullptr;
    std::vector<std::unique_ptr<LUMLabelComponent>> m_labels;
    LUMLabelComponent* m_layoutNumber = nullptr;
    LUMLabelComponent* m_layoutName = nullptr;
    LUMLabelComponent* m_ezModeLabel = nullptr;
    LUMLabelComponent* m_ezModeHelp = nullptr;
    std::array<std::unique_ptr<FootswitchCtrl>, fcparam::kSwitchCount> m_switches;
    RowMirror m_rows;
    FunctionRowsView m_rowsView { m_rows, [this] { return CurrentRowsContext(); } };
    std::vector<std::unique_ptr<LUMPaintedDropDown>> m_dropDowns;
    std::vector<std::unique_ptr<juce::Button>> m_swatches;
    FunctionClipboard m_functionClipboard;
    // The last parameter a paste wrote: its reply makes the next cycle read the whole switch again.
    int m_awaitedPasteParameter = -1;
};
}

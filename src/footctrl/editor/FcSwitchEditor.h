#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "footctrl/editor/EditorWidgets.h"
#include "footctrl/editor/EzModeMirror.h"
#include "footctrl/editor/FcOperations.h"
#include "footctrl/editor/FootswitchCtrl.h"
#include "footctrl/editor/FunctionRowsView.h"
#include "footctrl/editor/LayoutArea.h"
#include "footctrl/editor/LayoutClipboards.h"
#include "footctrl/editor/LayoutFileTransfer.h"
#include "footctrl/editor/LayoutMenus.h"
#include "footctrl/editor/LayoutMirror.h"
#include "footctrl/editor/OverrideControls.h"
#include "footctrl/editor/RingSwatchRow.h"
#include "footctrl/editor/RowMirror.h"
#include "footctrl/editor/ShowEditsFollow.h"
#include "footctrl/editor/SwitchArrangement.h"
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
                       private FootswitchCtrl::DragListener,
                       private juce::ChangeListener,
                       private ParamWidgetListener
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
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

    // A layout chosen by the player: in EZ mode the device is asked to change it; otherwise the Master Layout
    // asks first (unless the settings say not to) and the layout shows.
    void ChangeLayout(int layout);
    bool IsEzMode() const { return m_ez.IsOn(); }
    const EzModeMirror& GetEz() const { return m_ez; }
    int GetLayout() const { return m_mirror.GetLayout(); }

    // "Show As": the switch widgets show the layout as a foot controller of 3, 6, 9 or 12 switches would (the
    // settings keep the choice); the view returns to 1 and the layout is read again.
    void SetShowAs(ShowAs mode);
    ShowAs GetShowAs() const { return m_showAs; }
    int GetView() const { return m_view; }
    // The widget (0..11, two rows of six, the lower first) and the switch it shows.
    FootswitchCtrl* GetWidget(int widget) const;
    // "btnShowAsHelp" or "btnShowEditsHelp".
    juce::Button* GetHelpButton(const juce::String& name) const;
    LUMPaintedDropDown* GetShowAsList() const { return m_showAsList; }

    // The parts the editor is made of: the layout area, the override row and the menus.
    LayoutArea& Layout() { return m_layout; }
    OverrideControls& Override() { return m_override; }
    LayoutMenus& Menus() { return m_menus; }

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
    // The ring colour swatches (0 Default .. 12 Off): a click writes the colour to the current switch.
    juce::Button* GetRingSwatch(int colour) const { return m_swatches.GetRingSwatch(colour); }

    // The menu button of the switch area.
    juce::Button* GetSwitchEditMenuButton() const { return m_switchEditMenu; }
    const LayoutClipboards& GetClipboards() const { return *m_clipboards; }
    // The end of a device-model operation, as its change broadcast reports it.
    void OnOperationStatus(juce::uint32 status);

    FootswitchCtrl* GetSwitch(int index) const;
    LUMPaintedButton* GetWidgetButton(const juce::String& name) const { return m_widgets.FindButton(name); }
    const LayoutMirror& GetMirror() const { return m_mirror; }
    juce::String GetShownLayoutName() const;
    // The shared list picker in which the preset rows are chosen (not owned; null: their own menu). Rows filled
    // before take it when they are filled next.
    void SetPresetPicker(paramctrl::ListPicker* picker) { m_rowsView.SetPresetPicker(picker); }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    // Over the layout number's open editor the wheel steps the typed number within 1 to 9.
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool apply) override;

private:
    // The replies of the switch's reads: a value with its text, and a value read by its index.
    void ShowTextReply(const comm::ParamValueEntry& entry);
    void ShowIndexReply(const comm::ParamValueEntry& entry);
    // The help texts of "Show As" and "Show Edits On" by their string ids.
    static constexpr juce::uint32 kShowAsHelp = 124;
    static constexpr juce::uint32 kShowEditsHelp = 125;

    // Shows layout (0..8): the device is told which layout's displays to report, every value is read again.
    void SelectLayout(int layout);
    // Writes the layout name, trimmed, one character a parameter and 0 after its end.
    void SendLayoutName(const juce::String& name);
    // The EZ Mode button: switches the device's EZ mode.
    void ToggleEzMode();
    void SetSwitchDisplayMode(bool lcd);
    // One of the controller's views (0..3): another part of the layout on the shown switches.
    void SelectView(int view);
    // A view button: in EZ mode the device is asked to change its view; otherwise the view shows.
    void ViewButtonClicked(int view);
    // "Show Edits On" FC1-FC4: the chosen controllers are told the layout and view the editor shows.
    void ToggleShowEdits();
    // The help texts of "Show Edits On" (125) and "Show As" (124), in an information alert.
    void ShowHelp(juce::uint32 textId);
    // Writes colour (0 Default .. 12 Off) to the current switch.
    void SetRingColour(int colour);
    void SwitchDropped(FootswitchCtrl* source, FootswitchCtrl* target, DropMode mode) override;
    void BuildFunctionRow(const juce::XmlElement& entry);
    void ClearFunctionRows();
    void FillCategoryLists();
    void OnRowReply(const RowReplyInfo& reply);
    void OnRowControlChanged(LUMPaintedDropDown* dropDown, ParamChangeCode code);
    void SendCustomLabel(bool tap, const juce::String& text);
    void SendValue(int parameterId, int value, bool coalesce);
    RowsContext CurrentRowsContext() const;
    // The device's operations.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // "Show As" and the function rows the player changed.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void WidgetChanged(LUMEffectParam& widget, ParamChangeCode code);
    void WriteOverride(int value);
    void RequestValues(const std::vector<FcRequest>& requests);
    app::UiPrompts& Prompts() const;

    void BuildSwitchesGroup(const juce::XmlElement& entry);
    void BuildFunctionsGroup(const juce::XmlElement& entry);
    void CreateSwitches(const juce::XmlElement& footSwitchSection);
    void SetFocusOrder();
    void RefreshSwitchWidgets();
    void RefreshLayoutWidgets();
    const TrackedValue& CurrentOverride() const;
    void RefreshEzMode();
    void FollowEzSelections(const EzDisplay& display);
    juce::String Translate(juce::uint32 textId) const;
    void ChooseLayout(int target);
    void ArrangeSwitches();
    void PushShowEdits();
    void FollowShowEdits(int parameterId, int value);
    void RefreshViewButtons();
    void BuildViewControls(const juce::XmlElement& entry);
    void OnShowAsChosen(ParamChangeCode code);

    // The device model's operations, when the links bring none.
    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    std::unique_ptr<FcOperations> m_deviceOperations;
    FcSwitchEditorLinks m_links;
    std::unique_ptr<LayoutClipboards> m_clipboards;
    std::unique_ptr<LayoutFileTransfer> m_files;
    LayoutMirror m_mirror;
    EzModeMirror m_ez;
    int m_currentSwitch = 0;
    bool m_refreshAll = true;
    bool m_lcdView = true;
    ShowAs m_showAs = ShowAs::Twelve;
    int m_view = 0;
    ShowEditsFollow m_showEdits;
    juce::Button* m_showAsHelp = nullptr;
    LUMPaintedDropDown* m_showAsList = nullptr;
    std::uint32_t m_lastCycleMs = 0;
    controls::PanelProps m_switchesField, m_functionsField;
    juce::Button* m_switchEditMenu = nullptr;
    std::array<std::unique_ptr<FootswitchCtrl>, fcparam::kSwitchCount> m_switches;
    RowMirror m_rows;
    FunctionRowsView m_rowsView { m_rows, [this] { return CurrentRowsContext(); } };
    EditorWidgets m_widgets { *this, m_links.skin, Prompts() };
    LayoutArea m_layout;
    OverrideControls m_override;
    LayoutMenus m_menus;
    RingSwatchRow m_swatches;
    FunctionClipboard m_functionClipboard;
    // The last parameter a paste wrote: its reply makes the next cycle read the whole switch again.
    int m_awaitedPasteParameter = -1;
};
}

#pragma once
#include "commands/ManagerPanel.h"
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/buttons/RectTextButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "controls/list/SLCStatusLine.h"
#include "manager/ManagePopupLookAndFeel.h"
#include "manager/ManagerBankView.h"
#include "manager/ManagerBrowserPane.h"
#include "manager/ManagerCells.h"
#include "manager/ManagerEditing.h"
#include "manager/ManagerFileImport.h"
#include "manager/ManagerJobRunner.h"
#include "manager/ManagerLinks.h"
#include "manager/ManagerNamPanel.h"
#include "manager/ManagerSearchBar.h"
#include "manager/ManagerSession.h"
#include "manager/ManagerSkinValues.h"
#include "manager/ManagerTabFiller.h"
#include "skin/LUMResizableComponent.h"
#include <array>
#include <map>
#include <memory>

namespace manager
{
// The librarian window over the device's memory: four tabs (presets, standard and Velvet user cabs, Lumen user
// cabs, NAM models), each a list of numbered cells that the user edits in the window's copy and saves to the
// device. Built hidden by the main content on its first use; shown by the Manage commands through ShowTab. Message thread only.
// The window builds its widgets from the skin, shows the tabs and routes its buttons and keys; its parts do the
// work: the cells' looks, the worker, editing, file import, the browser pane, the search, the NAM panel and the
// bank view. The dialog holds the drags of its lists: a drag's image lives in the container and looks for drop
// targets only inside it, so a browser row reaches the device list's cells.
class TulvarManageDialog : public juce::Component,
                           public juce::DragAndDropContainer,
                           private juce::ChangeListener,
                           private ParamWidgetListener,
                           private juce::Button::Listener,
                           public skin::LUMResizableComponent,
                           public commands::ManagerPanel
{
public:
    static constexpr int kTabCount = ManagerSession::kTabCount;
    // The dialog rectangle inside the window, which covers the whole content; the skin's widget bounds are
    // relative to its top-left corner.
    static constexpr int kDialogX = 24;
    static constexpr int kDialogY = 90;
    static constexpr int kDialogWidth = 1234;
    static constexpr int kDialogHeight = 808;

    explicit TulvarManageDialog(const ManagerLinks& links);
    ~TulvarManageDialog() override;
    // Zoom: scales the whole window and lays its two panes out again at the splitter's current place.
    void ApplyScale(bool applyTransform) override;
    // The look of the window's menus and alerts; null when the skin has none.
    ManagePopupLookAndFeel* GetPopupLookAndFeel() const { return m_popupLookAndFeel.get(); }
    const PopupWindowColours& GetPopupWindowColours() const { return m_popupWindowColours; }

    // ManagerPanel.
    void ShowTab(commands::ManagerListener* listener, int tab) override;
    bool IsShown() const override { return isVisible(); }
    int GetCurrentTab() const override { return m_session.currentTab; }
    commands::ManagerSnapshot GetSnapshot() const override;
    void ShowAuditionHelp() override;
    void OpenBrowserFolder() override { m_pane.OpenBrowserFolder(); }
    void OpenBrowserFile() override { m_pane.OpenBrowserFile(); }
    bool RunBrowserCommand(int id) override { return m_pane.RunBrowserCommand(id); }

    // CLOSE: false when the user kept the window open. While a save runs it is paused for the stop question;
    // stopping lets the worker end at its next wait.
    bool Close();
    // How many slots of all tabs hold changes not saved, kept by a window the port going away closed.
    int CountKeptChanges() const;
    // Whether the shown tab holds changes not yet written, and whether a save could write them now: the device
    // connected, nothing being written.
    bool HoldsPendingChanges() const { return m_session.Current().locations.HasPending(); }
    bool HoldsChangesToSave() const;
    // A name still being typed in the list is kept, as Enter keeps it.
    void KeepTypedNames();
    // The shown tab's pending changes are dropped, so that closing the window asks nothing about them.
    void DiscardChanges();
    // SAVE and Ctrl+S: a name still being typed is kept first, then the changes are written.
    void SaveChanges();
    bool IsSaving() const { return m_jobs.IsBusy(); }
    // The refresh button: the shown tab's list is read from the device again.
    void RefreshLists();
    // The heartbeat's work while the window shows: the status line under the lists describes the single selected
    // row (number, name and resolution), else how many rows are selected, of the device list or of the browser
    // pane, whichever last had the keys while the pane shows; the NAM panel follows the selection; an audition
    // the browser asked for goes to the device.
    void UpdateSelectionStatus();
    void UpdateNamMetadataPanel() { m_namPanel.UpdateNamMetadataPanel(); }
    void ServeAuditionRequest() { m_pane.ServeAuditionRequest(); }
    // Gives the keys back to the window once its top-level window has them again (after a message box).
    void RestoreKeyboardFocus();
    // The heartbeat's check that a device operation which disabled the controls (a preset change, a read of the
    // cab names) still runs: once it has ended they come back, even when its end status was never seen.
    void ReleaseAfterDeviceOperation();

    // The window's parts.
    ManagerCells& Cells() { return m_cells; }
    ManagerJobRunner& Jobs() { return m_jobs; }
    ManagerEditing& Editing() { return m_editing; }
    ManagerFileImport& Import() { return m_import; }
    ManagerBrowserPane& Pane() { return m_pane; }
    ManagerSearchBar& SearchBar() { return m_searchBar; }
    ManagerNamPanel& NamPanel() { return m_namPanel; }
    ManagerBankView& BankView() { return m_bankView; }

    // What the window shows, for its owner and tests.
    const ManageDialogState& GetTabState(int tab) const { return m_session.tabStates[(size_t) tab]; }
    ManageDialogState& GetTabState(int tab) { return m_session.tabStates[(size_t) tab]; }
    LumScrollableListCtrl* GetList() const { return m_list.get(); }
    const juce::String& GetTitle() const { return m_session.title; }
    const SLCStatusLine& GetStatusLine() const { return m_statusLine; }
    // A widget by its skin name, or null.
    juce::Component* FindWidget(const juce::String& name) const;

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusOfChildComponentChanged(FocusChangeType) override;

protected:
    // The worker of every job; the device's own window makes the device's worker.
    virtual std::unique_ptr<managerjobs::TulvarManageThread> CreateManageThread() const;
    managerjobs::ManageLinks WorkerLinks() const;
    const ManagerLinks& GetLinks() const { return m_session.links; }

private:
    // The device's status changes.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // What the dialog's buttons, scratchpad arrow and jump-to list tell it, on the message thread.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void PaintedButtonClicked(const LUMEffectParam& button);
    void buttonClicked(juce::Button* button) override;
    void InitializeSkinComponents();
    void BuildList(const juce::XmlElement& section);
    void BuildWidget(const juce::XmlElement& widget);
    juce::Rectangle<int> InDialog(juce::Rectangle<int> skinBounds) const;
    void SetControlsEnabled(bool enabled);
    void HandleListChange(int code);
    void HandleDeviceChange();
    // The device model reads again the lists this window wrote to.
    void RefreshWrittenLists();

    // Tabs.
    void LayOutTabStrip();
    void UpdateTabButtons();
    void FillJumpTo();
    void SwitchTab(int tab);
    // The jump-to list's message: chosen when the player chose an item, else the click that opens the list.
    void JumpToShownChoice(bool chosen);
    void JumpTo(int locationIndex);

    void ReadPopupColours(const juce::XmlElement* popupColours);
    // The application's tooltips take the popup look while the window is shown.
    void visibilityChanged() override;
    void LendTooltipLook(bool lend);

    ManagerSession m_session;
    ManagerSkinValues m_skinValues;
    // Made from the section's "PopupColours"; without it the window's popups keep the editor's look.
    std::unique_ptr<ManagePopupLookAndFeel> m_popupLookAndFeel;
    PopupWindowColours m_popupWindowColours;
    bool m_firstShown = false;

    std::unique_ptr<LumScrollableListCtrl> m_list;
    ManagerCells m_cells;
    ManagerJobRunner m_jobs;
    ManagerFileImport m_import;
    ManagerBrowserPane m_pane;
    ManagerEditing m_editing;
    ManagerSearchBar m_searchBar;
    ManagerNamPanel m_namPanel;
    ManagerBankView m_bankView;
    ManagerTabFiller m_tabFiller;

    std::array<std::unique_ptr<LUMPaintedButton>, kTabCount> m_tabs;
    // The "TM" marks on the two cab tabs, children of their tabs, and the strip of the title bar's colour that
    // hides the tabs' lower corners, so the tabs stand on the title bar.
    std::unique_ptr<LUMLabelComponent> m_cabsMark, m_lumenCabsMark;
    std::unique_ptr<LUMLabelComponent> m_tabCover;
    std::unique_ptr<LUMPaintedDropDown> m_jumpTo;
    std::unique_ptr<RectTextButton> m_closeX;
    std::unique_ptr<RectTextButton> m_refresh;
    std::unique_ptr<LUMPaintedButton> m_save;
    std::unique_ptr<LUMPaintedButton> m_cancel;
    std::unique_ptr<LUMPaintedButton> m_help;
    // Auto-Audition, and the cab scratchpad auditions go to (cab tabs only).
    std::unique_ptr<LUMPaintedButton> m_autoAudition;
    std::unique_ptr<LUMPaintedButton> m_scratchpadButton;
    std::unique_ptr<LUMLabelComponent> m_auditionLabel;
    std::unique_ptr<LUMLabelComponent> m_jumpLabel;
    std::unique_ptr<LUMLabelComponent> m_scratchpadArrow;
    // FC Banks (presets tab only).
    std::unique_ptr<LUMPaintedButton> m_fcBanks;
    std::unique_ptr<LUMPaintedButton> m_browserMenu;
    // Hides the browser pane, or opens it where it was.
    std::unique_ptr<RectTextButton> m_browserPanelButton;
    // The search field's pill and magnifier, and the slots behind SAVE and CLOSE, painted by the window.
    std::unique_ptr<LUMLabelComponent> m_searchIcon;
    controls::PanelProps m_searchPill;
    controls::SlotPanelProps m_saveSlot;
    controls::SlotPanelProps m_cancelSlot;
    // What had the keys when a list holding them was disabled, and what took them then; the first takes them back
    // when the controls come back, unless the second has given them away meanwhile.
    juce::Component::SafePointer<juce::Component> m_focusBeforeHold, m_focusDuringHold;
    // Whether the status line last described the browser pane's list.
    bool m_statusFromBrowser = false;
    // A device operation's begin status disabled the controls; they come back when it has ended.
    bool m_heldByDeviceOperation = false;
    juce::Label m_titleLabel;
    SLCStatusLine m_statusLine;
    // The status line's text as last announced to the trace.
    juce::String m_announcedStatus;
    juce::Rectangle<int> m_statusLineSkinBounds;
    std::map<juce::String, juce::Component*> m_widgets;
    juce::Component::SafePointer<juce::Component> m_lastFocused;
};

// What a manager not yet shown tells the command rules: the remembered audition scratchpad, and nothing in its
// lists.
commands::ManagerSnapshot SnapshotBeforeFirstUse(const app::KvGlobalConfiguration* settings);
}

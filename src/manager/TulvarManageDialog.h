#pragma once
#include "appui/PanelServices.h"
#include "commands/ManagerPanel.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/buttons/RectTextButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/graph/LUMProgressBar.h"
#include "controls/list/SLCStatusLine.h"
#include "controls/layout/LUMWindowSplitter.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "manager/ManageDialogState.h"
#include "manager/ManagePopupLookAndFeel.h"
#include "manager/ManagerSkinValues.h"
#include "managerjobs/TulvarManageThread.h"
#include "paramctrl/nam/NamGearTypes.h"
#include "paramctrl/nam/NamMetadataInfo.h"
#include "device/DeviceRecords.h"
#include "nam/NamModel.h"
#include "paramctrl/records/CabPickerBadges.h"
#include "filebrowser/BrowserChooserDlg.h"
#include "filebrowser/BrowserData.h"
#include "paramctrl/widgets/KvBrowserList.h"
#include "skin/LUMResizableComponent.h"
#include <array>
#include <memory>
#include <set>

namespace app
{
class KvGlobalConfiguration;
class Launcher;
class LanguageManager;
}

namespace ir
{
class IrResampler;
}

namespace effects
{
class BlockLibraryManager;
class EffectLayoutManager;
}

namespace manager
{
// What the manager window works with beyond the panel services; any may be null.
struct ManagerLinks : appui::PanelServices
{
    app::KvGlobalConfiguration* settings = nullptr;
    app::LanguageManager* language = nullptr;
    // Shows a short message on the main window.
    std::function<void(const juce::String&)> showBubble;
    // Runs the Browser menu's commands.
    juce::ApplicationCommandManager* commandManager = nullptr;
    // Fills the browser from disk.
    filebrowser::BrowserChooserDlg* scanDialog = nullptr;
    // Opens a browser entry's folder; the system's launcher when null.
    app::Launcher* launcher = nullptr;
    // Save All Blocks to Library adds its blocks here; without one nothing is saved.
    effects::BlockLibraryManager* library = nullptr;
    // The amps' editor layouts, for Reset Amp Blocks before the device's own amp soft reset.
    const effects::EffectLayoutManager* layouts = nullptr;
    // Lends the application's tooltip window a look (null: gives it its own look back).
    std::function<void(juce::LookAndFeel*)> lendTooltipLook;
};

// What the NAM metadata panel describes: one device slot of the NAM tab or one browser row.
struct NamSelectionInfo
{
    enum class Source
    {
        Device,
        Browser,
    };
    Source source = Source::Device;
    bool valid = false;
    // The slot's list index, or the browser entry's id.
    int index = -1;
    juce::String name;
    juce::uint32 flags = 0;
    size_t dataSize = 0;
    // The device's record of the slot, when it has one.
    bool hasInfo = false;
    device::NamModelInfo info;

    bool operator==(const NamSelectionInfo& other) const;
    bool operator!=(const NamSelectionInfo& other) const { return !(*this == other); }
};

// The librarian window over the device's memory: four tabs (presets, standard and Velvet user cabs, Lumen user
// cabs, NAM models), each a list of numbered cells that the user edits in the window's copy and saves to the
// device. Built hidden by the main content; shown by the Manage commands through ShowTab. Message thread only.
// The dialog holds the drags of its lists: a drag's image lives in the container and looks for drop targets only
// inside it, so a browser row reaches the device list's cells.
class TulvarManageDialog : public juce::Component,
                           public juce::DragAndDropContainer,
                           public juce::ChangeListener,
                           public juce::Button::Listener,
                           private juce::Timer,
                           public skin::LUMResizableComponent,
                           public commands::ManagerPanel,
                           public BrowserListComponent::Listener
{
public:
    static constexpr int kTabCount = 4;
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
    int GetCurrentTab() const override { return m_currentTab; }
    commands::ManagerSnapshot GetSnapshot() const override;
    void ShowAuditionHelp() override;
    void OpenBrowserFolder() override;
    void OpenBrowserFile() override;
    // Where a file chooser starts: the folder a setting keeps (made when missing), or the chooser's own default.
    juce::File ChooserStart(juce::String app::KvGlobalConfiguration::*folder) const;
    bool RunBrowserCommand(int id) override;

    // BrowserListComponent::Listener: with Auto-Audition on, the first selected entry is auditioned at the next
    // heartbeat.
    bool BrowserSelectionChanged() override;
    // A double click on a browser row: the entry is auditioned at the next heartbeat, Auto-Audition on or off.
    void AuditionRequested() override;

    // The Browser menu's commands over the browser pane.
    // Show / Hide: collapses the pane, or opens it where it was.
    void ToggleBrowserPanel();
    // Bank > Save As...: the shown list written as one ".syx" bank file.
    void SaveBrowserAsBank();
    // Show in Folder: the folder of the one selected entry, through the launcher.
    void ShowBrowserEntryInFolder();
    // Sorts the browser (1 by name, 2 in order added, 3 by date, 4 by file name) and remembers the sort.
    void SortBrowser(int mode);
    // Auto-Audition stays off on the NAM tab while the device has no NAM models.
    void SetAutoAudition(bool on);
    // The cab scratchpad, 0 to 15, that auditions go to; kept in the settings and shown on the scratchpad button.
    void SetScratchpadIndex(int index);
    // The scratchpad button's menu of the sixteen scratchpads.
    void ShowScratchpadMenu();
    // Whether the shown tab's entries can be auditioned on the device.
    bool CanAudition() const;
    // Sends an asked-for audition to the device: presets to the edit buffer, cabs to the chosen scratchpad, NAM
    // models to the NAM scratchpad. The heartbeat calls it while the window shows.
    void ServeAuditionRequest();

    // CLOSE: false when the user kept the window open. While a save runs it is paused for the stop question;
    // stopping lets the worker end at its next wait.
    bool Close();
    // SAVE: the pending slots of the current tab are written by a worker behind the progress bar; the timer marks
    // them saved as their jobs finish.
    void CommitChanges();
    // The in-place name editor of the selected cell; false when the cell's cab or NAM slot is empty.
    bool RenameSelected();
    // A cell's name was edited in place: its slot takes the name and is pending.
    void CommitRename();
    // The save worker while one exists.
    const managerjobs::TulvarManageThread* GetWorker() const { return m_worker.get(); }
    // Whether the cell shows its slot as pending or as saved since the last change.
    bool ShowsPending(int index) const;
    bool ShowsSaved(int index) const;
    // Changes the device to the selected preset (presets tab, one cell selected, content still on the device).
    void LoadSelectedPreset();

    // Editing the list (the context menu, keys and drags); nothing reaches the device before SAVE. Operations
    // that need the content of slots the window does not hold have a worker read it first.
    void HandleContextMenu();
    void RunMenuItem(int id);
    void CopyToClipboard(bool copy);
    void PasteFromClipboard();
    void ClearSelected();
    void RevertSelected(bool all, bool ask);
    void AlphabetizeSelected();
    // Writes the selected slots, read fresh from the device, to ".syx" files.
    void ExportSelected();
    // Soft-resets every amp channel of the selected presets on the device and stores them.
    void ResetAmpBlocks();
    // The worker operation Reset Amp Blocks runs; MANAGE_NONE when it cannot run.
    int AmpResetOperation() const;
    // Saves every block of the selected presets, read from the device, to the block library.
    void SaveBlocksToLibrary();
    // Audition to Scratchpad: the one selected cab is sent to the chosen cab scratchpad.
    void AuditionSelectedCab();
    void HandleListDrop(int code);
    // Files dropped on a cell go, converted for the tab, into the slots from that cell on; a refused file is
    // named in a message and nothing of the drop is placed.
    void HandleFilesDropped();
    // Import...: one ".syx" file chosen by the player goes into the selected slot.
    void ImportFiles();
    // Converts a file record for the current tab and places it in the slot, named from its content and pending;
    // false when nothing usable came out or the slot does not exist.
    bool PlaceFileInLocation(const BROWSER_DATA& record, int index);
    // The slot content for a file record on the current tab; true when a conversion made it.
    bool ConvertFileToLocationData(const BROWSER_DATA& record, juce::MemoryBlock& out);
    void FetchAndComplete();
    // Whether the slot of a cab or NAM cell is empty or cleared; false on the presets tab.
    bool IsLocationBlocked(int index) const;
    // Whether the cell shows no change state.
    bool ShowsUnchanged(int index) const;
    void Search(const juce::String& text);
    void ClearSearch();
    void FindNextMatch(bool forward);
    void UpdateTabButtons();
    // The status line under the lists: the single selected row's number, name and resolution, else how many rows
    // are selected, of the device list or of the browser pane, whichever last had the keys while the pane shows.
    // The heartbeat calls it while the window shows.
    void UpdateSelectionStatus();
    // The NAM tab's metadata panel describes the single selected slot, else the single selected browser row; the
    // heartbeat calls it while the window shows, and it refills the panel only when that changed.
    void UpdateNamMetadataPanel();
    // The record of the slot at that list index of the current tab; invalid for a negative index.
    void GetSelectedNamMetadata(int index, NamSelectionInfo& selection) const;
    // The model metadata of what the record names: the slot's own data when it holds one, else the device's
    // record of the slot; the browser row's file. False when there is none.
    bool GetNamMetadata(const NamSelectionInfo& selection, LUM_NAM::NAM_METADATA& metadata);
    const paramctrl::NamMetadataInfo* GetNamPanel() const { return m_namPanel.get(); }
    // FC Banks: the presets list grouped by foot-controller bank while the button is on.
    void OnFcBanksToggled();
    // The bank view on (with a bank size in the settings) or off: the entries' stripes, or the list's bank
    // outlines when the skin gives their colour, and whole banks per column.
    void UpdateItemMarks(bool bankView);
    // The bank size the list is grouped by; 0 while the bank view is off.
    int GetFcBankSize() const { return m_fcBankSize; }
    void SetControlsEnabled(bool enabled);
    // Gives the keys back to the window once its top-level window has them again (after a message box).
    void RestoreKeyboardFocus();

    // What the window shows, for its owner and tests.
    const ManageDialogState& GetTabState(int tab) const { return m_tabStates[(size_t) tab]; }
    ManageDialogState& GetTabState(int tab) { return m_tabStates[(size_t) tab]; }
    LumScrollableListCtrl* GetList() const { return m_list.get(); }
    const juce::Array<int>& GetMatches() const { return m_matchIndices; }
    const juce::String& GetTitle() const { return m_title; }
    juce::String GetSearchStatus() const { return m_searchStatus.getText(); }
    const SLCStatusLine& GetStatusLine() const { return m_statusLine; }
    juce::TextEditor& GetSearchField() { return m_search; }
    // A widget by its skin name, or null.
    juce::Component* FindWidget(const juce::String& name) const;
    // The file browser in the left pane, or null without one in the skin.
    BrowserListComponent* GetBrowser() const { return m_browser.get(); }
    // Places the browser and the device list on either side of the splitter.
    void LayoutPanes();
    void BuildNamPanel(const juce::XmlElement& widget);
    // The NAM panel shown under the lists on the NAM tab, the lists' area and the status line made room for it.
    void LayOutNamPanel();
    // The Browser menu at its button; its command items run through the command manager.
    void ShowBrowserMenu();

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusOfChildComponentChanged(FocusChangeType) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void buttonClicked(juce::Button* button) override;

private:
    void InitializeSkinComponents();
    void BuildList(const juce::XmlElement& section);
    void BuildWidget(const juce::XmlElement& widget);
    void BuildBrowserPane(const juce::XmlElement& section);
    // Moves the splitter to the tab's stored fraction and lays the panes out.
    void PlaceSplitterForTab();
    void StoreSplitterFraction();
    // Starts the scan dialog for the shown list over paths (none: it waits for a folder).
    void StartBrowserScan(const juce::StringArray& paths);
    // The scan dialog closed: OK hands its records to the browser.
    void HandleScanDialogChange();
    juce::Rectangle<int> InDialog(juce::Rectangle<int> skinBounds) const;
    juce::String Translated(juce::uint32 id, const juce::String& builtIn) const;
    void ShowMessage(const juce::String& text);

    // Tabs.
    void FillTab(int tab);
    void FillPresetTab(ManageDialogState& state);
    void FillCabTab(ManageDialogState& state, bool lumen);
    void FillNamTab(ManageDialogState& state);
    void MakeItems(ManageDialogState& state, int tab);
    void LayOutTabStrip();
    void FillJumpTo();
    void SwitchTab(int tab);
    void JumpToShownChoice();
    void JumpTo(int locationIndex);
    void SelectOnly(int index);

    // Search.
    void UpdateSearchClearButton();
    void SwitchSearchField(bool toBrowser);
    void ColourCell(int index, bool matched);

    void HandleListChange();
    void HandleBrowserDrop();
    void WarnTooFewTargets();
    // One dropped path read into records; false, after its message, when it is refused.
    bool ReadDroppedPath(const juce::String& path, bool several, std::vector<std::unique_ptr<BROWSER_DATA>>& records);
    // Shows the refusal and answers false when a SysEx file may not go onto the current tab.
    bool CheckFileForTab(const juce::String& path, const juce::MemoryBlock& data, bool several);
    bool ConvertIrFile(const BROWSER_DATA& record, juce::MemoryBlock& out);
    bool HandleEditingKey(const juce::KeyPress& key);
    juce::Array<int> SelectedLocations() const;
    void TakeFetchedData();
    bool DecodeFetched(juce::MemoryBlock& data) const;
    void CompleteOperation();
    void CompleteExport();
    void AuditionToScratchpad();
    // Queues one worker job of the operation per selected preset and starts the worker.
    void StartPresetJobs(int operation, const juce::String& refusal);
    juce::MemoryBlock ExportImage(const juce::MemoryBlock& data) const;
    bool IsCabTab() const { return m_currentTab == 1 || m_currentTab == 2; }
    void ShowLocation(int index);
    void ClearCellState(int index);
    // The standard cab tab's resolution badge of a cell after its slot changed; an empty slot shows none.
    void UpdateCellBadge(int index);
    // The slot as the tab listed it: its name, colour mark and cab resolution, nothing pending.
    void ListLocation(ManageDialogState& state, int index);
    void MakeEmptyImages();
    void Warn(const juce::String& text);
    bool Ask(const juce::String& text);
    void RefreshWrittenLists();
    void HandleDeviceChange();

protected:
    // The worker of every job; the device's own window makes the device's worker.
    virtual std::unique_ptr<managerjobs::TulvarManageThread> CreateManageThread() const;
    managerjobs::ManageLinks WorkerLinks() const;
    const ManagerLinks& GetLinks() const { return m_links; }

private:
    // Saving.
    void AddSaveJobs(managerjobs::TulvarManageThread& worker);
    void timerCallback() override;
    void MarkFinishedJobs();
    void RecordRenamedColour(const managerjobs::MemoryLocationList& locations, int index);
    void SaveCreatedBlocks();
    void DropUnfinishedJobs();
    void EndWorker();
    void ReadPopupColours(const juce::XmlElement* popupColours);
    // The application's tooltips take the popup look while the window is shown.
    void visibilityChanged() override;
    void LendTooltipLook(bool lend);
    // Device setting 114: the device holds still while the manager writes.
    void SendSaveSetting(bool on);
    bool AskToStopWorker();
    void ShowCellState(int index, bool pending);

    ManagerLinks m_links;
    ManagerSkinValues m_skinValues;
    // Made from the section's "PopupColours"; without it the window's popups keep the editor's look.
    std::unique_ptr<ManagePopupLookAndFeel> m_popupLookAndFeel;
    PopupWindowColours m_popupWindowColours;
    paramctrl::CabPickerSettings m_cabBadges;
    bool m_hasCabBadges = false;
    paramctrl::CellIconSet m_namIcons;
    juce::String m_placeholderTexts[3];
    juce::Colour m_placeholderColour { 0xFF999999 };
    bool m_hideClearWhenEmpty = false;

    int m_currentTab = 0;
    std::array<ManageDialogState, kTabCount> m_tabStates;
    commands::ManagerListener* m_listener = nullptr;
    juce::String m_title;
    juce::Array<int> m_matchIndices;
    bool m_firstShown = false;

    std::array<std::unique_ptr<LUMPaintedButton>, kTabCount> m_tabs;
    std::unique_ptr<LumScrollableListCtrl> m_list;
    std::unique_ptr<LUMPaintedDropDown> m_jumpTo;
    std::unique_ptr<RectTextButton> m_closeX;
    std::unique_ptr<LUMPaintedButton> m_save;
    std::unique_ptr<LUMPaintedButton> m_cancel;
    std::unique_ptr<LUMPaintedButton> m_help;
    // Auto-Audition, and the cab scratchpad auditions go to (cab tabs only).
    std::unique_ptr<LUMPaintedButton> m_autoAudition;
    std::unique_ptr<LUMPaintedButton> m_scratchpadButton;
    // FC Banks (presets tab only) and the bank size in use, 0 while off.
    std::unique_ptr<LUMPaintedButton> m_fcBanks;
    int m_fcBankSize = 0;
    // Whether the status line last described the browser pane's list.
    bool m_statusFromBrowser = false;
    juce::Label m_titleLabel;
    juce::Label m_searchStatus;
    SLCStatusLine m_statusLine;
    // The status line's text as last announced to the trace.
    juce::String m_announcedStatus;
    juce::Rectangle<int> m_statusLineSkinBounds;
    // The NAM tab's metadata panel under the lists, made when the skin gives it room (its "panelHeight").
    std::unique_ptr<paramctrl::NamMetadataInfo> m_namPanel;
    juce::Rectangle<int> m_namPanelSkinBounds;
    int m_namPanelHeight = 0;
    int m_namStatusOffsetY = 0;
    NamSelectionInfo m_lastNamSelection;
    bool m_namPanelStale = true;
    juce::TextEditor m_search;
    juce::TextButton m_searchClear { juce::String::fromUTF8("\xc3\x97") };
    juce::ArrowButton m_previous { "Previous", 0.5f, juce::Colour(0xFFC8CCD2) };
    juce::ArrowButton m_next { "Next", 0.0f, juce::Colour(0xFFC8CCD2) };
    std::map<juce::String, juce::Component*> m_widgets;
    LUMProgressBar m_progress;
    std::unique_ptr<managerjobs::TulvarManageThread> m_worker;
    // Converts dropped impulse responses; made at the first one.
    std::unique_ptr<ir::IrResampler> m_resampler;
    std::unique_ptr<LUMWindowSplitter> m_splitter;
    std::unique_ptr<paramctrl::KvBrowserList> m_browser;
    std::unique_ptr<LUMPaintedButton> m_browserMenu;
    juce::Rectangle<int> m_listArea;
    // The lists' area the skin gives; the NAM panel takes the bottom of it on the NAM tab.
    juce::Rectangle<int> m_skinListArea;
    juce::Point<int> m_browserInset;
    // The cells shown as pending and as saved, by index, on the current tab.
    std::set<int> m_pendingCells;
    std::set<int> m_savedCells;
    juce::Component::SafePointer<juce::Component> m_lastFocused;
    filebrowser::BrowserSortRecord m_sortRecord;
    // The pane's place before Show / Hide collapsed it; 0 when none was kept.
    double m_browserFraction = 0.0;
    juce::uint32 m_auditionEntryId = 0;
    bool m_auditionPending = false;
    // The list's context menu is showing (its own loop runs).
    bool m_contextMenuShowing = false;
    // The model byte the tabs' empty images were made for.
    juce::uint8 m_emptyImagesModel = 0;
};
}

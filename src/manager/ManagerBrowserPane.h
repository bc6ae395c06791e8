#pragma once
#include "commands/CommandState.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/layout/LUMWindowSplitter.h"
#include "filebrowser/BrowserActions.h"
#include "filebrowser/BrowserData.h"
#include "manager/ManagerFileImport.h"
#include "manager/ManagerSkinValues.h"
#include "paramctrl/nam/NamGearTypes.h"
#include "paramctrl/widgets/KvBrowserList.h"
#include <map>

namespace app
{
class KvGlobalConfiguration;
}

namespace manager
{
// The file browser left of the device list, the splitter between them and the Browser menu's commands over it:
// scans from disk, favourites, sorts, bank files, and auditions of its entries on the device (presets to the edit
// buffer, cabs to the chosen scratchpad, NAM models to the NAM scratchpad). Without a splitter in the skin there
// is no browser and the device list keeps the whole area. Message thread only.
class ManagerBrowserPane : public BrowserListComponent::Listener, private juce::ChangeListener
{
public:
    ManagerBrowserPane(ManagerSession& session, ManagerFileImport& import);
    ~ManagerBrowserPane() override;

    // The splitter divides the device list's area; the browser takes the part left of it. Both become the window's
    // children and named widgets; the skin's splitter bounds are relative to the dialog's origin in the window.
    // The browser's list is styled like the device list, and its NAM rows show their gear type and gear icons.
    void Build(const juce::XmlElement& section, const ManagerSkinValues& values, const paramctrl::CellIconSet& namIcons,
               juce::Point<int> dialogOrigin, std::map<juce::String, juce::Component*>& widgets);
    // The window's Auto-Audition and scratchpad buttons, which show the pane's settings; either may be null.
    void AttachButtons(LUMPaintedButton* autoAudition, LUMPaintedButton* scratchpad);
    // The file browser, or null without one in the skin.
    paramctrl::KvBrowserList* GetBrowser() const { return m_browser.get(); }

    // Places the browser and the device list on either side of the splitter.
    void LayoutPanes();
    // The lists' area the skin gives, and the part of it the lists take (the NAM panel may take its bottom).
    juce::Rectangle<int> GetSkinListArea() const { return m_skinListArea; }
    void SetListArea(juce::Rectangle<int> area);
    // Moves the splitter to the shown tab's stored fraction, lays the panes out and shows the tab's list.
    void PlaceSplitterForTab();
    // After a zoom: the splitter goes back to the same fraction of its travel.
    void KeepSplitterPlace();

    // Browser > Open Folder... and Bank > Open...: the scan dialog opens for the shown list.
    void OpenBrowserFolder();
    void OpenBrowserFile();
    // The Browser menu's other commands; false for an id it does not run.
    bool RunBrowserCommand(int id);
    // The Browser menu at its button; its command items run through the command manager.
    void ShowBrowserMenu(juce::Component* button);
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
    int GetScratchpadIndex() const { return m_browser != nullptr ? m_browser->scratchpadIndex : 0; }
    // The scratchpad button's menu of the sixteen scratchpads.
    void ShowScratchpadMenu();
    // Whether the shown tab's entries can be auditioned on the device.
    bool CanAudition() const;
    // Sends an asked-for audition to the device. The heartbeat calls it while the window shows.
    void ServeAuditionRequest();
    // With Auto-Audition on, the first selected entry is auditioned at the next heartbeat.
    bool BrowserSelectionChanged() override;
    // A double click on a browser row: the entry is auditioned at the next heartbeat, Auto-Audition on or off.
    void AuditionRequested() override;

    // The pane's part of what the command rules see.
    void FillSnapshot(commands::ManagerSnapshot& snapshot) const;

private:
    // The scan dialog closed.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // The splitter moved (the panes follow) or settled (its place is kept too).
    void SplitterChanged(int code);
    void StoreSplitterFraction();
    // The fraction of its travel the splitter stands at; false when it cannot travel.
    bool SplitterFraction(double& fraction) const;
    // Starts the scan dialog for the shown list over paths (none: it waits for a folder).
    void StartBrowserScan(const juce::StringArray& paths);
    // The scan dialog closed: OK hands its records to the browser.
    void HandleScanDialogChange();
    // The browser's list takes the device list's colours, selection look and help-text highlight.
    void StyleBrowserList(const ManagerSkinValues& values);
    // Where a file chooser starts: the folder a setting keeps (made when missing), or the chooser's own default.
    juce::File ChooserStart(juce::String app::KvGlobalConfiguration::*folder) const;

    ManagerSession& m_session;
    ManagerFileImport& m_import;
    std::unique_ptr<LUMWindowSplitter> m_splitter;
    std::unique_ptr<paramctrl::KvBrowserList> m_browser;
    paramctrl::CellIconSet m_namIcons;
    LUMPaintedButton* m_autoAuditionButton = nullptr;
    LUMPaintedButton* m_scratchpadButton = nullptr;
    juce::Rectangle<int> m_listArea;
    juce::Rectangle<int> m_skinListArea;
    juce::Point<int> m_browserInset;
    filebrowser::BrowserSortRecord m_sortRecord;
    // The pane's place before Show / Hide collapsed it; 0 when none was kept.
    double m_browserFraction = 0.0;
    juce::uint32 m_auditionEntryId = 0;
    bool m_auditionPending = false;
};
}

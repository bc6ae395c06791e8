#pragma once
#include "mainwindow/ContentDialogList.h"
#include "mainwindow/ContentLayers.h"
#include "mainwindow/ContentLinks.h"
#include "mainwindow/ContentVisits.h"
#include <functional>
#include <memory>

class BlockLibrarySaveDlg;
namespace blockeditor
{
class EffectEditorContent;
class ModifierDialog;
}
namespace grid
{
class GridUnitContent;
}
namespace setlists
{
class SongSetListDlg;
class SequencerDialog;
class SceneManagerPanel;
class PerformCtrlsPanel;
class QuickBuildPanel;
}

namespace mainwindow
{
namespace requests
{
class SongSetListVisit;
class SceneManagerVisit;
class PerformPanelVisit;
class QuickBuildVisit;
class SequencerDialogVisit;
}
class GridCommandSelection;

// The content's panels these panels work with, built before them; any may be null.
struct SetlistsNeighbours
{
    blockeditor::EffectEditorContent* blockEditor = nullptr;
    blockeditor::ModifierDialog* modifierDialog = nullptr;
    BlockLibrarySaveDlg* libraryDialog = nullptr;
    grid::GridUnitContent* grid = nullptr;
    GridCommandSelection* gridSelection = nullptr;
    // Runs a command id with its argument in the upper 16 bits as a menu choice.
    std::function<void(juce::uint32)> performMenuCommand;
};

// The content's song, scene and performance panels, each with its heartbeat visit: the performance controls over
// the grid, the quick-build palette and the sequencer dialog, built hidden with the first screen, and the songs
// and setlists dialog and the scene manager, built on their first showing. Showing one closes the content's
// dialogs and hides its other pop-ups first.
class SetlistsPanels
{
public:
    SetlistsPanels(const ContentLinks& links, ContentDialogList& dialogs, ContentLayers& layers, ContentVisits& visits);
    ~SetlistsPanels();

    // Builds the performance controls, the quick-build palette and the sequencer dialog, hidden.
    void Build(const SetlistsNeighbours& neighbours);

    // Null until the dialog is first opened.
    setlists::SongSetListDlg* GetSongSetListDlg() const { return m_songSetListDlg.get(); }
    // "Songs / Setlists": the other dialogs close, then the dialog shows what the device holds.
    void ShowSongsAndSetlists();
    // Null until the scene manager is first shown.
    setlists::SceneManagerPanel* GetSceneManager() const { return m_sceneManager.get(); }
    // "Scene Manager": the dialogs close and the other pop-ups hide, then the manager shows over the block
    // editor for the connected model.
    void ShowSceneManager();
    // Hides the scene manager; false when it was not shown.
    bool HideSceneManager();
    setlists::PerformCtrlsPanel* GetPerformPanel() const { return m_performPanel.get(); }
    // "Performance Controls": hides the shown panel; otherwise the dialogs close, the other pop-ups hide and the
    // panel shows over the grid, reading all twenty slots anew.
    void TogglePerformPanel();
    bool IsPerformPanelShown() const;
    setlists::QuickBuildPanel* GetQuickBuild() const { return m_quickBuild.get(); }
    // "Quick Build": hides the shown palette and selects the grid's selected cell anew; otherwise the dialogs
    // close, the other pop-ups hide and the palette shows the device's blocks.
    void ToggleQuickBuild();
    setlists::SequencerDialog* GetSequencerDialog() const { return m_sequencerDialog.get(); }

private:
    void BuildSongSetListDlg();
    void BuildSceneManager();
    void BuildPerformPanel();
    void BuildQuickBuild();
    void BuildSequencerDialog();
    // Closes the content's dialogs and hides its pop-ups before a panel shows.
    void ClearTheWay();

    const ContentLinks& m_links;
    ContentDialogList& m_dialogs;
    ContentLayers& m_layers;
    ContentVisits& m_visits;
    SetlistsNeighbours m_neighbours;
    // Declared in the order they go: the sequencer last.
    std::unique_ptr<setlists::SequencerDialog> m_sequencerDialog;
    std::unique_ptr<requests::SequencerDialogVisit> m_sequencerVisit;
    std::unique_ptr<setlists::SceneManagerPanel> m_sceneManager;
    std::unique_ptr<requests::SceneManagerVisit> m_sceneManagerVisit;
    std::unique_ptr<setlists::PerformCtrlsPanel> m_performPanel;
    std::unique_ptr<requests::PerformPanelVisit> m_performPanelVisit;
    std::unique_ptr<setlists::QuickBuildPanel> m_quickBuild;
    std::unique_ptr<requests::QuickBuildVisit> m_quickBuildVisit;
    std::unique_ptr<setlists::SongSetListDlg> m_songSetListDlg;
    std::unique_ptr<requests::SongSetListVisit> m_songSetListVisit;
};
}

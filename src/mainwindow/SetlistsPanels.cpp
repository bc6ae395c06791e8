/*
 * Builds the setlist, scene, performance, quick-build and sequencer panels and wires them to the
 * content. Each builder follows the same path: fill a links struct, create the panel, add it to
 * the layers, register how it is closed in the dialog list, and add its visit under its slot.
 * Three panels are built in Build, while the songs dialog and the scene manager wait for their
 * first command. Opening one by command first closes what else is showing, through ClearTheWay.
 */
#include "mainwindow/SetlistsPanels.h"
#include "app/KvGlobalConfiguration.h"
#include "blockeditor/KvEffectEditorContent.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "blockeditor/requests/EditorIndicators.h"
#include "commands/CommandContext.h"
#include "commands/MenuTables.h"
#include "device/NexoDeviceManager.h"
#include "grid/GridUnitContent.h"
#include "mainwindow/GridCommandSelection.h"
#include "mainwindow/ModifierDialogOpener.h"
#include "mainwindow/requests/PerformPanelVisit.h"
#include "mainwindow/requests/QuickBuildVisit.h"
#include "mainwindow/requests/SceneManagerVisit.h"
#include "mainwindow/requests/SequencerDialogVisit.h"
#include "mainwindow/requests/SongSetListVisit.h"
#include "paramctrl/PageLayout.h"

namespace mainwindow
{
SetlistsPanels::SetlistsPanels(const ContentLinks& links, ContentDialogList& dialogs, ContentLayers& layers,
                               ContentVisits& visits)
    : m_links(links), m_dialogs(dialogs), m_layers(layers), m_visits(visits)
{
}

SetlistsPanels::~SetlistsPanels() = default;

// The neighbours have to be stored before the builders run, as these read the editor, the grid and
// the dialogs from them. The two panels built later read them too, so Build must come before their
// first showing.
void SetlistsPanels::Build(const SetlistsNeighbours& neighbours)
{
    m_neighbours = neighbours;
    BuildPerformPanel();
    BuildQuickBuild();
    BuildSequencerDialog();
}

// Called before a panel opens and not after: the panels are registered in the same list, so a
// later call would count the new one among those to close.
void SetlistsPanels::ClearTheWay()
{
    if (m_dialogs.IsAnyVisible())
        m_dialogs.CloseAll(true, true);
    m_dialogs.HidePopups(true);
}

// The songs and setlists dialog: an overlay over the whole content, opened by its command.
void SetlistsPanels::BuildSongSetListDlg()
{
    // The struct takes the shared services from the base part of m_links; the fields below are the
    // dialog's own.
    setlists::SongDialogLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.settings = m_links.settings;
    links.setlistsMenu = commands::SetlistMenuTable;
    links.songsMenu = commands::SongsMenuTable;
    links.songMenu = commands::SongMenuTable;
    links.sectionMenu = commands::SectionMenuTable;
    m_songSetListDlg = std::make_unique<setlists::SongSetListDlg>(links);
    m_layers.Add(*m_songSetListDlg, ContentLayer::SongSetListDlg, false);
    m_songSetListVisit = std::make_unique<requests::SongSetListVisit>(*m_songSetListDlg);
    // The closing callback captures this plain pointer, which stays good only while
    // m_songSetListDlg holds the dialog.
    auto* songs = m_songSetListDlg.get();
    m_dialogs.AddDialog(songs, DialogTurn::SongSetListDlg, [songs] {
        songs->Close();
        return true;
    });
    m_visits.Add(requests::VisitSlot::SongSetListDlg, m_songSetListVisit.get());
}

void SetlistsPanels::ShowSongsAndSetlists()
{
    // Built once and kept, so later commands find the same dialog.
    if (m_songSetListDlg == nullptr)
        BuildSongSetListDlg();
    ClearTheWay();
    m_songSetListDlg->Open();
}

// The scene manager covers the block editor; its command shows and hides it.
void SetlistsPanels::BuildSceneManager()
{
    setlists::SceneManagerLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    if (auto* target = m_links.commandTarget)
    {
        // Set only with a command target; without one, both this and close stay empty.
        links.performCommand = [target](int id) {
            target->perform(juce::ApplicationCommandTarget::InvocationInfo(static_cast<juce::CommandID>(id)));
        };
        // Copies links as it stands here, so performCommand has to be set before this line; the
        // fields filled in further down aren't in that copy. Closing goes through the panel's own
        // command, the same path its menu entry takes.
        links.close = [links] {
            if (links.performCommand)
                links.performCommand(commands::kSceneManagerCommand);
        };
    }
    links.editModifier = ModifierDialogOpener(m_neighbours.modifierDialog, m_links.device);
    // Asks for the selection each time it is called, so the panel sees the block selected then; 0
    // stands for no selection source.
    links.gridSelectedBlock = [selection = m_neighbours.gridSelection]() -> std::uint32_t {
        return selection != nullptr ? selection->GetSelectedEffectId() : 0u;
    };
    m_sceneManager = std::make_unique<setlists::SceneManagerPanel>(links);
    m_layers.Add(*m_sceneManager, ContentLayer::SceneManager, false);
    m_sceneManagerVisit = std::make_unique<requests::SceneManagerVisit>(*m_sceneManager);
    auto* scenes = m_sceneManager.get();
    m_dialogs.AddPopup(scenes, PopupTurn::SceneManager, [scenes] { scenes->Close(); });
    m_visits.Add(requests::VisitSlot::SceneManager, m_sceneManagerVisit.get());
}

void SetlistsPanels::ShowSceneManager()
{
    if (m_sceneManager == nullptr)
        BuildSceneManager();
    ClearTheWay();
    // The model is read at each opening, so a device that has changed since the panel was built is
    // taken into account.
    m_sceneManager->Open(m_links.device != nullptr ? m_links.device->GetModelId() : 0);
}

// The result tells whether there was something to hide: false for a panel not yet built or already
// hidden, true after closing a shown one.
bool SetlistsPanels::HideSceneManager()
{
    if (m_sceneManager == nullptr || !m_sceneManager->isVisible())
        return false;
    m_sceneManager->Close();
    return true;
}

// The performance controls cover the grid; their command shows and hides them.
void SetlistsPanels::BuildPerformPanel()
{
    // Held in a local so that the callbacks below capture the pointer itself. It may be null,
    // which each of them tests before use.
    auto* editor = m_neighbours.blockEditor;
    setlists::PerformPanelLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.controls = m_links.controls;
    links.imageDepot = m_links.imageDepot;
    // Takes the effect and parameter ids from the dropped editor control and leaves the assignment
    // to the block editor, so the panel needs no knowledge of the editor.
    links.assignFromEditor = [editor](std::uint32_t slot, bool global, LUMEffectParam& widget) {
        if (editor != nullptr)
            editor->GetPerformAssign().AssignToSlot(slot, global, widget.effectId, widget.paramId);
    };
    links.library = m_links.library;
    links.libraryDialog = m_neighbours.libraryDialog;
    links.performCommand = m_neighbours.performMenuCommand;
    m_performPanel = std::make_unique<setlists::PerformCtrlsPanel>(links);
    m_layers.Add(*m_performPanel, ContentLayer::PerformPanel, false);
    // Gives the editor a way to start a drag that the panel runs as its drag container. The editor
    // keeps a raw pointer to the panel here, so the panel must exist whenever a drag can start.
    if (editor != nullptr)
        editor->GetPerformAssign().SetDrag([panel = m_performPanel.get()](juce::Component& control) {
            // False tells the editor that no drag was started, as a hidden panel has nowhere to
            // drop on.
            if (!panel->isVisible())
                return false;
            // With an empty image JUCE drags a snapshot of the control itself, and the final false
            // keeps the drag inside the application's own windows.
            panel->startDragging(setlists::PerformCtrl::kEditorDragDescription, &control, juce::ScaledImage(), false);
            return true;
        });
    // While the panel shows, the block editor's page takes no mouse unless Shift is held: a drag there goes to
    // the panel, as the editor's hint over a shown block says.
    m_performPanelVisit = std::make_unique<requests::PerformPanelVisit>(
        *m_performPanel, [this] { return !m_dialogs.IsAnyVisible(); },
        [editor](bool panelShown) {
            if (editor == nullptr)
                return;
            // Shift is asked of the window system only while it matters: each asking is a round trip.
            const bool shiftHeld = panelShown && juce::ModifierKeys::getCurrentModifiersRealtime().isShiftDown();
            // With the panel hidden, shiftHeld is false without the keyboard having been asked, so
            // the rule must not depend on Shift in that case.
            editor->GetPerformAssign().SetPageInteraction(
                blockeditor::requests::PageInteractionAllowed(panelShown, shiftHeld));
            // The overlay depends on the effect the editor shows at this moment, so its id is
            // fetched on each call and not captured.
            editor->GetHeader()->ShowPerformMode(
                panelShown, blockeditor::requests::PerformOverlayVisible(editor->GetEffectId(), panelShown));
        });
    auto* perform = m_performPanel.get();
    m_dialogs.AddPopup(
        perform, PopupTurn::PerformPanel, [perform] { perform->Close(); }, true);
    m_visits.Add(requests::VisitSlot::PerformPanel, m_performPanelVisit.get());
}

// Unlike the songs dialog, this panel isn't built on demand: before Build the command does
// nothing.
void SetlistsPanels::TogglePerformPanel()
{
    if (m_performPanel == nullptr)
        return;
    if (m_performPanel->isVisible())
    {
        m_performPanel->setWantsKeyboardFocus(false);
        m_performPanel->Close();
        return;
    }
    // Needed only on the way to opening; the closing branch above leaves other dialogs alone.
    ClearTheWay();
    m_performPanel->Open();
}

bool SetlistsPanels::IsPerformPanelShown() const
{
    return m_performPanel != nullptr && m_performPanel->isVisible();
}

// The quick-build palette covers the block editor; its command shows and hides it.
void SetlistsPanels::BuildQuickBuild()
{
    setlists::QuickBuildLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.imageDepot = m_links.imageDepot;
    // Blocks picked in the palette are dropped on the grid, which therefore serves as the
    // container; it may be null.
    links.dropContainer = m_neighbours.grid;
    m_quickBuild = std::make_unique<setlists::QuickBuildPanel>(links);
    m_layers.Add(*m_quickBuild, ContentLayer::QuickBuild, false);
    m_quickBuildVisit = std::make_unique<requests::QuickBuildVisit>(*m_quickBuild);
    auto* quickBuild = m_quickBuild.get();
    m_dialogs.AddPopup(quickBuild, PopupTurn::QuickBuild, [quickBuild] { quickBuild->Close(); });
    m_visits.Add(requests::VisitSlot::QuickBuild, m_quickBuildVisit.get());
}

void SetlistsPanels::ToggleQuickBuild()
{
    if (m_quickBuild == nullptr)
        return;
    if (m_quickBuild->isVisible())
    {
        m_quickBuild->Close();
        // The block editor comes back on the grid's selected block, chosen anew.
        auto* grid = m_neighbours.grid;
        // The cell has to be read before ClearSelection, which would lose it. Both stay 0 when
        // nothing is selected, so the selected flag, not the numbers, tells whether they count.
        juce::uint32 row = 0, column = 0;
        const bool selected = grid != nullptr && grid->GetSelectedCell(row, column);
        if (grid != nullptr)
            grid->ClearSelection();
        // JUCE notifies only when the toggle state changes, which is why the selection is cleared
        // first. The synchronous notification lets the block's listeners run before this returns.
        // selected can be true only with a grid, so the call on grid needs no test of its own.
        if (auto* block = selected ? grid->GetBlock((int) row, (int) column) : nullptr)
            block->setToggleState(true, juce::sendNotificationSync);
        return;
    }
    // Runs before Open for the same reason as with the other panels; the palette is hidden at this
    // point.
    ClearTheWay();
    m_quickBuild->Open();
}

// The sequencer dialog covers the whole content; the block editor opens it when it shows the controllers
// block's "Sequencer" page.
void SetlistsPanels::BuildSequencerDialog()
{
    // May be null; the dialog is then still built and registered, but no opener is set in the
    // editor.
    auto* editor = m_neighbours.blockEditor;
    setlists::SequencerLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.layouts = m_links.layouts;
    links.controls = m_links.controls;
    // The opener keeps the modifier dialog and the device as plain pointers, so both have to
    // outlive this dialog.
    links.editModifier = ModifierDialogOpener(m_neighbours.modifierDialog, m_links.device);
    links.performMenu = commands::PerformMenuTable;
    links.commandManager = m_links.commandManager;
    // Passes a step control to the block editor's assignment as the control its menu acts on.
    links.offerToPerform = [editor](LUMEffectParam& step) {
        if (editor != nullptr)
            editor->GetPerformAssign().SetMenuControl(step);
    };
    m_sequencerDialog = std::make_unique<setlists::SequencerDialog>(links);
    m_layers.Add(*m_sequencerDialog, ContentLayer::SequencerDialog, false);
    m_sequencerVisit = std::make_unique<requests::SequencerDialogVisit>(*m_sequencerDialog);
    // The editor's remote page gets the only opening path set up here. It doesn't go through
    // ClearTheWay, so dialogs and popups already showing aren't closed by it.
    if (editor != nullptr)
        editor->GetRemotePage().SetSequencerOpener(
            [dialog = m_sequencerDialog.get()](const effects::EffectPage& page, const paramctrl::KvPageLayout& layout) {
                dialog->Open(page, &layout);
            });
    auto* sequencer = m_sequencerDialog.get();
    m_dialogs.AddDialog(sequencer, DialogTurn::SequencerDialog, [sequencer] {
        sequencer->CloseDialog();
        return true;
    });
    // The undo manager belongs to the dialog, so this entry is good only as long as the dialog
    // lives.
    m_dialogs.AddUndoHolder(sequencer, &sequencer->GetUndoManager());
    m_visits.Add(requests::VisitSlot::SequencerDialog, m_sequencerVisit.get());
}
}

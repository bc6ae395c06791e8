/*
 * Builds and owns the layers of the editor's main view (grid, control bar, block editor, overlay
 * dialogs), connects them through callbacks and tears them down again. InitializeSkinComponents
 * builds the parts in a fixed order, because later parts take pointers to earlier ones, and
 * RegisterDialogs runs last over what then exists. Device work reaches the parts through the
 * visits collected in m_visits, which RegisterVisits hands to the request processor. Opening,
 * closing and covering go through m_dialogs, so the Show methods first close what is open and then
 * open their own panel. The callbacks, visits and dialog entries hold raw pointers to members of
 * this class, which makes the order of destruction matter.
 */
#include "mainwindow/MainContentComponent.h"
#include "onlineui/exchange/TulvarChangeWindow.h"
#include "skin/ImageDepot.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "blockeditor/modifier/ModifierDialogVisit.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/EditorDeviceFollower.h"
#include "blockeditor/ampinfo/AmpInfoPopup.h"
#include "blockeditor/ampinfo/AmpInfoVisit.h"
#include "blockeditor/KvEffectEditorContent.h"
#include "blockeditor/cabs/CabSlots.h"
#include "blockeditor/library/EditorLibrary.h"
#include "panelkit/library/BlockLibrarySaveDlg.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "commands/MenuTables.h"
#include "commands/NexoCommandTarget.h"
#include "controls/graph/LUMProgressBar.h"
#include "device/NexoDeviceManager.h"
#include "grid/DeviceGridModel.h"
#include "grid/GridUnitContent.h"
#include "comm/engine/MidiProcessing.h"
#include "mainwindow/DeviceEnumerator.h"
#include "mainwindow/GridCommandSelection.h"
#include "mainwindow/requests/CallbackVisit.h"
#include "blockeditor/requests/BlockEditorVisit.h"
#include "blockeditor/requests/EditorCover.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/PickerWindowRoute.h"
#include "bundleui/PresetCabBundleExport.h"
#include "bundleui/PresetCabBundleImport.h"
#include "filebrowser/BrowserChooserDlg.h"
#include "manager/KvTulvarManageDialog.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include "setlists/scenes/SceneManagerPanel.h"
#include "setlists/songs/SongSetListDlg.h"
#include "setlists/tools/QuickBuildPanel.h"
#include "setlists/tools/SequencerDialog.h"
#include "footctrl/dialogs/FcConfigDlg.h"
#include "footctrl/dialogs/FcCsMidiDlg.h"
#include "footctrl/dialogs/FcDevicesDlg.h"
#include "footctrl/dialogs/FcLayoutLinksDlg.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "footctrl/perpreset/PPSwitchEditor.h"
#include "mainwindow/requests/DeviceRequestProcessor.h"
#include "mainwindow/requests/IrCaptureVisit.h"
#include "panels/tuner/TunerVisit.h"
#include "mainwindow/PausedCommContent.h"
#include "mainwindow/WindowGeometry.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "panels/preferences/PreferencesDialog.h"
#include "picker/PickerWindow.h"
#include "skin/SkinManager.h"

namespace mainwindow
{
// setSize calls resized() at once, while no child exists yet: the loop there finds nothing to
// scale, but m_progress.ApplyScale already runs before m_progress.Build.
MainContentComponent::MainContentComponent(const ContentLinks& links) : m_links(links)
{
    setSize(kBaseWidth, kBaseHeight);
}

// Takes things apart from user to used: listeners are removed while both ends still live, and each
// visit goes before the panel it refers to. A new panel with a visit or a listener needs its own
// step here, in the same order.
MainContentComponent::~MainContentComponent()
{
    if (m_links.device != nullptr && m_controlBar != nullptr)
        m_links.device->removeChangeListener(m_controlBar.get());
    m_irCaptureVisit.reset();
    m_irCaptureDialog.reset();
    // The block editor is registered as a listener of the preferences in BuildPreferences. Both
    // still exist at this point; the preferences go next, the editor further down.
    if (m_preferences != nullptr && m_blockEditor != nullptr)
        m_preferences->removeChangeListener(m_blockEditor.get());
    m_preferences.reset();
    m_ampInfoVisit.reset();
    m_ampInfoPopup.reset();
    m_tunerVisit.reset();
    m_tuner.reset();
    // The visit's callback holds a plain pointer to the follower, and the follower refers to the
    // editor, so the three go in this order: visit, follower, editor.
    m_blockEditorVisit.reset();
    m_blockEditorFollower.reset();
    m_blockEditor.reset();
    m_modifierDialogVisit.reset();
    m_modifierDialog.reset();
    // The control manager outlives this step and would keep a pointer to a route about to be
    // destroyed. It is cleared only if it is still this content's route, so a picker set by
    // someone else since then stays in place.
    if (m_links.controls != nullptr && m_pickerRoute != nullptr && m_links.controls->GetPicker() == m_pickerRoute.get())
        m_links.controls->SetPicker(nullptr);
}

// Does nothing without a skin or while the skin has no root, so the calls below can rely on a
// loaded skin. Settings, menu section and image depot are each optional on their own.
void MainContentComponent::LoadSkinSettings()
{
    if (m_links.skin == nullptr || m_links.skin->GetRoot() == nullptr)
        return;
    m_bubble.LoadSettings(*m_links.skin);
    if (m_links.settings != nullptr)
        MigrateFilterColours(*m_links.skin, m_links.settings->m_colorAssignments);
    if (const auto* libraryMenu = m_links.skin->FindSection("BlockLibraryMenu");
        libraryMenu != nullptr && m_links.imageDepot != nullptr)
        m_links.imageDepot->LoadLibraryMenuDrawables(*m_links.skin, *libraryMenu);
}

// Without a language manager the result is an empty string, so callers such as the paused overlay
// then show no text instead of failing.
juce::String MainContentComponent::Translate(juce::uint32 id) const
{
    juce::String text;
    if (m_links.language != nullptr)
        m_links.language->Translate(id, text);
    return text;
}

// The order of the calls is part of the contract. The modifier dialog and the preferences attach
// themselves to the block editor, so they follow it; done earlier, their null checks would
// silently skip the connection.
void MainContentComponent::InitializeSkinComponents()
{
    // Children stand in their layers, first lowest; the progress bar is always the topmost. The panels a player
    // opens later are built on their first opening.
    BuildGrid();
    m_bubble.Build(m_layers);
    BuildControlBar();

    m_pausedOverlay = std::make_unique<PausedCommContent>(m_links.skin, Translate(102), Translate(103));
    m_layers.Add(*m_pausedOverlay, ContentLayer::PausedOverlay, false);

    m_devicePicker = std::make_unique<NexoDeviceEnumerator>(m_links);
    m_layers.Add(*m_devicePicker, ContentLayer::DevicePicker, false);

    BuildBlockEditor();
    BuildModifierDialog();
    BuildAmpInfoPopup();
    // These pointers are read here once, so everything named must already be built. Moving
    // m_setlists.Build above one of those builders would hand it a null neighbour.
    SetlistsNeighbours neighbours;
    neighbours.blockEditor = m_blockEditor.get();
    neighbours.modifierDialog = m_modifierDialog.get();
    neighbours.libraryDialog = m_libraryDialog.get();
    neighbours.grid = m_grid.get();
    neighbours.gridSelection = m_gridSelection.get();
    neighbours.performMenuCommand = [this](juce::uint32 id) { PerformMenuCommand(id); };
    m_setlists.Build(neighbours);
    BuildPreferences();
    BuildTuner();
    m_bundles.Build(m_layers, m_dialogs, m_visits);
    m_progress.Build(m_links.device, kBaseWidth, kBaseHeight);
    // Stays last: it captures the panels as they are now and leaves out the ones that are null, so
    // a panel built after this call has to add its own dialog entry, as BuildIrCaptureDialog does.
    RegisterDialogs();
}

void MainContentComponent::BuildControlBar()
{
    ControlBarLinks links;
    // Copies the part of the links that all panels share in one assignment to the base class.
    // Links declared outside that base are not covered by it and are copied one by one below; the
    // other builders in this class work the same way.
    static_cast<appui::PanelServices&>(links) = m_links;
    links.settings = m_links.settings;
    links.language = m_links.language;
    links.commandTarget = m_links.commandTarget;
    links.commandManager = m_links.commandManager;
    links.snapshots = m_links.snapshots;
    // A file dropped on the bar is opened as File > Open would, remembering its folder.
    if (auto* target = dynamic_cast<commands::NexoCommandTarget*>(m_links.commandTarget))
        links.openFile = [target](const juce::File& file) { target->Import().OpenFile(file, true); };
    m_controlBar = std::make_unique<KvControlUnitContent>(links);
    // This callback and the ones below look up the members when they are called, not now. The
    // block editor, the amp info pop-up and the setlist panels are built after the control bar, so
    // pointers captured here would be null for good.
    m_controlBar->isAnyDialogVisible = [this] { return IsAnyDialogVisible(this); };
    m_controlBar->toggleAmpInfo = [this] {
        if (m_ampInfoPopup == nullptr)
            return;
        // The refresh is requested before the visibility flips, so a pop-up that is about to
        // appear already has its request pending. Hiding it makes the same request.
        m_ampInfoPopup->RequestRefresh();
        m_ampInfoPopup->setVisible(!m_ampInfoPopup->isVisible());
    };
    m_controlBar->ampInfoShown = [this] { return m_ampInfoPopup != nullptr && m_ampInfoPopup->isVisible(); };
    m_controlBar->maskOtherNames = [this](bool mask) {
        if (m_blockEditor != nullptr)
            m_blockEditor->GetPresetHeader().SetNameMask(mask);
    };
    m_controlBar->blockInformationShown = [this] { return m_grid != nullptr && m_grid->IsBlockInformationShown(); };
    m_controlBar->toolPanels = [this] {
        // Accepts null because several of these panels are built only on their first opening; a
        // panel that was never opened counts as not shown.
        const auto shows = [](const juce::Component* panel) { return panel != nullptr && panel->isVisible(); };
        ToolPanelState panels;
        panels.quickBuild = shows(m_setlists.GetQuickBuild());
        panels.perform = shows(m_setlists.GetPerformPanel());
        panels.footControl = shows(m_footController.GetFcSwitchEditor());
        panels.perPresetFc = shows(m_footController.GetPPSwitchEditor());
        panels.sceneManager = shows(m_setlists.GetSceneManager());
        panels.setlists = shows(m_setlists.GetSongSetListDlg());
        // Without a block editor the id is 0, the value that also stands for no selected block in
        // the grid's selection callback.
        panels.editorEffectId = m_blockEditor != nullptr ? static_cast<int>(m_blockEditor->GetEffectId()) : 0;
        return panels;
    };
    m_controlBar->showBundleExport = [this] { m_bundles.OpenExport(); };
    // Runs after all callbacks are set, so the bar's own building can already use them.
    m_controlBar->InitializeSkinComponents();
    m_layers.Add(*m_controlBar, ContentLayer::ControlBar, true);
    m_visits.Add(requests::VisitSlot::ControlBar, m_controlBar.get());
    // The matching removal is in the destructor; the device model is not owned here and may live
    // on after the bar.
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(m_controlBar.get());
}

// A command id with its argument in the upper 16 bits, run as a menu choice.
void MainContentComponent::PerformMenuCommand(juce::uint32 id) const
{
    // The whole 32-bit value is passed on, argument included: argument 2 on command 0x0123 arrives
    // as 0x00020123. An argument of 0x8000 or more makes the signed command id negative, but its
    // bits are unchanged, so the target has to split it by bits and not by comparing sizes.
    juce::ApplicationCommandTarget::InvocationInfo info(static_cast<juce::CommandID>(id));
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
    // Calls the target directly instead of going through the command manager, so the manager's own
    // check for disabled commands does not take place.
    if (m_links.commandTarget != nullptr)
        m_links.commandTarget->perform(info);
}

// What hides the block editor: the content's dialogs (the shared picker only when it serves another than the
// editor's own cab slot) and the panels drawn over it.
blockeditor::requests::EditorCoverState MainContentComponent::EditorCover() const
{
    using blockeditor::requests::CoverDialog;
    // Null and hidden give the same answer, so panels not yet built can stand in the table below.
    const auto shows = [](const juce::Component* component) { return component != nullptr && component->isVisible(); };
    blockeditor::requests::EditorCoverState cover;
    // The pointers are fetched anew on each call. That is needed because some dialogs are created
    // late and the shared picker is adopted from outside.
    const std::pair<CoverDialog, const juce::Component*> dialogs[] = {
        { CoverDialog::Picker, m_sharedPicker },
        { CoverDialog::Preferences, m_preferences.get() },
        { CoverDialog::Tuner, m_tuner.get() },
        { CoverDialog::ModifierDialog, m_modifierDialog.get() },
        { CoverDialog::SequencerDialog, m_setlists.GetSequencerDialog() },
        { CoverDialog::Manager, m_managerDialogs.GetManager() },
        { CoverDialog::BrowserChooser, m_managerDialogs.GetBrowserScan() },
        { CoverDialog::BlockLibrarySaveDlg, m_libraryDialog.get() },
        { CoverDialog::FcDevicesDlg, m_footController.GetFcDevicesDlg() },
        { CoverDialog::FcConfigDlg, m_footController.GetFcConfigDlg() },
        { CoverDialog::FcCsMidiDlg, m_footController.GetFcCsMidiDlg() },
        { CoverDialog::FcLayoutLinksDlg, m_footController.GetFcLayoutLinksDlg() },
        { CoverDialog::IrCaptureDlg, m_irCaptureDialog.get() },
        { CoverDialog::BundleExportDlg, m_bundles.GetExport() },
        { CoverDialog::BundleImportDlg, m_bundles.GetImport() },
        { CoverDialog::DevicePicker, m_devicePicker.get() },
        { CoverDialog::SongSetListDlg, m_setlists.GetSongSetListDlg() },
    };
    // The flag is stored under the dialog's enum value, so the order of the table has no effect. A
    // dialog left out of the table keeps its default state and would not count as covering the
    // editor.
    for (const auto& [which, dialog] : dialogs)
        cover.dialogVisible[static_cast<size_t>(which)] = shows(dialog);
    // Only this editor type has cab slots. For another one, or none, pickerParamId keeps its
    // default. The value is what allows the shared picker to be told apart when it serves the
    // editor's own cab slot.
    if (auto* kestrel = dynamic_cast<blockeditor::KvEffectEditorContent*>(m_blockEditor.get()))
        cover.pickerParamId = kestrel->GetCabSlots().PickerParam();
    cover.quickBuildVisible = shows(m_setlists.GetQuickBuild());
    cover.fcSwitchEditorVisible = shows(m_footController.GetFcSwitchEditor());
    cover.sceneManagerVisible = shows(m_setlists.GetSceneManager());
    return cover;
}

// What the block editor and the modifier dialog work with.
blockeditor::EditorServices MainContentComponent::EditorServicesOfLinks() const
{
    blockeditor::EditorServices services;
    static_cast<appui::PanelServices&>(services) = m_links;
    services.layouts = m_links.layouts;
    services.controls = m_links.controls;
    services.settings = m_links.settings;
    return services;
}

// The block editor fills the lower part and edits the block selected in the grid.
void MainContentComponent::BuildBlockEditor()
{
    m_blockEditor = std::make_unique<blockeditor::KvEffectEditorContent>(EditorServicesOfLinks());
    // Added as visible, unlike the dialogs, which are added hidden and shown when opened.
    m_layers.Add(*m_blockEditor, ContentLayer::BlockEditor, true);
    // The library name dialog covers the whole window above the editor.
    m_libraryDialog = panelkit::library::CreateBlockLibrarySaveDlg(m_links.skin, m_links.library, getLocalBounds());
    // The dialog is created before the library links are filled, since they carry a plain pointer
    // to it.
    m_layers.Add(*m_libraryDialog, ContentLayer::BlockLibrarySaveDlg, false);
    blockeditor::library::LibraryLinks library;
    library.library = m_links.library;
    library.language = m_links.language;
    library.settings = m_links.settings;
    library.dialog = m_libraryDialog.get();
    library.commandManager = m_links.commandManager;
    library.libraryMenu = commands::BlocksLibraryMenuTable;
    library.showBubble = [this](const juce::String& text, int timeMs) { ShowBubbleMessage(text, timeMs); };
    library.performCommand = [this](juce::uint32 id) { PerformMenuCommand(id); };
    library.launcher = m_links.launcher;
    m_blockEditor->GetLibrary()->SetLinks(library);
    blockeditor::library::HeaderLinks header;
    header.commandManager = m_links.commandManager;
    header.channelMenu = commands::ChannelMenuTable;
    header.channel4Menu = commands::Channel4MenuTable;
    header.imageDepot = m_links.imageDepot;
    header.performCommand = library.performCommand;
    m_blockEditor->GetHeader()->SetLinks(header);
    // Without a device model the editor is still built and linked, but it gets no follower and no
    // visit, so nothing here drives it periodically and its visit slot stays empty.
    if (m_links.device == nullptr)
        return;
    m_blockEditorFollower = std::make_unique<blockeditor::EditorDeviceFollower>(*m_blockEditor, *m_links.device);
    // Set here because the callback exists only on this editor type. It asks the whole content, so
    // dialogs that the editor knows nothing about count too.
    if (auto* kestrel = dynamic_cast<blockeditor::KvEffectEditorContent*>(m_blockEditor.get()))
        kestrel->isAnyDialogVisible = [this] { return IsAnyDialogVisible(this); };
    // The follower also sees the device go, so it runs offline too.
    m_blockEditorVisit = std::make_unique<blockeditor::requests::BlockEditorVisit>(
        *m_blockEditor, [this, follower = m_blockEditorFollower.get()] { follower->Tick(IsBlockEditorCovered()); },
        [this] { return IsBlockEditorCovered(); });
    // The visit works out the cover state afresh for each tick, so a dialog opened or closed
    // between two ticks is noticed at the next one.
    m_visits.Add(requests::VisitSlot::BlockEditor, m_blockEditorVisit.get());
}

// The modifier dialog: an overlay over the whole content, opened from the block editor's controls.
void MainContentComponent::BuildModifierDialog()
{
    m_modifierDialog = std::make_unique<blockeditor::ModifierDialog>(EditorServicesOfLinks());
    m_layers.Add(*m_modifierDialog, ContentLayer::ModifierDialog, false);
    m_modifierDialogVisit = std::make_unique<blockeditor::ModifierDialogVisit>(*m_modifierDialog);
    m_visits.Add(requests::VisitSlot::ModifierDialog, m_modifierDialogVisit.get());
    // This is the link by which the editor's controls open the dialog. It works only if
    // BuildBlockEditor has run before.
    if (m_blockEditor != nullptr)
        m_blockEditor->GetModifierShortcuts().SetDialog(m_modifierDialog.get());
}

// The amp info pop-up, opened from the control bar's amp labels; hidden at start.
void MainContentComponent::BuildAmpInfoPopup()
{
    m_ampInfoPopup = std::make_unique<blockeditor::ampinfo::AmpInfoPopup>(m_links);
    m_layers.Add(*m_ampInfoPopup, ContentLayer::AmpInfoPopup, false);
    m_ampInfoVisit = std::make_unique<blockeditor::ampinfo::AmpInfoVisit>(*m_ampInfoPopup);
    m_visits.Add(requests::VisitSlot::AmpInfoPopup, m_ampInfoVisit.get());
}

// The preferences dialog covers the whole content; its pages are built on its first opening. The block editor
// applies the control settings that the General page changes.
void MainContentComponent::BuildPreferences()
{
    panels::preferences::PreferencesLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.settings = m_links.settings;
    links.language = m_links.language;
    links.commandTarget = m_links.commandTarget;
    links.library = m_links.library;
    m_preferences = std::make_unique<panels::preferences::PreferencesDialog>(links);
    m_layers.Add(*m_preferences, ContentLayer::Preferences, false);
    // The editor is connected in two ways: the change message tells it that something changed, and
    // the settings source is where it reads the new values. The destructor removes the listener.
    if (m_blockEditor != nullptr)
    {
        m_preferences->addChangeListener(m_blockEditor.get());
        m_blockEditor->SetControlSettingsSource(m_preferences.get());
    }
}

// Passing true for the preferences means that a preferences dialog already on screen is closed as
// well and then opened afresh.
void MainContentComponent::ShowPreferences()
{
    if (m_preferences == nullptr)
        return;
    if (IsAnyDialogVisible(this))
        CloseAllDialogs(true, true);
    m_preferences->Open();
}

void MainContentComponent::FollowConnectionInPreferences()
{
    if (m_preferences != nullptr)
        m_preferences->FollowConnection();
}

// The tuner overlay covers the whole content, its readings' display in front of it; hidden until "Tuner" opens
// them.
void MainContentComponent::BuildTuner()
{
    m_tuner = std::make_unique<panels::tuner::TunerContent>(m_links, m_links.layouts, m_links.controls);
    m_layers.Add(*m_tuner, ContentLayer::Tuner, false);
    // The display belongs to the tuner but is added as a layer of its own, which lets it stand in
    // front of the overlay.
    m_layers.Add(m_tuner->GetDisplay(), ContentLayer::TunerDisplay, false);
    m_tunerVisit = std::make_unique<panels::tuner::TunerVisit>(*m_tuner);
    m_visits.Add(requests::VisitSlot::Tuner, m_tunerVisit.get());
}

// Both flags are false, so the preferences and the device picker, whose close rules depend on
// them, are left as they are. Other dialogs are closed before the tuner opens.
void MainContentComponent::ShowTuner()
{
    if (m_tuner == nullptr)
        return;
    if (m_dialogs.IsAnyVisible())
        CloseAllDialogs(false, false);
    m_tuner->Open();
}

// The capture wizard covers the whole content; hidden until "IR Capture..." opens it.
void MainContentComponent::BuildIrCaptureDialog()
{
    ircapture::IrCaptureLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.layouts = m_links.layouts;
    links.controls = m_links.controls;
    links.settings = m_links.settings;
    m_irCaptureDialog = std::make_unique<ircapture::IrCaptureDialog>(links);
    m_layers.Add(*m_irCaptureDialog, ContentLayer::IrCaptureDialog, false);
    m_irCaptureVisit = std::make_unique<requests::IrCaptureVisit>(*m_irCaptureDialog);
    auto* capture = m_irCaptureDialog.get();
    // The wizard's own answer is passed on, so it can refuse to close. The entries made in
    // RegisterDialogs return true in every case.
    m_dialogs.AddDialog(capture, DialogTurn::IrCaptureDialog, [capture] { return capture->CloseDialog(); });
    m_visits.Add(requests::VisitSlot::IrCaptureDlg, m_irCaptureVisit.get());
}

void MainContentComponent::ShowIrCapture()
{
    if (m_irCaptureDialog == nullptr)
        BuildIrCaptureDialog();
    // A dialog that refuses to close keeps the wizard from opening. The wizard has a dialog entry
    // of its own, so choosing the command while it is open first asks it to close too.
    if (m_dialogs.IsAnyVisible() && !CloseAllDialogs(true, true))
        return;
    // False leaves the perform panel on screen while the other pop-ups are hidden.
    HidePopups(false);
    // The shared picker is null until AdoptSharedPicker has been called.
    m_irCaptureDialog->Open(m_sharedPicker);
}

// Belongs after CloseAllDialogs, because closing the tuner is what sends the switch message this
// waits for. Without a tuner it returns at once; otherwise 300 ms is the limit handed to the wait.
void MainContentComponent::SettleClosingMessages()
{
    constexpr juce::uint32 kTunerSwitchBoundMs = 300;
    if (m_tuner != nullptr)
        m_tuner->WaitUntilSwitchSent(kTunerSwitchBoundMs);
}

void MainContentComponent::ShowBundleImport(const bundle::BUNDLE_DATA& bundle)
{
    m_bundles.ShowImport(bundle, m_sharedPicker);
}

// ---------------------------------------------------------------- signal-chain grid

void MainContentComponent::BuildGrid()
{
    grid::GridLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    // Without a device the grid gets no model and links.model keeps its default. The model is
    // owned here, the grid only receives a pointer.
    if (m_links.device != nullptr)
    {
        m_gridModel = std::make_unique<grid::DeviceGridModel>(*m_links.device);
        links.model = m_gridModel.get();
    }
    // The grid's commands go to the command target; without one (a window without menus) the grid starts its
    // row and column moves itself.
    if (auto* target = m_links.commandTarget)
        links.performCommand = [target](juce::uint32 commandId) {
            // The target's result is returned to the grid, so the grid can tell whether the
            // command was carried out. The invocation is not marked as coming from a menu, unlike
            // in PerformMenuCommand.
            return target->perform(juce::ApplicationCommandTarget::InvocationInfo((juce::CommandID) commandId));
        };
    links.imageDepot = m_links.imageDepot;
    // Left unset without an engine, so the grid has to test the callback before calling it.
    if (auto* engine = m_links.engine)
        links.isCommPaused = [engine] { return engine->IsCommPaused(); };
    links.isAnyDialogVisible = [this] { return IsAnyDialogVisible(this); };
    // A block selected in the grid is shown in the block editor.
    links.onSelectionChanged = [this](juce::uint16 effectId) {
        // Effect id 0 means that no block is selected: the editor then receives SelectBlock(0,
        // false), while id 58, for example, gives SelectBlock(58, true).
        if (m_blockEditor != nullptr)
            m_blockEditor->SelectBlock(effectId, effectId != 0);
    };
    m_grid = std::make_unique<grid::GridUnitContent>(links);
    m_layers.Add(*m_grid, ContentLayer::Grid, true);
    m_gridSelection = std::make_unique<GridCommandSelection>(*m_grid);
    // The Alt key is read at each visit, not when the visit is built, so holding it down takes
    // effect with the next refresh.
    m_gridVisit = std::make_unique<requests::CallbackVisit>(
        [grid = m_grid.get()] { grid->RefreshFromDevice(juce::ModifierKeys::currentModifiers.isAltDown()); }, nullptr);
    m_visits.Add(requests::VisitSlot::Grid, m_gridVisit.get());
}

void MainContentComponent::RegisterVisits(requests::DeviceRequestProcessor& visits)
{
    m_visits.RegisterWith(visits);
}

void MainContentComponent::UnregisterVisits(requests::DeviceRequestProcessor& visits)
{
    m_visits.UnregisterFrom(visits);
}

// Null until InitializeSkinComponents has built the grid.
commands::GridSelection* MainContentComponent::GetGridSelection() const
{
    return m_gridSelection.get();
}

void MainContentComponent::SetGridConnected(bool connected)
{
    if (m_grid != nullptr)
        m_grid->SetDeviceConnected(connected);
}

// The dialogs in the order CloseAllDialogs visits them, the overlay panels for HidePopups and the undo
// holders in the order of GetActiveUndoManager; a panel built on its first opening adds its line then, in its turn.
void MainContentComponent::RegisterDialogs()
{
    auto* picker = m_devicePicker.get();
    m_dialogs.AddDialog(
        picker, DialogTurn::DevicePicker,
        [picker] {
            // The picker is hidden and its state set before the change message is sent. JUCE
            // delivers that message later on the message thread, so listeners find a hidden picker
            // in the Cancelled state. With the state left out, they could take the old outcome for
            // a new one.
            HideComponent(*picker);
            picker->SetState(DeviceEnumerator::Cancelled);
            picker->sendChangeMessage();
            return true;
        },
        ContentDialogList::CloseRule::OnlyWithDevicePicker);
    // The closing callbacks capture the panel itself, which is valid as long as the content keeps
    // the same object. Replacing a panel after this point would leave its entry pointing at the
    // old one.
    if (auto* tuner = m_tuner.get())
        m_dialogs.AddDialog(tuner, DialogTurn::Tuner, [tuner] {
            tuner->Close();
            return true;
        });
    if (auto* modifier = m_modifierDialog.get())
        m_dialogs.AddDialog(modifier, DialogTurn::ModifierDialog, [modifier] {
            modifier->CloseDialog();
            return true;
        });
    if (auto* library = m_libraryDialog.get())
        m_dialogs.AddDialog(library, DialogTurn::BlockLibrarySaveDlg, [library] {
            library->Close();
            return true;
        });
    // The close rule keeps this dialog open unless the caller passes closePreferences, which is
    // how ShowTuner leaves it on screen.
    if (auto* preferences = m_preferences.get())
        m_dialogs.AddDialog(
            preferences, DialogTurn::Preferences,
            [preferences] {
                preferences->Close();
                return true;
            },
            ContentDialogList::CloseRule::OnlyWithPreferences);
    // Entered as a pop-up and not as a dialog, so it goes away with HidePopups and has no say in
    // whether dialogs may close.
    if (auto* ampInfo = m_ampInfoPopup.get())
        m_dialogs.AddPopup(ampInfo, PopupTurn::AmpInfoPopup, [ampInfo] { ampInfo->setVisible(false); });
    if (auto* editor = m_blockEditor.get())
        m_dialogs.AddUndoHolder(editor, &editor->GetUndoManager());
}

// Only the width is used. This fits as long as the window keeps the content's aspect ratio; a
// height changed on its own would not alter the scale.
double MainContentComponent::GetScale() const
{
    return ContentScale(getWidth());
}

void MainContentComponent::resized()
{
    const double scale = GetScale();
    for (auto* child : getChildren())
    {
        // These two are not scaled as ordinary children: the progress bar gets its scale from
        // m_progress below, and the bubble receives the current scale each time ShowBubbleMessage
        // is called.
        if (child == static_cast<juce::Component*>(m_progress.GetProgressBar()) || child == m_bubble.Message())
            continue;
        if (auto* resizable = dynamic_cast<skin::LUMResizableComponent*>(child))
        {
            // The scale is stored first because ApplyScale takes no scale value of its own.
            // Children that are not of this type keep their bounds and have to be laid out
            // elsewhere.
            resizable->m_scale = scale;
            resizable->ApplyScale(true);
        }
    }
    m_progress.ApplyScale(scale);
}

void MainContentComponent::ShowBubbleMessage(const juce::String& text, int timeMs)
{
    // The bubble points at a 1 by 1 spot at the top, in the middle of the content. The x value
    // includes the content's own offset in its parent: at x 10 and width 1000 the spot is at 510.
    m_bubble.Show(text, timeMs, GetScale(), { getX() + getWidth() / 2, 0, 1, 1 });
}

// The result tells whether the way is clear; ShowIrCapture gives up when it is false.
bool MainContentComponent::CloseAllDialogs(bool closePreferences, bool closeDevicePicker)
{
    return m_dialogs.CloseAll(closePreferences, closeDevicePicker);
}

void MainContentComponent::HidePopups(bool hidePerformPanel)
{
    m_dialogs.HidePopups(hidePerformPanel);
}

// The picker is owned by the caller. The content keeps its address here, in the closing callback
// and in the route, so it has to exist for as long as those are used.
void MainContentComponent::AdoptSharedPicker(PickerWindow& picker)
{
    m_sharedPicker = &picker;
    // A click beside the shared picker leaves it open: Escape, Close or a choice ends it.
    picker.SetDismissOnOutsideClick(false);
    m_dialogs.AddDialog(&picker, DialogTurn::SharedPicker, [&picker] {
        picker.Close();
        return true;
    });
    // One route serves both the foot controller's preset choice and the control manager. The route
    // is owned here, which is why the destructor takes it back from the control manager.
    m_pickerRoute = std::make_unique<paramctrl::PickerWindowRoute>(picker);
    m_footController.SetPresetPicker(m_pickerRoute.get());
    if (m_links.controls != nullptr)
        m_links.controls->SetPicker(m_pickerRoute.get());
}

// Closes only the views named here and leaves the other dialogs open. The exchange window is not
// closed but told that the device has gone, so it decides itself what to do.
void MainContentComponent::CloseDeviceViews()
{
    if (m_sharedPicker != nullptr && m_sharedPicker->isVisible())
        m_sharedPicker->Close();
    if (m_ampInfoPopup != nullptr && m_ampInfoPopup->isVisible())
        m_ampInfoPopup->setVisible(false);
    m_toolWindows.CloseMeters();
    if (auto* exchange = m_online.GetExchangeWindow())
        exchange->DeviceGone();
}

juce::UndoManager* MainContentComponent::GetActiveUndoManager() const
{
    return m_dialogs.ActiveUndoManager();
}

bool MainContentComponent::IsBlockEditorCovered() const
{
    return blockeditor::requests::IsEditorCovered(EditorCover());
}

// Static and tolerant of null, so a caller can ask before any content exists and gets false.
bool MainContentComponent::IsAnyDialogVisible(const MainContentComponent* content)
{
    return content != nullptr && content->m_dialogs.IsAnyVisible();
}
}

/*
 * Builds the two foot-controller editors and their four dialogs together on first use, and shows
 * or hides the editors on request. Each panel is placed in a content layer, registered as a dialog
 * or pop-up, and given a visit; the shared lists receive plain pointers while this class owns the
 * objects. Every way of opening an editor runs through EnsureBuilt and ClearTheWay, whereas the
 * hide methods never build anything.
 */
#include "mainwindow/FootControllerPanels.h"
#include "app/KvGlobalConfiguration.h"
#include "footctrl/dialogs/FcConfigDlg.h"
#include "footctrl/dialogs/FcCsMidiDlg.h"
#include "footctrl/dialogs/FcDevicesDlg.h"
#include "footctrl/dialogs/FcLayoutLinksDlg.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "footctrl/perpreset/PPSwitchEditor.h"
#include "mainwindow/requests/FcDialogVisit.h"
#include "mainwindow/requests/SwitchEditorVisit.h"

namespace mainwindow
{
FootControllerPanels::FootControllerPanels(const ContentLinks& links, ContentDialogList& dialogs, ContentLayers& layers,
                                           ContentVisits& visits)
    : m_links(links), m_dialogs(dialogs), m_layers(layers), m_visits(visits)
{
}

// Defined here because the header only declares the panel and visit types, and unique_ptr needs
// them complete to delete them.
FootControllerPanels::~FootControllerPanels() = default;

void FootControllerPanels::EnsureBuilt()
{
    // The layout editor is the first panel built, so its pointer tells whether the whole set
    // exists.
    if (m_fcSwitchEditor != nullptr)
        return;
    // The order matters: BuildFcDialogs attaches its dialogs to buttons of the editors, and the
    // registrations below it pass on pointers that must be set by then.
    BuildFcSwitchEditor();
    BuildPPSwitchEditor();
    BuildFcDialogs();
    AddDialogsAndPopups();
    // A picker handed over before the editors existed was only remembered, so it is passed on now.
    SetPresetPicker(m_presetPicker);
    AddVisits();
}

// The foot-controller layout editor covers the grid and the block editor; hidden until "FC Edit" opens it.
void FootControllerPanels::BuildFcSwitchEditor()
{
    footctrl::FcSwitchEditorLinks links;
    // The cast selects the base part, so one assignment copies the shared services; the fields
    // below are copied singly.
    static_cast<appui::PanelServices&>(links) = m_links;
    links.imageDepot = m_links.imageDepot;
    links.settings = m_links.settings;
    links.language = m_links.language;
    // Set before the per-preset editor exists, which does no harm: EditPerPresetSwitch looks up
    // the editor when it is called.
    links.editPerPresetSwitch = [this](int perPresetSwitch) { EditPerPresetSwitch(perPresetSwitch); };
    m_fcSwitchEditor = std::make_unique<footctrl::FcSwitchEditor>(links);
    m_fcSwitchEditor->InitializeSkinComponents();
    m_layers.Add(*m_fcSwitchEditor, ContentLayer::FcSwitchEditor, false);
    // The visit receives a function rather than a value, so it learns whether a dialog is visible
    // at the moment it asks.
    m_fcSwitchEditorVisit = std::make_unique<requests::SwitchEditorVisit<footctrl::FcSwitchEditor>>(
        *m_fcSwitchEditor, [this] { return m_dialogs.IsAnyVisible(); });
}

// The per-preset switch editor covers the grid and the block editor; hidden until "FC Per-Preset" opens it.
void FootControllerPanels::BuildPPSwitchEditor()
{
    m_ppSwitchEditor = std::make_unique<footctrl::PPSwitchEditor>(m_links);
    m_ppSwitchEditor->SetPresetNumbering(m_links.settings);
    m_ppSwitchEditor->InitializeSkinComponents();
    m_layers.Add(*m_ppSwitchEditor, ContentLayer::PPSwitchEditor, false);
    m_ppSwitchEditorVisit = std::make_unique<requests::SwitchEditorVisit<footctrl::PPSwitchEditor>>(
        *m_ppSwitchEditor, [this] { return m_dialogs.IsAnyVisible(); });
}

// The layout editor's dialogs cover the whole content; hidden until the editor's buttons open them.
void FootControllerPanels::BuildFcDialogs()
{
    panels::FcDialogLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.layouts = m_links.layouts;
    links.controls = m_links.controls;
    m_fcDevicesDlg = std::make_unique<footctrl::FcDevicesDlg>(links);
    m_layers.Add(*m_fcDevicesDlg, ContentLayer::FcDevicesDlg, false);
    // The visit refers to the dialog, so the dialog is made first; the header declares each pair
    // in the same order, which destroys the visit before its dialog.
    m_fcDevicesVisit = std::make_unique<requests::FcDialogVisit>(*m_fcDevicesDlg);
    m_fcConfigDlg = std::make_unique<footctrl::FcConfigDlg>(links);
    m_layers.Add(*m_fcConfigDlg, ContentLayer::FcConfigDlg, false);
    m_fcConfigVisit = std::make_unique<requests::FcDialogVisit>(*m_fcConfigDlg);
    m_fcCsMidiDlg = std::make_unique<footctrl::FcCsMidiDlg>(links);
    m_layers.Add(*m_fcCsMidiDlg, ContentLayer::FcCsMidiDlg, false);
    m_fcCsMidiVisit = std::make_unique<requests::FcDialogVisit>(*m_fcCsMidiDlg);
    m_fcLayoutLinksDlg = std::make_unique<footctrl::FcLayoutLinksDlg>(links);
    m_layers.Add(*m_fcLayoutLinksDlg, ContentLayer::FcLayoutLinksDlg, false);
    m_fcLayoutLinksVisit = std::make_unique<requests::FcDialogVisit>(*m_fcLayoutLinksDlg);
    // Opened from here, the dialog gets -1 in the place where the layout editor's button passes
    // its current layout.
    if (m_ppSwitchEditor != nullptr)
        m_ppSwitchEditor->SetLinksOpener(
            [dialog = m_fcLayoutLinksDlg.get()](int switchIndex) { dialog->Show(-1, switchIndex); });
    if (m_fcSwitchEditor == nullptr)
        return;
    // Buttons are looked up by their widget name; if one is not found, its dialog is simply not
    // wired to it. The lambdas hold plain pointers to dialogs that this object owns alongside the
    // editors.
    if (auto* button = m_fcSwitchEditor->GetWidgetButton("btnDevices"))
        button->onClick = [dialog = m_fcDevicesDlg.get()] { dialog->Open(); };
    if (auto* button = m_fcSwitchEditor->GetWidgetButton("btnFSConfig"))
        button->onClick = [dialog = m_fcConfigDlg.get()] { dialog->Open(); };
    if (auto* button = m_fcSwitchEditor->GetWidgetButton("btnCsMidi"))
        button->onClick = [dialog = m_fcCsMidiDlg.get()] { dialog->Open(); };
    if (auto* button = m_fcSwitchEditor->GetWidgetButton("btnLayoutLinks"))
        button->onClick = [dialog = m_fcLayoutLinksDlg.get(), editor = m_fcSwitchEditor.get()] {
            // Layout and switch are read at the click, not when the button is wired, so the dialog
            // opens on what the editor shows then.
            dialog->Show(editor->GetLayout(), editor->GetCurrentSwitch());
        };
}

void FootControllerPanels::AddDialogsAndPopups()
{
    auto& dialogs = m_dialogs;
    // Each closer captures the dialog's pointer and returns true in every case. The local copy is
    // needed because a lambda cannot capture a member by itself, only through this.
    if (auto* fcDevices = m_fcDevicesDlg.get())
        dialogs.AddDialog(fcDevices, DialogTurn::FcDevicesDlg, [fcDevices] {
            fcDevices->CloseDialog();
            return true;
        });
    if (auto* fcConfig = m_fcConfigDlg.get())
        dialogs.AddDialog(fcConfig, DialogTurn::FcConfigDlg, [fcConfig] {
            fcConfig->CloseDialog();
            return true;
        });
    if (auto* fcCsMidi = m_fcCsMidiDlg.get())
        dialogs.AddDialog(fcCsMidi, DialogTurn::FcCsMidiDlg, [fcCsMidi] {
            fcCsMidi->CloseDialog();
            return true;
        });
    if (auto* fcLayoutLinks = m_fcLayoutLinksDlg.get())
        dialogs.AddDialog(fcLayoutLinks, DialogTurn::FcLayoutLinksDlg, [fcLayoutLinks] {
            fcLayoutLinks->CloseDialog();
            return true;
        });
    // The editors count as pop-ups, not dialogs, so HidePopups deals with them and CloseAll with
    // the four dialogs.
    if (auto* footController = m_fcSwitchEditor.get())
        dialogs.AddPopup(footController, PopupTurn::FcSwitchEditor, [footController] { footController->HideEditor(); });
    if (auto* perPreset = m_ppSwitchEditor.get())
        dialogs.AddPopup(perPreset, PopupTurn::PPSwitchEditor, [perPreset] { perPreset->HideEditor(); });
}

void FootControllerPanels::AddVisits()
{
    // Runs once, from EnsureBuilt, so no visit is added twice.
    m_visits.Add(requests::VisitSlot::FcSwitchEditor, m_fcSwitchEditorVisit.get());
    m_visits.Add(requests::VisitSlot::FcDevicesDlg, m_fcDevicesVisit.get());
    m_visits.Add(requests::VisitSlot::FcConfigDlg, m_fcConfigVisit.get());
    m_visits.Add(requests::VisitSlot::FcCsMidiDlg, m_fcCsMidiVisit.get());
    m_visits.Add(requests::VisitSlot::FcLayoutLinksDlg, m_fcLayoutLinksVisit.get());
    m_visits.Add(requests::VisitSlot::PPSwitchEditor, m_ppSwitchEditorVisit.get());
}

void FootControllerPanels::SetPresetPicker(paramctrl::ListPicker* picker)
{
    // Remembered even when no editor exists yet; EnsureBuilt calls this again after building them.
    m_presetPicker = picker;
    if (m_fcSwitchEditor != nullptr)
        m_fcSwitchEditor->SetPresetPicker(picker);
    if (m_ppSwitchEditor != nullptr)
        m_ppSwitchEditor->SetPresetPicker(picker);
}

void FootControllerPanels::ClearTheWay()
{
    // Dialogs go before pop-ups, so an editor is not hidden while one of its dialogs is still open
    // above it.
    if (m_dialogs.IsAnyVisible())
        m_dialogs.CloseAll(true, true);
    m_dialogs.HidePopups(true);
}

void FootControllerPanels::ShowFcSwitchEditor()
{
    EnsureBuilt();
    if (m_fcSwitchEditor == nullptr)
        return;
    // Has to precede ShowEditor: the editors are registered as pop-ups themselves, so clearing
    // afterwards could hide the one just opened.
    ClearTheWay();
    m_fcSwitchEditor->ShowEditor();
}

bool FootControllerPanels::HideFcSwitchEditor()
{
    // An editor that was never built counts as not shown, and asking does not build it.
    if (m_fcSwitchEditor == nullptr || !m_fcSwitchEditor->isVisible())
        return false;
    m_fcSwitchEditor->HideEditor();
    return true;
}

void FootControllerPanels::ShowPPSwitchEditor()
{
    EnsureBuilt();
    if (m_ppSwitchEditor == nullptr)
        return;
    ClearTheWay();
    m_ppSwitchEditor->ShowEditor();
}

// The layout editor's "Edit" buttons: the per-preset editor over it, on that per-preset switch's definition.
void FootControllerPanels::EditPerPresetSwitch(int perPresetSwitch)
{
    // Needed although ShowPPSwitchEditor does the same, because the view and the switch are set on
    // the editor before that call. The second EnsureBuilt returns at once.
    EnsureBuilt();
    if (m_ppSwitchEditor == nullptr)
        return;
    // View and switch are chosen while the editor is still to be shown: for switch 5 it comes up
    // on the definition of switch 5 rather than on what was selected last.
    m_ppSwitchEditor->SetViewMode(footctrl::PPSwitchEditor::View::Definitions);
    m_ppSwitchEditor->SelectSwitch(perPresetSwitch);
    ShowPPSwitchEditor();
}

bool FootControllerPanels::HidePPSwitchEditor()
{
    if (m_ppSwitchEditor == nullptr || !m_ppSwitchEditor->isVisible())
        return false;
    m_ppSwitchEditor->HideEditor();
    return true;
}
}

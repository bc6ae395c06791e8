#pragma once
#include "mainwindow/ContentDialogList.h"
#include "mainwindow/ContentLayers.h"
#include "mainwindow/ContentLinks.h"
#include "mainwindow/ContentVisits.h"
#include <memory>

namespace footctrl
{
class FcSwitchEditor;
class PPSwitchEditor;
class FcConfigDlg;
class FcCsMidiDlg;
class FcLayoutLinksDlg;
class FcDevicesDlg;
}
namespace paramctrl
{
class ListPicker;
}

namespace mainwindow
{
namespace requests
{
class FcDialogVisit;
template <typename Editor>
class SwitchEditorVisit;
}

// The content's foot-controller panels, each with its heartbeat visit: the layout editor and the per-preset
// switch editor over the grid and the block editor, and the layout editor's four dialogs over the whole
// content. All six are built together, hidden, when a player first opens either editor; until then the getters
// give null. Showing an editor closes the content's dialogs and hides its other pop-ups, the performance panel among
// them, first.
class FootControllerPanels
{
public:
    // The panels' visits join visits when they are built.
    FootControllerPanels(const ContentLinks& links, ContentDialogList& dialogs, ContentLayers& layers,
                         ContentVisits& visits);
    ~FootControllerPanels();

    // The editors' preset drop-downs open in the shared picker.
    void SetPresetPicker(paramctrl::ListPicker* picker);

    footctrl::FcSwitchEditor* GetFcSwitchEditor() const { return m_fcSwitchEditor.get(); }
    // "FC Edit": the layout editor shows the device's layout.
    void ShowFcSwitchEditor();
    // Hides the layout editor; false when it was not shown.
    bool HideFcSwitchEditor();
    footctrl::PPSwitchEditor* GetPPSwitchEditor() const { return m_ppSwitchEditor.get(); }
    // Shows the per-preset switch editor; HidePPSwitchEditor hides it and returns whether it was shown.
    void ShowPPSwitchEditor();
    // Shows the per-preset switch editor on per-preset switch n (0..23).
    void EditPerPresetSwitch(int perPresetSwitch);
    bool HidePPSwitchEditor();
    footctrl::FcConfigDlg* GetFcConfigDlg() const { return m_fcConfigDlg.get(); }
    footctrl::FcDevicesDlg* GetFcDevicesDlg() const { return m_fcDevicesDlg.get(); }
    footctrl::FcCsMidiDlg* GetFcCsMidiDlg() const { return m_fcCsMidiDlg.get(); }
    footctrl::FcLayoutLinksDlg* GetFcLayoutLinksDlg() const { return m_fcLayoutLinksDlg.get(); }

private:
    // Builds the editors, then the dialogs, as hidden children of the content, on the first call.
    void EnsureBuilt();
    void BuildFcSwitchEditor();
    void BuildPPSwitchEditor();
    void BuildFcDialogs();
    // The dialogs join the content's dialogs; the editors join its pop-ups.
    void AddDialogsAndPopups();
    void AddVisits();
    // Closes the content's dialogs and hides its pop-ups before an editor shows.
    void ClearTheWay();

    const ContentLinks& m_links;
    ContentDialogList& m_dialogs;
    ContentLayers& m_layers;
    ContentVisits& m_visits;
    paramctrl::ListPicker* m_presetPicker = nullptr;
    // Declared in the order they go: the per-preset editor last.
    std::unique_ptr<footctrl::PPSwitchEditor> m_ppSwitchEditor;
    std::unique_ptr<requests::SwitchEditorVisit<footctrl::PPSwitchEditor>> m_ppSwitchEditorVisit;
    std::unique_ptr<footctrl::FcSwitchEditor> m_fcSwitchEditor;
    std::unique_ptr<requests::SwitchEditorVisit<footctrl::FcSwitchEditor>> m_fcSwitchEditorVisit;
    std::unique_ptr<footctrl::FcDevicesDlg> m_fcDevicesDlg;
    std::unique_ptr<requests::FcDialogVisit> m_fcDevicesVisit;
    std::unique_ptr<footctrl::FcLayoutLinksDlg> m_fcLayoutLinksDlg;
    std::unique_ptr<requests::FcDialogVisit> m_fcLayoutLinksVisit;
    std::unique_ptr<footctrl::FcCsMidiDlg> m_fcCsMidiDlg;
    std::unique_ptr<requests::FcDialogVisit> m_fcCsMidiVisit;
    std::unique_ptr<footctrl::FcConfigDlg> m_fcConfigDlg;
    std::unique_ptr<requests::FcDialogVisit> m_fcConfigVisit;
};
}

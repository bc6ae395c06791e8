#pragma once
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "mainwindow/BundleDialogs.h"
#include "mainwindow/ContentBubble.h"
#include "mainwindow/ContentDialogList.h"
#include "mainwindow/ContentLayers.h"
#include "mainwindow/ContentLinks.h"
#include "mainwindow/ContentVisits.h"
#include "mainwindow/DeviceToolWindows.h"
#include "mainwindow/FootControllerPanels.h"
#include "mainwindow/ManagerDialogs.h"
#include "mainwindow/OnlineWindows.h"
#include "mainwindow/OperationProgress.h"
#include "mainwindow/SetlistsPanels.h"
#include "mainwindow/TransferToolLauncher.h"
#include "blockeditor/requests/EditorCover.h"
#include "mainwindow/requests/VisitSlot.h"
#include "visits/PanelVisit.h"
#include <memory>

class LUMProgressBar;
class PickerWindow;
class BlockLibrarySaveDlg;
namespace paramctrl
{
class ListPicker;
}
namespace blockeditor
{
class EffectEditorContent;
class EditorDeviceFollower;
namespace requests
{
class BlockEditorVisit;
}
class ModifierDialog;
class ModifierDialogVisit;
struct EditorServices;
}
namespace blockeditor::ampinfo
{
class AmpInfoPopup;
class AmpInfoVisit;
}
namespace commands
{
class GridSelection;
}
namespace panels::preferences
{
class PreferencesDialog;
}
namespace grid
{
class DeviceGridModel;
class GridUnitContent;
}
namespace panels::tuner
{
class TunerContent;
class TunerVisit;
}
namespace ircapture
{
class IrCaptureDialog;
}

namespace mainwindow
{
namespace requests
{
class CallbackVisit;
class DeviceRequestProcessor;
class IrCaptureVisit;
}
class DeviceEnumerator;
class KvControlUnitContent;
class PausedCommContent;

// The main window's content: builds each panel and dialog from the skin once, keeps them for its lifetime,
// scales them with its width and offers the dialog operations. What the first screen shows is built with the
// content; the songs and setlists dialog, the scene manager, the foot-controller editors, the manager, the capture
// wizard and the tool and exchange windows are built on their first opening, each in its fixed place among the
// children. The groups of panels that live together are members of their own; the content ties them to the
// block editor, the grid and the shared picker.
class MainContentComponent : public juce::Component
{
public:
    static constexpr int kBaseWidth = 1280;
    static constexpr int kBaseHeight = 932;

    explicit MainContentComponent(const ContentLinks& links);
    ~MainContentComponent() override;

    // Reads the content's own skin sections; before InitializeSkinComponents.
    void LoadSkinSettings();
    // Builds the panels and dialogs of the first screen in their fixed order, hidden but for the main panels.
    void InitializeSkinComponents();

    // The interface zoom: the content's width over its unscaled width.
    double GetScale() const;
    void resized() override;

    // Shows text in the bubble for timeMs (negative: the skin's time; 0: until a click).
    void ShowBubbleMessage(const juce::String& text, int timeMs = -1);
    // Closes the open dialogs; false when one was kept open by the user.
    bool CloseAllDialogs(bool closePreferences, bool closeDevicePicker);
    void HidePopups(bool hidePerformPanel);
    // The application's shared picker, a child of the content: it joins the dialogs the content closes, and the
    // long lists of drop-downs open in it.
    void AdoptSharedPicker(PickerWindow& picker);
    // While the device is away: the shared picker closes and the amp info pop-up hides.
    void CloseDeviceViews();
    juce::UndoManager* GetActiveUndoManager() const;
    static bool IsAnyDialogVisible(const MainContentComponent* content);

    const BubbleSettings& GetBubbleSettings() const { return m_bubble.Settings(); }
    KvBubbleMessage* GetBubbleMessage() const { return m_bubble.Message(); }
    LUMProgressBar* GetProgressBar() const { return m_progress.GetProgressBar(); }
    PausedCommContent* GetPausedOverlay() const { return m_pausedOverlay.get(); }
    DeviceEnumerator* GetDevicePicker() const { return m_devicePicker.get(); }
    KvControlUnitContent* GetControlBar() const { return m_controlBar.get(); }
    blockeditor::EffectEditorContent* GetBlockEditor() const { return m_blockEditor.get(); }
    blockeditor::ModifierDialog* GetModifierDialog() const { return m_modifierDialog.get(); }
    blockeditor::ampinfo::AmpInfoPopup* GetAmpInfoPopup() const { return m_ampInfoPopup.get(); }
    // The songs and setlists dialog, the scene manager, the performance controls, the quick-build palette and
    // the sequencer dialog.
    SetlistsPanels& Setlists() { return m_setlists; }
    // The foot-controller layout editor, the per-preset switch editor and the layout editor's dialogs.
    FootControllerPanels& FootController() { return m_footController; }

    // The transfer tool ("Pakrun..."), run over the editor.
    TransferToolLauncher& TransferTool() { return m_transferTool; }
    // Null until the manager is first needed; its scan dialog comes with it.
    manager::TulvarManageDialog* GetManager() const { return m_managerDialogs.GetManager(); }
    filebrowser::BrowserChooserDlg* GetBrowserScan() const { return m_managerDialogs.GetBrowserScan(); }
    // The manager, built hidden on its first call.
    manager::TulvarManageDialog& BuiltManager() { return m_managerDialogs.BuiltManager(); }
    // The manager as the command target opens it: built when a command first needs it.
    commands::ManagerPanel* GetManagerPanel() { return &m_managerDialogs.Panel(); }
    panels::preferences::PreferencesDialog* GetPreferences() const { return m_preferences.get(); }
    // "Preferences...": the other dialogs close, then the preferences open where they were left.
    void ShowPreferences();
    // The preferences' port marks and Refresh page follow the ports at every connection check.
    void FollowConnectionInPreferences();
    panels::tuner::TunerContent* GetTuner() const { return m_tuner.get(); }
    // Preset leveling and the I/O meters, in windows of their own.
    DeviceToolWindows& ToolWindows() { return m_toolWindows; }

    // "IR Capture...": closes the other dialogs, then opens the capture wizard.
    void ShowIrCapture();
    // Loads a preset bundle into the import dialog and shows it.
    void ShowBundleImport(const bundle::BUNDLE_DATA& bundle);

    // The TONE3000 browser and the Tulvar-Change exchange.
    OnlineWindows& Online() { return m_online; }

    // "Tuner": closes the other dialogs, then shows the tuner.
    void ShowTuner();
    // On quit, once the dialogs are closed: lets the messages their closing sent reach the device, up to a
    // short bound, before the queue is purged.
    void SettleClosingMessages();

    // The signal-chain grid, refreshed from the device model at each heartbeat.
    grid::GridUnitContent* GetGrid() const { return m_grid.get(); }
    void SetGridConnected(bool connected);
    // The grid's selection for the block commands.
    commands::GridSelection* GetGridSelection() const;

    // The panels' heartbeat visits: the control bar, the grid, the block editor and the other panels, those built
    // later as they are built.
    void RegisterVisits(requests::DeviceRequestProcessor& visits);
    void UnregisterVisits(requests::DeviceRequestProcessor& visits);

    // Whether a dialog or panel hides the block editor, which then polls nothing.
    bool IsBlockEditorCovered() const;

private:
    void BuildControlBar();
    void BuildBlockEditor();
    void BuildModifierDialog();
    blockeditor::EditorServices EditorServicesOfLinks() const;
    void BuildAmpInfoPopup();
    void PerformMenuCommand(juce::uint32 id) const;
    blockeditor::requests::EditorCoverState EditorCover() const;
    void BuildPreferences();
    void BuildTuner();
    void BuildIrCaptureDialog();
    void BuildGrid();
    void RegisterDialogs();
    juce::String Translate(juce::uint32 id) const;

    ContentLinks m_links;
    // The shared picker as the control manager's list picker; outlives every drop-down of the content.
    std::unique_ptr<paramctrl::ListPicker> m_pickerRoute;
    ContentBubble m_bubble;

    std::unique_ptr<KvControlUnitContent> m_controlBar;
    std::unique_ptr<grid::DeviceGridModel> m_gridModel;
    std::unique_ptr<grid::GridUnitContent> m_grid;
    std::unique_ptr<PausedCommContent> m_pausedOverlay;
    std::unique_ptr<DeviceEnumerator> m_devicePicker;
    OperationProgress m_progress { *this };
    std::unique_ptr<BlockLibrarySaveDlg> m_libraryDialog;
    std::unique_ptr<blockeditor::EffectEditorContent> m_blockEditor;
    std::unique_ptr<blockeditor::EditorDeviceFollower> m_blockEditorFollower;
    std::unique_ptr<blockeditor::requests::BlockEditorVisit> m_blockEditorVisit;
    std::unique_ptr<blockeditor::ModifierDialog> m_modifierDialog;
    std::unique_ptr<blockeditor::ModifierDialogVisit> m_modifierDialogVisit;
    std::unique_ptr<GridCommandSelection> m_gridSelection;
    std::unique_ptr<requests::CallbackVisit> m_gridVisit;
    std::unique_ptr<blockeditor::ampinfo::AmpInfoPopup> m_ampInfoPopup;
    std::unique_ptr<blockeditor::ampinfo::AmpInfoVisit> m_ampInfoVisit;
    std::unique_ptr<panels::preferences::PreferencesDialog> m_preferences;
    std::unique_ptr<panels::tuner::TunerContent> m_tuner;
    std::unique_ptr<panels::tuner::TunerVisit> m_tunerVisit;
    std::unique_ptr<ircapture::IrCaptureDialog> m_irCaptureDialog;
    std::unique_ptr<requests::IrCaptureVisit> m_irCaptureVisit;

    ContentDialogList m_dialogs;
    ContentLayers m_layers { *this };
    ContentVisits m_visits;
    // Declared after the panels they are given (the block editor's library dialog among them), so they go first.
    BundleDialogs m_bundles { m_links, *this };
    ManagerDialogs m_managerDialogs { m_links, m_dialogs, m_layers, m_visits,
                                      [this](const juce::String& text) { ShowBubbleMessage(text); } };
    SetlistsPanels m_setlists { m_links, m_dialogs, m_layers, m_visits };
    FootControllerPanels m_footController { m_links, m_dialogs, m_layers, m_visits };
    DeviceToolWindows m_toolWindows { m_links, m_visits };
    OnlineWindows m_online { m_links, *this };
    TransferToolLauncher m_transferTool { m_links };
    PickerWindow* m_sharedPicker = nullptr;
};
}

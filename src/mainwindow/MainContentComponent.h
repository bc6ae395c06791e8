#pragma once
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "appui/PanelServices.h"
#include "comm/engine/DeviceInUseLock.h"
#include "device/OperationWaitView.h"
#include "mainwindow/ContentDialogList.h"
#include "mainwindow/ContentSkinSettings.h"
#include "mainwindow/KvBubbleMessage.h"
#include "mainwindow/requests/EditorCover.h"
#include <memory>

class LUMProgressBar;
class PickerWindow;
class BlockLibrarySaveDlg;
class Tone3000Window;
namespace onlineui::exchange
{
class TulvarChangeWindow;
}
namespace app
{
class KvGlobalConfiguration;
class SecretStore;
class LanguageManager;
class SnapshotList;
}
namespace comm
{
class MidiProcessing;
}
namespace device
{
class NexoDeviceManager;
}
namespace skin
{
class ImageDepot;
class SkinManager;
}
namespace effects
{
class EffectManager;
class EffectLayoutManager;
class BlockLibraryManager;
}
namespace paramctrl
{
class NexoControlManager;
class ListPicker;
}
namespace blockeditor
{
class EffectEditorContent;
class EditorDeviceFollower;
class ModifierDialog;
struct EditorServices;
}
namespace blockeditor::ampinfo
{
class AmpInfoPopup;
}
namespace commands
{
class GridSelection;
class ManagerPanel;
}
namespace manager
{
class TulvarManageDialog;
}
namespace filebrowser
{
class BrowserChooserDlg;
}
namespace setlists
{
class SongSetListDlg;
class SequencerDialog;
class SceneManagerPanel;
class PerformCtrlsPanel;
class QuickBuildPanel;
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
}
namespace panels::leveling
{
class PresetLevelingWindow;
}
namespace panels::meters
{
class MetersWindow;
}
namespace bundle
{
struct BUNDLE_DATA;
}
namespace bundleui
{
class PresetCabBundleExport;
class PresetCabBundleImport;
}
namespace footctrl
{
class FcSwitchEditor;
class PPSwitchEditor;
class FcConfigDlg;
class FcCsMidiDlg;
class FcLayoutLinksDlg;
class FcDevicesDlg;
}

namespace ircapture
{
class IrCaptureDialog;
}

namespace transfer
{
class PakrunDialog;
struct TransferToolOutcome;
}

namespace mainwindow
{
namespace requests
{
class BlockEditorVisit;
class CallbackVisit;
class ModifierDialogVisit;
class AmpInfoVisit;
class SongSetListVisit;
class SceneManagerVisit;
class QuickBuildVisit;
class ManagerVisit;
class PerformPanelVisit;
class DeviceRequestProcessor;
class TunerVisit;
class MetersVisit;
class BundleImportVisit;
class LevelingVisit;
template <typename Editor>
class SwitchEditorVisit;
class FcDialogVisit;
class SequencerDialogVisit;
class IrCaptureVisit;
}
class DeviceEnumerator;
class Tone3000Listener;
class GridCommandSelection;
class KvControlUnitContent;
class PausedCommContent;

// The panel services every panel of the content takes, and the application-wide managers some panels add to
// them; any may be null.
struct ContentLinks : appui::PanelServices
{
    app::KvGlobalConfiguration* settings = nullptr;
    app::LanguageManager* language = nullptr;
    // The control bar's commands, menus and snapshot list.
    juce::ApplicationCommandTarget* commandTarget = nullptr;
    juce::ApplicationCommandManager* commandManager = nullptr;
    app::SnapshotList* snapshots = nullptr;
    // The block editor's managers.
    effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
    // Receives the grid's block icons and drag cursors.
    skin::ImageDepot* imageDepot = nullptr;
    // The editor's hold on the device's cross-process lock.
    comm::DeviceLockHolder* deviceLock = nullptr;
    // The block library the block editor saves to and its name dialog names entries of.
    effects::BlockLibraryManager* library = nullptr;
    // The device model's bundle record that the export dialog shows and the import dialog fills.
    bundle::BUNDLE_DATA* bundleRecord = nullptr;
    // Lends the application's tooltip window a look while a window with its own look is shown.
    std::function<void(juce::LookAndFeel*)> lendTooltipLook;
};

// The main window's content: builds every panel and dialog from the skin once, keeps them for its lifetime,
// scales them with its width and offers the dialog operations.
class MainContentComponent : public juce::Component, public device::OperationWaitView, private juce::AsyncUpdater
{
public:
    static constexpr int kBaseWidth = 1280;
    static constexpr int kBaseHeight = 932;
    static constexpr int kBubbleLayoutWidth = 640;

    explicit MainContentComponent(const ContentLinks& links);
    ~MainContentComponent() override;

    // Reads the content's own skin sections; before InitializeSkinComponents.
    void LoadSkinSettings();
    // Builds the panels and dialogs in their fixed order, hidden but for the main panels.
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

    // OperationWaitView: the progress bar shows the running operation.
    void ShowWait(double progress, const juce::String& text) override;
    void HideWait() override;
    void SetWaitCursor(bool busy) override;

    const BubbleSettings& GetBubbleSettings() const { return m_bubble; }
    KvBubbleMessage* GetBubbleMessage() const { return m_bubbleMessage.get(); }
    LUMProgressBar* GetProgressBar() const { return m_progressBar.get(); }
    PausedCommContent* GetPausedOverlay() const { return m_pausedOverlay.get(); }
    DeviceEnumerator* GetDevicePicker() const { return m_devicePicker.get(); }
    KvControlUnitContent* GetControlBar() const { return m_controlBar.get(); }
    blockeditor::EffectEditorContent* GetBlockEditor() const { return m_blockEditor.get(); }
    BlockLibrarySaveDlg* GetLibraryDialog() const { return m_libraryDialog.get(); }
    blockeditor::ModifierDialog* GetModifierDialog() const { return m_modifierDialog.get(); }
    blockeditor::ampinfo::AmpInfoPopup* GetAmpInfoPopup() const { return m_ampInfoPopup.get(); }
    setlists::SongSetListDlg* GetSongSetListDlg() const { return m_songSetListDlg.get(); }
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
    footctrl::FcSwitchEditor* GetFcSwitchEditor() const { return m_fcSwitchEditor.get(); }
    // "FC Edit": the dialogs close and the other pop-ups hide, then the layout editor shows the device's layout.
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
    setlists::SequencerDialog* GetSequencerDialog() const { return m_sequencerDialog.get(); }

    // Command 1300 "Pakrun...": opens the transfer tool over the editor once the current message is handled;
    // nothing while it is open.
    void OpenTransferTool();
    // The tool with the file loaded for sending (a firmware file the player agreed to hand over).
    void OpenTransferToolWithFile(const juce::String& path);
    bool IsTransferToolOpen() const { return m_transferTool != nullptr; }
    // Closes the transfer tool's window unless a transfer runs in it.
    void EndIdleTransferTool();
    manager::TulvarManageDialog* GetManager() const { return m_manager.get(); }
    filebrowser::BrowserChooserDlg* GetBrowserScan() const { return m_browserScan.get(); }
    // The manager as the command target opens it.
    commands::ManagerPanel* GetManagerPanel() const;
    panels::preferences::PreferencesDialog* GetPreferences() const { return m_preferences.get(); }
    // "Preferences...": the other dialogs close, then the preferences open where they were left.
    void ShowPreferences();
    // The preferences' port marks and Refresh page follow the ports at every connection check.
    void FollowConnectionInPreferences();
    panels::tuner::TunerContent* GetTuner() const { return m_tuner.get(); }
    panels::meters::MetersWindow* GetMetersWindow() const { return m_metersWindow.get(); }
    panels::leveling::PresetLevelingWindow* GetLevelingWindow() const { return m_levelingWindow.get(); }
    // "Preset Leveling": shows the leveling window, or closes it when it shows.
    void ToggleLeveling();
    // "I/O Meters": shows the meters window, or closes it when it shows.
    void ToggleMeters();

    ircapture::IrCaptureDialog* GetIrCaptureDialog() const { return m_irCaptureDialog.get(); }
    // "IR Capture...": closes the other dialogs, then opens the capture wizard.
    void ShowIrCapture();
    // Loads a preset bundle into the import dialog and shows it.
    void ShowBundleImport(const bundle::BUNDLE_DATA& bundle);
    bundleui::PresetCabBundleImport* GetBundleImport() const { return m_bundleImport.get(); }

    // "TONE3000": builds the browser's window the first time, then shows it.
    void ShowTone3000();
    Tone3000Window* GetTone3000Window() const { return m_tone3000Window.get(); }
    Tone3000Listener* GetTone3000Listener() const { return m_tone3000Listener.get(); }
    // On quit: a showing browser window is closed as its close button does, so it stores its place.
    void CloseTone3000Window();
    // "Tulvar-Change": shows the exchange window, built hidden with the content.
    void ShowExchange();
    onlineui::exchange::TulvarChangeWindow* GetExchangeWindow() const { return m_exchangeWindow.get(); }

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

    // The panels' heartbeat visits: the control bar, the grid and the block editor.
    void RegisterVisits(requests::DeviceRequestProcessor& visits);
    void UnregisterVisits(requests::DeviceRequestProcessor& visits);

    // Whether a dialog or panel hides the block editor, which then polls nothing.
    bool IsBlockEditorCovered() const;

private:
    // Runs the transfer tool modally.
    void handleAsyncUpdate() override;
    void BuildControlBar();
    void BuildProgressBar();
    void BuildBlockEditor();
    void BuildModifierDialog();
    blockeditor::EditorServices EditorServicesOfLinks() const;
    void BuildAmpInfoPopup();
    void BuildSongSetListDlg();
    void BuildSceneManager();
    void BuildPerformPanel();
    void BuildQuickBuild();
    void PerformMenuCommand(juce::uint32 id) const;
    requests::EditorCoverState EditorCover() const;
    void BuildFcSwitchEditor();
    void BuildPPSwitchEditor();
    void BuildFcDialogs();
    void BuildSequencerDialog();
    void BuildPreferences();
    void BuildTuner();
    void BuildLevelingWindow();
    void BuildIrCaptureDialog();
    void BuildMetersWindow();
    void BuildExchangeWindow();
    void BuildBundleExport();
    void BuildBundleImport();
    void BuildGrid();
    void BuildManager();
    void RegisterDialogs();
    juce::String Translate(juce::uint32 id) const;

    ContentLinks m_links;
    // The shared picker as the control manager's list picker; outlives every drop-down of the content.
    std::unique_ptr<paramctrl::ListPicker> m_pickerRoute;
    BubbleSettings m_bubble;
    juce::Rectangle<int> m_progressBarBounds;

    std::unique_ptr<KvControlUnitContent> m_controlBar;
    std::unique_ptr<grid::DeviceGridModel> m_gridModel;
    std::unique_ptr<grid::GridUnitContent> m_grid;
    std::unique_ptr<KvBubbleMessage> m_bubbleMessage;
    std::unique_ptr<PausedCommContent> m_pausedOverlay;
    std::unique_ptr<DeviceEnumerator> m_devicePicker;
    std::unique_ptr<LUMProgressBar> m_progressBar;
    std::unique_ptr<BlockLibrarySaveDlg> m_libraryDialog;
    std::unique_ptr<blockeditor::EffectEditorContent> m_blockEditor;
    std::unique_ptr<blockeditor::EditorDeviceFollower> m_blockEditorFollower;
    std::unique_ptr<requests::BlockEditorVisit> m_blockEditorVisit;
    std::unique_ptr<blockeditor::ModifierDialog> m_modifierDialog;
    std::unique_ptr<requests::ModifierDialogVisit> m_modifierDialogVisit;
    std::unique_ptr<GridCommandSelection> m_gridSelection;
    std::unique_ptr<requests::CallbackVisit> m_gridVisit;
    std::unique_ptr<blockeditor::ampinfo::AmpInfoPopup> m_ampInfoPopup;
    std::unique_ptr<requests::AmpInfoVisit> m_ampInfoVisit;
    std::unique_ptr<setlists::SongSetListDlg> m_songSetListDlg;
    std::unique_ptr<requests::SongSetListVisit> m_songSetListVisit;
    std::unique_ptr<setlists::SceneManagerPanel> m_sceneManager;
    std::unique_ptr<requests::SceneManagerVisit> m_sceneManagerVisit;
    std::unique_ptr<setlists::PerformCtrlsPanel> m_performPanel;
    std::unique_ptr<requests::PerformPanelVisit> m_performPanelVisit;
    std::unique_ptr<setlists::QuickBuildPanel> m_quickBuild;
    std::unique_ptr<requests::QuickBuildVisit> m_quickBuildVisit;
    std::unique_ptr<footctrl::FcSwitchEditor> m_fcSwitchEditor;
    std::unique_ptr<requests::SwitchEditorVisit<footctrl::FcSwitchEditor>> m_fcSwitchEditorVisit;
    std::unique_ptr<footctrl::PPSwitchEditor> m_ppSwitchEditor;
    std::unique_ptr<requests::SwitchEditorVisit<footctrl::PPSwitchEditor>> m_ppSwitchEditorVisit;
    std::unique_ptr<footctrl::FcDevicesDlg> m_fcDevicesDlg;
    std::unique_ptr<requests::FcDialogVisit> m_fcDevicesVisit;
    std::unique_ptr<footctrl::FcConfigDlg> m_fcConfigDlg;
    std::unique_ptr<requests::FcDialogVisit> m_fcConfigVisit;
    std::unique_ptr<footctrl::FcCsMidiDlg> m_fcCsMidiDlg;
    std::unique_ptr<requests::FcDialogVisit> m_fcCsMidiVisit;
    std::unique_ptr<footctrl::FcLayoutLinksDlg> m_fcLayoutLinksDlg;
    std::unique_ptr<requests::FcDialogVisit> m_fcLayoutLinksVisit;
    std::unique_ptr<setlists::SequencerDialog> m_sequencerDialog;
    std::unique_ptr<requests::SequencerDialogVisit> m_sequencerVisit;
    std::unique_ptr<filebrowser::BrowserChooserDlg> m_browserScan;
    std::unique_ptr<manager::TulvarManageDialog> m_manager;
    std::unique_ptr<requests::ManagerVisit> m_managerVisit;
    std::unique_ptr<panels::preferences::PreferencesDialog> m_preferences;
    std::unique_ptr<panels::tuner::TunerContent> m_tuner;
    std::unique_ptr<requests::TunerVisit> m_tunerVisit;
    std::unique_ptr<panels::leveling::PresetLevelingWindow> m_levelingWindow;
    std::unique_ptr<requests::LevelingVisit> m_levelingVisit;
    std::unique_ptr<panels::meters::MetersWindow> m_metersWindow;
    std::unique_ptr<bundleui::PresetCabBundleExport> m_bundleExport;
    std::unique_ptr<bundleui::PresetCabBundleImport> m_bundleImport;
    std::unique_ptr<requests::BundleImportVisit> m_bundleImportVisit;
    std::unique_ptr<requests::MetersVisit> m_metersVisit;
    std::unique_ptr<ircapture::IrCaptureDialog> m_irCaptureDialog;
    std::unique_ptr<requests::IrCaptureVisit> m_irCaptureVisit;

    // The browser's token store, then its window: built on the first "TONE3000".
    std::unique_ptr<app::SecretStore> m_tone3000Secrets;
    std::unique_ptr<Tone3000Window> m_tone3000Window;
    // Hands the browser's models to the device; goes before the window.
    std::unique_ptr<Tone3000Listener> m_tone3000Listener;
    std::unique_ptr<onlineui::exchange::TulvarChangeWindow> m_exchangeWindow;

    ContentDialogList m_dialogs;
    // Reads again what a finished run of the transfer tool changed on the device.
    void RefreshAfterTransfer(const transfer::TransferToolOutcome& outcome);
    // The transfer tool's window while it runs, else null.
    transfer::PakrunDialog* m_transferTool = nullptr;
    // The file the next run of the transfer tool loads for sending; none for a plain run.
    juce::File m_pendingTransferFile;
    PickerWindow* m_sharedPicker = nullptr;
};
}

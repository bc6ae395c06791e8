#pragma once
#include "commands/CommandState.h"
#include "commands/GridSelection.h"
#include "commands/ManagerPanel.h"
#include "commands/ParameterScript.h"
#include "comm/wire/DumpRecords.h"
#include "controls/menus/MenuItemDef.h"
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

namespace bundle
{
struct BUNDLE_DATA;
}
namespace app
{
class KvGlobalConfiguration;
class Launcher;
class LanguageManager;
class SnapshotList;
class UiPrompts;
}
namespace comm
{
class MidiProcessing;
}
namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class BlockLibraryManager;
class EffectManager;
}

class PickerWindow;

namespace commands
{
// What the target is given by the singleton container; every pointer may be null.
struct CommandTargetLinks
{
    comm::MidiProcessing* engine = nullptr;
    device::NexoDeviceManager* device = nullptr;
    app::KvGlobalConfiguration* settings = nullptr;
    app::SnapshotList* snapshots = nullptr;
    app::UiPrompts* prompts = nullptr;
    app::LanguageManager* language = nullptr;
    effects::BlockLibraryManager* library = nullptr;
    effects::EffectManager* effects = nullptr;
    // Opens folders and log files; the system's when null.
    app::Launcher* launcher = nullptr;
};

// What the main window carries out for its commands; an empty action leaves its command disabled.
// "FC Sets/Songs": the songs and setlists dialog.
constexpr int kSongsAndSetlistsCommand = 2547;
// "Scene Manager": shows the scene manager, or hides it when it shows.
constexpr int kSceneManagerCommand = 2407;
// "Performance Controls": shows the performance panel, or hides it when it shows.
constexpr int kPerformanceControlsCommand = 2514;
// "Add Performance Controls": Top A to Bottom E of the per-preset set, then of the global set.
constexpr int kFirstPerformSlotCommand = 2516;
constexpr int kLastPerformSlotCommand = 2535;
// "FC Edit": shows the foot-controller layout editor, or hides it when it shows.
constexpr int kFcEditCommand = 2406;
constexpr int kFcPerPresetCommand = 2513;

struct WindowActions
{
    std::function<void()> showDevicePicker; // 1312 "Show Available Devices..."
    std::function<void()> fullScreen; // 1401
    std::function<void()> normalSize; // 1402
    std::function<void()> togglePause; // 1404 "Pause Communications"
    std::function<void()> openMidiInput; // 1406 "Midi Open"
    std::function<void()> openMidiOutput; // 1407 "Midi Open"
    std::function<void()> updateTooltips; // 1408 "Tooltip Status": the tooltip window follows the settings
    std::function<void()> showAbout; // 2301 "About..."
    std::function<void()> openTransferTool; // 1300 "Pakrun..."
    // A firmware file opened in the editor, handed to the transfer tool for sending.
    std::function<void(const juce::String& path)> openTransferToolWithFile;
    std::function<void()> showPreferences; // 1400 "Preferences..."
    std::function<void()> showTuner; // 1301 "Tuner"
    std::function<void()> toggleMeters; // 2552 "I/O Meters"
    std::function<void()> showTone3000; // 2551 "TONE3000"
    std::function<void()> showExchange; // 1310 "Tulvar-Change"
    std::function<void()> toggleLeveling; // 2515 "Preset Leveling"
    std::function<void()> showIrCapture; // 2536 "IR Capture..."
    // True while the control bar's preset-name editor is open ("Save Preset" then saves nothing).
    std::function<bool()> isPresetNameEditing;
    // The undo manager of the undo-capable panel that holds the keyboard focus, or null.
    std::function<juce::UndoManager*()> focusedUndoManager;
    // Sends one parameter set through the block editor, as one undoable change; empty while there is no editor.
    std::function<void(const ScriptParameterSet&)> setParameter;
    // Closes the content component's dialogs and panels; false when one stays open.
    std::function<bool()> closeAllDialogs;
    // The block editor's library commands 1700-1704 ("Save" to "Show Folder"); empty leaves them unhandled.
    std::function<void(int)> blockLibrary;
    // Whether the block editor's library drop-down shows an entry.
    std::function<bool()> editorHasLibraryBlock;
    // Whether one of the content's dialogs or the shared picker shows.
    std::function<bool()> isDialogShown;
    // Shows the next (true) or previous page of the block editor.
    std::function<void(bool)> stepPage;
    // Shows a block without a grid cell (Setup, Controllers) in the block editor.
    std::function<void(juce::uint16)> showFixedBlock;
    // Opens the control bar's in-place editor for a readout command (1108, 1122, 2401, 2402).
    std::function<void(int)> editReadout;
    // Queues an update check: kind 0 "Check for Editor Updates..." (2300), kind 1 "Check for Firmware Updates..."
    // (2303).
    std::function<void(int)> requestUpdateCheck;
    // Opens the songs and setlists dialog (2547 "FC Sets/Songs") once the firmware gate has passed.
    std::function<void()> showSongsAndSetlists;
    // Shows the scene manager (2407) once the firmware gate has passed; hideSceneManager hides it and returns
    // whether it was shown.
    std::function<void()> showSceneManager;
    std::function<bool()> hideSceneManager;
    // Shows the performance controls (2514 "Performance Controls"), or hides them when they show;
    // isPerformPanelShown tells whether they show.
    std::function<void()> togglePerformPanel;
    std::function<bool()> isPerformPanelShown;
    // Shows the quick-build palette (2405 "Quick Build"), or hides it when it shows.
    std::function<void()> toggleQuickBuild;
    // Writes the block editor's selected control into a performance slot (2516 to 2535).
    std::function<void(std::uint32_t slot, bool global)> assignToPerformSlot;
    // Shows the foot-controller layout editor (2406); hideFcSwitchEditor hides it and returns whether it was shown.
    std::function<void()> showFcSwitchEditor;
    std::function<bool()> hideFcSwitchEditor;
    // Shows the per-preset switch editor (2513); hidePPSwitchEditor hides it and returns whether it was shown.
    std::function<void()> showPPSwitchEditor;
    std::function<bool()> hidePPSwitchEditor;
    // Shows the bundle import dialog with a checked bundle read from a file; the dialog keeps its own copy.
    std::function<void(const bundle::BUNDLE_DATA&)> openBundleImport;
};

// The editor's one application command target: names every command, decides its state, carries it out, and
// finishes the device jobs that commands start when the device model announces their end.
class NexoCommandTarget : public juce::ApplicationCommandTarget, public juce::ChangeListener, public ManagerListener
{
public:
    explicit NexoCommandTarget(const CommandTargetLinks& links);
    ~NexoCommandTarget() override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& ids) override;
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform(const InvocationInfo& info) override;
    // False for "TONE3000" and "Manage NAM" when the device has no NAM models.
    virtual bool IsCommandAvailable(int id);
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // What the device model's status code (a start or end code of an operation) means to the commands.
    void HandleDeviceStatus(juce::uint32 status);

    // Set once the main window exists: its content component parents the alerts; the picker may be null.
    void SetWindow(juce::Component* content, ::PickerWindow* picker);
    // The main window's own actions; commands invoked before the window exists do nothing.
    void SetWindowActions(WindowActions actions) { m_windowActions = std::move(actions); }
    // The grid's selection (may be null) and the block editor's current effect id (empty reads 0).
    void SetBlockLinks(GridSelection* grid, std::function<juce::uint16()> editorEffectId);
    // The application's command manager, whose key mappings the tooltips show.
    void SetCommandManager(juce::ApplicationCommandManager* manager) { m_commandManager = manager; }
    // The manager window the Manage commands open; null leaves them disabled.
    void SetManager(ManagerPanel* manager) { m_manager = manager; }
    void RequestManagerRefresh(int kind) override;
    void OnManageDialogClosed() override;
    void PerformManagerButtonCommand(int commandId) override;

    // A filter that hides the rows IsCommandAvailable refuses.
    controls::MenuFilter GetMenuFilter();
    // "Save Preset [ctrl + S]": the description (or the name) and every key mapped to the command.
    void GetCommandTooltip(int id, juce::String& text);

    // The device's preset count, from the identity copied when "Query device version" ended.
    int GetPresetCount() const;
    // False while a tracked device operation runs.
    bool IsDeviceIdle() const { return m_deviceIdle; }

    // Whether this build carries the command out; a command without its handler yet is disabled.
    bool HasHandler(int id) const;

    // Has the grid place a block of the effect id (37..209, or the lowest free shunt for a shunt id).
    void InsertBlock(juce::uint32 effectId);
    // Opens a file from disk: a preset or a bank of presets (.syx) goes to the device's current preset, a bank
    // through the picker. False when it was refused with a message.
    bool OpenFile(const juce::File& file, bool rememberFolder);
    // Pastes a preset image into the device's current preset, asking first when the current preset is edited.
    void ImportPresetData(const juce::MemoryBlock* image);

private:
    void SetDeviceIdle(bool idle, juce::uint32 status);
    // The window's action for a command, or null.
    const std::function<void()>* WindowActionFor(int id) const;
    // The program's state as the command rules read it now.
    CommandSnapshot TakeSnapshot() const;
    void OnPickerResult();
    void SetPickerControlsEnabled(juce::uint32 status);
    void FinishCabRefresh();
    void ShowComingSoon(int id);
    void StepPreset(bool next);

    // Preset picker and preset commands.
    void ShowPresetPicker();
    bool ConfirmSavePresetTo(juce::uint16 index);
    void ClearPreset();
    void SavePreset();
    void SaveAllBlocksToLibrary();
    void StartPresetFileOperation(int mode);
    void ClearBankPresets();
    juce::String Translated(juce::uint32 id, const juce::String& builtIn) const;

    // Name-list exports.
    void PresetList();
    void ExportPresetList();
    // 1310: opens the exchange once the device's preset names are complete, reading them first when not.
    void ShowTulvarChange();
    void PresetSceneList();
    void ExportPresetSceneList();
    void ExportCabList(bool factory);
    // Asks for the file (starting in MRU_DIRECTORY) and writes text there; a failure is reported.
    void WriteList(const juce::String& title, const juce::String& defaultName, const juce::String& text);

    // Block and channel commands.
    juce::uint16 EditorEffectId() const;
    juce::uint16 EditorFirstBlock() const;
    void CutBlock();
    void FinishPendingCut();
    void CopyBlock();
    void PasteBlock();
    void ResetCurrentChannel();
    void SetBlockBypass(int mode, bool allScenes);
    void NextChannel();
    void MoveRowOrColumn(int direction);
    void StartBlockMove(juce::uint16 argument);
    void CopyChannelToClipboard();
    void PasteChannelClipboard();
    void CopyChannelToAll();
    void UndoRedo(bool undo);
    void SetChannelOfBlock(int channel, bool allScenes);
    void CopyChannel(int id);
    void SelectEffect(juce::uint16 effectId);
    void FocusGrid();
    bool PerformChannelCommand(int id);
    bool PerformPanelCommand(int id, juce::uint16 argument);
    // The songs and setlists command: refused with the firmware gate's message, else the window opens the dialog.
    void ShowSongsAndSetlists();
    // The scene manager command: hides the shown manager; otherwise refused with the firmware gate's message,
    // else the window shows it.
    void ToggleSceneManager();
    // The performance controls command and the slot commands of the performance menu.
    bool PerformPerformanceCommand(int id);
    bool HasPerformanceHandler(int id) const;
    void ToggleFcSwitchEditor();
    void TogglePPSwitchEditor();
    bool IsDialogShown() const;
    void Refuse(const juce::String& title, const juce::String& text);
    bool PerformBlockCommand(int id);
    bool PerformPresetCommand(int id);

    // File open and import.
    void ImportPreset();
    void NewFromTemplate();
    void ChoosePresetFromBank();
    bool RefuseFile(juce::String message);
    bool ImportParameterScript(const juce::File& file);
    bool OpenBundleFile(const juce::File& file);

    // File information, snapshots and logs.
    bool PerformFileCommand(int id, juce::uint16 argument);
    void ShowSysExFileInfo();
    void ShowSnapshotsFolder();
    void LoadSnapshot(juce::uint16 position);
    void ShowLog(bool blockLibrary);
    void ShowReleaseNotes();

    // The manager window.
    bool PerformManagerCommand(int id);
    bool PerformBrowserCommand(int id);
    bool HasBrowserHandler(int id) const;
    void ManagePresets();
    void OpenManagerTab(int tab);
    void ReopenManagerAfterRefresh(juce::uint32 status);

    // Block and library insertion.
    void InsertLibraryBlock(juce::uint16 libraryId);
    void UnlinkAllBlocks();
    void SoftResetCurrentAmp();
    bool PerformInsertCommand(int id, juce::uint16 argument);

    // Update checks.
    bool HasUpdateHandler(int id) const;
    bool PerformUpdateCommand(int id);
    void ChangeScene(juce::uint32 scene);
    void CopyScene(juce::uint32 destinationMask);
    void SwapScenes(juce::uint32 destinationScene);
    void StartWithArgument(int operation, juce::uint32 argument);
    juce::uint32 CurrentScene() const;
    void ClosePicker();
    void Later(std::function<void(NexoCommandTarget&)> job);

    comm::MidiProcessing* m_midiProcessing;
    device::NexoDeviceManager* m_deviceManager;
    app::KvGlobalConfiguration* m_config;
    app::SnapshotList* m_snapshotList;
    app::UiPrompts* m_prompts;
    juce::ApplicationCommandManager* m_commandManager = nullptr;
    juce::Component* m_content = nullptr;
    WindowActions m_windowActions;
    ::PickerWindow* m_picker = nullptr;
    app::LanguageManager* m_language;
    effects::BlockLibraryManager* m_library;
    effects::EffectManager* m_effectManager;
    app::Launcher* m_launcher;
    GridSelection* m_grid = nullptr;
    ManagerPanel* m_manager = nullptr;
    // The manager tab to reopen when the refresh it asked for ends; -1 for none.
    int m_managerRefreshTab = -1;
    std::function<juce::uint16()> m_editorEffectId;
    // The release notes window's content, made on first use and kept.
    std::unique_ptr<juce::Component> m_releaseNotesContent;
    std::unique_ptr<juce::TextEditor> m_releaseNotesText;
    juce::Component::SafePointer<juce::DialogWindow> m_releaseNotesWindow;

    bool m_deviceIdle = true;
    juce::uint32 m_pickerPurpose = 0;
    bool m_presetListPending = false;
    // The exchange opens when the preset names being read are complete.
    bool m_exchangePending = false;
    // The grid's selection is deleted once the "Block Copy" of a cut has ended well.
    bool m_cutPending = false;
    juce::OwnedArray<juce::MemoryBlock> m_bankPresets;
    juce::uint8 m_bankPresetsModel = 254;
    bool m_versionKnown = false;
    comm::FirmwareVersionInfo m_firmwareVersion {};
    comm::DeviceInfoRecord m_deviceInfo {};

    JUCE_DECLARE_WEAK_REFERENCEABLE(NexoCommandTarget)
};
}

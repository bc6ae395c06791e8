#pragma once
#include "commands/GridSelection.h"
#include "app/AppCommandIds.h"
#include "commands/ManagerPanel.h"
#include "commands/ParameterScript.h"
#include "comm/wire/DumpRecords.h"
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
    // Opens folders and log files; nothing opens when null.
    app::Launcher* launcher = nullptr;
};

// What the main window carries out for its commands; an empty action leaves its command disabled.
// "FC Sets/Songs": the songs and setlists dialog.
constexpr int kSongsAndSetlistsCommand = app::cmd::kFCSetsSongs;
// "Scene Manager": shows the scene manager, or hides it when it shows.
constexpr int kSceneManagerCommand = app::cmd::kSceneManager;
// "Performance Controls": shows the performance panel, or hides it when it shows.
constexpr int kPerformanceControlsCommand = app::cmd::kPerformanceControls;
// "Add Performance Controls": Top A to Bottom E of the per-preset set, then of the global set.
constexpr int kFirstPerformSlotCommand = app::cmd::kAddPerformanceControlsPerPresetTopA;
constexpr int kLastPerformSlotCommand = app::cmd::kAddPerformanceControlsGlobalBottomE;
// "FC Edit": shows the foot-controller layout editor, or hides it when it shows.
constexpr int kFcEditCommand = app::cmd::kFCEdit;
constexpr int kFcPerPresetCommand = app::cmd::kFCPerPreset;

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
    // The type name of a channel (0 = A) of the block the block editor shows; empty when none is known.
    std::function<juce::String(int)> channelTypeName;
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

// What the command target and its parts share: the container's links, the main window's parts once it exists,
// and the device's identity as the last version query left it. Message thread only.
struct CommandContext : CommandTargetLinks
{
    explicit CommandContext(const CommandTargetLinks& links);

    // The main window's content parents the alerts; the picker may be null.
    juce::Component* content = nullptr;
    ::PickerWindow* picker = nullptr;
    WindowActions actions;
    GridSelection* grid = nullptr;
    ManagerPanel* manager = nullptr;
    // The block editor's current effect id; empty reads 0.
    std::function<juce::uint16()> editorEffectId;
    bool versionKnown = false;
    comm::FirmwareVersionInfo firmware {};
    comm::DeviceInfoRecord deviceInfo {};

    // The device's preset count, from the identity copied when "Query device version" ended.
    int PresetCount() const;
    // Starts a device operation with its first argument, unless it runs already.
    void StartWithArgument(int operation, juce::uint32 argument) const;
    juce::uint32 CurrentScene() const;
    // The block editor's effect id, else the grid's selected block; 0 for none.
    juce::uint16 EditorFirstBlock() const;
    juce::uint16 EditorEffectId() const;
    // A warning over the main window.
    void Refuse(const juce::String& title, const juce::String& text) const;
    // The translated text of id, else builtIn.
    juce::String Translated(juce::uint32 id, const juce::String& builtIn) const;
    // Whether one of the content's dialogs or the picker shows.
    bool IsDialogShown() const;
    // Runs job from the message loop, not inside the broadcast that asked for it; nothing once the context is gone.
    void Later(std::function<void()> job);

    JUCE_DECLARE_WEAK_REFERENCEABLE(CommandContext)
};
}

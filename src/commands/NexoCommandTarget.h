#pragma once
#include "commands/CommandState.h"
#include "comm/wire/DumpRecords.h"
#include "controls/menus/MenuItemDef.h"
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

namespace app
{
class KvGlobalConfiguration;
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
};

// What the main window carries out for its commands; an empty action leaves its command disabled.
struct WindowActions
{
    std::function<void()> showDevicePicker; // 1312 "Show Available Devices..."
    std::function<void()> fullScreen; // 1401
    std::function<void()> normalSize; // 1402
    std::function<void()> togglePause; // 1404 "Pause Communications"
    std::function<void()> showAbout; // 2301 "About..."
};

// The editor's one application command target: names every command, decides its state, carries it out, and
// finishes the device jobs that commands start when the device model announces their end.
class NexoCommandTarget : public juce::ApplicationCommandTarget, public juce::ChangeListener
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
    // The application's command manager, whose key mappings the tooltips show.
    void SetCommandManager(juce::ApplicationCommandManager* manager) { m_commandManager = manager; }

    // A filter that hides the rows IsCommandAvailable refuses.
    controls::MenuFilter GetMenuFilter();
    // "Save Preset [ctrl + S]": the description (or the name) and every key mapped to the command.
    void GetCommandTooltip(int id, juce::String& text);

    // The device's preset count, from the identity copied when "Query device version" ended.
    int GetPresetCount() const;
    // False while a tracked device operation runs.
    bool IsDeviceIdle() const { return m_deviceIdle; }

private:
    // Whether this build carries the command out; a command without its handler yet is disabled.
    bool HasHandler(int id) const;
    // The window's action for a command, or null.
    const std::function<void()>* WindowActionFor(int id) const;
    // The program's state as the command rules read it now.
    CommandSnapshot TakeSnapshot() const;
    void OnPickerResult();
    void SetPickerControlsEnabled(juce::uint32 status);
    void FinishCabRefresh();
    void ShowComingSoon(int id);
    void StepPreset(bool next);
    void ChangeScene(juce::uint32 scene);
    void CopyScene(juce::uint32 destinationMask);
    void SwapScenes(juce::uint32 destinationScene);
    void StartWithArgument(int operation, juce::uint32 argument);
    juce::uint32 CurrentScene() const;
    void ClosePicker();

    comm::MidiProcessing* m_midiProcessing;
    device::NexoDeviceManager* m_deviceManager;
    app::KvGlobalConfiguration* m_config;
    app::SnapshotList* m_snapshotList;
    app::UiPrompts* m_prompts;
    juce::ApplicationCommandManager* m_commandManager = nullptr;
    juce::Component* m_content = nullptr;
    WindowActions m_windowActions;
    ::PickerWindow* m_picker = nullptr;

    bool m_deviceIdle = true;
    juce::uint32 m_pickerPurpose = 0;
    bool m_versionKnown = false;
    comm::FirmwareVersionInfo m_firmwareVersion {};
    comm::DeviceInfoRecord m_deviceInfo {};
};
}

#pragma once
#include "commands/BlockCommands.h"
#include "commands/BlockInsertion.h"
#include "commands/CommandContext.h"
#include "commands/FileCommands.h"
#include "commands/FileImport.h"
#include "commands/ManagerCommands.h"
#include "commands/NameListExports.h"
#include "commands/SceneCommands.h"
#include "commands/CommandState.h"
#include "controls/menus/MenuItemDef.h"

namespace commands
{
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
    void SetWindowActions(WindowActions actions) { m_context.actions = std::move(actions); }
    // The grid's selection (may be null) and the block editor's current effect id (empty reads 0).
    void SetBlockLinks(GridSelection* grid, std::function<juce::uint16()> editorEffectId);
    // The application's command manager, whose key mappings the tooltips show.
    void SetCommandManager(juce::ApplicationCommandManager* manager) { m_commandManager = manager; }
    // The manager window the Manage commands open; null leaves them disabled.
    void SetManager(ManagerPanel* manager) { m_context.manager = manager; }

    // A filter that hides the rows IsCommandAvailable refuses.
    controls::MenuFilter GetMenuFilter();
    // "Save Preset [ctrl + S]": the description (or the name) and every key mapped to the command.
    void GetCommandTooltip(int id, juce::String& text);

    // The device's preset count, from the identity copied when "Query device version" ended.
    int GetPresetCount() const { return m_context.PresetCount(); }
    // False while a tracked device operation runs.
    bool IsDeviceIdle() const { return m_deviceIdle; }

    // Whether this build carries the command out; a command without its handler yet is disabled.
    bool HasHandler(int id) const;

    // The commands that place blocks; the grid's insert actions go through it.
    BlockInsertion& Insertion() { return m_insertion; }
    // Opening files from disk; the main window's file drops and the snapshots go through it.
    FileImport& Import() { return m_import; }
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
    // Offers a bank's presets in the picker; the choice is imported into the current preset.
    void ShowBankPicker(const juce::Array<SLC_ITEM*>& items, const juce::String& title);

    // Panel commands.
    void SelectEffect(juce::uint16 effectId);
    void FocusGrid();
    bool PerformChannelCommand(int id);
    bool PerformPanelCommand(int id, juce::uint16 argument);
    // The songs and setlists command: refused with the firmware gate's message, else the window opens the dialog.
    void ShowSongsAndSetlists();
    // The performance controls command and the slot commands of the performance menu.
    bool PerformPerformanceCommand(int id);
    bool HasPerformanceHandler(int id) const;
    void ToggleFcSwitchEditor();
    void TogglePPSwitchEditor();
    bool PerformPresetCommand(int id);

    // The manager window.

    // Update checks.
    bool HasUpdateHandler(int id) const;
    bool PerformUpdateCommand(int id);
    void ClosePicker();
    // Whether the names just read go to the preset picker: the player asked for it before the names were known, or
    // pressed its Refresh while it shows. A picker that another window closed meanwhile forgets what it was for.
    bool PickerAwaitsPresetNames();

    CommandContext m_context;
    BlockCommands m_blocks { m_context };
    BlockInsertion m_insertion { m_context, *this };
    FileImport m_import { m_context,
                          { [this](const juce::MemoryBlock* image) { ImportPresetData(image); },
                            [this](const juce::Array<SLC_ITEM*>& items, const juce::String& title) {
                                ShowBankPicker(items, title);
                            } } };
    FileCommands m_files { m_context, [this](const juce::File& file) { return m_import.OpenFile(file, false); } };
    NameListExports m_nameLists { m_context };
    ManagerCommands m_managerCommands { m_context, *this };
    SceneCommands m_scenes { m_context };
    juce::ApplicationCommandManager* m_commandManager = nullptr;

    bool m_deviceIdle = true;
    juce::uint32 m_pickerPurpose = 0;
};
}

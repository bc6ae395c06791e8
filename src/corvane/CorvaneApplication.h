#pragma once
#include "app/CommandLineOptions.h"
#include "app/Launcher.h"
#include "app/QuitSignalWatcher.h"
#include "app/QuitWake.h"
#include "appui/JuceUiPrompts.h"
#include "commands/KvMenuBarModel.h"
#include "corvane/EditorBlockMenus.h"
#include "corvane/EmulatedKestrelMemory.h"
#include "corvane/KvSingletonContainer.h"
#include "corvane/NexoApplication.h"
#include "emulator/VirtualKestrelBackend.h"
#include "mainwindow/MainAppWindow.h"
#include "mainwindow/WallClock.h"
#include "picker/PickerWindow.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include <memory>

namespace app
{
class KvGlobalConfiguration;
class LanguageManager;
}

// The Corvane editor: builds the managers on construction, starts the editor in initialise and takes it
// down in systemRequestedQuit and shutdown.
class CorvaneApplication : public NexoApplication
{
public:
    CorvaneApplication();
    ~CorvaneApplication() override;

    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;

    const app::CommandLineOptions& GetCommandLineOptions() const { return m_commandLine; }

    juce::PopupMenu* CreateInsertBlockMenu(juce::PopupMenu* menu) override;
    std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu() override;

protected:
    // The commands behind the menu bar and the keys, for a test build that drives the editor.
    juce::ApplicationCommandManager& GetCommandManager() { return m_commandManager; }
    // The emulated Kestrels ("--virtual-kestrel"), for a test build that changes them behind the editor's back;
    // null without them. The container keeps them as long as the application.
    emulator::VirtualKestrelBackend* GetEmulatedKestrels() const { return m_emulatedKestrelsHeld; }

    void AddEffectMenuItem(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                           const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder) override;

private:
    void SetUpBlockLibrary();
    // Gives the emulated Kestrels what they kept from the last run, read as they power up.
    void LoadEmulatedMemory();
    void CreateMainWindow();
    void ShowMenuBar();
    PickerWindow* CreatePicker();
    // The effect id of the block selected in the grid; 0 when none is (or there is no window).
    juce::uint16 SelectedGridBlock() const;

    // The editor's dialogs, the one instance, handed to every part that asks the player (the transfer tool too), so
    // that a new asynchronous file chooser replaces the open one; made first, so that it outlives every part.
    appui::JuceUiPrompts m_dialogs;
    // The desktop's opener, the one instance, handed to every part that opens a page, file or folder; made first, so
    // that it outlives every part.
    app::XdgOpenLauncher m_opener;
    // Parsed first: it says which emulated Kestrels to make.
    app::CommandLineOptions m_commandLine;
    // Made before anything connects to the display, so that they power up meanwhile; the container takes them.
    std::unique_ptr<emulator::VirtualKestrelBackend> m_emulatedKestrels;
    emulator::VirtualKestrelBackend* m_emulatedKestrelsHeld = m_emulatedKestrels.get();
    // What the emulated Kestrels keep between runs, in the settings folder; made once the settings are loaded.
    std::unique_ptr<corvane::EmulatedKestrelMemory> m_emulatedMemory;
    // Outlives every component that draws with it.
    skin::LumLookAndFeel m_lookAndFeel;
    // Declared before the container so that they outlive it.
    juce::ApplicationCommandManager m_commandManager;
    std::unique_ptr<commands::KvMenuBarModel> m_menuBar;
    std::unique_ptr<mainwindow::MainAppWindow> m_mainWindow;
    // The shared picker, shown over the main window's content.
    std::unique_ptr<PickerWindow> m_picker;
    KvSingletonContainer m_singletons;
    corvane::EditorBlockMenus m_blockMenus;

    mainwindow::WallClock m_wallClock;

    app::KvGlobalConfiguration* m_settings = nullptr;
    app::LanguageManager* m_language = nullptr;

    std::unique_ptr<app::QuitWake> m_quitWake;
    std::unique_ptr<app::QuitSignalWatcher> m_quitSignals;
    // Set once initialise runs: an instance that ends before it (another one runs) leaves the settings file alone.
    bool m_initialised = false;
};

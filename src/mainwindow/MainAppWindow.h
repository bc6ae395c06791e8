#pragma once
#include "app/Clock.h"
#include "app/AppCommandIds.h"
#include "app/UiPrompts.h"
#include "comm/engine/DeviceInUseLock.h"
#include "controls/PostedChange.h"
#include "mainwindow/Heartbeat.h"
#include "mainwindow/QueuedXEvents.h"
#include "mainwindow/StartupTrace.h"
#include "mainwindow/WindowGeometry.h"
#include "onlineui/FirmwareNoticeJob.h"
#include "onlineui/UpdateJobs.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace bundle
{
struct BUNDLE_DATA;
}
namespace app
{
class KvGlobalConfiguration;
class LanguageManager;
class Launcher;
class SnapshotList;
}
namespace skin
{
class ImageDepot;
class LumLookAndFeel;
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
}

namespace mainwindow
{
class MainContentComponent;

// The "Preferences..." command, invoked when the chosen device is in use elsewhere.
constexpr int kCommandPreferences = app::cmd::kPreferences;

// What the window is given by the application; any pointer may be null.
struct WindowLinks
{
    skin::LumLookAndFeel* lookAndFeel = nullptr;
    const skin::SkinManager* skin = nullptr;
    app::KvGlobalConfiguration* settings = nullptr;
    app::LanguageManager* language = nullptr;
    device::NexoDeviceManager* device = nullptr;
    comm::MidiProcessing* engine = nullptr;
    comm::DeviceLockHolder* deviceLock = nullptr;
    app::UiPrompts* prompts = nullptr;
    // Opens web pages, files and folders on the desktop; nothing opens when null.
    app::Launcher* launcher = nullptr;
    juce::ApplicationCommandManager* commandManager = nullptr;
    // The application's command target; the window invokes its commands directly.
    juce::ApplicationCommandTarget* commandTarget = nullptr;
    // Receives the grid's block icons and drag cursors.
    skin::ImageDepot* imageDepot = nullptr;
    const app::Clock* clock = nullptr;
    const app::Clock* wallClock = nullptr;
    app::SnapshotList* snapshots = nullptr;
    // The block editor's managers.
    effects::EffectManager* effects = nullptr;
    effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
    effects::BlockLibraryManager* library = nullptr;
    // The device model's bundle record that the export dialog shows and the import dialog fills.
    bundle::BUNDLE_DATA* bundleRecord = nullptr;
    // Lends the application's tooltip window a look while a window with its own look is shown.
    std::function<void(juce::LookAndFeel*)> lendTooltipLook;
    // Called once, when the window has first been painted: work that the first screen does not show starts then.
    std::function<void()> firstPainted;
    // Asks the application to quit, as the window's close button does; when null the running JUCE application is
    // asked.
    std::function<void()> requestQuit;
};

// The editor's document window: builds its content from the skin, runs the 33 ms heartbeat that drives the
// device work, reacts to the device model's identification and keeps the recent-preset list.
class MainAppWindow : public juce::DocumentWindow,
                      public juce::Button::Listener,
                      private juce::Timer,
                      public controls::PostedChange<int>,
                      public juce::ChangeListener,
                      private HeartbeatHost
{
public:
    MainAppWindow(const juce::String& title, const WindowLinks& links);
    ~MainAppWindow() override;

    void resized() override;
    void focusGained(FocusChangeType cause) override;
    void paintOverChildren(juce::Graphics& g) override;
    void lookAndFeelChanged() override;
    void closeButtonPressed() override;
    void maximiseButtonPressed() override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    void SetupTitleBar();
    void NameCloseButton();
    // Shows the menu bar below the title bar; the window grows by its height, so the content keeps its natural
    // size below it (a restored window keeps its place and takes the content's aspect with the new frame).
    void SetMenuBar(juce::MenuBarModel* model);
    // Full Screen: the window takes the display's user area, the content at its aspect ratio inside it; chosen
    // again, the window takes back the bounds it had before.
    void SetSizeConstrained();
    // Normal Size: the natural size at the window's place.
    void SetBoundsConstrained();

    // The shown state of the device link, as last applied.
    bool IsConnected() const { return m_connected; }
    void UpdateConnectionState(bool connected) override;
    void OpenMidiInputPort() { m_heartbeat.OpenInputPort(); }
    void OpenMidiOutputPort() { m_heartbeat.OpenOutputPort(); }
    void ForgetMidiPorts() { m_heartbeat.ForgetPorts(); }
    // Set by the "Pause Communications" command; carried out by the heartbeat.
    void RequestPauseToggle() { m_heartbeat.RequestPauseToggle(); }
    // Shows the device picker and starts a scan for ports named like the default ports.
    void ShowDevicePicker();
    // "Show Available Devices...": lets go of the device, forgets what the picker found last and scans again.
    void ShowAvailableDevices();
    void ShowAboutBox();
    // "Check for Editor Updates..." (kind 0), "Check for Firmware Updates..." (kind 1) and its unlisted twin
    // (kind 2): each queued once, served by the heartbeat.
    void RequestUpdateCheck(int kind);

    // Before quitting: the recent presets and the window state into the settings.
    void StoreState();

    // Readies the editor to quit: with changes pending in the manager window (a name still being typed counts)
    // the player chooses Save (the quit waits for the save and goes on once it has stored everything), Don't
    // Save or Cancel; the manager window closes first (it asks about running writes); refused, the player is told
    // to close it and the editor keeps running, still polling. Otherwise the polls stop, the engine pauses and
    // drops what it still had to send, every dialog and window closes, one last heartbeat runs and the window
    // state is stored. True when the editor may quit.
    bool PrepareToQuit();

    // One heartbeat tick, as the timer runs it; the control bar follows the device while connected; a quit that
    // waited for the manager's save is asked again once the save has stored everything (a save that stored less
    // keeps the editor open, with what it did not store still pending). Once a second it also hands the settings,
    // with the window's state, to the settings file, so that what the player changed reaches the disk soon, not
    // only at a clean quit.
    void RunHeartbeat();

    MainContentComponent* GetContent() const { return m_content; }
    Heartbeat& GetHeartbeat() { return m_heartbeat; }
    juce::Rectangle<int> GetNaturalSize() const { return m_naturalSize; }
    ContentAspectConstrainer& GetConstrainer() { return m_constrainer; }

private:
    void timerCallback() override;
    bool ArePortsHeldElsewhere() const override;
    bool IsTransferToolOpen() const override;
    bool IsAnyDialogVisible() const override;
    void RefusePause() override;
    bool IsPausedViewShowing() const override;
    void ShowPaused(bool paused) override;
    void StartJob(int code) override;
    void PollJobs() override;
    onlineui::UpdateJobs::Links UpdateJobLinksOf(const WindowLinks& links);

    // Performs a command of the command target directly; false without a target.
    bool InvokeCommand(int commandId);
    void RestoreRecentPresets();
    void OpenDevicePickerWhenSeveralDevices();
    void HandleDeviceStatus();
    void HandlePickerOutcome();
    void AnnouncePauseChange();
    juce::BorderSize<int> FrameWithTitleBar();

    WindowLinks m_links;
    app::UiPrompts& m_prompts;
    Heartbeat m_heartbeat;
    MainContentComponent* m_content = nullptr;
    juce::Rectangle<int> m_naturalSize;
    // The bounds Full Screen left, which choosing it again gives back; empty while the window is not full screen.
    juce::Rectangle<int> m_boundsBeforeFullScreen;
    ContentAspectConstrainer m_constrainer;
    bool m_connected = false;
    // The player chose Save in the quit question: the quit waits for the manager's save.
    bool m_quitAfterManagerSave = false;
    juce::int64 m_settingsKeptAtMs = 0;
    StartupTrace m_startupTrace;
    onlineui::UpdateJobs m_updateJobs;
    onlineui::FirmwareNoticeJob m_firmwareNotice;
    // Paints what a closed menu or dialog uncovered at once, also while the device works (see the class).
    QueuedXEvents m_queuedXEvents { *this };
};
}

/*
 * Builds the editor's main window and joins its parts. The timer drives the heartbeat, which calls
 * back into the window as its host to apply the link state, show the pause and start background
 * jobs. Change messages from the device model and the device picker decide what happens to the
 * ports and which checks are queued. The window base owns the content and m_content only points at
 * it, so the destructor detaches listeners, callbacks and visits before the content is deleted.
 */
#include "mainwindow/MainAppWindow.h"
#include "mainwindow/MenuBarOpenOnRelease.h"
#include "app/UiPrompts.h"
#include "commands/CommandsAwaitingPanels.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "comm/engine/MidiProcessing.h"
#include "device/NexoDeviceManager.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/DeviceEnumerator.h"
#include "grid/GridUnitContent.h"
#include "manager/TulvarManageDialog.h"
#include "mainwindow/MainContentComponent.h"
#include "mainwindow/PausedCommContent.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include <utility>

namespace mainwindow
{
namespace
{
HeartbeatLinks HeartbeatLinksOf(const WindowLinks& links)
{
    HeartbeatLinks heartbeat;
    heartbeat.engine = links.engine;
    heartbeat.device = links.device;
    heartbeat.settings = links.settings;
    heartbeat.deviceLock = links.deviceLock;
    heartbeat.prompts = links.prompts;
    heartbeat.clock = links.clock;
    heartbeat.wallClock = links.wallClock;
    return heartbeat;
}

// The device's firmware as the update check compares it: the major without its beta bit, or unknown.
online::VersionTriple FirmwareForUpdateCheck(const device::NexoDeviceManager* device)
{
    if (device == nullptr || !device->Identity().versionKnown)
        return { online::kUnknownFirmwareMajor, 0, 0 };
    const auto& firmware = device->Identity().firmware;
    // Clearing bit 0x40 leaves the plain major number: 0x43 becomes 3, and 3 stays 3.
    return { firmware.major & ~0x40u, firmware.minor, 0 };
}

// The device's firmware as the firmware notice measures it.
onlineui::FirmwareNoticeJob::Device FirmwareForNotice(const device::NexoDeviceManager* device)
{
    onlineui::FirmwareNoticeJob::Device facts;
    if (device == nullptr || !device->Identity().versionKnown)
        return facts;
    const auto& firmware = device->Identity().firmware;
    facts.known = true;
    facts.modelId = device->GetModelId();
    facts.major = firmware.major;
    facts.minor = firmware.minor;
    facts.text = firmware.text;
    return facts;
}
}

// The prompts must be given, since a reference to them is taken in the initialisers, and so must
// both clocks, which the heartbeat reads on its ticks.
MainAppWindow::MainAppWindow(const juce::String& title, const WindowLinks& links)
    : juce::DocumentWindow(title, juce::Colours::lightgrey, juce::DocumentWindow::allButtons), m_links(links),
      m_prompts(*links.prompts), m_heartbeat(HeartbeatLinksOf(links)), m_updateJobs(UpdateJobLinksOf(links)),
      m_firmwareNotice(UpdateJobLinksOf(links), links.launcher)
{
    jassert(links.prompts != nullptr);
    SetupTitleBar();
    NameCloseButton();
    setColour(juce::ResizableWindow::backgroundColourId, juce::Colours::black);
    setResizable(true, true);

    // The frame includes the title bar's height, so SetupTitleBar has to run before it is
    // measured.
    const auto frame = FrameWithTitleBar();
    m_naturalSize = NaturalWindowSize(frame);
    m_constrainer.SetFrame(frame);
    m_constrainer.SetMaximumArea(getParentMonitorArea());
    setConstrainer(&m_constrainer);
    centreWithSize(m_naturalSize.getWidth(), m_naturalSize.getHeight());

    // The commands are registered before the content is built and before the key mappings are
    // reset further down.
    if (m_links.commandManager != nullptr && m_links.commandTarget != nullptr)
    {
        m_links.commandManager->setFirstCommandTarget(m_links.commandTarget);
        m_links.commandManager->registerAllCommandsForTarget(m_links.commandTarget);
    }

    ContentLinks contentLinks;
    contentLinks.skin = m_links.skin;
    contentLinks.settings = m_links.settings;
    contentLinks.language = m_links.language;
    contentLinks.device = m_links.device;
    contentLinks.engine = m_links.engine;
    contentLinks.prompts = &m_prompts;
    contentLinks.launcher = m_links.launcher;
    contentLinks.commandTarget = m_links.commandTarget;
    contentLinks.commandManager = m_links.commandManager;
    contentLinks.snapshots = m_links.snapshots;
    contentLinks.clock = m_links.clock;
    contentLinks.effects = m_links.effects;
    contentLinks.layouts = m_links.layouts;
    contentLinks.controls = m_links.controls;
    contentLinks.imageDepot = m_links.imageDepot;
    contentLinks.library = m_links.library;
    contentLinks.deviceLock = m_links.deviceLock;
    contentLinks.bundleRecord = m_links.bundleRecord;
    contentLinks.lendTooltipLook = m_links.lendTooltipLook;
    auto content = std::make_unique<MainContentComponent>(contentLinks);
    content->LoadSkinSettings();
    content->InitializeSkinComponents();
    content->setSize(kContentWidth, kContentHeight);
    // The plain pointer is kept before release() hands the content to the window, which from then
    // on owns and deletes it.
    m_content = content.get();
    setContentOwned(content.release(), false);

    // Resuming from the overlay asks for the same toggle as the title bar's pause button.
    if (auto* overlay = m_content->GetPausedOverlay())
        overlay->onResume = [this] { RequestPauseToggle(); };
    if (auto* picker = m_content->GetDevicePicker())
        picker->addChangeListener(this);
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(this);
    // The callback holds a bare pointer to the control bar, so it must not outlive the content;
    // the destructor replaces it with an empty one.
    if (auto* bar = m_content->GetControlBar())
        OnChange([bar](int state, int) { bar->FollowWindowState(state); });
    m_content->RegisterVisits(m_heartbeat.GetRequests());

    if (m_links.commandManager != nullptr && m_links.commandTarget != nullptr)
    {
        // The default keys are taken from the registered commands, so this must follow their
        // registration.
        m_links.commandManager->getKeyMappings()->resetToDefaultMappings();
        addKeyListener(m_links.commandManager->getKeyMappings());
    }

    // A stored state replaces the centred natural size set above. It is applied before the window
    // is made visible, so the window appears at its final place.
    if (m_links.settings != nullptr && m_links.settings->m_mainWindowState.isNotEmpty())
        restoreWindowStateFromString(m_links.settings->m_mainWindowState);
    RestoreRecentPresets();
    OpenDevicePickerWhenSeveralDevices();

    setVisible(true);
    // The timer starts last, so that the first heartbeat finds the content, the listeners and the
    // visits in place.
    startTimer(Heartbeat::kTickMs);
}

MainAppWindow::~MainAppWindow()
{
    // The timer stops first, so no heartbeat runs on a window that is being taken apart.
    stopTimer();
    // The three buttons belong to the look, not to the window: they are detached here and not
    // deleted. Left attached, they would keep a listener pointer to a destroyed window.
    if (auto* look = m_links.lookAndFeel)
        for (auto* button : { look->m_netbookButton.get(), look->m_settingsButton.get(), look->m_pauseButton.get() })
            if (button != nullptr)
            {
                button->removeListener(this);
                removeChildComponent(button);
            }
    if (m_links.device != nullptr)
        m_links.device->removeChangeListener(this);
    if (m_content != nullptr)
        if (auto* picker = m_content->GetDevicePicker())
            picker->removeChangeListener(this);
    // Drops the callback that points at the control bar while the bar still exists.
    OnChange({});
    if (m_content != nullptr)
        m_content->UnregisterVisits(m_heartbeat.GetRequests());
    // Cleared before the content is deleted, so that a call arriving during the deletion meets a
    // null pointer and not a half-destroyed component.
    m_content = nullptr;
    clearContentComponent();
    // The constrainer is a member and is destroyed before the window base, which must not keep a
    // pointer to it.
    setConstrainer(nullptr);
}

void MainAppWindow::paintOverChildren(juce::Graphics& g)
{
    juce::DocumentWindow::paintOverChildren(g);
    m_startupTrace.Painted();
    // The callback is taken out of the links before it is called, so it runs for the first paint
    // only, even if it causes another.
    if (const auto firstPainted = std::exchange(m_links.firstPainted, nullptr))
        firstPainted();
}

void MainAppWindow::SetMenuBar(juce::MenuBarModel* model)
{
    setMenuBar(model);
    // setMenuBar has already made JUCE's own bar and set its height; this puts another bar in its
    // place, which the window then owns.
    if (model != nullptr)
        setMenuBarComponent(new MenuBarOpenOnRelease(model));
    // The menu bar changes the frame, so the natural size and the limits are worked out again. A
    // window with a stored state keeps its bounds as far as the limits allow; without one it is
    // centred at the new natural size.
    const auto frame = FrameWithTitleBar();
    m_naturalSize = NaturalWindowSize(frame);
    m_constrainer.SetFrame(frame);
    m_constrainer.SetMaximumArea(getParentMonitorArea());
    if (m_links.settings != nullptr && m_links.settings->m_mainWindowState.isNotEmpty())
        m_constrainer.setBoundsForComponent(this, getBounds(), false, false, false, false);
    else
        centreWithSize(m_naturalSize.getWidth(), m_naturalSize.getHeight());
}

juce::BorderSize<int> MainAppWindow::FrameWithTitleBar()
{
    // JUCE counts the title bar and a menu bar, when there is one, in this border.
    return getContentComponentBorder();
}

void MainAppWindow::SetupTitleBar()
{
    auto* look = m_links.lookAndFeel;
    if (look == nullptr)
        return;
    if (look->m_titleBarHeight > 0)
        setTitleBarHeight(look->m_titleBarHeight);
    juce::Button* buttons[] = { look->m_netbookButton.get(), look->m_settingsButton.get(), look->m_pauseButton.get() };
    for (auto* button : buttons)
    {
        if (button == nullptr)
            continue;
        button->removeListener(this);
        button->addListener(this);
        // The base class is named because ResizableWindow has its own addAndMakeVisible in debug
        // builds, which warns about children added beside the content component.
        Component::addAndMakeVisible(button);
        button->toFront(false);
    }
    // The settings button opens the preferences, which have not landed: it stays disabled with its command.
    if (auto* settings = look->m_settingsButton.get())
        settings->setEnabled(!commands::PanelAwaitedBy(kCommandPreferences).has_value());
}

// When the system hands the window the keys back (a message box closed) and the component that had them is not
// known, the window takes them itself: the manager shown over the content gets them instead.
void MainAppWindow::focusGained(FocusChangeType)
{
    // While a message box still blocks the manager, focus is left alone; the manager gets it when
    // the window gains focus after the box has closed.
    auto* manager = m_content != nullptr ? m_content->GetManager() : nullptr;
    if (manager != nullptr && manager->isShowing() && !manager->isCurrentlyBlockedByAnotherModalComponent())
        manager->RestoreKeyboardFocus();
}

void MainAppWindow::resized()
{
    const int contentWidth = isKioskMode() ? 0 : getWidth() - getBorderThickness().getLeftAndRight();
    // The button's x is an offset from the width inside the borders, so it keeps its distance from
    // the right edge as the window changes size.
    if (auto* look = m_links.lookAndFeel)
        if (auto* netbook = look->m_netbookButton.get())
            netbook->setTopLeftPosition(contentWidth + look->m_netbookButtonX, netbook->getY());
    // The base class gives the content the whole inner area, so the fitted bounds below must be
    // set after it.
    juce::DocumentWindow::resized();
    // A window of another shape than the content (Full Screen on a wide display) shows the whole content at its
    // own aspect ratio, centred, the window's background beside it.
    if (auto* content = getContentComponent())
        content->setBounds(FittedContentArea(getContentComponentBorder().subtractedFrom(getLocalBounds())));
}

// The look makes the title bar's buttons anew: the close button keeps the ID the editor's runs find it by.
void MainAppWindow::lookAndFeelChanged()
{
    juce::DocumentWindow::lookAndFeelChanged();
    NameCloseButton();
}

void MainAppWindow::NameCloseButton()
{
    if (auto* close = getCloseButton())
        close->setComponentID("mainWindowClose");
}

void MainAppWindow::closeButtonPressed()
{
    // RunHeartbeat also comes through here when a quit had to wait for the manager's save, so both
    // ways of closing end in the same request.
    if (m_links.requestQuit != nullptr)
        m_links.requestQuit();
    else if (auto* application = juce::JUCEApplicationBase::getInstance())
        application->systemRequestedQuit();
}

void MainAppWindow::maximiseButtonPressed()
{
    // The maximise button uses the window's own toggle in place of the base class's full-screen
    // switch.
    SetSizeConstrained();
}

void MainAppWindow::buttonClicked(juce::Button* button)
{
    auto* look = m_links.lookAndFeel;
    if (look == nullptr || button == nullptr)
        return;
    if (button == look->m_settingsButton.get())
        InvokeCommand(kCommandPreferences);
    else if (button == look->m_netbookButton.get())
        SetBoundsConstrained();
    else if (button == look->m_pauseButton.get())
        RequestPauseToggle();
}

bool MainAppWindow::InvokeCommand(int commandId)
{
    // The command is performed on the target directly, not looked up through the command manager.
    // False means that there is no target or that the target did not perform it.
    if (m_links.commandTarget == nullptr)
        return false;
    juce::ApplicationCommandTarget::InvocationInfo info(commandId);
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
    return m_links.commandTarget->perform(info);
}

void MainAppWindow::SetSizeConstrained()
{
    // The window takes the whole display area and the content keeps its aspect ratio inside it (resized); Full
    // Screen chosen again gives the window back the bounds it had before.
    const auto area = getParentMonitorArea();
    m_constrainer.SetMaximumArea(area);
    // Remembered bounds are needed as well as a full-size window: one that already fills the
    // display without them has nothing to go back to. For example, a window of 1200 by 800 is
    // remembered and enlarged by the first call; the second call restores it and empties the
    // memory.
    if (getBounds() == area && !m_boundsBeforeFullScreen.isEmpty())
    {
        setBounds(std::exchange(m_boundsBeforeFullScreen, {}));
        return;
    }
    m_boundsBeforeFullScreen = getBounds();
    setBounds(area);
    // The title bar's part beyond the old width and the bands beside the content are not the content's: their
    // paint must not wait for the window system's expose.
    repaint();
}

void MainAppWindow::SetBoundsConstrained()
{
    // Forgets the bounds from before Full Screen, so the next Full Screen starts from the natural
    // size set here and not from an older one.
    m_boundsBeforeFullScreen = {};
    m_constrainer.SetMaximumArea(getParentMonitorArea());
    // The window keeps its top left position where it can; the constrainer adjusts the bounds to
    // its limits.
    m_constrainer.setBoundsForComponent(this, m_naturalSize.withPosition(getPosition()), false, false, false, false);
}

void MainAppWindow::AnnouncePauseChange()
{
    PostChangeOf(1);
}

void MainAppWindow::RestoreRecentPresets()
{
    if (m_links.device != nullptr)
        m_links.device->RecentPresets().Restore();
}

void MainAppWindow::StoreState()
{
    if (m_links.settings == nullptr)
        return;
    // Only the settings object is filled here; RunHeartbeat saves it right afterwards.
    m_links.settings->m_mainWindowState = getWindowStateAsString();
    if (m_links.device != nullptr)
        m_links.device->RecentPresets().Store();
}

void MainAppWindow::OpenDevicePickerWhenSeveralDevices()
{
    if (m_links.engine == nullptr || m_content->GetDevicePicker() == nullptr)
        return;
    juce::Array<comm::MidiPortInfo> inputs;
    m_links.engine->GetInputPorts(inputs);
    int devices = 0;
    for (const auto& port : inputs)
        if (port.name.contains("Kestrel"))
            ++devices;
    // Two or more matching input ports count as several devices and the user has to choose. With
    // one, the heartbeat opens the ports named in the settings without asking.
    if (devices >= 2 && !m_content->GetDevicePicker()->isVisible())
        ShowDevicePicker();
}

void MainAppWindow::ShowDevicePicker()
{
    auto* picker = m_content != nullptr ? m_content->GetDevicePicker() : nullptr;
    if (picker == nullptr)
        return;
    // Without settings both filters stay empty and the picker is still shown.
    juce::String inputFilter, outputFilter;
    if (m_links.settings != nullptr)
    {
        inputFilter = m_links.settings->m_defaultMidiIn;
        outputFilter = m_links.settings->m_defaultMidiOut;
    }
    picker->Show(inputFilter, outputFilter);
    // The constructor gets here before the window is visible; the picker is then not on screen and
    // cannot take the focus.
    if (picker->isShowing())
        picker->grabKeyboardFocus();
}

// The heartbeat leaves the ports closed while the picker shows or probes; Cancel lets it reopen them.
void MainAppWindow::ShowAvailableDevices()
{
    auto* picker = m_content != nullptr ? m_content->GetDevicePicker() : nullptr;
    if (picker == nullptr)
        return;
    picker->ForgetSelectedPorts();
    if (m_links.engine != nullptr)
        m_links.engine->Disconnect();
    ShowDevicePicker();
}

// ---------------------------------------------------------------- heartbeat

void MainAppWindow::timerCallback()
{
    RunHeartbeat();
    // The timer is started again only when the interval changes, because startTimer begins the
    // countdown anew.
    if (const int next = m_heartbeat.NextTickMs(); next != getTimerInterval())
        startTimer(next);
}

void MainAppWindow::RunHeartbeat()
{
    m_heartbeat.Tick(*this);
    // Finishes a quit that waited for the manager to save. Once the save has ended the flag is
    // cleared in either case: with nothing pending the window closes, while changes still pending
    // cancel the quit and keep the window open.
    if (auto* manager = m_content != nullptr ? m_content->GetManager() : nullptr;
        m_quitAfterManagerSave && manager != nullptr && !manager->IsSaving())
    {
        m_quitAfterManagerSave = false;
        if (!manager->HoldsPendingChanges())
            closeButtonPressed();
    }
    constexpr juce::int64 kKeepSettingsEveryMs = 1000;
    if (m_links.settings == nullptr || m_links.clock == nullptr)
        return;
    const auto now = m_links.clock->NowMs();
    // At 33 ms a tick, the state is stored on about every 31st tick, after 1023 ms. During the
    // connection's 5 ms ticks the time still decides, so the settings are not saved more often.
    if (now - m_settingsKeptAtMs < kKeepSettingsEveryMs)
        return;
    m_settingsKeptAtMs = now;
    StoreState();
    m_links.settings->Save();
}

void MainAppWindow::UpdateConnectionState(bool connected)
{
    // Nothing the device fills stays open while it is away, whatever opened it since.
    if (!connected && m_content != nullptr)
    {
        m_content->CloseDeviceViews();
        // A transfer tool with nothing running closes when the link is lost.
        m_content->TransferTool().EndIdleTransferTool();
    }
    if (m_content != nullptr)
        m_content->FollowConnectionInPreferences();
    // The heartbeat reports the link on each tick. What stands above is repeated each time; what
    // follows runs only when the link differs from the one last applied.
    if (connected == m_connected)
        return;
    if (m_links.device != nullptr)
        m_links.device->SetOnline(connected);
    // While a software offer shows, the panels follow a changed link once it has closed.
    if (m_updateJobs.IsShowing() || m_firmwareNotice.IsShowing())
        return;
    // Set only after the check for an open offer: a change held back there is found again on the
    // next tick and applied once the offer has closed. Until then SetOnline is called with the
    // same value on each tick.
    m_connected = connected;
    if (auto* bar = m_content != nullptr ? m_content->GetControlBar() : nullptr)
        bar->SetConnected(connected);
    if (m_content != nullptr)
        m_content->SetGridConnected(connected);
    // The look must know the new state before the title bar is repainted below.
    if (auto* look = m_links.lookAndFeel)
        look->m_connected = connected;
    repaint(getTitleBarArea());
    if (!connected && m_content != nullptr)
    {
        m_content->CloseAllDialogs(false, false);
        m_content->HidePopups(true);
    }
}

bool MainAppWindow::ArePortsHeldElsewhere() const
{
    const auto* picker = m_content != nullptr ? m_content->GetDevicePicker() : nullptr;
    // A picker that is hidden may still be probing, so both are asked before the heartbeat may
    // touch the ports.
    return picker != nullptr && (picker->isVisible() || picker->IsProbing());
}

bool MainAppWindow::IsTransferToolOpen() const
{
    return m_content != nullptr && m_content->TransferTool().IsTransferToolOpen();
}

bool MainAppWindow::IsAnyDialogVisible() const
{
    return MainContentComponent::IsAnyDialogVisible(m_content);
}

void MainAppWindow::RefusePause()
{
    juce::String text;
    if (m_links.language != nullptr)
        m_links.language->Translate(104, text);
    if (m_content != nullptr)
        m_content->ShowBubbleMessage(text, -1);
}

bool MainAppWindow::IsPausedViewShowing() const
{
    const auto* overlay = m_content != nullptr ? m_content->GetPausedOverlay() : nullptr;
    return overlay != nullptr && overlay->isVisible();
}

void MainAppWindow::ShowPaused(bool paused)
{
    if (auto* overlay = m_content != nullptr ? m_content->GetPausedOverlay() : nullptr)
    {
        // The overlay wants the keyboard only while it is shown, so that once hidden it does not
        // take keys from the content.
        overlay->setWantsKeyboardFocus(paused);
        overlay->setVisible(paused);
        if (paused)
        {
            overlay->toFront(false);
            if (overlay->isShowing())
                overlay->grabKeyboardFocus();
        }
    }
    if (auto* grid = m_content != nullptr ? m_content->GetGrid() : nullptr)
        grid->FollowCommunicationPause();
    // Set without a notification: a notified change would arrive in buttonClicked as a click and
    // ask for the next toggle.
    if (auto* look = m_links.lookAndFeel)
        if (auto* button = look->m_pauseButton.get())
            button->setToggleState(paused, juce::dontSendNotification);
    AnnouncePauseChange();
}

void MainAppWindow::StartJob(int code)
{
    // The code is offered to the update jobs first and then to the firmware notice. If neither
    // takes it, the job is finished here at once; otherwise the heartbeat would hold it as current
    // and start no further job.
    if (!m_updateJobs.Start(code, FirmwareForUpdateCheck(m_links.device))
        && !m_firmwareNotice.Start(code, FirmwareForNotice(m_links.device)))
        m_heartbeat.FinishJob(code);
}

void MainAppWindow::PollJobs()
{
    m_updateJobs.Poll();
    m_firmwareNotice.Poll();
}

void MainAppWindow::RequestUpdateCheck(int kind)
{
    // Kinds 0 to 2 map to three consecutive job codes: kind 2 becomes kEditorUpdateRequestJob + 2.
    // Other kinds are ignored.
    if (kind >= 0 && kind <= 2)
        m_heartbeat.QueueJob(kind + onlineui::kEditorUpdateRequestJob);
}

// Runs from the constructor's initialisers, so it reads only the links passed in and merely stores
// the window's pointer. The finished callback reaches the heartbeat later, when a job ends, and
// frees the queue for the next one.
onlineui::UpdateJobs::Links MainAppWindow::UpdateJobLinksOf(const WindowLinks& links)
{
    onlineui::UpdateJobs::Links jobs;
    jobs.skin = links.skin;
    jobs.settings = links.settings != nullptr ? links.settings->GetPropertiesFile() : nullptr;
    jobs.prompts = links.prompts;
    jobs.window = this;
    jobs.finished = [this](int code) { m_heartbeat.FinishJob(code); };
    return jobs;
}

// ---------------------------------------------------------------- change messages

void MainAppWindow::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    if (m_links.device != nullptr && source == m_links.device)
        HandleDeviceStatus();
    else if (m_content != nullptr && source == m_content->GetDevicePicker())
        HandlePickerOutcome();
}

void MainAppWindow::HandleDeviceStatus()
{
    auto* device = m_links.device;
    // A change message carries no detail, so the status is read from the operations and decides
    // which step follows.
    const auto status = device->Operations().CurrentStatus(nullptr, nullptr);
    if (status == app::kStatusDeviceInUse)
    {
        // The device model has told the user; the window lets go of the ports and offers the preferences.
        ForgetMidiPorts();
        InvokeCommand(kCommandPreferences);
        return;
    }
    if (status == app::kStatusInitializationEnd)
        m_startupTrace.Connected();
    // The identity is checked at the end of the version query only; other statuses need nothing
    // more from the window.
    if (status != app::kStatusQueryDeviceVersionEnd)
        return;
    // Refuses, with its alert, what is not a Kestrel with firmware 3.02 or later; otherwise starts
    // "Initialization" and reads the definitions from the cache or the device.
    if (!device->OnDeviceIdentified())
    {
        ForgetMidiPorts();
        return;
    }
    // Jobs left from an earlier connection are dropped before the update check is queued anew for
    // the device just identified.
    m_heartbeat.ClearJobs();
    if (m_links.settings != nullptr && m_links.settings->m_checkForUpdate)
        m_heartbeat.QueueUpdateCheck();
}

// Connect in the picker: the chosen pair is opened by its indexes at the heartbeat's next port retry.
void MainAppWindow::HandlePickerOutcome()
{
    auto* picker = m_content->GetDevicePicker();
    // Any outcome other than Connected leaves the stored ports as they are.
    if (picker->GetState() != DeviceEnumerator::Connected || m_links.settings == nullptr)
        return;
    auto& settings = *m_links.settings;
    // Names and indexes are stored together: the names decide whether a port is opened at all, and
    // the indexes say which one for the first opening.
    picker->GetSelectedPorts(settings.m_midiIn, settings.m_midiInIndex, settings.m_midiOut, settings.m_midiOutIndex);
    // Stays 1 until a retry has opened a port; after that the heartbeat goes by name again.
    settings.m_openPortsByIndex = 1;
    // The lock belongs to the device used so far, and the new choice may be another one.
    m_heartbeat.ReleaseDeviceLock();
}

void MainAppWindow::ShowAboutBox()
{
    if (juce::JUCEApplicationBase::getInstance() == nullptr)
        return;
    // The namespace is spelled out to call the free function; the bare name would find this method
    // instead.
    mainwindow::ShowAboutBox(m_links.lookAndFeel, m_links.launcher, m_links.language, this);
}
}

/*
 * Starts the editor, wires its parts together and takes it down again. Construction builds the
 * managers, initialise then loads resources, settings and language in that order before it creates
 * the window, and shutdown undoes the wiring while the managers still exist. The command target,
 * menu bar, picker and window refer to each other through plain pointers, so the order of creation
 * and release matters throughout. Quitting starts in systemRequestedQuit, which can be refused by
 * the window. The block menus are delegated to one helper that asks this class for the selected
 * block.
 */
#include "corvane/CorvaneApplication.h"
#include "ir/CaptureCipher.h"
#include "app/FolderCheck.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "app/StartupNameTables.h"
#include "comm/engine/MidiProcessing.h"
#include "blockeditor/KvEffectEditorContent.h"
#include "commands/GridSelection.h"
#include "commands/NexoCommandTarget.h"
#include "commands/ParameterScript.h"
#include "corvane/ApplicationResources.h"
#include "corvane/CommandWindowActions.h"
#include "corvane/GridBlockWiring.h"
#include "corvane/PresetBundles.h"
#include "grid/GridUnitContent.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "device/KvDeviceManager.h"
#include "effects/KvEffectManager.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "effects/library/BlockCompatibility.h"
#include "effects/library/BlockLibraryManager.h"
#include "blockeditor/library/EditorLibrary.h"
#include "paramctrl/KvControlManager.h"
#include "skin/KvImageDepot.h"
#include "skin/KvSkinManager.h"
#include "mainwindow/MainContentComponent.h"
#include "skin/SkinArchive.h"

// Members are initialised in the order the class declares them, not the order written here. The
// command line therefore comes first, then the emulated backend, then its plain pointer, and only
// then is the backend moved into the container. A count of 0 gives a null backend and leaves that
// plain pointer null too. The base class is built before these members, so the container and
// dialogs it is handed are not yet constructed at that point.
CorvaneApplication::CorvaneApplication()
    : NexoApplication(&m_singletons, m_dialogs),
      m_commandLine(app::CommandLineOptions::Parse(app::CommandLineArguments())),
      m_emulatedKestrels(m_commandLine.virtualKestrelCount > 0 ? emulator::CreateVirtualKestrelBackend(
                             m_commandLine.virtualKestrelCount, m_commandLine.virtualKestrelFirmwareMajor,
                             m_commandLine.virtualKestrelFirmwareMinor)
                                                               : nullptr),
      m_singletons(std::move(m_emulatedKestrels), m_prompts, m_opener),
      m_blockMenus({ &m_commandManager, m_singletons.m_device.get(), m_singletons.m_imageDepot.get(),
                     m_singletons.m_blockLibrary.get(), [this] { return SelectedGridBlock(); } }),
      m_settings(m_singletons.m_settings), m_language(m_singletons.m_language)
{
}

CorvaneApplication::~CorvaneApplication()
{
    // The default look points at a member of this object, so it has to be cleared before the
    // members are destroyed.
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}

// Each step relies on earlier ones: the skin before the look, the settings before the key,
// language and library, and all of these before the window.
void CorvaneApplication::initialise(const juce::String&)
{
    m_initialised = true;
    m_quitWake = std::make_unique<app::QuitWake>();
    // A signal takes the same path as a quit from the menu, so the window is asked and the
    // emulated memory is kept.
    m_quitSignals = std::make_unique<app::QuitSignalWatcher>([this] { systemRequestedQuit(); });

    // When the resources cannot be loaded, startup stops before a window exists.
    // systemRequestedQuit and shutdown therefore check for a null window.
    if (!corvane::LoadApplicationResources(m_singletons.m_skin.get(), skin::GetEditorSkinArchive(), m_prompts,
                                           [this] { systemRequestedQuit(); }))
        return;
    m_lookAndFeel.SetImageButtonBuilder(controls::TitlebarImageButtonBuilder());
    m_lookAndFeel.InitializeSkin(m_singletons.m_skin.get());
    // Made the default only after its skin is set, so components created later find a finished
    // look.
    juce::LookAndFeel::setDefaultLookAndFeel(&m_lookAndFeel);
    if (m_singletons.m_controlManager != nullptr)
        m_singletons.m_controlManager->LoadGenericControls(m_singletons.m_skin.get());

    // The first row of the attribute table supplies the model that the device manager is told to
    // look for.
    if (m_singletons.m_device != nullptr)
        m_singletons.m_device->AddIdentificationCandidate(
            static_cast<juce::uint8>(app::SingleModelAttributeTable[0].model));

    if (m_settings != nullptr)
    {
        m_settings->Load();
        // The device receives the parse result even when no key came out of the text, while the
        // emulated backend below is given only a usable key.
        const auto key = ir::ParseCipherKeyText(m_settings->m_irCipherKey);
        if (m_singletons.m_device != nullptr)
            m_singletons.m_device->SetCaptureKey(key);
        // The emulated Kestrels share the player's key, as a real one holds the same; they take it as they power up.
        if (m_emulatedKestrelsHeld != nullptr && key)
            m_emulatedKestrelsHeld->SetCaptureKey(key);
        if (m_settings->m_showTooltips)
            EnsureTooltipWindow();
    }

    // The tables go in before the language is chosen, because the choice is made among their
    // texts. Without settings no language is set here.
    if (m_language != nullptr)
    {
        m_language->SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        if (m_settings != nullptr)
            m_language->SetLanguage(static_cast<juce::uint32>(m_settings->m_language));
    }

    // Runs after the settings and language are ready, since it uses the settings folder and words
    // its notices in the player's language.
    LoadEmulatedMemory();
    SetUpBlockLibrary();
    // The first screen shows no block page: the layouts are read when one first asks for them.
    if (m_singletons.m_layouts != nullptr)
        m_singletons.m_layouts->LoadOnFirstRead([this](effects::EffectLayoutManager& layouts) {
            effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), m_prompts);
        });
    CreateMainWindow();
    // Shown after the window is created, so the message has a window to belong to. An empty notice
    // means there is nothing to report.
    if (m_settings != nullptr)
        if (const auto notice = m_settings->TakeUnreadableFileNotice(); notice.isNotEmpty())
            m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", notice, m_mainWindow.get());
}

// The emulated Kestrels read their memory as they power up, once the first screen is up; what the player must be
// told of it comes after.
void CorvaneApplication::LoadEmulatedMemory()
{
    // Both are needed: the backend whose memory is restored and the settings that say where it is
    // stored.
    if (m_emulatedKestrelsHeld == nullptr || m_settings == nullptr)
        return;
    m_emulatedMemory = std::make_unique<corvane::EmulatedKestrelMemory>(
        *m_emulatedKestrelsHeld, m_settings->SettingsFolder().getChildFile("Emulated Kestrel"));
    // The window does not exist yet when this is called. The callback reads m_mainWindow when a
    // notice arrives, so it gets the window that has been created by then.
    m_emulatedMemory->LoadAtPowerUp(
        m_commandLine.virtualKestrelFactory, m_language, [this](const juce::String& notice) {
            m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", notice, m_mainWindow.get());
        });
}

// Gives the library its prompts and compatibility tables before its folder, so both are in place
// when the folder is set. Without settings it keeps the tables but gets no folder.
void CorvaneApplication::SetUpBlockLibrary()
{
    auto* library = m_singletons.m_blockLibrary.get();
    if (library == nullptr)
        return;
    library->SetPrompts(&m_prompts);
    library->AddModelEntries(effects::kCurrentModelCompatTable);
    library->AddModelEntries(effects::kSiblingModelCompatTable);
    if (m_settings == nullptr)
        return;
    // The folder is passed on below whatever this check reports; the player is told of a failure
    // and can correct the path.
    app::EnsureFolderOrWarn(m_settings->m_blocksDefsDir, m_prompts, "Library", "Unable to create Library directory: ",
                            "Please correct the Library path in the Preferences::Workspace.");
    library->SetLibraryFolder(juce::File(m_settings->m_blocksDefsDir));
}

// The order is fixed by what each step reads: the target gets the command manager first, the
// window is built from the links, and the picker, grid actions and menu bar then attach to that
// window.
void CorvaneApplication::CreateMainWindow()
{
    auto* target = m_singletons.m_commandTarget.get();
    if (target != nullptr)
        target->SetCommandManager(&m_commandManager);

    // The links are plain pointers to members and to objects of the container. The container is
    // declared after the window and would be destroyed before it, which is why shutdown releases
    // the window explicitly.
    mainwindow::WindowLinks links;
    links.lookAndFeel = &m_lookAndFeel;
    links.skin = m_singletons.m_skin.get();
    links.settings = m_settings;
    links.language = m_language;
    links.device = m_singletons.m_device.get();
    links.engine = m_singletons.m_engine.get();
    links.deviceLock = &m_singletons.m_deviceLock;
    links.imageDepot = m_singletons.m_imageDepot.get();
    links.prompts = &m_prompts;
    links.launcher = &m_opener;
    links.commandManager = &m_commandManager;
    links.commandTarget = target;
    links.clock = &app::Clock::System();
    links.wallClock = &m_wallClock;
    links.snapshots = m_singletons.m_snapshots;
    links.effects = m_singletons.m_effects.get();
    links.layouts = m_singletons.m_layouts.get();
    links.controls = m_singletons.m_controlManager.get();
    links.library = m_singletons.m_blockLibrary.get();
    m_singletons.m_bundles->ConnectWindow(links);
    links.lendTooltipLook = [this](juce::LookAndFeel* look) { LendTooltipLook(look); };
    // The emulated Kestrels boot once the first screen is up, as a device switched on beside the opened editor
    // does; a port opened before then powers them up itself.
    if (m_emulatedKestrelsHeld != nullptr)
        links.firstPainted = [kestrels = m_emulatedKestrelsHeld] { kestrels->PowerUp(); };
    m_mainWindow = std::make_unique<mainwindow::MainAppWindow>(getApplicationName(), links);
    if (target != nullptr)
    {
        auto* window = m_mainWindow.get();
        // CreatePicker reads m_mainWindow, so this can only run once the window has been assigned.
        // The target may receive a null picker.
        target->SetWindow(window, CreatePicker());
        // The lambda keeps the content pointer, so shutdown clears these links before the window
        // and its content go. Effect id 0 stands for no editor.
        if (auto* content = window->GetContent())
            target->SetBlockLinks(content->GetGridSelection(), [content]() -> juce::uint16 {
                auto* editor = content->GetBlockEditor();
                return editor != nullptr ? editor->GetEffectId() : 0;
            });
        if (auto* content = window->GetContent())
            target->SetManager(content->GetManagerPanel());
        // The tooltip setting is read each time the callback runs, so a change in the preferences
        // takes effect without rebuilding the actions.
        target->SetWindowActions(corvane::MakeCommandWindowActions(
            *window, [this] { UpdateTooltipWindow(m_settings != nullptr && m_settings->m_showTooltips); }));
    }
    // The grid's block context menu and block drops.
    if (auto* content = m_mainWindow->GetContent(); content != nullptr && content->GetGrid() != nullptr)
        content->GetGrid()->SetBlockActions(corvane::MakeGridBlockActions(
            *this, m_commandManager, target, m_singletons.m_blockLibrary.get(), m_prompts));
    ShowMenuBar();
}

// The shared picker over the main window's content, for the command target's preset picker.
PickerWindow* CorvaneApplication::CreatePicker()
{
    // Without content there is nowhere to place the picker, and without a skin it cannot be built,
    // so null is returned and the callers go on without one.
    auto* content = m_mainWindow->GetContent();
    auto* skin = m_singletons.m_skin.get();
    if (content == nullptr || skin == nullptr)
        return nullptr;
    m_picker =
        std::make_unique<PickerWindow>(content->getWidth(), content->getHeight(), "PickerWindow", skin, m_prompts);
    m_picker->SetConfiguration(m_settings);
    // The child is added hidden and is not owned by the content; m_picker keeps the ownership.
    content->addChildComponent(*m_picker);
    content->AdoptSharedPicker(*m_picker);
    // The block editor's cab picker and set in multiple presets use the same picker.
    if (auto* editor = dynamic_cast<blockeditor::KvEffectEditorContent*>(content->GetBlockEditor()))
        editor->SetSharedPicker(m_picker.get());
    // A borrowed pointer: the target and the editor must let go of it before m_picker is reset.
    return m_picker.get();
}

// The menu bar over the command target; the window registered the commands and their default keys.
void CorvaneApplication::ShowMenuBar()
{
    auto* target = m_singletons.m_commandTarget.get();
    commands::MenuBarLinks links;
    links.commandTarget = target;
    links.deviceManager = m_singletons.m_device.get();
    links.commandManager = &m_commandManager;
    // Read at each call, so a changed display offset shows the next time the menu asks. Without
    // settings it is 0.
    links.presetNumberOffset = [this] { return m_settings != nullptr ? (int) m_settings->m_presetDisplayOffset : 0; };
    // Null asks for a new menu, and the unique_ptr takes ownership of the plain pointer that comes
    // back.
    links.insertMenu = [this] { return std::unique_ptr<juce::PopupMenu>(CreateInsertBlockMenu(nullptr)); };
    links.libraryMenu = [this] { return CreateBlockLibraryMenu(); };
    m_menuBar = std::make_unique<commands::KvMenuBarModel>(links);
    m_menuBar->setApplicationCommandManagerToWatch(&m_commandManager);
    // The window only borrows the model. m_menuBar is declared before m_mainWindow, so it is
    // destroyed after it.
    m_mainWindow->SetMenuBar(m_menuBar.get());
}

// May be called with no window, as when the resources fail to load. The memory is saved only once
// the window has agreed, so a refused quit leaves everything running and writes nothing.
void CorvaneApplication::systemRequestedQuit()
{
    if (m_mainWindow != nullptr && !m_mainWindow->PrepareToQuit())
        return;
    // Kept while the window can still tell the player that it could not be.
    if (m_emulatedMemory != nullptr)
        if (const auto notice = m_emulatedMemory->Save(m_language); notice.isNotEmpty())
            m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", notice, m_mainWindow.get());
    quit();
    if (m_quitWake != nullptr)
        m_quitWake->Wake();
}

// Works from the outside in: signals, the target's links, the window, the picker, then the device
// threads, the engine and the settings.
void CorvaneApplication::shutdown()
{
    // Stopped first, so that a late signal cannot ask for another quit while the parts are being
    // released.
    m_quitSignals.reset();
    // The target belongs to the container and outlives the window, so every pointer and callback
    // that leads to the window is cleared here.
    if (auto* target = m_singletons.m_commandTarget.get())
    {
        target->SetWindowActions({});
        target->SetManager(nullptr);
        target->SetBlockLinks(nullptr, {});
        target->SetWindow(nullptr, nullptr);
    }
    // The editor gives up the shared picker while both still exist.
    if (auto* content = m_mainWindow != nullptr ? m_mainWindow->GetContent() : nullptr)
        if (auto* editor = dynamic_cast<blockeditor::KvEffectEditorContent*>(content->GetBlockEditor()))
            editor->SetSharedPicker(nullptr);
    // The content lists the picker among its dialogs: the window goes first.
    m_mainWindow.reset();
    m_picker.reset();
    // The window is gone by now, so no view is left to use the device while its threads stop.
    if (auto* device = m_singletons.m_device.get())
        device->StopThreads();
    if (auto* engine = m_singletons.m_engine.get())
        engine->Disconnect();
    if (m_initialised && m_settings != nullptr)
        m_settings->Save();
}

void CorvaneApplication::AddEffectMenuItem(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                                           const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder)
{
    m_blockMenus.AddEffectMenuItem(menu, effectId, enabled, excluded, iconHolder);
}

juce::PopupMenu* CorvaneApplication::CreateInsertBlockMenu(juce::PopupMenu* menu)
{
    return m_blockMenus.CreateInsertBlockMenu(menu);
}

// Called through the lambda given to the block menus at construction. Window, content or selection
// may be missing, as during startup, and each case gives 0.
juce::uint16 CorvaneApplication::SelectedGridBlock() const
{
    auto* content = m_mainWindow != nullptr ? m_mainWindow->GetContent() : nullptr;
    auto* selection = content != nullptr ? content->GetGridSelection() : nullptr;
    return selection != nullptr ? selection->GetFirstSelectedButtonEffectId() : 0;
}

std::unique_ptr<juce::PopupMenu> CorvaneApplication::CreateBlockLibraryMenu()
{
    return m_blockMenus.CreateBlockLibraryMenu();
}

#include "corvane/CorvaneApplication.h"
#include "app/FolderCheck.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "app/StartupNameTables.h"
#include "comm/engine/MidiProcessing.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "device/KvDeviceManager.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "effects/library/BlockCompatibility.h"
#include "effects/library/BlockLibraryManager.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"

CorvaneApplication::CorvaneApplication()
    : NexoApplication(&m_singletons, app::UiPrompts::System()),
      m_commandLine(app::CommandLineOptions::Parse(getCommandLineParameterArray())),
      m_singletons(m_commandLine),
      m_settings(m_singletons.m_settings),
      m_language(m_singletons.m_language)
{
}

CorvaneApplication::~CorvaneApplication()
{
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}

void CorvaneApplication::initialise(const juce::String&)
{
    m_quitSignals = std::make_unique<app::QuitSignalWatcher>([this] { systemRequestedQuit(); });

    if (!LoadSkin())
    {
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", "Unable to load application resources.");
        systemRequestedQuit();
        return;
    }
    m_lookAndFeel.SetImageButtonBuilder(controls::TitlebarImageButtonBuilder());
    m_lookAndFeel.InitializeSkin(m_singletons.m_skin.get());
    juce::LookAndFeel::setDefaultLookAndFeel(&m_lookAndFeel);

    if (m_singletons.m_device != nullptr)
        m_singletons.m_device->AddIdentificationCandidate(static_cast<juce::uint8>(app::SingleModelAttributeTable[0].model));

    if (m_settings != nullptr)
    {
        m_settings->Load();
        if (m_settings->m_showTooltips)
            EnsureTooltipWindow();
    }

    if (m_language != nullptr)
    {
        m_language->SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        if (m_settings != nullptr)
            m_language->SetLanguage(static_cast<juce::uint32>(m_settings->m_language));
    }

    SetUpBlockLibrary();
    if (m_singletons.m_layouts != nullptr)
        effects::LoadEffectLayouts(*m_singletons.m_layouts, effects::CompiledInLayouts(), m_prompts);
    CreateMainWindow();
}

bool CorvaneApplication::LoadSkin()
{
    return m_singletons.m_skin != nullptr && skin::LoadEditorSkin(*m_singletons.m_skin).wasOk();
}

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
    app::EnsureFolderOrWarn(m_settings->m_blocksDefsDir, m_prompts, "Library", "Unable to create Library directory: ",
                            "Please correct the Library path in the Preferences::Workspace.");
    library->SetLibraryFolder(juce::File(m_settings->m_blocksDefsDir));
}

void CorvaneApplication::CreateMainWindow()
{
    m_mainWindow = std::make_unique<StartupWindow>(getApplicationName(), m_lookAndFeel.m_titleBarHeight);
    if (m_settings != nullptr && m_settings->m_mainWindowState.isNotEmpty())
        m_mainWindow->restoreWindowStateFromString(m_settings->m_mainWindowState);
    m_mainWindow->setVisible(true);
}

void CorvaneApplication::systemRequestedQuit()
{
    if (m_mainWindow == nullptr)
    {
        quit();
        return;
    }

    if (m_settings != nullptr)
        m_settings->ZeroRefreshPeriods();
    if (auto* engine = m_singletons.m_engine)
    {
        engine->SetCommPaused(true);
        engine->RequestPurge();
    }
    if (m_settings != nullptr)
        m_settings->m_mainWindowState = m_mainWindow->getWindowStateAsString();
    quit();
}

void CorvaneApplication::shutdown()
{
    m_quitSignals.reset();
    m_mainWindow.reset();
    if (auto* engine = m_singletons.m_engine)
        engine->Disconnect();
    if (m_settings != nullptr)
        m_settings->Save();
}

#include "corvane/CorvaneApplication.h"
#include "app/FolderCheck.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"

CorvaneApplication::CorvaneApplication()
    : NexoApplication(&m_singletons, app::UiPrompts::System()),
      m_settings(m_singletons.m_settings),
      m_language(m_singletons.m_language)
{
}

CorvaneApplication::~CorvaneApplication() = default;

void CorvaneApplication::initialise(const juce::String&)
{
    m_commandLine = app::CommandLineOptions::Parse(getCommandLineParameterArray());
    m_quitSignals = std::make_unique<app::QuitSignalWatcher>([this] { systemRequestedQuit(); });

    // The skin, its resources and the look-and-feel load first, once the skin manager exists; failing that,
    // "Unable to load application resources." is shown and the application quits.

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

    CheckLibraryFolder();
    CreateMainWindow();
}

void CorvaneApplication::CheckLibraryFolder()
{
    if (m_settings == nullptr)
        return;
    app::EnsureFolderOrWarn(m_settings->m_blocksDefsDir, m_prompts, "Library", "Unable to create Library directory: ",
                            "Please correct the Library path in the Preferences::Workspace.");
}

void CorvaneApplication::CreateMainWindow()
{
    m_mainWindow = std::make_unique<StartupWindow>(getApplicationName());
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
    {
        m_settings->ZeroRefreshPeriods();
        m_settings->m_mainWindowState = m_mainWindow->getWindowStateAsString();
    }
    quit();
}

void CorvaneApplication::shutdown()
{
    m_quitSignals.reset();
    m_mainWindow.reset();
    if (m_settings != nullptr)
        m_settings->Save();
}

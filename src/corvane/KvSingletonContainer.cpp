#include "corvane/KvSingletonContainer.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/SnapshotList.h"

KvSingletonContainer::KvSingletonContainer()
{
    // Creation order (each later manager takes its place here):
    //  1 skin manager, 2 communication engine, 3 image depot,
    //  4 settings store,
    //  5 effect manager, 6 effect layout manager, 7 block library,
    //  8 language table, 9 snapshot list,
    // 10 preset translator (given m_settings->m_libraryFolder, or empty without settings), 11 device lock holder,
    // 12 device model, 13 command target, 14 control manager,
    // then the settings are loaded.
    m_settings = app::KvGlobalConfiguration::getInstance();

    m_language = app::LanguageManager::getInstance();
    if (m_language != nullptr)
        m_language->SetLanguage(1);

    m_snapshots = app::SnapshotList::getInstance();

    if (m_settings != nullptr)
        m_settings->Load();
}

KvSingletonContainer::~KvSingletonContainer()
{
    // Deletion order: device model, effect manager, layout manager, block library, language table;
    // command target, control manager, snapshot list; skin, image depot, settings store; translator;
    // engine; finally the device lock is released and its holder deleted.
    app::LanguageManager::deleteInstance();
    m_language = nullptr;

    app::SnapshotList::deleteInstance();
    m_snapshots = nullptr;

    app::KvGlobalConfiguration::deleteInstance();
    m_settings = nullptr;
}

#pragma once

namespace app
{
class KvGlobalConfiguration;
class LanguageManager;
class SnapshotList;

// Pointers to the application-wide managers, filled by the application's container in its creation order and
// handed to whoever needs them; every pointer may be null and callers then skip their work.
class SingletonContainer
{
public:
    SingletonContainer() = default;
    virtual ~SingletonContainer() = default;
    SingletonContainer(const SingletonContainer&) = delete;
    SingletonContainer& operator=(const SingletonContainer&) = delete;

    KvGlobalConfiguration* m_settings = nullptr;
    LanguageManager* m_language = nullptr;
    SnapshotList* m_snapshots = nullptr;
};
}

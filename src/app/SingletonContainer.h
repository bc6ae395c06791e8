#pragma once

namespace app
{
class KvGlobalConfiguration;
class LanguageManager;
class SnapshotList;

// Pointers to the application-wide managers, filled by the application's container in its creation order.
// Code reaches a manager through Running(); every pointer may be null and callers then skip their work.
class SingletonContainer
{
public:
    SingletonContainer();
    virtual ~SingletonContainer();
    SingletonContainer(const SingletonContainer&) = delete;
    SingletonContainer& operator=(const SingletonContainer&) = delete;

    // The container of the running application, null before it is built and after it is gone.
    static SingletonContainer* Running();

    KvGlobalConfiguration* m_settings = nullptr;
    LanguageManager* m_language = nullptr;
    SnapshotList* m_snapshots = nullptr;
};
}

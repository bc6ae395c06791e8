#include "app/SingletonContainer.h"
#include <atomic>

namespace app
{
namespace
{
std::atomic<SingletonContainer*> runningContainer { nullptr };
}

SingletonContainer::SingletonContainer()
{
    SingletonContainer* expected = nullptr;
    runningContainer.compare_exchange_strong(expected, this);
}

SingletonContainer::~SingletonContainer()
{
    SingletonContainer* expected = this;
    runningContainer.compare_exchange_strong(expected, nullptr);
}

SingletonContainer* SingletonContainer::Running()
{
    return runningContainer.load();
}
}

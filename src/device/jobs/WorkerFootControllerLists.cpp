#include "device/jobs/WorkerFootControllerLists.h"
#include <map>
#include <memory>

namespace device::jobs
{
namespace
{
juce::CriticalSection& RegistryLock()
{
    static juce::CriticalSection lock;
    return lock;
}

std::map<const DeviceManagerThread*, std::unique_ptr<FcWorkLists>>& Registry()
{
    static std::map<const DeviceManagerThread*, std::unique_ptr<FcWorkLists>> registry;
    return registry;
}
}

FcWorkLists& FootControllerListsOf(const DeviceManagerThread& worker)
{
    const juce::ScopedLock lock(RegistryLock());
    auto& lists = Registry()[&worker];
    if (lists == nullptr)
        lists = std::make_unique<FcWorkLists>();
    return *lists;
}

void ForgetFootControllerLists(const DeviceManagerThread& worker)
{
    const juce::ScopedLock lock(RegistryLock());
    Registry().erase(&worker);
}
}

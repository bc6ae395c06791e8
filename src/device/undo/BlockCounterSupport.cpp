/*
 * Builds a query that rereads the device on each call through a captured raw pointer, so the
 * device must outlive it.
 */
#include "device/undo/BlockCounterSupport.h"
#include "device/NexoDeviceManager.h"

namespace device
{
effects::BlockSetCnt::CounterSupportQuery CounterSupportOf(const NexoDeviceManager* device)
{
    return [device]() -> std::optional<bool> {
        if (device == nullptr || !device->Identity().versionKnown)
            return std::nullopt;
        return device->Features().SupportsFw1405();
    };
}
}

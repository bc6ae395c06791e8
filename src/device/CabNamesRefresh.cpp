#include "device/CabNamesRefresh.h"
#include "device/NexoDeviceManager.h"

namespace device
{
void StartCabNamesRefresh(NexoDeviceManager* device, juce::uint32 banks)
{
    if (device == nullptr || !device->IsDeviceOnline() || device->Operations().IsRunning(OP_REFRESH_CAB_NAMES))
        return;
    // Starting resets the operation's arguments: the banks go in after.
    auto& op = device->Operations().Get(OP_REFRESH_CAB_NAMES);
    device->Operations().Start(&op);
    op.m_argumentA = banks;
}
}

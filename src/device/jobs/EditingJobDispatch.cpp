#include "device/worker/EditingJobDispatch.h"
#include "device/worker/DeviceManagerThread.h"

namespace device
{
bool RunEditingJob(DeviceManagerThread&, juce::uint32, juce::uint32)
{
    return false;
}
}

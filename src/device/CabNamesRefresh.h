#pragma once
#include "device/WorkerJob.h"

namespace device
{
class NexoDeviceManager;

// Starts "Refresh Cabinet Names" for the given banks (a bank number, kCabJobScratchpadOnly or
// kCabJobUserAndScratchpad) unless it runs already or no device is online.
void StartCabNamesRefresh(NexoDeviceManager* device, juce::uint32 banks);
}

#pragma once
#include "device/CabBanks.h"
#include "device/DeviceRecords.h"

namespace device
{
// Lists a job worker fills for the executor, read only after the worker has stopped.
class DeviceJobResults
{
public:
    virtual ~DeviceJobResults() = default;

    // The NAM slots read by the NAM-name job, the scratchpad model last when the device has one.
    virtual juce::Array<NamModelInfo> GetNamModels() const = 0;
    // The cab names read by a cab-name job.
    virtual juce::Array<CabNameEntry> GetCabNameEntries() const = 0;
};
}

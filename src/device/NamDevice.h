#pragma once
#include "device/DeviceRecords.h"
#include "nam/NamModel.h"
#include <juce_core/juce_core.h>

namespace LUM_NAM
{
// What the NAM-model code asks of the connected device: its NAM slots, the scratchpad model and the
// transfer of model data. Called on the message thread.
class NamDevice
{
public:
    virtual ~NamDevice() = default;

    virtual bool IsDeviceOnline() const = 0;
    // The port to the device is open; false as soon as the device went away, before it is known to be offline.
    virtual bool IsPortOpen() const = 0;
    virtual bool IsNamSupported() const = 0;
    virtual juce::uint32 GetNamSlotCount() const = 0;
    virtual juce::uint8 GetModelId() const = 0;
    // slot below the slot count: that slot's model; slot equal to it: the scratchpad model while valid.
    virtual bool GetNamModelInfo(int slot, device::NamModelInfo& info) const = 0;
    virtual void GetNamModelList(juce::Array<device::NamModelInfo>& list) const = 0;
    virtual bool StartDownload(const juce::MemoryBlock* data) = 0;
    virtual bool RefreshNamModels() = 0;
    virtual bool IsDownloadRunning() const = 0;
    virtual double GetDownloadProgress() const = 0;
    virtual void SendBooleanSetting(bool on) = 0;
    virtual bool IsNamAvailable() const = 0;
    // Uploads to the first scratchpad; false when NAM is not available or the data cannot be packed.
    virtual bool UploadNamModel(const NAM_MODEL& model) = 0;
    virtual bool UploadNamModelFromFile(const juce::File& file, juce::uint32* code) = 0;
    virtual bool UploadNamModelFromData(const juce::MemoryBlock& data) = 0;
    // The last transfer ran to its end with every message acknowledged.
    virtual bool DidLastDownloadComplete() const = 0;
    virtual bool SetNamScratchpadInfo(const device::NamModelInfo& info) = 0;
};
}

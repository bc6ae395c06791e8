#pragma once
#include "device/DeviceRecords.h"
#include "device/NamDevice.h"
#include <juce_core/juce_core.h>

namespace effects
{
class EffectManager;
}

namespace device
{
class DeviceJobResults;
class NexoDeviceManager;

// The NAM side of the device model: the names of the models in the device's NAM slots and in the scratchpad,
// their refresh, the NAM setting, and the uploads of model data to the scratchpad. The device model owns it
// and hands it out through Nam(). The names are read under a lock (the bundle worker reads them too); the
// rest is called on the message thread.
class DeviceNamModels : public LUM_NAM::NamDevice
{
public:
    // effects (may be null) keeps the NAM Player's list of model names.
    DeviceNamModels(NexoDeviceManager& device, effects::EffectManager* effects);

    bool IsDeviceOnline() const override;
    bool IsPortOpen() const override;
    bool IsNamSupported() const override;
    juce::uint32 GetNamSlotCount() const override;
    juce::uint8 GetModelId() const override;
    bool GetNamModelInfo(int slot, NamModelInfo& info) const override;
    void GetNamModelList(juce::Array<NamModelInfo>& list) const override;
    bool StartDownload(const juce::MemoryBlock* data) override;
    bool RefreshNamModels() override;
    bool IsDownloadRunning() const override;
    double GetDownloadProgress() const override;
    void SendBooleanSetting(bool on) override;
    bool IsNamAvailable() const override;
    bool UploadNamModel(const LUM_NAM::NAM_MODEL& model) override;
    bool UploadNamModelFromFile(const juce::File& file, juce::uint32* code) override;
    bool UploadNamModelFromData(const juce::MemoryBlock& data) override;
    bool DidLastDownloadComplete() const override;
    bool SetNamScratchpadInfo(const NamModelInfo& info) override;

    // Replaces one slot's entry; false for a slot past the list's end.
    bool SetNamModelInfo(int slot, const NamModelInfo& info);
    // Forgets every name, the effect model's list of them included.
    void Clear();
    // After the NAM-name job: the job's list (none while it runs or without results) becomes the model's, an
    // extra last entry the scratchpad.
    void Take(const DeviceJobResults* results);

private:
    NexoDeviceManager& m_device;
    effects::EffectManager* m_effects;

    juce::CriticalSection m_lock;
    juce::Array<NamModelInfo> m_models;
    NamModelInfo m_scratchpadModel;
    bool m_scratchpadValid = false;
};
}

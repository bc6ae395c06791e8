#include "device/DeviceJobResults.h"
#include "device/NexoDeviceManager.h"

namespace device
{
bool NexoDeviceManager::StartBatchSet(const juce::Array<juce::uint32>& presets, juce::int32 channel,
                                      const comm::ParamSetRequest& setting)
{
    if (presets.isEmpty() || m_runner.IsRunning(OP_BATCH_SET_PARAMETER))
        return false;
    m_batchSet.presets = presets;
    m_batchSet.channel = channel;
    m_batchSet.setting = setting;
    m_batchSet.outcome = std::make_shared<BatchSetOutcome>();
    return StartIdleOperation(OP_BATCH_SET_PARAMETER) != nullptr;
}

std::function<void(DeviceJobInputs&)> NexoDeviceManager::GiveBatchSetInputs()
{
    return [this](DeviceJobInputs& inputs) {
        inputs.SetPresetUpdateList(m_batchSet.presets, m_batchSet.channel, m_batchSet.setting, m_batchSet.outcome);
    };
}
}

#include "device/NexoDeviceManager.h"
#include "nam/NamSysEx.h"

namespace device
{
bool NexoDeviceManager::UploadNamModel(const LUM_NAM::NAM_MODEL& model)
{
    if (!IsNamAvailable())
        return false;
    juce::MemoryBlock block;
    LUM_NAM::PackNamModelBlock(model, LUM_NAM::kNamScratchPadBank, 0, GetModelId(), block);
    return StartDownload(&block);
}

bool NexoDeviceManager::UploadNamModelFromFile(const juce::File& file, juce::uint32* code)
{
    if (!IsNamAvailable())
        return false;
    juce::MemoryBlock block;
    if (!LUM_NAM::LoadNamModelForSlot(file, LUM_NAM::kNamScratchPadBank, GetModelId(), block, code))
        return false;
    return StartDownload(&block);
}

bool NexoDeviceManager::UploadNamModelFromData(const juce::MemoryBlock& data)
{
    if (!IsNamAvailable())
        return false;
    juce::MemoryBlock block;
    if (!LUM_NAM::RetargetNamModelSyx(static_cast<const juce::uint8*>(data.getData()), data.getSize(),
                                      LUM_NAM::kNamScratchPadBank, 0, GetModelId(), block))
        return false;
    return StartDownload(&block);
}

bool NexoDeviceManager::DidLastDownloadComplete() const
{
    const auto& op = m_runner.Get(OP_DOWNLOAD);
    return !op.m_active && op.m_result == app::kStateMachineCompleted;
}
}

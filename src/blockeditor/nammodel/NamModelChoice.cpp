#include "blockeditor/nammodel/NamModelChoice.h"
#include "device/NamDevice.h"
#include "nam/NamSysEx.h"

namespace blockeditor
{
void SetNamTarget(LUMEffectParam* control, int value, const LUM_NAM::NamDevice* device)
{
    auto* dropDown = dynamic_cast<paramctrl::NamModelDropdown*>(control);
    if (dropDown == nullptr)
        return;
    const bool scratchPad = device != nullptr && device->IsNamAvailable() && value >= 0
                            && static_cast<juce::uint32>(value) == device->GetNamSlotCount();
    dropDown->targetBank = static_cast<juce::uint16>(scratchPad ? LUM_NAM::kNamScratchPadBank : 0);
    dropDown->targetSlot = scratchPad ? 0 : static_cast<juce::uint16>(juce::jmax(0, value));
}

bool SendChosenNamModel(const paramctrl::NamModelDropdown& dropDown, LUM_NAM::NamDevice& device)
{
    juce::MemoryBlock data;
    for (const auto& message : dropDown.GetPackedMessages())
        if (message.getRawDataSize() > 0)
            data.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
    bool started = false;
    if (!device.IsDownloadRunning() && !data.isEmpty())
        started = device.StartDownload(&data);
    device.RefreshNamModels();
    return started;
}
}

/*
 * Links NAM drop-downs to device slots and moves a chosen model's bytes from the control to the
 * device. Both functions reach the control through its WidgetTransferTarget part.
 */
#include "blockeditor/nammodel/NamModelChoice.h"
#include "app/UiPrompts.h"
#include "controls/parts/WidgetTransferTarget.h"
#include "device/NamDevice.h"
#include "nam/NamSysEx.h"

namespace blockeditor
{
void SetNamTarget(LUMEffectParam* control, int value, const LUM_NAM::NamDevice* device)
{
    auto* target = control != nullptr ? control->As<WidgetTransferTarget>() : nullptr;
    if (target == nullptr)
        return;
    // With 64 slots, value 64 gives the scratch pad bank and slot 0, while 63 gives bank 0 and
    // slot 63. The sign is tested before the cast, so -1 can't wrap to a huge slot.
    const bool scratchPad = device != nullptr && device->IsNamAvailable() && value >= 0
                            && static_cast<juce::uint32>(value) == device->GetNamSlotCount();
    target->TakeTransferTarget(static_cast<juce::uint16>(scratchPad ? LUM_NAM::kNamScratchPadBank : 0),
                               scratchPad ? 0 : static_cast<juce::uint16>(juce::jmax(0, value)));
}

bool SendChosenNamModel(LUMEffectParam& dropDown, LUM_NAM::NamDevice& device, app::UiPrompts& prompts)
{
    bool started = false;
    if (device.IsDownloadRunning())
        prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", kNamDownloadRunningText, dropDown.AsComponent());
    else
    {
        auto* target = dropDown.As<WidgetTransferTarget>();
        auto data = target != nullptr ? target->TransferBytes() : juce::MemoryBlock {};
        // A missing target or empty block leaves the result false without calling StartDownload.
        started = !data.isEmpty() && device.StartDownload(&data);
    }
    device.RefreshNamModels();
    return started;
}
}

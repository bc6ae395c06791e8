/*
 * Works out whether the NAM player block has to be switched to the scratch pad, and sends that
 * change through the block editor. The decision is kept apart from the sending, so it needs
 * neither an editor nor the NAM state.
 */
#include "mainwindow/NamScratchPadSelection.h"
#include "blockeditor/EffectEditorContent.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"

namespace mainwindow
{
namespace
{
constexpr juce::uint16 kNamModelSlotParam = 0;
}

std::optional<comm::ParamSetRequest> ScratchPadSelection(juce::uint32 slotCount, const comm::CommDeviceModel& blocks,
                                                         const effects::EffectManager& effects)
{
    int channel = 0;
    if (!blocks.GetBlockChannel(kestrel::kFirstEffectIdNamPlayer, channel))
        return std::nullopt;
    effects::ChannelParamValue current;
    // With a slotCount of 128, a known value of 128 gives no request, while 127 or no known value
    // gives one. The sign test comes before the cast, which would turn -1 into 4294967295.
    if (effects.GetChannelValue(kestrel::kFirstEffectIdNamPlayer, kNamModelSlotParam,
                                static_cast<std::uint32_t>(channel), current)
        && current.integerValue >= 0 && static_cast<juce::uint32>(current.integerValue) == slotCount)
        return std::nullopt;
    return comm::ParamSetRequest { kestrel::kFirstEffectIdNamPlayer, kNamModelSlotParam, comm::CommandIds::kSetValue,
                                   static_cast<float>(slotCount) };
}

bool SelectNamScratchPad(blockeditor::EffectEditorContent* editor, device::NexoDeviceManager* device,
                         const effects::EffectManager* effects)
{
    if (editor == nullptr)
        return false;
    bool sent = false;
    if (device != nullptr && effects != nullptr && device->Nam().IsNamAvailable())
        if (const auto request = ScratchPadSelection(device->Features().GetNamSlotCount(), *device, *effects))
        {
            editor->SetParameter(*request, false, &editor->GetUndoManager());
            sent = true;
        }
    // Asked for whether or not a request went out.
    editor->RequestPageValues();
    return sent;
}
}

#pragma once
#include "comm/engine/CommContext.h"
#include "comm/engine/ParamSetRequest.h"
#include <optional>

namespace blockeditor
{
class EffectEditorContent;
}
namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class EffectManager;
}

namespace mainwindow
{
// The request that points NAM Player 1 of the current preset at the scratch pad: its model slot (parameter 0 on
// the block's current channel) set by index to slotCount, the scratch pad's model index. None when the preset
// holds no NAM Player 1 or the device already reported that slot.
std::optional<comm::ParamSetRequest> ScratchPadSelection(juce::uint32 slotCount, const comm::CommDeviceModel& blocks,
                                                         const effects::EffectManager& effects);

// After an audition: sends that request through the block editor, undoable there, and lets the editor read its
// page again. Nothing without an editor; no request without a device that has NAM available. True when the
// request was sent.
bool SelectNamScratchPad(blockeditor::EffectEditorContent* editor, device::NexoDeviceManager* device,
                         const effects::EffectManager* effects);
}

#pragma once
#include "device/jobs/JobLink.h"

// Jobs that set, copy or swap per-scene state, and that revert or clear the preset.
namespace device::jobs
{
// Job 7: effect id in bits 0-15, channel in bits 16-31.
void SetChannelInAllScenes(JobLink& link, uint32_t argument);
// Job 8: effect id in bits 0-15, bypass in bits 16-31.
void SetBypassInAllScenes(JobLink& link, uint32_t argument);
// Job 9: the bypass value for every block of the grid.
void BypassAllBlocks(JobLink& link, uint32_t bypass);
// Job 10: source scene in bits 0-15, mask of target scenes in bits 16-31.
void CopyScene(JobLink& link, uint32_t argument);
// Job 11: scene A in bits 0-15, scene B in bits 16-31; the device is left on scene A.
void SwapScenes(JobLink& link, uint32_t argument);
// Job 18: reloads the stored preset with Global parameter 70 cleared around the reload.
void RevertPreset(JobLink& link, uint32_t preset);
// Job 19.
void ClearPreset(JobLink& link);

// The output blocks (42 to 45) of the grid, in cell order, each once.
juce::Array<uint16_t> OutputBlockIds(const PresetStateBlock& block);
}

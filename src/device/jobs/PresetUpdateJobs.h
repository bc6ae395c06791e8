#pragma once
#include "device/jobs/JobLink.h"
#include "device/undo/BatchSetOutcome.h"
#include <memory>

namespace device::jobs
{
// The inputs of the batch update: one setting applied to a list of presets.
struct PresetUpdateList
{
    juce::Array<uint32_t> presets;
    int32_t channel = -1; // 0..3, or -1 for every channel of the block
    uint32_t target = 0; // effect id in bits 0-15, parameter id in bits 16-31
    uint32_t commandId = 0;
    uint32_t value = 0; // sent as the command's 32-bit argument
    int displayOffset = 0; // added to preset numbers in the progress text
    std::shared_ptr<BatchSetOutcome> outcome; // may be null
};

// Job 30: removes the global-block link of every linked block of the current preset; stops at the first
// failed request.
void UnlinkAllGlobalBlocks(JobLink& link);
// Job 31: for each preset: change to it, set the setting on the selected channels, restore the block's
// channel, save. A preset whose requests fail is recorded in the outcome and the next preset is tried;
// at the end the device returns to the starting preset and scene.
void UpdatePresets(JobLink& link, const PresetUpdateList& list);
}

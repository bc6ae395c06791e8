#pragma once
#include <juce_core/juce_core.h>

namespace managerjobs
{
// What a manager worker does over all its jobs.
enum ManageOperation : int
{
    MANAGE_NONE = 0,
    MANAGE_WRITE_PRESETS = 1,
    MANAGE_WRITE_CABS = 2,
    MANAGE_WRITE_NAM_MODELS = 3,
    // Reads the slots' content from the device into the jobs' data, for an operation of the window.
    MANAGE_EXPORT_PRESETS = 4,
    MANAGE_EXPORT_CABS = 5,
    MANAGE_EXPORT_NAM_MODELS = 6,
    // Captures every amp channel's settings of each preset, resets the channel, writes them back and stores it.
    MANAGE_UPDATE_AMP_CHANNELS = 7,
    // Soft-resets every channel of both amp blocks of each preset and stores it (device worker only).
    MANAGE_SOFT_RESET_AMPS = 8,
    // Reads every block of each preset, with its modifiers, into records for the block library.
    MANAGE_EXPORT_PRESET_BLOCKS = 9,
};

// One item of a worker's operation.
struct MANAGE_JOB
{
    // The slot's index in the tab's location list; the window finds the slot of a finished job by it.
    juce::uint32 listIndex = 0;
    // Presets: the preset number; cabs and NAM models: bank x 1024 + slot.
    juce::uint32 location = 0;
    // The content to write, in the form the location list holds it.
    juce::MemoryBlock data;
    // 1 when name is to be applied to the item.
    juce::uint8 rename = 0;
    juce::String name;
    // 1 once the job succeeded; written by the worker under its job lock.
    juce::uint8 done = 0;
};
}

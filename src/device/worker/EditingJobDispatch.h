#pragma once
#include <juce_core/juce_core.h>

namespace device
{
class DeviceManagerThread;

// Runs the editing jobs 7 to 31 (scenes, channels, bypass, presets, block copy and paste, the block
// library, connections, foot-controller switches and layouts, unlink, batch update) on the worker's
// thread, including the preparation of their work lists. Returns false when the job could not do its
// work or the code has no job; the operation that started it then fails.
bool RunEditingJob(DeviceManagerThread& worker, juce::uint32 jobCode, juce::uint32 argument);
}

#pragma once
#include "app/UiPrompts.h"
#include "comm/ports/InProcessPorts.h"
#include <juce_core/juce_core.h>
#include <memory>

namespace comm
{
// Holds the cross-process lock of the device this process is using, until the next check through
// the same holder or the holder's destruction.
using DeviceLockHolder = std::unique_ptr<juce::InterProcessLock>;

// "LUM.<model hex>.<input>.<output>": spaces become "-", and every other character outside
// [A-Za-z0-9._-] becomes "_", so no port name can move the lock file out of its folder. An input
// port among inProcess adds ".<process id>".
juce::String BuildDeviceLockName(juce::uint32 model, const juce::String& inputPortName,
                                 const juce::String& outputPortName, const InProcessPorts& inProcess);

// The alert that tells the user another application uses the device, titled "Corvane".
extern const char* const kDeviceInUseMessage;

// Releases what the holder held, then takes the device's lock without waiting. False when another
// process holds it; prompts, when given, then tell the user so.
bool CheckDeviceInUse(DeviceLockHolder& holder, juce::uint32 model, const juce::String& inputPortName,
                      const juce::String& outputPortName, const InProcessPorts& inProcess, app::UiPrompts* prompts);
}

#pragma once
#include <juce_core/juce_core.h>

namespace app
{
class NexoGlobalConfiguration;
}
namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class BlockLibraryManager;
}

namespace blockeditor::library
{
// The bubble text while the definitions are read from the device.
juce::String ReadingDefinitionsText();

// What follows the end of "Initialization". The definitions cache was loaded and judged when the device was
// identified, and the full read was queued then when it could not be trusted; here the start-up name
// refreshes run (only with trusted definitions and when the settings ask), the NAM models are refreshed and
// the block library is reloaded for a device other than the one it was loaded for. Nothing happens for a
// device that was not identified.
void AfterInitialization(device::NexoDeviceManager& device, const app::NexoGlobalConfiguration* settings,
                         effects::BlockLibraryManager* library);
}

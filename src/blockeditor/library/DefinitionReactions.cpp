/*
 * Starts the follow-up work once the device's initialization has ended, and supplies the bubble
 * text for the definitions read. The name refreshes depend on the settings and on no definitions
 * read being under way, while the NAM refresh runs for every identified device.
 */
#include "blockeditor/library/DefinitionReactions.h"
#include "app/NexoGlobalConfiguration.h"
#include "device/NexoDeviceManager.h"
#include "effects/library/BlockLibraryManager.h"

namespace blockeditor::library
{
namespace
{
void StartIfIdle(device::NexoDeviceManager& device, int operation, juce::uint32 argument)
{
    // A running operation keeps the argument it was started with; the new request is dropped.
    if (device.Operations().IsRunning(operation))
        return;
    auto& op = device.Operations().Get(operation);
    device.Operations().Start(&op);
    op.m_argumentA = argument;
}
}

juce::String ReadingDefinitionsText()
{
    return juce::String("Reading Block Definitions.\n") + "\n"
           + "This occurs when saved definitions do not match those in the connected device.\n";
}

void AfterInitialization(device::NexoDeviceManager& device, const app::NexoGlobalConfiguration* settings,
                         effects::BlockLibraryManager* library)
{
    if (!device.Identity().identified)
        return;
    // The read is queued at identification exactly when the cached definitions could not be trusted.
    const bool trusted = !device.Operations().IsRunning(device::OP_QUERY_ALL_PARAM_DEFINITIONS);
    if (trusted && settings != nullptr && device.IsDeviceOnline())
    {
        if (settings->m_readPresetsAtStartup)
            StartIfIdle(device, device::OP_REFRESH_PRESET_NAMES, 0);
        if (settings->m_readCabsAtStartup)
            StartIfIdle(device, device::OP_REFRESH_CAB_NAMES, 0xFFFFFFFFu);
    }
    device.Nam().RefreshNamModels();
    if (library == nullptr)
        return;
    const auto& firmware = device.Identity().firmware;
    effects::BlockDeviceVersion version;
    version.deviceModel = device.GetModelId();
    // Only the low byte of each number is kept, so the comparison below is between byte-sized
    // versions.
    version.firmwareMajor = static_cast<juce::uint8>(firmware.major & 0xFF);
    version.firmwareMinor = static_cast<juce::uint8>(firmware.minor & 0xFF);
    if (library->GetDeviceVersion() == version)
        return;
    // Recorded along with the reload, so that a later call for the same model and firmware ends at
    // the comparison above.
    library->SetDeviceVersion(version);
    StartIfIdle(device, device::OP_LIBRARY_LOAD, 0);
}
}

#include "bundle/BundleContentCheck.h"
#include "bundle/BundleReader.h"
#include "commands/NexoCommandTarget.h"
#include "commands/SysExImport.h"
#include "comm/wire/DeviceNaming.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
// A bundle is read whole and checked before anything else happens: a broken, crafted or foreign file says what
// is wrong and changes nothing. A sound bundle goes to the import dialog, which places its items on the device.
bool NexoCommandTarget::OpenBundleFile(const juce::File& file)
{
    juce::String refusal;
    if (!m_context.device->Features().IsPresetBundleSupported(refusal))
        return RefuseFile(refusal);

    bundle::BUNDLE_DATA read;
    const auto failure = bundle::ReadBundleFile(file, read);
    if (failure.isNotEmpty())
        return RefuseFile(failure);

    juce::uint8 presetModel = 0;
    const auto unsound = bundle::CheckBundleContent(read, presetModel);
    if (unsound.isNotEmpty())
        return RefuseFile("Unable to import.\n" + unsound);

    const auto connected = m_context.device->GetModelId();
    auto model = static_cast<juce::uint8>(read.deviceId & 0xFF);
    if (IsCompatibleModel(connected, model))
        model = presetModel;
    if (!IsCompatibleModel(connected, model))
    {
        juce::String name;
        if (!comm::LookUpDeviceModelName(model, name))
            name = "Device Id " + juce::String(model);
        return RefuseFile(
            m_context
                .Translated(31, "Unable to import.\nThe selected file contains data for the <LUMMODEL> and is "
                                "not compatible with this firmware.")
                .replace("<LUMMODEL>", name));
    }
    if (!m_context.actions.openBundleImport)
        return RefuseFile("Unable to import.\nPreset bundles cannot be opened in this version.");
    m_context.actions.openBundleImport(read);
    return true;
}
}

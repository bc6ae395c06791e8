#include "device/NexoDeviceManager.h"
#include "effects/DefinitionsCacheFile.h"
#include "effects/DefinitionsCheck.h"

namespace device
{
namespace
{
// What the definitions check asks of the device model and the settings store. Without a store nothing
// records an older editor, so the cache counts as this version's and no name refresh is asked for.
class DeviceDefinitionsHooks : public effects::DefinitionsCheckHooks
{
public:
    DeviceDefinitionsHooks(NexoDeviceManager& device, app::NexoGlobalConfiguration* settings)
        : m_device(device), m_settings(settings)
    {
    }

    void ClearNamModelList() override { m_device.Nam().Clear(); }
    bool AreCabNamesAvailable() override { return m_device.AreCabNamesAvailable(); }
    bool IsEditorVersionCurrent() override
    {
        return m_settings == nullptr || m_settings->m_editorVersion == app::kEditorVersionNumber;
    }
    bool HaveDefinitionsChangedOnDevice() override { return m_device.GetEditorRefreshFlag(); }
    bool TakeNameRefreshRequest() override
    {
        if (m_settings == nullptr)
            return false;
        const bool requested = m_settings->m_nameListsReset;
        m_settings->m_nameListsReset = false;
        return requested;
    }

private:
    NexoDeviceManager& m_device;
    app::NexoGlobalConfiguration* m_settings;
};

// The firmware name as the cache stores it: the device's firmware text, cut to 32 bytes.
std::array<std::uint8_t, 32> FirmwareNameOf(const comm::FirmwareVersionInfo& firmware)
{
    std::array<std::uint8_t, 32> name {};
    const auto* text = firmware.text.toRawUTF8();
    for (size_t i = 0; i < name.size() && text[i] != 0; ++i)
        name[i] = (std::uint8_t) text[i];
    return name;
}
}

juce::String NexoDeviceManager::DefinitionsCacheFolder() const
{
    return m_settingsLink != nullptr ? m_settingsLink->Settings().m_effectDefsDir : m_links.definitionsCacheFolder;
}

bool NexoDeviceManager::KeepsDefinitionsCache() const
{
    return m_settingsLink != nullptr || m_links.definitionsCacheFolder.isNotEmpty();
}

bool NexoDeviceManager::LoadDefinitionsCache()
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto folder = DefinitionsCacheFolder();
    if (Effects() == nullptr || !KeepsDefinitionsCache() || !Identity().versionKnown)
        return false;
    effects::ConnectedDevice device;
    device.model = GetModelId();
    device.firmwareMajor = Identity().firmware.major;
    device.firmwareMinor = Identity().firmware.minor;
    device.firmwareName = FirmwareNameOf(Identity().firmware);
    juce::uint16 effect = 0, parameter = 0;
    device.reportsDefinitionChanges = Features().GetRangeFw2808(effect, parameter);
    DeviceDefinitionsHooks hooks(*this, m_settingsLink != nullptr ? &m_settingsLink->Settings() : nullptr);
    return effects::CheckDefinitions(*Effects(), folder, device, hooks);
}

void NexoDeviceManager::SaveDefinitionsIfChanged()
{
    const auto folder = DefinitionsCacheFolder();
    if (Effects() == nullptr || !KeepsDefinitionsCache() || !Effects()->HasChangedDefinitions())
        return;
    const auto result = effects::SaveDefinitionsCache(*Effects(), folder, GetModelId(), Identity().firmware.major,
                                                      Identity().firmware.minor);
    if (!result.saved)
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, effects::kDefinitionsCacheAlertTitle, result.errorMessage);
}

void NexoDeviceManager::SaveDefinitionsAfter(const PresetStateMachine& op)
{
    const bool read = &op == &m_runner.Get(OP_QUERY_ALL_PARAM_DEFINITIONS);
    const bool cabNames = &op == &m_runner.Get(OP_REFRESH_CAB_NAMES);
    if (!read && !cabNames && &op != &m_runner.Get(OP_REFRESH_PRESET_NAMES))
        return;
    SaveDefinitionsIfChanged();
    if ((read || cabNames) && op.m_result == app::kStateMachineCompleted && m_settingsLink != nullptr)
        m_settingsLink->Settings().m_editorVersion = app::kEditorVersionNumber;
}
}

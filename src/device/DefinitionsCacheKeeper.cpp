#include "device/DefinitionsCacheKeeper.h"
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

juce::String DefinitionsCacheKeeper::Folder() const
{
    return m_settings != nullptr ? m_settings->Settings().m_effectDefsDir : m_folder;
}

bool DefinitionsCacheKeeper::Load()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_effects == nullptr || !IsKept() || !m_device.Identity().versionKnown)
        return false;
    const auto& identity = m_device.Identity();
    effects::ConnectedDevice device;
    device.model = identity.model;
    device.firmwareMajor = identity.firmware.major;
    device.firmwareMinor = identity.firmware.minor;
    device.firmwareName = FirmwareNameOf(identity.firmware);
    juce::uint16 effect = 0, parameter = 0;
    device.reportsDefinitionChanges = m_device.Features().GetRangeFw2808(effect, parameter);
    DeviceDefinitionsHooks hooks(m_device, m_settings != nullptr ? &m_settings->Settings() : nullptr);
    return effects::CheckDefinitions(*m_effects, Folder(), device, hooks);
}

void DefinitionsCacheKeeper::SaveIfChanged()
{
    if (m_effects == nullptr || !IsKept() || !m_effects->HasChangedDefinitions())
        return;
    const auto& identity = m_device.Identity();
    const auto result = effects::SaveDefinitionsCache(*m_effects, Folder(), identity.model, identity.firmware.major,
                                                      identity.firmware.minor);
    if (!result.saved)
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, effects::kDefinitionsCacheAlertTitle, result.errorMessage);
}

void DefinitionsCacheKeeper::SaveAfter(const PresetStateMachine& op, const OperationRunner& runner)
{
    const bool read = &op == &runner.Get(OP_QUERY_ALL_PARAM_DEFINITIONS);
    const bool cabNames = &op == &runner.Get(OP_REFRESH_CAB_NAMES);
    if (!read && !cabNames && &op != &runner.Get(OP_REFRESH_PRESET_NAMES))
        return;
    SaveIfChanged();
    if ((read || cabNames) && op.m_result == app::kStateMachineCompleted && m_settings != nullptr)
        m_settings->Settings().m_editorVersion = app::kEditorVersionNumber;
}
}

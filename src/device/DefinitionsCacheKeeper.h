#pragma once
#include "app/UiPrompts.h"
#include "device/DeviceSettingsLink.h"
#include "device/OperationRunner.h"

namespace effects
{
class EffectManager;
}

namespace device
{
class NexoDeviceManager;

// The connected device's definitions cache: loaded into the effect model at identification, and written back
// when a definition changed. The settings store's EFFECT_DEFS_DIR holds it, else the folder the device model
// was given; with neither, no cache is kept and every identification reads the definitions from the device.
class DefinitionsCacheKeeper
{
public:
    // effects and settings may be null; folder is used only without settings.
    DefinitionsCacheKeeper(NexoDeviceManager& device, effects::EffectManager* effects, DeviceSettingsLink* settings,
                           juce::String folder, app::UiPrompts& prompts)
        : m_device(device), m_effects(effects), m_settings(settings), m_folder(std::move(folder)), m_prompts(prompts)
    {
    }

    // Loads the cache into the effect model; true when it can be trusted.
    bool Load();
    // Writes the cache when a definition carries its changed flag; a failed write is reported.
    void SaveIfChanged();
    // After the definitions read and the name refreshes: the cache is written, and a completed read makes
    // the definitions of this editor version current.
    void SaveAfter(const PresetStateMachine& op, const OperationRunner& runner);

private:
    bool IsKept() const { return m_settings != nullptr || m_folder.isNotEmpty(); }
    juce::String Folder() const;

    NexoDeviceManager& m_device;
    effects::EffectManager* m_effects;
    DeviceSettingsLink* m_settings;
    juce::String m_folder;
    app::UiPrompts& m_prompts;
};
}

#pragma once
#include "effects/EffectManager.h"

namespace effects
{
// The connected device as the definitions check needs it.
struct ConnectedDevice
{
    int model = 0;
    std::uint32_t firmwareMajor = 0;
    std::uint32_t firmwareMinor = 0;
    std::array<std::uint8_t, 32> firmwareName {};
    bool reportsDefinitionChanges = false; // firmware 28.08 and later flags changed definitions itself
};

// What the check asks of the device model and the settings.
class DefinitionsCheckHooks
{
public:
    virtual ~DefinitionsCheckHooks() = default;

    // The device model forgets its NAM model list (the check empties the store's list itself).
    virtual void ClearNamModelList() = 0;
    // Whether the cab-name pseudo-parameters the device needs are in the store.
    virtual bool AreCabNamesAvailable() = 0;
    // Whether the settings read at start-up were written by this version of the editor.
    virtual bool IsEditorVersionCurrent() = 0;
    // The device's own flag that its definitions changed.
    virtual bool HaveDefinitionsChangedOnDevice() = 0;
    // Returns and clears the request to read the preset and cab names again.
    virtual bool TakeNameRefreshRequest() = 0;
};

// Loads the device's definitions cache, brings the store in line with the device (another firmware
// or firmware name empties it) and decides whether the store can be trusted. When it returns false
// the caller runs the definitions read from the device. Call it only while a device is connected.
bool CheckDefinitions(EffectManager& store, const juce::String& folderSetting, const ConnectedDevice& device,
                      DefinitionsCheckHooks& hooks);
}

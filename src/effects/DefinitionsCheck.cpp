/*
 * Brings the definitions store in line with the connected device and reports whether it can be
 * used without reading definitions from the device again. The steps depend on their order: the
 * cache is loaded first, then stale parts are emptied, and only then is the store judged.
 */
#include "effects/DefinitionsCheck.h"

#include "effects/DefinitionsCacheFile.h"

namespace effects
{
namespace
{
struct NameList
{
    std::uint32_t effectId;
    std::uint32_t paramId;
};

constexpr NameList kNamModelNames { 206, 0 };
constexpr NameList kRefreshedNameLists[] = { { 1, 65535 }, { 62, 65523 }, { 62, 65524 } };
}

bool CheckDefinitions(EffectManager& store, const juce::String& folderSetting, const ConnectedDevice& device,
                      DefinitionsCheckHooks& hooks)
{
    // The result is not needed: without a file the store keeps its contents, and the firmware
    // comparisons below judge those instead.
    LoadDefinitionsCache(store, folderSetting, device.model, device.firmwareMajor, device.firmwareMinor);

    // Must follow the load, which could bring an old list back.
    hooks.ClearNamModelList();
    store.ClearValueLists(kNamModelNames.effectId, kNamModelNames.paramId);

    FirmwareStamp firmware = store.GetFirmware();
    if (firmware.major != device.firmwareMajor || firmware.minor != device.firmwareMinor)
    {
        firmware.major = device.firmwareMajor;
        firmware.minor = device.firmwareMinor;
        store.ReplaceDefinitions(EffectDefinitionSet(), firmware);
    }
    // A device that does not flag changes itself is judged by its firmware name, even when the
    // numbers match.
    if (!device.reportsDefinitionChanges && firmware.name != device.firmwareName)
    {
        firmware.name = device.firmwareName;
        store.ReplaceDefinitions(EffectDefinitionSet(), firmware);
    }

    // An empty store ends the test before the hooks are asked.
    const bool trusted = store.GetDefinitionCount() > 0 && hooks.AreCabNamesAvailable()
                         && hooks.IsEditorVersionCurrent() && !hooks.HaveDefinitionsChangedOnDevice();

    // Taken after the result is fixed and also when it is false, so the request is used up either
    // way.
    if (hooks.TakeNameRefreshRequest())
        for (const auto& list : kRefreshedNameLists)
            store.ClearValueLists(list.effectId, list.paramId);
    return trusted;
}
}

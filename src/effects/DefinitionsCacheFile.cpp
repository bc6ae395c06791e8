/*
 * Moves the definitions store to and from a cache file whose name is built from the device model
 * and firmware. Saving checks or creates the folder, serializes a snapshot and reports failure as
 * text; loading checks the size, parses the whole file and only then touches the store. Both go
 * through FolderOf and DefinitionsCacheFileName, so they must keep agreeing on folder and name.
 */
#include "effects/DefinitionsCacheFile.h"

#include "app/StringHelpers.h"
#include "effects/DefinitionsCacheFormat.h"

namespace effects
{
const char* const kDefinitionsCacheAlertTitle = "Effect Definitions";

namespace
{
// Far above any real store (a few megabytes with every name list); larger files are not ours.
constexpr juce::int64 kMaxCacheFileBytes = 64 * 1024 * 1024;

// A path that is not absolute gives an empty File, which both callers test for before they use the
// folder.
juce::File FolderOf(const juce::String& folderSetting)
{
    if (!juce::File::isAbsolutePath(folderSetting))
        return {};
    return juce::File(folderSetting);
}
}

juce::String DefinitionsCacheFileName(int deviceModel, std::uint32_t firmwareMajor, std::uint32_t firmwareMinor)
{
    // Only the low byte of the model is used, so 0x10 and 0x110 share a name.
    juce::String name = "effectDefinitions_" + juce::String::toHexString(deviceModel & 0xFF).paddedLeft('0', 2);
    if (firmwareMajor != 0 || firmwareMinor != 0)
        name << "_" << juce::String(firmwareMajor) << "p" << juce::String(firmwareMinor);
    return name + ".cache";
}

CacheSaveResult SaveDefinitionsCache(const EffectManager& store, const juce::String& folderSetting, int deviceModel,
                                     std::uint32_t deviceMajor, std::uint32_t deviceMinor)
{
    CacheSaveResult result;
    const juce::File folder = FolderOf(folderSetting);
    if (folder == juce::File())
    {
        result.errorMessage = "Unable to create default directory: " + folderSetting + "\n" + "Not a full folder path";
        return result;
    }
    if (!folder.isDirectory())
    {
        const juce::Result created = folder.createDirectory();
        if (created.failed())
        {
            result.errorMessage =
                "Unable to create default directory: " + folderSetting + "\n" + created.getErrorMessage();
            return result;
        }
    }

    const FirmwareStamp firmware = store.GetFirmware();
    const bool withFirmware = deviceMajor != 0 || deviceMinor != 0;
    // The numbers in the name come from the store's firmware; the device's numbers only decide
    // whether they appear. Loading looks under the device's numbers, so it finds this file when
    // the two agree.
    const juce::File target = folder.getChildFile(
        DefinitionsCacheFileName(deviceModel, withFirmware ? firmware.major : 0, withFirmware ? firmware.minor : 0));

    const juce::MemoryBlock bytes = SerializeDefinitionsCache(firmware, store.SnapshotDefinitions());
    app::WriteMemoryBlockToFile(result.errorMessage, target.getFullPathName(), bytes);
    // The error text is the only success signal: it is empty up to the write, and a message from
    // the write means not saved.
    result.saved = result.errorMessage.isEmpty();
    return result;
}

bool LoadDefinitionsCache(EffectManager& store, const juce::String& folderSetting, int deviceModel,
                          std::uint32_t deviceMajor, std::uint32_t deviceMinor)
{
    const juce::File folder = FolderOf(folderSetting);
    if (folder == juce::File())
        return false;
    const juce::File file = folder.getChildFile(DefinitionsCacheFileName(deviceModel, deviceMajor, deviceMinor));
    // Checked before loading so that an oversized file is never read into memory.
    if (!file.existsAsFile() || file.getSize() > kMaxCacheFileBytes)
        return false;

    juce::MemoryBlock bytes;
    // The size is tested again on the bytes read, because the file can change after the first
    // test.
    if (!file.loadFileAsData(bytes) || static_cast<juce::int64>(bytes.getSize()) > kMaxCacheFileBytes)
        return false;
    std::optional<DefinitionsCache> cache = ParseDefinitionsCache(bytes.getData(), bytes.getSize());
    if (!cache)
        return false;

    // Starts from the store's own stamp so that its firmware name survives when the cache has no
    // name block.
    FirmwareStamp firmware = store.GetFirmware();
    firmware.major = cache->firmwareMajor;
    firmware.minor = cache->firmwareMinor;
    if (cache->firmwareName)
        firmware.name = *cache->firmwareName;
    // Reached only after the whole file parsed, so the failures above leave the store as it was.
    store.ReplaceDefinitions(std::move(cache->definitions), firmware);
    return true;
}
}

/*
 * Turns a device's model byte and firmware record into display text, and decides which models can
 * share files. DescribeDeviceModel looks the name up first and then picks one of three version
 * formats by model. The name table, that switch and IsCompatibleModel list model ids separately,
 * so a new model has to be considered in all three.
 */
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/SysExFunction.h"

namespace comm
{
namespace
{
struct ModelName
{
    uint32_t id;
    const char* name;
};

const ModelName kDeviceModelNameTable[] = {
    { 0, "Sparrow" },   { 1, "Sparrow Ultra" }, { 2, "Finch" },        { 3, "Merlin" },      { 4, "Perch" },
    { 5, "Merlin II" }, { 6, "Harrier" },       { 7, "Harrier XL" },   { 8, "Harrier XL+" }, { 10, "Perch 12" },
    { 16, "Kestrel" },  { 17, "Osprey" },       { 18, "Osprey Mini" }, { 20, "Perch III" },  { 21, "Perch Mini" },
};

// Bit 0x40 of major is the beta mark and is taken out of the number: major 0x45 with minor 3 gives
// "5.03 - beta".
juce::String VersionText(uint32_t major, uint32_t minor)
{
    juce::String text = juce::String::formatted("%d.%02d", static_cast<int>(major & ~0x40u), static_cast<int>(minor));
    if ((major & 0x40) != 0)
        text << " - beta";
    return text;
}

juce::String FloatVersionText(float version)
{
    return juce::String::formatted("%.2f", static_cast<double>(version));
}

juce::String OlderFirmwareText(const FirmwareVersionInfo& version)
{
    // Major carries the family as an offset: 32 with minor 5 gives 32 - 30 + 0.05 = 2.05, and 23
    // with minor 10 gives 3.10. The higher threshold must be tested first, since 31 and up also
    // pass the lower one.
    const auto family = [&version](const char* prefix, uint32_t base) {
        const double number = static_cast<double>(version.major - base) + version.minor / 100.0;
        return juce::String(prefix) + juce::String::formatted(" %.2f", number);
    };
    if (version.major >= 31)
        return family("Kivro", 30);
    if (version.major >= 21)
        return family("Vantrel", 20);
    return FloatVersionText(version.version);
}

bool IsCompatibleModel(uint8_t model)
{
    switch (model)
    {
        case 3:
        case 6:
        case 7:
        case 8:
        case 16:
        case 17:
        case 18:
        case 20:
        case 21: return true;
        default: return false;
    }
}
}

bool LookUpDeviceModelName(uint32_t model, juce::String& name)
{
    for (const ModelName& row : kDeviceModelNameTable)
    {
        if (row.id == model)
        {
            name = row.name;
            return true;
        }
    }
    return false;
}

bool DescribeDeviceModel(const FirmwareVersionInfo& version, juce::String& name, juce::String& firmwareText,
                         const DeviceInfoRecord* info)
{
    const uint8_t model = version.model;
    if (!LookUpDeviceModelName(model, name))
    {
        // Both texts are filled even though the result is false, so a caller can still show an
        // unknown device.
        name = "Device Id " + juce::String(model);
        firmwareText = FloatVersionText(version.version);
        return false;
    }
    if (info != nullptr && model == MODEL_KESTREL && info->MemorySize() == DeviceInfoRecord::kLargeMemorySize)
        name << " mk II";

    switch (model)
    {
        case 16:
        case 17:
        case 18:
        case 20:
        case 21: firmwareText = VersionText(version.major, version.minor); break;
        case 3:
        case 6:
        case 7: firmwareText = OlderFirmwareText(version); break;
        default: firmwareText = FloatVersionText(version.version); break;
    }
    return true;
}

bool AreModelsCompatible(uint8_t a, uint8_t b, bool& needsConversion)
{
    // Models 3 and 16 give true with conversion; 4 and 16 give false with needsConversion left
    // false; 4 and 4 give true, as equal ids pass even outside the compatible set.
    needsConversion = false;
    if (a != b && IsCompatibleModel(a) && IsCompatibleModel(b))
    {
        needsConversion = true;
        return true;
    }
    return a == b;
}
}

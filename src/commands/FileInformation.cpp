/*
 * Turns a file's path and raw bytes into display text. The model name comes from the bytes' device
 * header, the kind from the classifier, so the two lines are worked out independently.
 */
#include "commands/FileInformation.h"
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/SysExFileClassifier.h"
#include "commands/SysExImport.h"

namespace commands
{
namespace
{
// Kinds without a name of their own share the default text, so a newly added kind shows as unknown
// until it gets a case.
juce::String FileKindName(comm::SysExFileKind kind)
{
    switch (kind)
    {
        case comm::SYX_CAB: return "Cab File";
        case comm::SYX_CAB_BANK: return "Cab-Bank File";
        case comm::SYX_PRESET: return "Preset File";
        case comm::SYX_PRESET_BANK: return "Preset-Bank File";
        case comm::SYX_SYSTEM: return "System File";
        case comm::SYX_PREFIXED_PRESET: return "Preset Bundle File";
        case comm::SYX_PREFIXED_PRESET_BANK: return "Preset Bundle Bank File";
        case comm::SYX_FIRMWARE: return "Firmware File";
        case comm::SYX_NONE:
        case comm::SYX_NAM_MODEL:
        case comm::SYX_NAM_BANK:
        default: return "<unknown file type>";
    }
}
}

juce::String SysExFileInfoText(const juce::String& path, const juce::MemoryBlock& bytes)
{
    juce::String device = "<unknown device>";
    // The header test must come first, since it decides whether the model id is read. Without a
    // header the placeholder stays; with a header whose model has no name, the device line is left
    // blank.
    if (HasDeviceHeader(bytes) && !comm::LookUpDeviceModelName(SysExModelId(bytes), device))
        device.clear();
    const auto kind = comm::ClassifySysExFile(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize());
    return path + "\n\nDevice:        " + device + "\nFile Type:    " + FileKindName(kind);
}
}

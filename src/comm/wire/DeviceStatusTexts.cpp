/*
 * Maps result codes to texts by using the code as the index into one table.
 */
#include "comm/wire/DeviceStatusTexts.h"

namespace comm
{
namespace
{
// The position is the code, so entries must keep their order and new ones go at the end: code 13
// is the fourteenth entry, "DSP Overload".
const char* const kDeviceStatusTexts[] = {
    "Success",
    "Bad checksum",
    "Wrong SysEx ID",
    "Wrong Model Number",
    "Bad Argument",
    "Message not recognized",
    "Invalid effect id",
    "Invalid parameter id",
    "Effect not in use",
    "No Modifiers left",
    "Wrong count",
    "Effect not routable",
    "Bad grid position",
    "DSP Overload",
    "Function failed",
    "Invalid patch number",
    "Illegal message",
    "Bad message length",
    "Image size incorrect",
    "Bad image checksum",
    "Not ready for firmware update",
    "Buffer overrun",
    "Invalid cab number",
    "Invalid modifier id",
    "Invalid bank number",
    "Firmware already current",
    "Command not supported",
    "Null data",
    "Flash write failed",
    "IR Capture busy",
    "This firmware is not compatible with your unit. It was not installed.",
};
}

bool IsNamedDeviceStatus(juce::uint32 code)
{
    return code < std::size(kDeviceStatusTexts);
}

juce::String DeviceStatusText(juce::uint32 code)
{
    // Guards the index: the table ends at code 30, so 31 gives "Unknown error 31".
    if (IsNamedDeviceStatus(code))
        return kDeviceStatusTexts[code];
    return "Unknown error " + juce::String(code);
}
}

#include "transfer/TransferTexts.h"

namespace transfer
{
const char* const kTransferNoticeTitle = "Corvane";
const char* const kNoResponseNotice =
    "No response received.\nPlease ensure the device is connected and powered on, then try again.";
const char* const kOutputClosedNotice =
    "The transfer failed: the MIDI output to the device closed.\nPlease check the connection, then try again.";

namespace
{
const char* const kErrorStatusTexts[] = {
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

juce::String FormatVersion(int major, int minor, int revision)
{
    auto text = juce::String(major) + "." + juce::String(minor);
    if (revision != 0)
        text << "." << revision;
    return text;
}

juce::String ErrorStatusText(int code)
{
    if (code >= 0 && code < static_cast<int>(std::size(kErrorStatusTexts)))
        return kErrorStatusTexts[code];
    // The device's own spelling.
    return "Unkown error " + juce::String(code);
}

juce::String DeviceErrorNotice(const juce::String& statusText)
{
    return "The connected device returned the following error status:\n" + statusText;
}

juce::String DeviceInUseNotice()
{
    return juce::String("The device you selected is in use by another Quillon application.\n\n")
           + "Please quit that application before continuing with " + kTransferNoticeTitle + ".";
}
}

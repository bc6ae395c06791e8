/*
 * Supplies the wording the transfer tool shows: fixed notices as constants, and versions, error
 * statuses and device notices put together on demand.
 */
#include "transfer/TransferTexts.h"
#include "comm/wire/DeviceStatusTexts.h"

namespace transfer
{
const char* const kTransferNoticeTitle = "Corvane";
const char* const kNoResponseNotice =
    "No response received.\nPlease ensure the device is connected and powered on, then try again.";
const char* const kOutputClosedNotice =
    "The transfer failed: the MIDI output to the device closed.\nPlease check the connection, then try again.";

const char* const kFirmwareNotInstalledPart =
    "\n\nThe firmware was not installed: the upload stopped before its end, so the Kestrel keeps the firmware it "
    "had. Leave it switched on, check the connection, then send the whole firmware file again.";

juce::String FormatVersion(int major, int minor, int revision)
{
    auto text = juce::String(major) + "." + juce::String(minor);
    // A revision of 0 is left out: 7, 2, 0 gives "7.2", while 7, 2, 3 gives "7.2.3".
    if (revision != 0)
        text << "." << revision;
    return text;
}

juce::String ErrorStatusText(int code)
{
    // The sign is tested before the cast, because -1 would turn into 4294967295. A negative code
    // goes to the fallback below and keeps its sign there, as in "error -1".
    if (code >= 0 && comm::IsNamedDeviceStatus(static_cast<juce::uint32>(code)))
        return comm::DeviceStatusText(static_cast<juce::uint32>(code));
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

#pragma once
#include <juce_core/juce_core.h>

namespace transfer
{
// Every notice and refusal of the transfer tool carries this title.
extern const char* const kTransferNoticeTitle;

// "major.minor.revision" in decimal.
juce::String FormatVersion(int major, int minor, int revision);

// The device's text for an operation status code it reports; "Unkown error <code>" outside 0 to 30.
juce::String ErrorStatusText(int code);

// The notice of a send the device refused: the error status line and the device's text for the code.
juce::String DeviceErrorNotice(const juce::String& statusText);
extern const char* const kNoResponseNotice;
// A send that stopped because the device's output port closed under it.
extern const char* const kOutputClosedNotice;
// Appended to the notice of a firmware send cut short: the device was not told the upload was whole.
extern const char* const kFirmwareNotInstalledPart;
// Another of the maker's applications holds the device's lock.
juce::String DeviceInUseNotice();
}

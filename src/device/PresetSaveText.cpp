/*
 * Builds the message for a preset save that the device did not store, with one reason per way of
 * failing.
 */
#include "device/PresetSaveText.h"
#include "comm/wire/DeviceStatusTexts.h"

namespace device
{
juce::String PresetNotSavedText(int number, SaveStop why, juce::uint32 refusalCode)
{
    // Pads to at least three digits: 7 becomes 007, while 1234 stays as it is.
    const auto slot = juce::String(number).paddedLeft('0', 3);
    juce::String reason;
    switch (why)
    {
        case SaveStop::Disconnected: reason = "the Kestrel was disconnected before it stored it"; break;
        // The only case that reads refusalCode, given both in words and as a number.
        case SaveStop::Refused:
            reason = "the Kestrel refused it: " + comm::DeviceStatusText(refusalCode) + " (status "
                     + juce::String(refusalCode) + ")";
            break;
        case SaveStop::NoAnswer: reason = "the Kestrel did not answer in time"; break;
    }
    return "Preset " + slot + " was not saved: " + reason + ".\n\nPreset " + slot
           + " still holds what it held before, and your changes are still in the Kestrel's edit buffer. Once the "
             "Kestrel is connected and answering, save again with Preset > Save Preset or Save a Copy.";
}
}

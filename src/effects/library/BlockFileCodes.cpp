/*
 * Turns a load result code into a message for the user and the log; only the firmware message uses
 * the two text arguments.
 */
#include "effects/library/BlockFileCodes.h"

namespace effects
{
juce::String BlockLoadMessage(juce::int32 code, const juce::String& deviceName, const juce::String& versionText)
{
    switch (code)
    {
        case kBlockLoadCannotOpen: return "Unable to open file";
        case kBlockLoadInvalidFormat: return "Invalid file format";
        case kBlockLoadIncompatibleVersion: return "Incompatible file version";
        case kBlockLoadBadChecksum: return "Not a valid block file (bad checksum)";
        case kBlockLoadModelRejected: return "The block's device Id did not match the connected device's Id.";
        case kBlockLoadFirmwareRejected:
            return "The block was saved using " + deviceName + " firmware version " + versionText
                   + " and is not compatible with the connected device's firmware.";
        case kBlockLoadIncompatibleType: return "Effect type is incompatible with the connected device.";
        // Success has no message of its own, so call this for failures: code 0 would give "Unknown
        // error (0x0)", and an unlisted 5 gives "Unknown error (0x5)".
        default: return juce::String::formatted("Unknown error (0x%x)", (unsigned) code);
    }
}
}

#pragma once
#include <juce_core/juce_core.h>

namespace effects
{
// Result codes of loading a ".blk" file into the library.
enum BlockLoadCode : juce::int32
{
    kBlockLoadOk = 0,
    kBlockLoadCannotOpen = 1,
    kBlockLoadInvalidFormat = 2,
    kBlockLoadIncompatibleVersion = 3,
    kBlockLoadBadChecksum = 4,
    kBlockLoadModelRejected = 7,
    kBlockLoadFirmwareRejected = 8,
    kBlockLoadIncompatibleType = 9,
};

// The message shown and logged for a code. For kBlockLoadFirmwareRejected, deviceName and versionText describe
// the firmware the block was saved with.
juce::String BlockLoadMessage(juce::int32 code, const juce::String& deviceName = {},
                              const juce::String& versionText = {});
}

/*
 * Builds the device name from the character codes in channel 0 of the Global block and tells which
 * parameters hold them.
 */
#include "emulator/DeviceRename.h"

namespace emulator
{
bool IsDeviceNameCharacter(int effectId, int paramId)
{
    return effectId == 1 && paramId >= kDeviceNameFirstParam && paramId < kDeviceNameFirstParam + kNameLength;
}

void ApplyDeviceNameCharacters(DeviceState& state, const BlockState& global)
{
    juce::String name;
    for (int i = 0; i < kNameLength; ++i)
    {
        const auto found = global.values[0].find(kDeviceNameFirstParam + i);
        const int code = found == global.values[0].end() ? 0 : static_cast<int>(found->second);
        // A missing parameter counts as 0, and a code above 127 ends the name as well.
        if (code <= 0 || code > 0x7F)
            break;
        name += juce::String::charToString(static_cast<juce::juce_wchar>(code));
    }
    if (name.trim().isNotEmpty())
        state.identity.deviceName = name.trimEnd();
}
}

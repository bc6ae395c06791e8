/*
 * Splits picker numbers into bank and slot by shifting and masking: preset index 300 becomes bank
 * 2, slot 44.
 */
#include "online/exchange/DeviceLocations.h"

namespace online::exchange
{
PresetLocation PresetLocationOf(int index)
{
    if (index < 0)
        return {};
    return { static_cast<juce::uint8>((index >> 7) & 0xFF), static_cast<juce::uint8>(index & 0x7F) };
}

CabLocation CabLocationOf(int identifier)
{
    return { identifier >> 10, identifier & 0x3FF };
}
}

/*
 * Tests a firmware against a half-open range whose bounds come from layout text. A bound counts
 * only once its flag bit is set, so with no flags the range accepts each firmware.
 */
#include "effects/layouts/VersionControl.h"
#include "effects/layouts/LayoutText.h"

namespace effects
{
FirmwareVersion FirmwareVersion::FromDevice(std::uint32_t major, std::uint32_t minor)
{
    // Clears flag bit 6: a reported major of 0x50 becomes 16, comparable with bounds written as
    // plain numbers.
    return { static_cast<int>(major & ~0x40u), static_cast<int>(minor) };
}

bool operator<(const FirmwareVersion& a, const FirmwareVersion& b)
{
    return a.major != b.major ? a.major < b.major : a.minor < b.minor;
}

FirmwareVersion ReadVersionBound(const juce::String& text)
{
    const auto pair = ReadIntPair(text);
    return { pair.first, pair.second };
}

void VersionControl::ReadRange(const juce::String& lowerText, const juce::String& upperText)
{
    if (lowerText.isNotEmpty())
        SetLowerBound(ReadVersionBound(lowerText));
    if (upperText.isNotEmpty())
        SetUpperBound(ReadVersionBound(upperText));
}

void VersionControl::SetLowerBound(FirmwareVersion version)
{
    flags |= kHasLowerBound;
    lower = version;
}

void VersionControl::SetUpperBound(FirmwareVersion version)
{
    flags |= kHasUpperBound;
    upper = version;
}

bool VersionControl::AppliesTo(FirmwareVersion firmware) const
{
    if ((flags & kHasLowerBound) != 0 && firmware < lower)
        return false;
    // With an upper bound of 17.0, firmware 16.9 passes and 17.0 itself is refused.
    if ((flags & kHasUpperBound) != 0 && !(firmware < upper))
        return false;
    return true;
}
}

#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
// A firmware version; the major's flag bit 6 is cleared before comparing.
struct FirmwareVersion
{
    int major = 0;
    int minor = 0;

    static FirmwareVersion FromDevice(std::uint32_t major, std::uint32_t minor);
};

bool operator<(const FirmwareVersion& a, const FirmwareVersion& b);

// The firmware range in which a layout element applies: lower bound inclusive ("version_gtet"),
// upper bound exclusive ("version_lt").
class VersionControl
{
public:
    static constexpr std::uint8_t kHasLowerBound = 0x02;
    static constexpr std::uint8_t kHasUpperBound = 0x01;

    virtual ~VersionControl() = default;

    // Each bound is set only when its text is not empty.
    void ReadRange(const juce::String& lowerText, const juce::String& upperText);
    void SetLowerBound(FirmwareVersion version);
    void SetUpperBound(FirmwareVersion version);

    bool AppliesTo(FirmwareVersion firmware) const;

    std::uint8_t flags = 0;
    FirmwareVersion lower;
    FirmwareVersion upper;
};

// "16,1" is 16.01, "24" is 24.00; a dot does not separate.
FirmwareVersion ReadVersionBound(const juce::String& text);
}

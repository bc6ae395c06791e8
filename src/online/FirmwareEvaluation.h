#pragma once
#include "online/FirmwareUpdateInfo.h"

namespace online
{
// The firmware a device runs, as the firmware check compares it.
struct InstalledFirmware
{
    juce::uint8 modelId = 0;
    juce::uint32 major = 0; // without the beta bit
    juce::uint32 revision = 0;
    bool beta = false;
};

// The installed firmware as the device reports it: for the models that mark a beta with bit 0x40 of the major
// (16, 17, 18 and 20) the bit is taken off the major and sets beta; other models keep the major as it is.
InstalledFirmware NormaliseInstalledFirmware(juce::uint8 modelId, juce::uint32 major, juce::uint32 revision);

// True when the offer is later than the installed firmware: major first, then revision; a beta is replaced by
// the release of the same number.
bool IsFirmwareNewer(const FirmwareUpdateInfo& offer, const InstalledFirmware& installed);

// Outcomes of a firmware check.
enum FirmwareCheckCode
{
    kFirmwareCurrent = 0, // not newer and not the final version
    kFirmwareInstallable = 1, // newer; the transfer tool installs it
    kFirmwareFinal = 2, // not newer, and the model's final firmware
    kFirmwareManual = 3 // newer, but the transfer tool does not install it
};

FirmwareCheckCode EvaluateFirmwareOffer(const FirmwareUpdateInfo& offer, const InstalledFirmware& installed);

// The display text of a firmware version of a model ("32.04", with " - beta" when the major carries the beta
// bit).
juce::String FirmwareVersionText(juce::uint8 modelId, juce::uint32 major, juce::uint32 revision);
}

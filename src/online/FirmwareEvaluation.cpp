/*
 * Compares an offered firmware with the installed one and words versions for display. The
 * comparison expects the installed version to have passed through NormaliseInstalledFirmware,
 * since a beta bit left in the major would make it look far newer.
 */
#include "online/FirmwareEvaluation.h"
#include "comm/wire/DeviceNaming.h"

namespace online
{
namespace
{
constexpr juce::uint32 kBetaBit = 0x40;

bool MarksBetaInMajor(juce::uint8 modelId)
{
    return modelId == 16 || modelId == 17 || modelId == 18 || modelId == 20;
}
}

InstalledFirmware NormaliseInstalledFirmware(juce::uint8 modelId, juce::uint32 major, juce::uint32 revision)
{
    InstalledFirmware installed { modelId, major, revision, false };
    if (MarksBetaInMajor(modelId) && (major & kBetaBit) != 0)
    {
        // For model 16 a major of 96 (0x60) becomes 32 with beta set; for model 19 it stays 96.
        installed.major = major & ~kBetaBit;
        installed.beta = true;
    }
    return installed;
}

bool IsFirmwareNewer(const FirmwareUpdateInfo& offer, const InstalledFirmware& installed)
{
    if (offer.major != installed.major)
        return offer.major > installed.major;
    if (offer.revision != installed.revision)
        return offer.revision > installed.revision;
    // Over a 32.04 beta the 32.04 release is newer, but 32.03 is not.
    return installed.beta;
}

FirmwareCheckCode EvaluateFirmwareOffer(const FirmwareUpdateInfo& offer, const InstalledFirmware& installed)
{
    // The final-version flag counts only when the offer is not newer.
    if (IsFirmwareNewer(offer, installed))
        return offer.compatibility ? kFirmwareInstallable : kFirmwareManual;
    return offer.eol ? kFirmwareFinal : kFirmwareCurrent;
}

juce::String FirmwareVersionText(juce::uint8 modelId, juce::uint32 major, juce::uint32 revision)
{
    comm::FirmwareVersionInfo version;
    version.model = modelId;
    version.major = major;
    version.minor = revision;
    // Two digits keep revision 4 (32.04) apart from revision 40 (32.40).
    version.version = juce::String::formatted("%d.%02d", (int) major, (int) revision).getFloatValue();
    juce::String name;
    juce::String text;
    comm::DescribeDeviceModel(version, name, text);
    return text;
}
}

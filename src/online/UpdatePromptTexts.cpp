/*
 * Composes the sentences shown for a software offer, an end-of-life notice and a manual
 * installation.
 */
#include "online/UpdatePromptTexts.h"

namespace online
{
namespace
{
// Pads but never cuts: 3 becomes "03" and 123 stays "123".
juce::String TwoDigits(juce::uint32 value)
{
    return juce::String(value).paddedLeft('0', 2);
}

juce::String Padded(const VersionTriple& version)
{
    return juce::String(version.major) + "." + TwoDigits(version.minor) + "." + TwoDigits(version.revision);
}

// True for 0, 2, 4 and 6, so the editor (0) gets the warning and the transfer tool (1) does not.
bool WarnsAboutFirmware(juce::uint32 appId)
{
    return appId < 7 && appId % 2 == 0;
}
}

juce::String OfferHeadline(juce::uint32 appId, const UpdateOffer& offer, const VersionTriple& running)
{
    juce::String headline;
    if (WarnsAboutFirmware(appId))
        headline << "IMPORTANT!\nBefore clicking OK to install this update, please review the notes below to "
                    "ensure your hardware has the required firmware version!\n\n";
    headline << "Version " << Padded(offer.Version()) << " is available. You have version " << Padded(running)
             << " installed.";
    return headline;
}

// The parts are not padded here: 1.5.0 reads "1.5.0", where OfferHeadline would show "1.05.00".
juce::String EndOfLifeHeadline(const UpdateOffer& offer, const juce::String& appName)
{
    return juce::String(offer.major) + "." + juce::String(offer.minor) + "." + juce::String(offer.revision)
           + " is the final version of " + appName + ". No future updates are planned.";
}

// FirmwareNoticeMessage falls back to this text too, so its wording has to fit both software and
// firmware.
juce::String ManualInstallMessage(const juce::String& supportUrl)
{
    return "The available update must be installed manually.\n\nPlease contact the support team at " + supportUrl
           + " to download the latest version.";
}
}

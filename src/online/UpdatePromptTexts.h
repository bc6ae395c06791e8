#pragma once
#include "online/UpdateOffer.h"

namespace online
{
// The headline of a newer offer: the firmware warning for applications that drive the device (even ids below
// 7: the editor), then "Version 1.16.00 is available. You have version 1.15.03 installed.".
juce::String OfferHeadline(juce::uint32 appId, const UpdateOffer& offer, const VersionTriple& running);

// The headline of an end-of-life notice, naming the running application.
juce::String EndOfLifeHeadline(const UpdateOffer& offer, const juce::String& appName);

constexpr const char* kOfferInstruction = "Click OK to download and install the update.";
constexpr const char* kNoUpdateMessage = "No update available.";
constexpr const char* kUpdateTitle = "Software Update";
// The manual installation message, sending the user to the support page.
juce::String ManualInstallMessage(const juce::String& supportUrl);
}

#pragma once
#include "online/FirmwareEvaluation.h"

namespace online
{
constexpr const char* kFirmwareNoticeTitle = "Firmware Update";

// The firmware notice's message for an outcome other than kFirmwareFinal, which opens the final-version notice
// instead: offerText is the offered version's display text, supportUrl the maker's support page.
juce::String FirmwareNoticeMessage(FirmwareCheckCode code, const juce::String& offerText,
                                   const juce::String& supportUrl);

// The final-version notice's headline.
juce::String FinalFirmwareHeadline(const juce::String& versionText);

// The text above the support link of the firmware dialog.
constexpr const char* kFirmwareHistoryText =
    "To view release note history and special firmware attachments\ndownload firmware from";
}

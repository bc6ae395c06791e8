/*
 * Builds the firmware dialog's messages from a small table keyed by check code, with the
 * manual-install text standing in for codes the table lacks.
 */
#include "online/FirmwareNoticeTexts.h"
#include "online/UpdatePromptTexts.h"

namespace online
{
namespace
{
struct FirmwareNoticeRow
{
    FirmwareCheckCode code;
    const char* text; // %s: the offered version
};

const FirmwareNoticeRow kFirmwareNotices[] = {
    { kFirmwareCurrent, "Your firmware is up to date." },
    { kFirmwareInstallable, "Firmware %s is available. Install it with Pakrun." },
};
}

juce::String FirmwareNoticeMessage(FirmwareCheckCode code, const juce::String& offerText,
                                   const juce::String& supportUrl)
{
    // The placeholder is replaced as plain text, not through a printf call, so a row without %s
    // passes unchanged and a percent sign in the version does no harm.
    for (const auto& row : kFirmwareNotices)
        if (row.code == code)
            return juce::String(row.text).replace("%s", offerText);
    return ManualInstallMessage(supportUrl);
}

juce::String FinalFirmwareHeadline(const juce::String& versionText)
{
    return versionText + " is the final firmware version. No future updates are planned.";
}
}

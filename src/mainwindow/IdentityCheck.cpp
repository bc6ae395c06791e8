/*
 * Decides whether a connected device may be used and words the alert when it may not. The checks
 * run from the most basic to the most specific, and the first that fails returns its verdict.
 */
#include "mainwindow/IdentityCheck.h"
#include "comm/wire/DeviceNaming.h"

namespace mainwindow
{
juce::String ApplicationTitle()
{
    return juce::String("Corvane") + juce::String::formatted(" version %d.%.2d.%.2d", 1, 15, 3);
}

IdentityVerdict CheckIdentity(bool versionKnown, const comm::FirmwareVersionInfo& firmware,
                              const comm::DeviceInfoRecord* info)
{
    IdentityVerdict verdict;
    // The verdict starts as a refusal with an alert; only the path that passes each check turns
    // both flags round.
    verdict.alert = true;
    if (!versionKnown)
    {
        verdict.title = "Unknown device";
        verdict.message = "The version information could not be queried.";
        return verdict;
    }
    if (firmware.model != kSupportedModel)
    {
        verdict.title = "Incompatible Firmware Version";
        verdict.message = "The connected device is not compatible with " + ApplicationTitle();
        return verdict;
    }
    // The minor number counts only at the required major: 2.99 and 3.01 are refused, while 3.02
    // and 4.00 pass.
    if (firmware.major < kRequiredMajor || (firmware.major == kRequiredMajor && firmware.minor < kRequiredMinor))
    {
        // The copy keeps the connected device's other fields, so the alert names that device's
        // model together with the required version.
        auto required = firmware;
        required.major = kRequiredMajor;
        required.minor = kRequiredMinor;
        // The float form must agree with the two integers: 2 / 100 + 3 gives 3.02.
        required.version = static_cast<float>(kRequiredMinor) / 100.0f + static_cast<float>(kRequiredMajor);
        juce::String name, versionText;
        comm::DescribeDeviceModel(required, name, versionText, info);
        verdict.title = "Incompatible Firmware Version";
        verdict.message = ApplicationTitle() + " requires " + name + " firmware version " + versionText
                          + " or later.\nPlease update the connected device.";
        return verdict;
    }
    verdict.usable = true;
    verdict.alert = false;
    return verdict;
}

IdentityVerdict DeviceInUseVerdict()
{
    IdentityVerdict verdict;
    verdict.alert = true;
    verdict.icon = app::UiPrompts::Icon::Info;
    verdict.title = "Corvane";
    verdict.message = juce::String("The device you selected is in use by another Quillon application.\n\n")
                      + "Please quit that application before continuing with " + "Corvane" + ".";
    return verdict;
}
}

/*
 * Checks the verdict of CheckIdentity on hand-built firmware records: first whether a device is
 * accepted and under which title, then the wording of each refusal.
 */
#include <gtest/gtest.h>
#include "mainwindow/IdentityCheck.h"

namespace
{
comm::FirmwareVersionInfo Firmware(juce::uint8 model, juce::uint32 major, juce::uint32 minor)
{
    comm::FirmwareVersionInfo info;
    info.model = model;
    info.major = major;
    info.minor = minor;
    // The minor number counts hundredths: 3 and 2 give 3.02, while 2 and 99 give 2.99.
    info.version = static_cast<float>(minor) / 100.0f + static_cast<float>(major);
    return info;
}

TEST(IdentityCheck, AcceptsModel16WithFirmware302OrLater)
{
    struct Case
    {
        juce::uint8 model;
        juce::uint32 major, minor;
        bool usable;
        const char* title;
    };
    // The rows sit on both sides of the 3.02 limit; 2.99 fails although its minor is large, and
    // model 17 fails even at 9.00.
    const Case cases[] = {
        { 16, 3, 2, true, "" },
        { 16, 4, 0, true, "" },
        { 16, 3, 1, false, "Incompatible Firmware Version" },
        { 16, 2, 99, false, "Incompatible Firmware Version" },
        { 17, 9, 0, false, "Incompatible Firmware Version" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.model) + " " + juce::String(c.major) + "." + juce::String(c.minor));
        const auto verdict = mainwindow::CheckIdentity(true, Firmware(c.model, c.major, c.minor), nullptr);
        EXPECT_EQ(verdict.usable, c.usable);
        EXPECT_EQ(verdict.alert, !c.usable);
        EXPECT_EQ(verdict.title, c.title);
    }
}

TEST(IdentityCheck, MessagesNameTheRequirement)
{
    const auto old = mainwindow::CheckIdentity(true, Firmware(16, 3, 1), nullptr);
    // The prefix and the later fragment are matched separately, so any text between them goes
    // unchecked.
    EXPECT_TRUE(old.message.startsWith("Corvane version 1.15.03 requires Kestrel")) << old.message;
    EXPECT_TRUE(old.message.contains(" firmware version 3.02 or later.\nPlease update the connected device."))
        << old.message;

    const auto other = mainwindow::CheckIdentity(true, Firmware(17, 9, 0), nullptr);
    EXPECT_EQ(other.message, "The connected device is not compatible with Corvane version 1.15.03");

    // Model 16 at 4.00 passes in the table above, so the false argument alone causes this refusal.
    const auto unknown = mainwindow::CheckIdentity(false, Firmware(16, 4, 0), nullptr);
    EXPECT_FALSE(unknown.usable);
    EXPECT_EQ(unknown.title, "Unknown device");
    EXPECT_EQ(unknown.message, "The version information could not be queried.");
}
}

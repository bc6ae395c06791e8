/*
 * Feeds hand-built identities to the acceptance check and compares both its result and the alert
 * it raises. One helper fills the identity, another runs the check against scripted prompts and
 * hands back the alert, so a test reads as a single call.
 */
#include <gtest/gtest.h>
#include "device/DeviceIdentification.h"

namespace
{
device::DeviceIdentification Identity(juce::uint8 model, juce::uint32 major, juce::uint32 minor, bool known = true)
{
    device::DeviceIdentification identity;
    identity.model = model;
    identity.firmware.model = model;
    identity.firmware.major = major;
    identity.firmware.minor = minor;
    // The minor number counts hundredths: 3 and 2 give 3.02, while 2 and 99 give 2.99.
    identity.firmware.version = static_cast<float>(minor) / 100.0f + static_cast<float>(major);
    identity.versionKnown = known;
    return identity;
}

// The alert shown for an identity, or an empty record when the device was accepted.
app::ScriptedUiPrompts::Shown Verdict(const device::DeviceIdentification& identity, bool& accepted)
{
    app::ScriptedUiPrompts prompts;
    accepted = device::AcceptIdentifiedDevice(identity, prompts);
    // Only the first alert is returned, so a second one would go unnoticed without this check.
    EXPECT_LE(prompts.shown.size(), 1u);
    return prompts.shown.empty() ? app::ScriptedUiPrompts::Shown {} : prompts.shown.front();
}

TEST(IdentityAcceptance, AcceptsModel16WithFirmware302OrLater)
{
    struct Case
    {
        juce::uint8 model;
        juce::uint32 major, minor;
        bool usable;
        const char* title;
    };
    // The rows sit on both sides of the limit: 3.02 passes and 3.01 fails, 2.99 shows that major
    // outranks minor, and model 17 fails whatever its version.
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
        bool accepted = false;
        const auto shown = Verdict(Identity(c.model, c.major, c.minor), accepted);
        EXPECT_EQ(accepted, c.usable);
        EXPECT_EQ(shown.title, c.title);
    }
}

TEST(IdentityAcceptance, MessagesNameTheRequirement)
{
    bool accepted = true;
    const auto old = Verdict(Identity(16, 3, 1), accepted);
    EXPECT_TRUE(old.message.startsWith("Corvane version 1.15.03 requires Kestrel")) << old.message;
    EXPECT_TRUE(old.message.contains(" firmware version 3.02 or later.\nPlease update the connected device."))
        << old.message;

    const auto other = Verdict(Identity(17, 9, 0), accepted);
    EXPECT_EQ(other.message, "The connected device is not compatible with Corvane version 1.15.03");

    // The same model and firmware pass in the table above, so the unknown version alone causes
    // this refusal.
    const auto unknown = Verdict(Identity(16, 4, 0, false), accepted);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(unknown.title, "Unknown device");
    EXPECT_EQ(unknown.message, "The version information could not be queried.");
}
}

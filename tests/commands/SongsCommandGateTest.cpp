/*
 * Checks that the songs and setlists command opens its dialog on new enough firmware and otherwise
 * shows only a message. Each case sets the emulator's version, has the device identified, tells
 * the command target of the change and then performs the command as if from the menu.
 */
#include "commands/NexoCommandTarget.h"
#include "device/DeviceTestFixture.h"
#include <gtest/gtest.h>

namespace
{
constexpr int kSongsAndSetlists = 2547;

struct FirmwareCase
{
    juce::uint32 major;
    juce::uint32 minor;
    bool opens;
};

// The command target over the emulated Kestrel, with the window action that would show the dialog counted.
class SongsCommandGate : public devicetest::DeviceModelFixture, public ::testing::WithParamInterface<FirmwareCase>
{
protected:
    SongsCommandGate()
    {
        commands::CommandTargetLinks links;
        links.engine = engine.get();
        links.device = manager.get();
        links.prompts = &prompts;
        target = std::make_unique<commands::NexoCommandTarget>(links);
        commands::WindowActions actions;
        // Counts the calls in place of opening a dialog; capturing this works because the fixture
        // owns the target.
        actions.showSongsAndSetlists = [this] { ++dialogShown; };
        target->SetWindowActions(std::move(actions));
    }

    bool Invoke()
    {
        juce::ApplicationCommandTarget::InvocationInfo info(kSongsAndSetlists);
        info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
        return target->perform(info);
    }

    std::unique_ptr<commands::NexoCommandTarget> target;
    int dialogShown = 0;
};
}

// "FC Sets/Songs" needs firmware 19.06: an older Kestrel gets the gate's text and no dialog.
TEST_P(SongsCommandGate, OlderFirmwareGetsTheGateMessageAndNoDialog)
{
    const auto c = GetParam();
    Device().Emulator().SetFirmware(static_cast<int>(c.major), static_cast<int>(c.minor));
    ASSERT_TRUE(Identify());
    // The listener is called by hand so that the target has heard of the identified device before
    // the command runs.
    target->changeListenerCallback(manager.get());
    Invoke();
    EXPECT_EQ(dialogShown, c.opens ? 1 : 0);
    if (c.opens)
    {
        EXPECT_TRUE(prompts.shown.empty());
        return;
    }
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Please install Kestrel firmware 19.06 or greater for Setlists/Songs support.");
}

// 19.05 and 19.06 lie on either side of the limit. The other two show that the major number counts
// first: 18.09 is refused although 9 is above 6, and 20.00 opens although 0 is below 6.
INSTANTIATE_TEST_SUITE_P(Firmware, SongsCommandGate,
                         ::testing::Values(FirmwareCase { 19, 5, false }, FirmwareCase { 18, 9, false },
                                           FirmwareCase { 19, 6, true }, FirmwareCase { 20, 0, true }));

#include "DrivenEditor.h"
#include "footctrl/dialogs/CsMidiFields.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

namespace fcconfigrun
{
constexpr auto kFcButton = "bar.btnFootControl";
constexpr auto kLayoutEditor = "fc.switch.1";
// The dialogs and the layout editor's buttons that open them.
constexpr auto kConfigButton = "fc.btnFSConfig", kConfigDialog = "fc.FcConfigDlg";
constexpr auto kDevicesButton = "fc.btnDevices", kDevicesDialog = "fc.FcDevicesDlg";
constexpr auto kCsMidiButton = "fc.btnCsMidi", kCsMidiDialog = "fc.FcCsMidiDlg";
constexpr auto kLinksButton = "fc.btnLayoutLinks", kLinksDialog = "fc.FcLayoutLinksDlg";
// The Global block's "CS1 Exclusive" and the first controller's status and current layout.
constexpr auto kGlobal = "1", kCs1Exclusive = "7107";
constexpr auto kCs1ExclusiveSwitch = "fc.FcConfigDlg.param.1.7107.switch";
constexpr auto kFirstStatus = "fc.FcDevicesDlg.param.199.5594";
constexpr auto kFirstCurrentLayout = "fc.FcDevicesDlg.param.199.2237";
// Command 1's type and channel cells of the External MIDI table.
constexpr auto kFirstType = "fc.FcCsMidiDlg.cell.1.type", kFirstChannel = "fc.FcCsMidiDlg.cell.1.channel";
}

// FC Edit, then the layout editor's "FC Config" button on the running editor opens the foot-controller settings
// over the emulated Kestrel; a switched setting reaches the device: the dialog opened again reads it back from
// there. Its "Devices" button opens the controller list with the first controller's status and current layout.
// "CS MIDI" opens the control switches' External MIDI: Command 1's type changed with the keyboard reaches the
// device, whose value, read back, enables or disables the command's other cells. "Edit Links" opens the switch's
// layout links.
TEST_F(DrivenRun, FcConfigAndDevicesButtonsOpenTheirDialogsOverTheDevice)
{
    using namespace fcconfigrun;
    if (!StartDriven())
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForStartUpDone()) << log();
    ActWhenReady({ "click", kFcButton }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kLayoutEditor, "showing", "1", kStartLimitMs)) << "no layout editor\n" << log();
    const auto open = [&](const char* button, const char* dialog) {
        ActWhenReady({ "click", button }, kStartLimitMs);
        const bool shown = driver.WaitForValue(dialog, "showing", "1", kStartLimitMs);
        EXPECT_TRUE(shown) << button << " did not open " << dialog << "\n" << log();
        return shown;
    };
    const auto closedBy = [&](const juce::StringArray& input, const char* dialog) {
        Act(input);
        const bool closed = driver.WaitForValue(dialog, "showing", "0", kStartLimitMs);
        EXPECT_TRUE(closed) << input.joinIntoString(" ") << " did not close " << dialog;
        return closed;
    };

    // The unit's value of a Global parameter; 0 while it holds its default.
    const auto stored = [&](const juce::String& param) {
        return Device({ "emulator", "value", kGlobal, param }).getFloatValue();
    };
    const auto storedBecomes = [&](const juce::String& param, const std::function<bool(float)>& wanted) {
        return driver.Poll([&] { return wanted(stored(param)); }, kStartLimitMs);
    };

    // The switch is off on the device at first; clicked, it turns on there. The close button closes the dialog;
    // opened again it builds its controls afresh and shows the device's value.
    ASSERT_EQ(stored(kCs1Exclusive), 0.0f);
    ASSERT_TRUE(open(kConfigButton, kConfigDialog));
    ASSERT_TRUE(driver.WaitForValue(kCs1ExclusiveSwitch, "showing", "1", kStartLimitMs)) << log();
    ASSERT_EQ(driver.Get(kCs1ExclusiveSwitch, "toggle"), "0");
    ActWhenReady({ "click", kCs1ExclusiveSwitch }, kStartLimitMs);
    EXPECT_TRUE(storedBecomes(kCs1Exclusive, [](float value) { return value == 1.0f; }))
        << "the device holds " << stored(kCs1Exclusive) << "\n"
        << log();
    ASSERT_TRUE(closedBy({ "click", juce::String(kConfigDialog) + ".close" }, kConfigDialog));
    ASSERT_TRUE(open(kConfigButton, kConfigDialog));
    EXPECT_TRUE(driver.WaitForValue(kCs1ExclusiveSwitch, "toggle", "1", kStartLimitMs))
        << "the reopened dialog did not read the change back\n"
        << log();
    ASSERT_TRUE(closedBy({ "key", kConfigDialog, "escape" }, kConfigDialog));

    // "Devices" opens the list of controllers, whose first one reports its status and the layout it is on.
    ASSERT_TRUE(open(kDevicesButton, kDevicesDialog));
    juce::String last;
    EXPECT_TRUE(driver.WaitFor(
        kFirstStatus, "text", [](const juce::String& text) { return text.trim().isNotEmpty(); }, kStartLimitMs, &last))
        << "no status shows\n"
        << log();
    EXPECT_TRUE(driver.WaitForValue(kFirstCurrentLayout, "text", "1", kStartLimitMs))
        << "the first controller's current layout reads " << driver.Get(kFirstCurrentLayout, "text") << "\n"
        << log();
    ASSERT_TRUE(closedBy({ "click", juce::String(kDevicesDialog) + ".close" }, kDevicesDialog));

    // Command 1 is off on the device at first, so its channel is disabled; a type chosen with the arrow keys is
    // written and read back, which enables the row, and the way back to "Off" disables it again.
    const auto typeParam = juce::String(footctrl::CsMidiCellParam(0, 0, footctrl::CsMidiField::Type));
    ASSERT_EQ(stored(typeParam), 0.0f);
    ASSERT_TRUE(open(kCsMidiButton, kCsMidiDialog));
    ASSERT_TRUE(driver.WaitForValue(kFirstType, "text", "Off", kStartLimitMs))
        << "the type reads " << driver.Get(kFirstType, "text") << "\n"
        << log();
    ASSERT_TRUE(driver.WaitForValue(kFirstChannel, "enabled", "0", kStartLimitMs)) << log();
    ActWhenReady({ "key", kFirstType, "cursor down" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(kFirstChannel, "enabled", "1", kStartLimitMs))
        << "the type reads " << driver.Get(kFirstType, "text") << "\n"
        << log();
    EXPECT_GT(stored(typeParam), 0.0f) << "the device kept no type";
    ActWhenReady({ "key", kFirstType, "cursor up" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(kFirstChannel, "enabled", "0", kStartLimitMs)) << log();
    EXPECT_EQ(driver.Get(kFirstType, "text"), "Off");
    EXPECT_EQ(stored(typeParam), 0.0f);
    EXPECT_TRUE(closedBy({ "key", kCsMidiDialog, "escape" }, kCsMidiDialog));

    // "Edit Links" opens the chosen switch's links to the controllers' layouts.
    EXPECT_TRUE(open(kLinksButton, kLinksDialog));
    EXPECT_TRUE(closedBy({ "click", juce::String(kLinksDialog) + ".close" }, kLinksDialog));
    EXPECT_EQ(QuitAndWait(), 0) << log();
}

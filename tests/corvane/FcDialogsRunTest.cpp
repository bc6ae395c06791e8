#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace fcconfigrun
{
using ConfigArea = editortest::ContentArea;

const juce::Point<int> kFcButton { 966 + 50, 121 + 11 };
// The layout editor (at 0, 143 in the content) places "FC Config" at 1144, 73, 109 x 22.
const juce::Point<int> kFcConfigButton { 1144 + 54, 143 + 73 + 11 };
// The dialog's 790 x 470 panel is centred on the content; its title strip is 28 pixels high.
const juce::Point<int> kTitleStrip { 245 + 12, 231 + 4 };
// "CS1 Exclusive" stands at 24, 286 on the panel's body: its switch image 13, 0, 34 x 20 within it.
const juce::Rectangle<int> kCs1Switch { 245 + 24 + 13 + 4, 231 + 28 + 286 + 4, 26, 12 };
// "Devices" stands at 1144, 13 in the layout editor; its dialog's 660 x 240 panel is centred too, and the first
// controller's status readout stands at 504, 12 on its body (140 x 36).
const juce::Point<int> kDevicesButton { 1144 + 54, 143 + 13 + 11 };
const juce::Point<int> kDevicesTitleStrip { 310 + 12, 346 + 4 };
const juce::Rectangle<int> kFirstStatus { 310 + 504, 346 + 28 + 12, 140, 36 };
// The first controller's current-layout drop-down stands at 24, 12 on the body; its value text at 6, 16, 62 x 22.
const juce::Rectangle<int> kFirstCurrentLayoutValue { 310 + 24 + 6, 346 + 28 + 12 + 16, 62, 22 };
// "CS MIDI" stands at 1144, 43 in the layout editor; its dialog's 550 x 300 panel is centred, its body's corner at
// 366, 343. Command 1's type cell stands at 113, 116 on the body: pressed left of its text it takes the keyboard
// focus without opening its list. Command 1's channel cell (198, 116) shows its field's colour right of its text.
const juce::Point<int> kCsMidiButton { 1144 + 54, 143 + 43 + 11 };
const juce::Point<int> kCsMidiTitleStrip { 365 + 12, 316 + 4 };
const juce::Point<int> kFirstTypeEdge { 366 + 113 + 2, 343 + 116 + 14 };
const juce::Point<int> kFirstChannelField { 366 + 198 + 62, 343 + 116 + 7 };
// "Edit Links" stands at 1112, 368 in the layout editor, 70 x 20; the links dialog's 430 x 370 panel is centred.
const juce::Point<int> kLinksButton { 1112 + 35, 143 + 368 + 10 };
const juce::Point<int> kLinksTitleStrip { 425 + 12, 281 + 4 };
// Outside the panel, over the veil.
const juce::Point<int> kOutside { 120, 800 };

// Switch 1's tap display field of the layout editor shows in its light blue.
bool LayoutEditorShown(Display* display, const ConfigArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(208 + 13 + 4, 143 + 235 + 16));
    return std::abs(pixel.getRed() - 0xA1) <= 8 && std::abs(pixel.getGreen() - 0xBC) <= 8
           && std::abs(pixel.getBlue() - 0xCC) <= 8;
}

// The dialog's title strip paints its grey over the layout editor.
bool DialogShown(Display* display, const ConfigArea& area, juce::Point<int> titleStrip = kTitleStrip)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(titleStrip.x, titleStrip.y));
    return std::abs(pixel.getRed() - 0x44) <= 3 && std::abs(pixel.getGreen() - 0x44) <= 3
           && std::abs(pixel.getBlue() - 0x44) <= 3;
}

// The switch image is blue when on and grey when off.
bool SwitchLooksOn(Display* display, const ConfigArea& area)
{
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    const auto topLeft = area.ToScreen(kCs1Switch.getX(), kCs1Switch.getY());
    const auto bottomRight = area.ToScreen(kCs1Switch.getRight(), kCs1Switch.getBottom());
    int blue = 0, all = 0;
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
        {
            const auto pixel = juce::Colour(static_cast<juce::uint32>(0xff000000 | screen.At(x, y)));
            blue += pixel.getBlue() > pixel.getRed() + 48 ? 1 : 0;
            ++all;
        }
    return blue * 4 > all;
}

// Polls until the switch has looked the same for six polls 100 ms apart; its look then.
bool SteadyLook(Display* display, const ConfigArea& area, int limitMs)
{
    int same = 0;
    bool on = SwitchLooksOn(display, area);
    editortest::PollFor(
        [&] {
            const bool now = SwitchLooksOn(display, area);
            same = now == on ? same + 1 : 0;
            on = now;
            return same >= 5;
        },
        limitMs, 100);
    return on;
}

// An enabled cell's field is lighter than a disabled one's.
bool FirstChannelEnabled(Display* display, const ConfigArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(kFirstChannelField.x, kFirstChannelField.y));
    return std::abs(pixel.getRed() - 0x30) <= 6 && std::abs(pixel.getGreen() - 0x34) <= 6
           && std::abs(pixel.getBlue() - 0x3B) <= 6;
}

void MoveAway(Display* display, const ConfigArea& area)
{
    const auto away = area.ToScreen(kOutside.x, kOutside.y);
    XTestFakeMotionEvent(display, -1, away.x, away.y, CurrentTime);
    XFlush(display);
}
}

// FC Edit, then the layout editor's "FC Config" button on the running editor opens the foot-controller settings
// over the emulated Kestrel; a switched setting reaches the device: the dialog opened again reads it back from
// there. Its "Devices" button opens the controller list with the first controller's status and current layout.
// "CS MIDI" opens the control switches' External MIDI: Command 1's type changed with the keyboard reaches the
// device, whose value, read back, enables or disables the command's other cells. "Edit Links" opens the switch's
// layout links.
TEST_F(EditorRun, FcConfigAndDevicesButtonsOpenTheirDialogsOverTheDevice)
{
    using namespace fcconfigrun;
    if (!StartForInput())
        return;
    ConfigArea area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    // A click the busy editor lost is repeated only once what it should show is seen not to.
    const auto clickUntil = [&](juce::Point<int> at, const std::function<bool()>& shown) {
        return editortest::PollFor(
            [&] {
                if (shown())
                    return true;
                editortest::ClickAt(display, area.ToScreen(at.x, at.y));
                return editortest::PollFor(shown, 15000);
            },
            kStartLimitMs);
    };
    ASSERT_TRUE(clickUntil(kFcButton, [&] { return LayoutEditorShown(display, area); })) << EditorLog();
    ASSERT_TRUE(clickUntil(kFcConfigButton, [&] { return DialogShown(display, area); })) << EditorLog();

    // The switch shows the device's value (off at first); clicked, it turns on and stays on.
    MoveAway(display, area);
    ASSERT_FALSE(SteadyLook(display, area, 20000));
    const auto switchedOn = [&] {
        MoveAway(display, area);
        return SwitchLooksOn(display, area);
    };
    ASSERT_TRUE(clickUntil({ kCs1Switch.getCentreX(), kCs1Switch.getCentreY() }, switchedOn)) << EditorLog();
    ASSERT_TRUE(SteadyLook(display, area, 20000)) << "the switch went back\n" << EditorLog();

    // A press outside the panel closes the dialog; opened again it builds its controls afresh, off until the
    // device's value arrives.
    ASSERT_TRUE(clickUntil(kOutside, [&] { return !DialogShown(display, area); })) << EditorLog();
    ASSERT_TRUE(clickUntil(kFcConfigButton, [&] { return DialogShown(display, area); })) << EditorLog();
    MoveAway(display, area);
    EXPECT_TRUE(editortest::PollFor([&] { return SwitchLooksOn(display, area); }, kStartLimitMs))
        << "the device did not keep the change\n"
        << EditorLog();

    // "Devices" opens the list of controllers, whose first one reports its firmware.
    ASSERT_TRUE(clickUntil(kOutside, [&] { return !DialogShown(display, area); })) << EditorLog();
    ASSERT_TRUE(clickUntil(kDevicesButton, [&] { return DialogShown(display, area, kDevicesTitleStrip); }))
        << EditorLog();
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            return editortest::LightPixelIn(display, area, kFirstStatus.getPosition(), kFirstStatus.getBottomRight(),
                                            0.6f);
        },
        kStartLimitMs))
        << "no status shows\n"
        << EditorLog();
    // The drop-down starts on its first item; only a number that stays through the device's replies shows the
    // controller's layout.
    int lightPolls = 0;
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            const bool light = editortest::LightPixelIn(display, area, kFirstCurrentLayoutValue.getPosition(),
                                                        kFirstCurrentLayoutValue.getBottomRight(), 0.6f);
            lightPolls = light ? lightPolls + 1 : 0;
            return lightPolls >= 20;
        },
        kStartLimitMs, 100))
        << "the first controller's current layout shows no number\n"
        << EditorLog();
    ASSERT_TRUE(clickUntil(kOutside, [&] { return !DialogShown(display, area, kDevicesTitleStrip); })) << EditorLog();

    // Command 1 is off on the device at first, so its channel is disabled; a type chosen with the arrow keys is
    // written and read back, which enables the row, and the way back to "Off" disables it again.
    ASSERT_TRUE(clickUntil(kCsMidiButton, [&] { return DialogShown(display, area, kCsMidiTitleStrip); }))
        << EditorLog();
    MoveAway(display, area);
    ASSERT_TRUE(editortest::PollFor([&] { return !FirstChannelEnabled(display, area); }, kStartLimitMs)) << EditorLog();
    const auto pressUntil = [&](KeySym key, const std::function<bool()>& shown) {
        return editortest::PollFor(
            [&] {
                if (shown())
                    return true;
                editortest::ClickAt(display, area.ToScreen(kFirstTypeEdge.x, kFirstTypeEdge.y));
                MoveAway(display, area);
                editortest::EnsureFocus(display, main);
                editortest::PressKey(display, key);
                return editortest::PollFor(shown, 15000);
            },
            kStartLimitMs);
    };
    ASSERT_TRUE(pressUntil(XK_Down, [&] { return FirstChannelEnabled(display, area); })) << EditorLog();
    ASSERT_TRUE(pressUntil(XK_Up, [&] { return !FirstChannelEnabled(display, area); })) << EditorLog();
    EXPECT_TRUE(clickUntil(kOutside, [&] { return !DialogShown(display, area, kCsMidiTitleStrip); })) << EditorLog();

    // "Edit Links" opens the chosen switch's links to the controllers' layouts.
    EXPECT_TRUE(clickUntil(kLinksButton, [&] { return DialogShown(display, area, kLinksTitleStrip); })) << EditorLog();
    EXPECT_TRUE(clickUntil(kOutside, [&] { return !DialogShown(display, area, kLinksTitleStrip); })) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

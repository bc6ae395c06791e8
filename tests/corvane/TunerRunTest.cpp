#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <functional>
#include <set>

using editortest::EditorRun;

namespace tunere2e
{
// The tuner's scale field in content coordinates (the skin's field moved into the panel at 268, 216).
const juce::Rectangle<int> kScale { 304, 346, 672, 72 };

void PressControlT(Display* display)
{
    const auto control = XKeysymToKeycode(display, XK_Control_L);
    const auto code = XKeysymToKeycode(display, XK_t);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}

// The field's dark blue, between the scale marks, near its left end.
bool TunerShown(Display* display, const editortest::ContentArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(kScale.getX() + 30, kScale.getCentreY()));
    return pixel.getBlue() > 0x28 && pixel.getRed() < 0x10 && pixel.getGreen() < 0x20;
}

// The screen column of the white indicator bar across the scale's middle row; -1 when none shows.
int IndicatorColumn(Display* display, const editortest::ContentArea& area)
{
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    const auto left = area.ToScreen(kScale.getX(), kScale.getCentreY());
    const auto right = area.ToScreen(kScale.getRight(), kScale.getCentreY());
    // White, unlike the light blue scale marks.
    for (int x = left.x; x < right.x; ++x)
        if (const auto pixel = juce::Colour(static_cast<juce::uint32>(screen.At(x, left.y)));
            pixel.getRed() > 0xE0 && pixel.getGreen() > 0xE0 && pixel.getBlue() > 0xE0)
            return x;
    return -1;
}

// The Settings button's centre in content coordinates (the skin's button moved into the panel).
constexpr juce::Point<int> kSettingsButton { 268 + 20 + 45, 216 + 12 + 12 };
// The settings page, over the scale, in content coordinates.
const juce::Rectangle<int> kSettingsPage { 272, 266, 736, 446 };

// The settings page shows its controls: many pixels of the page differ from its grey fill, and the scale's
// blue is covered.
bool SettingsShown(Display* display, const editortest::ContentArea& area)
{
    if (TunerShown(display, area))
        return false;
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    const auto topLeft = area.ToScreen(kSettingsPage.getX(), kSettingsPage.getY());
    const auto bottomRight = area.ToScreen(kSettingsPage.getRight(), kSettingsPage.getBottom());
    int drawn = 0;
    for (int y = topLeft.y; y < bottomRight.y; y += 2)
        for (int x = topLeft.x; x < bottomRight.x; x += 2)
            if ((screen.At(x, y) & 0xFFFFFF) != 0x2D2D2D)
                ++drawn;
    return drawn > 500;
}
}

// Ctrl-T over the running editor with the emulated Kestrel shows the tuner, whose indicator follows the
// device's drifting pitch; its Settings button shows and hides the settings page; Escape closes it.
TEST_F(EditorRun, TunerKeyShowsTheDriftingPitchAndEscapeCloses)
{
    using namespace tunere2e;
    if (!StartForInput())
        return;
    editortest::ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();
    const auto centre = area.ToScreen(640, 466);
    XTestFakeMotionEvent(display, -1, centre.x, centre.y, CurrentTime);
    XFlush(display);
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    // The command is enabled once the device is initialised; a press the busy editor ignored is repeated.
    const bool opened = editortest::PollFor(
        [&] {
            PressControlT(display);
            return editortest::PollFor([&] { return TunerShown(display, area); }, 5000);
        },
        kStartLimitMs);
    ASSERT_TRUE(opened) << EditorLog();

    std::set<int> columns;
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (const int column = IndicatorColumn(display, area); column >= 0)
                columns.insert(column);
            return columns.size() >= 3;
        },
        kStartLimitMs))
        << "the indicator stood still\n"
        << EditorLog();

    // The Settings button shows the tuner's settings page over the scale and takes it away again; a click the
    // busy editor lost is repeated once the page has not changed.
    const auto clickSettingsUntil = [&](const std::function<bool()>& shown) {
        return editortest::PollFor(
            [&] {
                editortest::ClickAt(display, area.ToScreen(kSettingsButton.x, kSettingsButton.y));
                return editortest::PollFor(shown, 10000);
            },
            kStartLimitMs);
    };
    EXPECT_TRUE(clickSettingsUntil([&] { return SettingsShown(display, area); })) << EditorLog();
    EXPECT_TRUE(clickSettingsUntil([&] { return TunerShown(display, area); })) << EditorLog();

    editortest::PressKey(display, XK_Escape);
    EXPECT_TRUE(editortest::PollFor([&] { return !TunerShown(display, area); }, 20000)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

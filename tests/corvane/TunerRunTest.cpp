#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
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
}

// Ctrl-T over the running editor with the emulated Kestrel shows the tuner, whose indicator follows the
// device's drifting pitch; Escape closes it.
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

    editortest::PressKey(display, XK_Escape);
    EXPECT_TRUE(editortest::PollFor([&] { return !TunerShown(display, area); }, 20000)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace scenese2e
{
using Area = editortest::ContentArea;

// The manager covers the block editor: the skin's panel colour in the left margin and its field's colour under the
// eighth row ("SceneManagerPanel" backgroundColor and the "fieldGrid" fillColor).
bool ManagerShown(Display* display, const Area& area)
{
    const auto near = [](juce::Colour pixel, juce::uint32 rgb) {
        const juce::Colour want(0xFF000000 | rgb);
        return std::abs(pixel.getRed() - want.getRed()) <= 3 && std::abs(pixel.getGreen() - want.getGreen()) <= 3
               && std::abs(pixel.getBlue() - want.getBlue()) <= 3;
    };
    return near(editortest::ScreenPixel(display, area.ToScreen(12, 518 + 200)), 0x1E2025)
           && near(editortest::ScreenPixel(display, area.ToScreen(640, 518 + 385)), 0x191B1F);
}

// Light text in the first row's name: the device's name of scene 1.
bool FirstSceneNameShown(Display* display, const Area& area)
{
    return editortest::LightPixelIn(display, area, { 120, 518 + 60 + 8 }, { 300, 518 + 60 + 29 }, 0.7f);
}

// Presses S until the manager's shown state is the wanted one; a press the busy editor lost is repeated only
// after the state was checked.
bool PressSUntil(Display* display, const Area& area, bool shown, int limitMs)
{
    return editortest::PollFor(
        [&] {
            if (ManagerShown(display, area) == shown)
                return true;
            editortest::PressKey(display, XK_s);
            return editortest::PollFor([&] { return ManagerShown(display, area) == shown; }, 15000);
        },
        limitMs);
}
}

// The running editor over the emulated Kestrel: key S shows the scene manager with the device's scene names,
// and S again hides it.
TEST_F(EditorRun, SceneManagerKeyShowsTheScenesAndHidesAgain)
{
    if (!StartForInput())
        return;
    scenese2e::Area area;
    int y = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, y));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, y, kStartLimitMs)) << EditorLog();
    const auto centre = area.ToScreen(640, 300);
    XTestFakeMotionEvent(display, -1, centre.x, centre.y, CurrentTime);
    XFlush(display);
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return editortest::ControlsEnabled(display, area); }, kStartLimitMs))
        << EditorLog();

    ASSERT_FALSE(scenese2e::ManagerShown(display, area)) << "the block editor shows before the key";
    ASSERT_TRUE(scenese2e::PressSUntil(display, area, true, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return scenese2e::FirstSceneNameShown(display, area); }, kStartLimitMs))
        << EditorLog();

    EXPECT_TRUE(scenese2e::PressSUntil(display, area, false, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

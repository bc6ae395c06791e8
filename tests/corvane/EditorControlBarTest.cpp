#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace
{
using editortest::ContentArea;

// A scene button toggled on takes the skin's teal "down" fill; off it is grey.
bool SceneButtonLooksOn(Display* display, const ContentArea& area, int scene)
{
    const auto pixel =
        editortest::ScreenPixel(display, area.ToScreen(742 + (scene % 4) * 48 + 6, 26 + (scene / 4) * 40 + 6));
    return pixel.getBlue() > pixel.getRed() + 20;
}
}

// The running editor's control bar selects scene 3 on the emulated Kestrel and shows the device's answer.
TEST_F(EditorRun, ControlBarSelectsASceneOnTheDevice)
{
    editortest::WindowFinder finder;
    Window main = 0;
    StartForInput(finder, main);
    if (IsSkipped() || HasFatalFailure())
        return;
    Display* display = finder.GetDisplay();
    ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));

    // The first scene is lit once the bar follows the device's current state; the first row down the
    // window that shows it lit is the top row of its button.
    const auto findTop = [&] {
        for (int top = windowTop; top < windowTop + 150; ++top)
        {
            area.top = top - juce::roundToInt(32 * area.scale);
            if (SceneButtonLooksOn(display, area, 0))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(editortest::PollFor(findTop, kStartLimitMs)) << EditorLog();
    area.top += juce::roundToInt(6 * area.scale);
    ASSERT_FALSE(SceneButtonLooksOn(display, area, 2));

    const auto button = area.ToScreen(742 + 2 * 48 + 20, 26 + 15);
    // Controls are enabled when the device's initialisation has ended; a click before that is ignored.
    const bool selected = editortest::PollFor(
        [&] {
            XTestFakeMotionEvent(display, -1, button.x, button.y, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            // A hovered button shows its pointer-over look; only the device's answer counts.
            XTestFakeMotionEvent(display, -1, area.left + 5, area.top + 600, CurrentTime);
            XFlush(display);
            return editortest::PollFor([&] { return SceneButtonLooksOn(display, area, 2); }, 1000);
        },
        30000);
    ASSERT_TRUE(selected) << "scene 3 never became current";
    EXPECT_TRUE(editortest::PollFor(
        [&] { return !SceneButtonLooksOn(display, area, 0) && SceneButtonLooksOn(display, area, 2); }, 5000));
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

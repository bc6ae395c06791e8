#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

using editortest::SceneButtonLooksOn;

// The running editor's control bar selects scene 3 on the emulated Kestrel and shows the device's answer.
TEST_F(EditorRun, ControlBarSelectsASceneOnTheDevice)
{
    if (!StartForInput())
        return;
    editortest::ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));

    ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();
    ASSERT_FALSE(SceneButtonLooksOn(display, area, 2));

    const auto button = area.ToScreen(742 + 2 * 48 + 20, 26 + 15);
    // Controls are enabled when the device's initialisation has ended; a click before that is ignored.
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const bool selected = editortest::PollFor(
        [&] {
            XTestFakeMotionEvent(display, -1, button.x, button.y, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            // A hovered button shows its pointer-over look; only the device's answer counts.
            XTestFakeMotionEvent(display, -1, area.left + 5, area.top + 600, CurrentTime);
            XFlush(display);
            return editortest::PollFor([&] { return SceneButtonLooksOn(display, area, 2); }, 5000);
        },
        kStartLimitMs);
    ASSERT_TRUE(selected) << "scene 3 never became current";
    EXPECT_TRUE(editortest::PollFor(
        [&] { return !SceneButtonLooksOn(display, area, 0) && SceneButtonLooksOn(display, area, 2); }, 5000));
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

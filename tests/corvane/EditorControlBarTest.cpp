#include "EditorProcess.h"
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace
{
// Where the main window's content lies on the screen, and its zoom.
struct ContentArea
{
    int left = 0;
    int top = 0;
    double scale = 1.0;

    juce::Point<int> ToScreen(int x, int y) const
    {
        return { left + juce::roundToInt(x * scale), top + juce::roundToInt(y * scale) };
    }
};

// The content's left edge and zoom: it fills the window inside a one-pixel frame. Its top is found later,
// below the title and menu bars, from the lit first scene button.
bool FindContentColumns(Display* display, Window window, ContentArea& area, int& windowTop)
{
    XWindowAttributes attributes {};
    Window child = 0;
    int x = 0, y = 0;
    if (XGetWindowAttributes(display, window, &attributes) == 0
        || XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) == 0)
        return false;
    area.scale = (attributes.width - 2) / 1280.0;
    area.left = x + 1;
    windowTop = y;
    return area.scale > 0.2;
}

juce::Colour ScreenPixel(Display* display, juce::Point<int> at)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    const auto pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return juce::Colour(static_cast<juce::uint8>((pixel >> 16) & 0xFF), static_cast<juce::uint8>((pixel >> 8) & 0xFF),
                        static_cast<juce::uint8>(pixel & 0xFF));
}

// A scene button toggled on takes the skin's teal "down" fill; off it is grey.
bool SceneButtonLooksOn(Display* display, const ContentArea& area, int scene)
{
    const auto pixel = ScreenPixel(display, area.ToScreen(742 + (scene % 4) * 48 + 6, 26 + (scene / 4) * 40 + 6));
    return pixel.getBlue() > pixel.getRed() + 20;
}

bool PollFor(const std::function<bool()>& done, int limitMs)
{
    for (int waited = 0; waited < limitMs; waited += 50)
    {
        if (done())
            return true;
        juce::Thread::sleep(50);
    }
    return done();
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
    ASSERT_TRUE(FindContentColumns(display, main, area, windowTop));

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
    ASSERT_TRUE(PollFor(findTop, kStartLimitMs)) << m_home.child("editor.log").loadFileAsString();
    area.top += juce::roundToInt(6 * area.scale);
    ASSERT_FALSE(SceneButtonLooksOn(display, area, 2));

    const auto button = area.ToScreen(742 + 2 * 48 + 20, 26 + 15);
    // Controls are enabled when the device's initialisation has ended; a click before that is ignored.
    const bool selected = PollFor(
        [&] {
            XTestFakeMotionEvent(display, -1, button.x, button.y, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            // A hovered button shows its pointer-over look; only the device's answer counts.
            XTestFakeMotionEvent(display, -1, area.left + 5, area.top + 600, CurrentTime);
            XFlush(display);
            return PollFor([&] { return SceneButtonLooksOn(display, area, 2); }, 1000);
        },
        30000);
    ASSERT_TRUE(selected) << "scene 3 never became current";
    EXPECT_TRUE(
        PollFor([&] { return !SceneButtonLooksOn(display, area, 0) && SceneButtonLooksOn(display, area, 2); }, 5000));
    EXPECT_EQ(QuitAndWait(), 0) << m_home.child("editor.log").loadFileAsString();
}

#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace metersrun
{
const std::string kTitle = "I/O Meters - Corvane";

Window MetersWindowOf(editortest::WindowFinder& finder, pid_t pid)
{
    for (const auto& window : finder.WindowsOf(pid))
        if (window.second == kTitle)
            return window.first;
    return 0;
}

juce::Point<int> ScreenOrigin(Display* display, Window window)
{
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { x, y };
}

// How many pixels of the INST meter (panel 40, 56, 20 x 120) are lit in the input colour.
int LitInstrumentPixels(Display* display, Window window)
{
    const auto origin = ScreenOrigin(display, window);
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    int lit = 0;
    for (int y = 56; y < 176; ++y)
    {
        const auto pixel = juce::Colour(static_cast<juce::uint32>(screen.At(origin.x + 50, origin.y + y)));
        if (pixel.getBlue() > 0xC0 && pixel.getGreen() > 0xA0 && pixel.getRed() < 0x40)
            ++lit;
    }
    return lit;
}
}

// Tools > "I/O Meters" on the running editor opens the meters window, whose ANALOG IN bars follow the emulated
// Kestrel's levels; Escape closes it and the menu opens it again where it was.
TEST_F(EditorRun, IoMetersShowMovingInputLevelsAndReopenInPlace)
{
    using namespace metersrun;
    if (!StartForInput())
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    XWindowAttributes attributes {};
    Window child = 0;
    int left = 0, top = 0;
    ASSERT_TRUE(XGetWindowAttributes(display, main, &attributes) != 0);
    ASSERT_TRUE(XTranslateCoordinates(display, main, DefaultRootWindow(display), 0, 0, &left, &top, &child) != 0);

    const auto windowsNow = [&] {
        std::set<Window> windows;
        for (const auto& window : finder.WindowsOf(m_pid))
            windows.insert(window.first);
        return windows;
    };
    const auto closeMenus = [&](const std::set<Window>& keep) {
        for (int i = 0; i < 6 && windowsNow() != keep; ++i)
        {
            const auto open = windowsNow().size();
            editortest::PressKey(display, XK_Escape);
            if (!editortest::PollFor([&] { return windowsNow().size() < open; }, 2000, 20))
                break;
        }
    };
    // Opens "Preset" from the menu bar, walks right to "Tools" and picks its downs-th enabled entry.
    const auto pickTools = [&](std::set<Window>& seen, int downs) {
        Window menu = 0;
        for (int y = top + 2; y < top + 160 && menu == 0; y += 5)
        {
            editortest::ClickAt(display, { left + 16, y });
            menu = editortest::WaitForNewWindow(finder, m_pid, main, seen, 450);
        }
        if (menu == 0)
            return false;
        seen.insert(menu);
        XTestFakeMotionEvent(display, -1, left + attributes.width - 8, top + 600, CurrentTime);
        XFlush(display);
        for (int index = 1; index < 3; ++index)
        {
            if (!editortest::WaitUntilPainted(display, menu))
                return false;
            editortest::PressKey(display, XK_Right);
            menu = editortest::WaitForNewWindow(finder, m_pid, main, seen);
            if (menu == 0)
                return false;
            seen.insert(menu);
        }
        if (!editortest::WaitUntilPainted(display, menu))
            return false;
        for (int i = 0; i < downs; ++i)
            editortest::PressKey(display, XK_Down);
        editortest::PressKey(display, XK_Return);
        return true;
    };
    // The entries above "I/O Meters" that are enabled depend on which panels exist: each entry in turn is
    // tried, and whatever else it opened is closed again with Escape.
    const auto initial = windowsNow();
    const auto openMeters = [&] {
        for (int downs = 1; downs <= 10; ++downs)
            for (int attempt = 0; attempt < 3; ++attempt)
            {
                closeMenus(initial);
                auto seen = initial;
                if (!pickTools(seen, downs))
                    continue;
                if (editortest::PollFor([&] { return MetersWindowOf(finder, m_pid) != 0; }, 5000, 20))
                    return true;
                // Something else opened (the tuner, say): Escape and a click on the dimmed window close it.
                editortest::PressKey(display, XK_Escape);
                closeMenus(initial);
                editortest::ClickAt(display, { left + 40, top + attributes.height - 40 });
                break;
            }
        return false;
    };
    ASSERT_TRUE(openMeters()) << EditorLog();
    const Window meters = MetersWindowOf(finder, m_pid);
    ASSERT_TRUE(editortest::WaitUntilPainted(display, meters));

    std::set<int> heights;
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            heights.insert(LitInstrumentPixels(display, meters));
            return heights.size() >= 3;
        },
        kStartLimitMs))
        << "the INST bar stood still\n"
        << EditorLog();

    const auto placed = ScreenOrigin(display, meters);
    // A click on the panel's background gives the window the keyboard.
    editortest::ClickAt(display, placed + juce::Point<int>(6, 200));
    ASSERT_TRUE(editortest::WaitForFocus(display, meters));
    editortest::PressKey(display, XK_Escape);
    ASSERT_TRUE(editortest::PollFor([&] { return MetersWindowOf(finder, m_pid) == 0; }, 10000, 20)) << EditorLog();

    ASSERT_TRUE(openMeters()) << EditorLog();
    const Window again = MetersWindowOf(finder, m_pid);
    ASSERT_TRUE(editortest::WaitUntilPainted(display, again));
    EXPECT_EQ(ScreenOrigin(display, again), placed) << "the window reopens where it was closed";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

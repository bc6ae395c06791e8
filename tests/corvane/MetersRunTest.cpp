#include "MenuBarDriver.h"
#include <algorithm>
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

// The screen position of the window's content, below the skin's title bar.
juce::Point<int> ScreenOrigin(Display* display, Window window)
{
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { x, y + editortest::kSkinTitleBarHeight };
}

// The window's bars move all the time, so its picture never holds still: any painted pixel is enough.
bool WaitUntilAnythingPainted(Display* display, Window window, int limitMs)
{
    return editortest::PollFor(
        [&] {
            const auto pixels = editortest::PicturePixels(display, window);
            return std::any_of(pixels.begin(), pixels.end(), [](unsigned long p) { return p != 0; });
        },
        limitMs);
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
// Kestrel's levels and go dark when the group is switched off; Escape closes it and the menu opens it again where
// it was.
TEST_F(EditorRun, IoMetersShowMovingInputLevelsAndReopenInPlace)
{
    using namespace metersrun;
    if (!StartForInput())
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    constexpr int kTools = 2;
    // "I/O Meters" is the eighth entry of "Tools", below "Pakrun...", the three manager entries, "TONE3000",
    // "Tuner" and "Preset Leveling".
    constexpr int kMetersEntry = 7;
    const auto openMeters = [&] {
        juce::StringArray missed;
        const bool opened = menuBar.ChooseEntry(
            kTools, kMetersEntry, [&] { return MetersWindowOf(finder, m_pid) != 0; }, 5000, kStartLimitMs, missed);
        return opened ? ::testing::AssertionSuccess()
                      : ::testing::AssertionFailure() << "missed: " << missed.joinIntoString("; ");
    };
    ASSERT_TRUE(openMeters()) << EditorLog();
    const Window meters = MetersWindowOf(finder, m_pid);
    ASSERT_TRUE(WaitUntilAnythingPainted(display, meters, kStartLimitMs));

    std::set<int> heights;
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            heights.insert(LitInstrumentPixels(display, meters));
            return heights.size() >= 3;
        },
        kStartLimitMs))
        << "the INST bar stood still\n"
        << EditorLog();

    // The ANALOG IN group's switch (panel 213, 20, 34 x 20) turns the group off and its bars go dark; a click the
    // busy window did not take is repeated.
    const auto groupSwitch = ScreenOrigin(display, meters) + juce::Point<int>(230, 30);
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, groupSwitch);
            return editortest::PollFor([&] { return LitInstrumentPixels(display, meters) == 0; }, 10000);
        },
        kStartLimitMs))
        << "the ANALOG IN bars stayed lit\n"
        << EditorLog();

    const auto placed = ScreenOrigin(display, meters);
    // A click on the panel's background gives the window the keyboard.
    editortest::ClickAt(display, placed + juce::Point<int>(6, 200));
    ASSERT_TRUE(editortest::WaitForFocus(display, meters));
    editortest::PressKey(display, XK_Escape);
    ASSERT_TRUE(editortest::PollFor([&] { return MetersWindowOf(finder, m_pid) == 0; }, 10000, 20)) << EditorLog();

    ASSERT_TRUE(openMeters()) << EditorLog();
    const Window again = MetersWindowOf(finder, m_pid);
    ASSERT_TRUE(WaitUntilAnythingPainted(display, again, kStartLimitMs));
    EXPECT_EQ(ScreenOrigin(display, again), placed) << "the window reopens where it was closed";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

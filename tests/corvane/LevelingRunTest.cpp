#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace levelingrun
{
const std::string kTitle = "Preset Leveling - Corvane";
// Output 1's level knob (placed 28 below its layout position) and the Save button's lamp, in panel pixels.
const juce::Rectangle<int> kOutput1Knob { 348, 88, 72, 96 };
const juce::Point<int> kSaveButton { 60, 375 };
const juce::Point<int> kSaveLamp { 112, 375 };

Window LevelingWindowOf(editortest::WindowFinder& finder, pid_t pid)
{
    for (const auto& window : finder.WindowsOf(pid))
        if (window.second == kTitle)
            return window.first;
    return 0;
}

// The screen position of the window's content, below the skin's title bar.
juce::Point<int> OriginOf(Display* display, Window window)
{
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return { x, y + editortest::kSkinTitleBarHeight };
}

std::vector<juce::uint32> KnobPixels(Display* display, juce::Point<int> origin)
{
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    std::vector<juce::uint32> pixels;
    for (int y = kOutput1Knob.getY(); y < kOutput1Knob.getBottom(); ++y)
        for (int x = kOutput1Knob.getX(); x < kOutput1Knob.getRight(); ++x)
            pixels.push_back(static_cast<juce::uint32>(screen.At(origin.x + x, origin.y + y)));
    return pixels;
}

// The lamp's orange while the preset is edited.
bool LampLit(Display* display, juce::Point<int> origin)
{
    const auto pixel = editortest::ScreenPixel(display, origin + kSaveLamp);
    return pixel.getRed() > 0xC0 && pixel.getGreen() > 0x80 && pixel.getBlue() < 0x60;
}

// Drags the knob upwards with the left button, in small steps, as a hand would.
void DragKnobUp(Display* display, juce::Point<int> origin)
{
    const auto start = origin + kOutput1Knob.getCentre() - juce::Point<int>(0, 6);
    XTestFakeMotionEvent(display, -1, start.x, start.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    for (int step = 1; step <= 10; ++step)
    {
        XTestFakeMotionEvent(display, -1, start.x, start.y - 4 * step, CurrentTime);
        XFlush(display);
        editortest::PollFor([] { return false; }, 20, 20);
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}
}

// Ctrl-L on the running editor opens the preset leveling window; dragging Output 1's level knob changes the
// device's value, which the knob then shows, and lights the edited lamp; Save puts it out again; Ctrl-8 and
// Ctrl-2 in the window select scenes 8 and 2 on the device, as the main window's scene buttons show.
TEST_F(EditorRun, LevelingKeyShowsTheKnobsAndSaveClearsTheEditedLamp)
{
    using namespace levelingrun;
    // The leveling window opens low on the screen, clear of the main window's scene buttons.
    juce::StringPairArray seed;
    seed.set("LEVELING_WINDOW_STATE", "40 620 788 416");
    if (!StartForInput(seed))
        return;
    editortest::ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    // The command is enabled once the device is initialised; a press the busy editor ignored is repeated.
    const bool opened = editortest::PollFor(
        [&] {
            if (LevelingWindowOf(finder, m_pid) != 0)
                return true;
            XSetInputFocus(display, main, RevertToParent, CurrentTime);
            editortest::PressWithControl(display, XK_l);
            return editortest::PollFor([&] { return LevelingWindowOf(finder, m_pid) != 0; }, 5000);
        },
        kStartLimitMs);
    ASSERT_TRUE(opened) << EditorLog();
    const Window leveling = LevelingWindowOf(finder, m_pid);
    ASSERT_TRUE(editortest::WaitUntilPainted(display, leveling));
    const auto origin = OriginOf(display, leveling);

    // The knob shows the device's level once its first value has come back.
    auto before = KnobPixels(display, origin);
    editortest::PollFor(
        [&] {
            const auto now = KnobPixels(display, origin);
            const bool settled = now == before;
            before = now;
            return settled;
        },
        10000, 500);
    EXPECT_FALSE(LampLit(display, origin)) << "the preset starts unedited";

    bool changed = false;
    for (int attempt = 0; attempt < 3 && !changed; ++attempt)
    {
        DragKnobUp(display, origin);
        changed = editortest::PollFor([&] { return KnobPixels(display, origin) != before; }, 10000);
    }
    EXPECT_TRUE(changed) << "the knob did not move\n" << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return LampLit(display, origin); }, kStartLimitMs))
        << "the edited lamp did not light\n"
        << EditorLog();

    const bool saved = editortest::PollFor(
        [&] {
            editortest::ClickAt(display, origin + kSaveButton);
            return editortest::PollFor([&] { return !LampLit(display, origin); }, 5000);
        },
        kStartLimitMs);
    EXPECT_TRUE(saved) << "Save left the lamp lit\n" << EditorLog();

    editortest::ClickAt(display, origin + juce::Point<int>(700, 380));
    ASSERT_TRUE(editortest::WaitForFocus(display, leveling));
    // A scene key the busy editor lost is pressed again once the device's scene has not followed.
    const auto selectScene = [&](KeySym key, int scene) {
        return editortest::PollFor(
            [&] {
                editortest::PressWithControl(display, key);
                return editortest::PollFor([&] { return editortest::SceneButtonLooksOn(display, area, scene); }, 5000);
            },
            kStartLimitMs);
    };
    EXPECT_TRUE(selectScene(XK_8, 7)) << "Ctrl-8 did not select scene 8\n" << EditorLog();
    EXPECT_TRUE(selectScene(XK_2, 1)) << "Ctrl-2 did not select scene 2\n" << EditorLog();
    EXPECT_FALSE(editortest::SceneButtonLooksOn(display, area, 7)) << "scene 8 stayed lit";
    editortest::PressKey(display, XK_Escape);
    EXPECT_TRUE(editortest::PollFor([&] { return LevelingWindowOf(finder, m_pid) == 0; }, 20000)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace
{
std::vector<unsigned long> Area(const editortest::WindowPicture& picture, int cx, int cy, int radius)
{
    std::vector<unsigned long> pixels;
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            pixels.push_back(picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1)));
    return pixels;
}
}

// In the running editor a click on the preset's first block shows its page; arrow keys on its first knob reach
// the emulated Kestrel, whose answers turn the knob. Ctrl+Z undoes the turn on the device and Ctrl+Y redoes it.
TEST_F(EditorRun, BlockEditorKnobChangesTheEmulatedDeviceAndUndoes)
{
    if (!StartForInput())
        return;

    // The knob takes keys while the controls are enabled.
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    editortest::ContentArea content;
    ASSERT_TRUE(editortest::WaitForControls(display, main, content, kStartLimitMs)) << EditorLog();
    // Factory preset 0 begins with the Input block in row 2, column 0: a click shows its page.
    const auto grid = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 0)) != editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(grid.found) << "the grid never showed the preset\n" << EditorLog();
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(grid.Centre(2, 0)), kStartLimitMs))
        << EditorLog();
    // The field spans 1160 skin pixels from x 111, y 85 of the panel; the first knob's centre is at 168, 143.
    // The page is taken once it is laid out: the field in the same place in two pictures in a row, with the knob
    // drawn over it where it is looked for.
    int knobX = 0, knobY = 0;
    double scale = 1.0;
    std::vector<int> previous;
    const bool shown = editortest::WaitForPicture(
        display, main,
        [&](const editortest::WindowPicture& picture) {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!editortest::FindLowestBand(picture, editortest::kFieldFill, left, top, right, bottom)
                || right - left <= 400 || bottom - top <= 100)
                return false;
            const std::vector<int> bounds { left, top, right, bottom };
            const bool settled = bounds == previous;
            previous = bounds;
            scale = (right - left + 2) / 1160.0;
            knobX = left + static_cast<int>((168 - 111) * scale);
            knobY = top + static_cast<int>((143 - 85) * scale);
            const auto centre = Area(picture, knobX, knobY, static_cast<int>(10 * scale));
            return settled
                   && std::count(centre.begin(), centre.end(), editortest::kFieldFill) * 2
                          < static_cast<long>(centre.size());
        },
        kStartLimitMs);
    ASSERT_TRUE(shown) << "the block editor's page never appeared\n" << EditorLog();

    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, main, DefaultRootWindow(display), knobX, knobY, &rootX, &rootY, &child);
    // The knob with its value box below it.
    const auto knob = [&] {
        const editortest::WindowPicture picture(display, main);
        auto pixels = Area(picture, knobX, knobY, static_cast<int>(30 * scale));
        const auto box = Area(picture, knobX, knobY + static_cast<int>(42 * scale), static_cast<int>(12 * scale));
        pixels.insert(pixels.end(), box.begin(), box.end());
        return pixels;
    };

    // Keys go to the window under the pointer, which rests afterwards in the window's bottom left corner, away from
    // the knob's hover look and its tooltip.
    XWindowAttributes attributes {};
    ASSERT_TRUE(XGetWindowAttributes(display, main, &attributes) != 0);
    const auto rest = OnScreen({ 4, attributes.height - 4 });

    // A click gives the knob the keyboard; one the busy editor ignored is repeated with its steps. What the knob's
    // focus shows comes before any step: the knob's picture once it holds still.
    const auto code = XKeysymToKeycode(display, XK_Up);
    std::vector<unsigned long> before;
    const bool turned = editortest::PollFor(
        [&] {
            XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XTestFakeMotionEvent(display, -1, rest.x, rest.y, CurrentTime);
            XFlush(display);
            before = knob();
            editortest::PollFor(
                [&] {
                    const auto now = knob();
                    const bool still = now == before;
                    before = now;
                    return still;
                },
                10000, 100);
            // One step at a time, each given the time to come back from the device.
            for (int i = 0; i < 20; ++i)
            {
                XTestFakeKeyEvent(display, code, True, CurrentTime);
                XTestFakeKeyEvent(display, code, False, CurrentTime);
                XFlush(display);
                if (editortest::PollFor([&] { return knob() != before; }, 1000, 50))
                    return true;
            }
            return false;
        },
        kStartLimitMs, 0);
    ASSERT_TRUE(turned) << "the knob at " << knobX << "," << knobY << " did not move";

    // The knob follows the device's answers to the undo and redo writes: it turns back, then on again. A press
    // the busy editor ignored leaves the knob as it was and is repeated.
    const auto settled = [&] {
        auto last = knob();
        editortest::PollFor(
            [&] {
                const auto now = knob();
                const bool still = now == last;
                last = now;
                return still;
            },
            10000, 100);
        return last;
    };
    const auto pressUntilTurned = [&](KeySym key) {
        const auto from = settled();
        return editortest::PollFor(
            [&] {
                editortest::PressWithControl(display, key);
                return editortest::PollFor([&] { return knob() != from; }, 3000, 50);
            },
            30000, 0);
    };
    EXPECT_TRUE(pressUntilTurned(XK_z)) << "Ctrl+Z did not turn the knob back\n" << EditorLog();
    EXPECT_TRUE(pressUntilTurned(XK_y)) << "Ctrl+Y did not turn the knob again\n" << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

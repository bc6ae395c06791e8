#include "DrivenEditor.h"
#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace
{
void Drag(Display* display, juce::Point<int> from, juce::Point<int> to)
{
    XTestFakeMotionEvent(display, -1, from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    for (int step = 1; step <= 12; ++step)
        XTestFakeMotionEvent(display, -1, from.x + (to.x - from.x) * step / 12, from.y + (to.y - from.y) * step / 12,
                             CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}
}

// The running editor shows the emulated Kestrel's preset in its grid; a block dragged with the mouse to an empty
// cell moves there on the emulator and comes back in the grid, and a click selects a block. The drag is the X
// server's mouse input, given once the grid takes input; the rest goes through the driver.
TEST_F(DrivenFocusRun, GridShowsTheEmulatorsBlocksAndMovesOne)
{
    if (!StartDriven() || !FindMainForInput())
        return;

    // Factory preset 0: the amp in row 2, column 3; the cell above it is empty.
    const auto amp = WaitForFactoryAmp();
    ASSERT_TRUE(amp.isNotEmpty()) << "the device model never held the factory preset\n" << EditorLog();
    const auto shown = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 3)) != editortest::kEmptyCellFill
                   && p.At(g.Centre(1, 3)) == editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(shown.found) << "the grid never showed the preset\n" << EditorLog();

    // The grid is disabled while the device model works: the drag waits for the start-up's end and both cells.
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("grid.cell.r2c3", "enabled", "1", kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("grid.cell.r1c3", "enabled", "1", kStartLimitMs)) << EditorLog();
    Drag(display, OnScreen(shown.Centre(2, 3)), OnScreen(shown.Centre(1, 3)));
    juce::String last;
    ASSERT_TRUE(driver.Poll(
        [&] {
            last = Device({ "cell", "1", "3" }) + " above " + Device({ "cell", "2", "3" });
            return last == amp + " above 0";
        },
        kStartLimitMs))
        << "the dragged block did not move on the device (cells: " << last << ")\n"
        << EditorLog();
    const auto moved = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(1, 3)) != editortest::kEmptyCellFill
                   && p.At(g.Centre(2, 3)) == editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(moved.found) << "the grid did not show the moved block\n" << EditorLog();

    // A click on the block in (2, 4) selects it: its border turns yellow.
    ActWhenReady({ "click", "grid.cell.r2c4" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("grid.cell.r2c4", "toggle", "1", kStartLimitMs))
        << "the clicked block was not selected";
    const auto selected = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            const auto border = g.TopBorder(2, 4);
            for (int dy = -2; dy <= 3; ++dy)
                if (p.At(border + juce::Point<int>(0, dy)) == editortest::kSelectedBorder)
                    return true;
            return false;
        },
        kStartLimitMs);
    EXPECT_TRUE(selected.found) << "the selected block shows no yellow border";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

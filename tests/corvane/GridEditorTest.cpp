#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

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

// The running editor shows the emulated Kestrel's preset in its grid; a block dragged to an empty cell moves
// there on the emulator and comes back in the grid, and a click selects a block.
TEST_F(EditorRun, GridShowsTheEmulatorsBlocksAndMovesOne)
{
    if (!StartForInput())
        return;

    // Bounded polls of the window's picture while the emulator's preset arrives and edits come back.
    const auto waitFor =
        [&](const std::function<bool(const editortest::WindowPicture&, const editortest::ShownGrid&)>& done,
            int limitMs) { return editortest::WaitForGrid(display, main, done, limitMs); };

    // Factory preset 0: the amp in row 2, column 3; the cell above it is empty.
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const auto shown = waitFor(
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 3)) != editortest::kEmptyCellFill
                   && p.At(g.Centre(1, 3)) == editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(shown.found) << "the grid never showed the preset\n" << EditorLog();

    // The grid is disabled while the device model works: drag again until the move has come back.
    editortest::ShownGrid moved;
    for (int attempt = 0; attempt < 20 && !moved.found; ++attempt)
    {
        Drag(display, OnScreen(shown.Centre(2, 3)), OnScreen(shown.Centre(1, 3)));
        moved = waitFor(
            [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
                return p.At(g.Centre(1, 3)) != editortest::kEmptyCellFill
                       && p.At(g.Centre(2, 3)) == editortest::kEmptyCellFill;
            },
            5000);
    }
    ASSERT_TRUE(moved.found) << "the dragged block did not move\n" << EditorLog();

    // A click on the block in (2, 4) selects it: its border turns yellow.
    editortest::ShownGrid selected;
    for (int attempt = 0; attempt < 10 && !selected.found; ++attempt)
    {
        editortest::ClickAt(display, OnScreen(moved.Centre(2, 4)));
        selected = waitFor(
            [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
                const auto border = g.TopBorder(2, 4);
                for (int dy = -2; dy <= 3; ++dy)
                    if (p.At(border + juce::Point<int>(0, dy)) == editortest::kSelectedBorder)
                        return true;
                return false;
            },
            3000);
    }
    EXPECT_TRUE(selected.found) << "the clicked block was not selected";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

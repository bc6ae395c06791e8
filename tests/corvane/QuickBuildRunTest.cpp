#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace quickbuilde2e
{
using Area = editortest::ContentArea;

// The palette lies below the grid at content y 522: its own grey in the left margin and its field's near-black
// in the gap between the first two rows of blocks.
bool PaletteShown(Display* display, const Area& area)
{
    const auto near = [](juce::Colour pixel, int level) {
        return std::abs(pixel.getRed() - level) <= 3 && std::abs(pixel.getGreen() - level) <= 3
               && std::abs(pixel.getBlue() - level) <= 3;
    };
    return near(editortest::ScreenPixel(display, area.ToScreen(4, 522 + 200)), 0x2A)
           && near(editortest::ScreenPixel(display, area.ToScreen(640, 522 + 117)), 0x19);
}

// The centre of palette cell (row, column) on the screen.
juce::Point<int> PaletteCell(const Area& area, int row, int column)
{
    return area.ToScreen(20 + 70 * column + 27, 522 + 70 + 53 * row + 20);
}

// Presses Q until the palette's shown state is the wanted one; a press the busy editor lost is repeated only
// after the state was checked.
bool PressQUntil(Display* display, const Area& area, bool shown, int limitMs)
{
    return editortest::PollFor(
        [&] {
            if (PaletteShown(display, area) == shown)
                return true;
            editortest::PressKey(display, XK_q);
            return editortest::PollFor([&] { return PaletteShown(display, area) == shown; }, 15000);
        },
        limitMs);
}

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

// The running editor over the emulated Kestrel: key Q shows the palette of the device's blocks; "Delay 2",
// dragged onto an empty grid cell, goes into the emulator's preset and comes back in the grid; Q hides the
// palette again.
TEST_F(EditorRun, QuickBuildKeyShowsThePaletteAndADraggedBlockEntersTheGrid)
{
    if (!StartForInput())
        return;
    quickbuilde2e::Area area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    // Factory preset 0: the amp in row 2, column 3; the cell above it is empty.
    const auto waitFor =
        [&](const std::function<bool(const editortest::WindowPicture&, const editortest::ShownGrid&)>& done,
            int limitMs) { return editortest::WaitForGrid(display, main, done, limitMs); };
    const auto shown = waitFor(
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 3)) != editortest::kEmptyCellFill
                   && p.At(g.Centre(1, 3)) == editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(shown.found) << "the grid never showed the preset\n" << EditorLog();

    ASSERT_FALSE(quickbuilde2e::PaletteShown(display, area)) << "the block editor shows before the key";
    EXPECT_FALSE(editortest::BarButtonLooksOn(display, area, editortest::kQuickBuildButton));
    ASSERT_TRUE(quickbuilde2e::PressQUntil(display, area, true, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor(
        [&] { return editortest::BarButtonLooksOn(display, area, editortest::kQuickBuildButton); }, 60000))
        << "the Quick Build button is lit while the palette shows";

    // The Kestrel's palette: nine inputs and outputs, then by name "Amp 1" ... "Delay 1", "Delay 2" at index 22,
    // the fifth cell of the second row. The grid may still be busy: drag again until the block has come back.
    editortest::ShownGrid inserted;
    for (int attempt = 0; attempt < 10 && !inserted.found; ++attempt)
    {
        quickbuilde2e::Drag(display, quickbuilde2e::PaletteCell(area, 1, 4), OnScreen(shown.Centre(1, 3)));
        inserted =
            waitFor([](const editortest::WindowPicture& p,
                       const editortest::ShownGrid& g) { return p.At(g.Centre(1, 3)) != editortest::kEmptyCellFill; },
                    8000);
    }
    ASSERT_TRUE(inserted.found) << "the dragged block did not enter the grid\n" << EditorLog();

    EXPECT_TRUE(quickbuilde2e::PressQUntil(display, area, false, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor(
        [&] { return !editortest::BarButtonLooksOn(display, area, editortest::kQuickBuildButton); }, 60000));
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

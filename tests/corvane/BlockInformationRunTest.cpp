#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace blockinformationrun
{
// The pixels of the block button at row and column of the shown grid, in a picture of the window.
std::vector<unsigned long> BlockPixels(const editortest::WindowPicture& picture, const editortest::ShownGrid& grid,
                                       int row, int column)
{
    const auto centre = grid.Centre(row, column);
    const int halfWidth = juce::roundToInt(24 * grid.scale);
    const int halfHeight = juce::roundToInt(17 * grid.scale);
    std::vector<unsigned long> pixels;
    for (int y = centre.y - halfHeight; y <= centre.y + halfHeight; ++y)
        for (int x = centre.x - halfWidth; x <= centre.x + halfWidth; ++x)
            pixels.push_back(picture.At(x, y));
    return pixels;
}

// The bar's "Block Info" button takes the skin's dark teal "down" fill while the grid shows block information.
bool BlockInfoButtonLooksOn(Display* display, const editortest::ContentArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(330 + 4, 121 + 4));
    return pixel.getBlue() > pixel.getRed() + 20;
}
}

// The bar's "Block Info" button turns the grid's blocks into their short name, instance and channel and is lit
// meanwhile; a second press brings the icons back.
TEST_F(EditorRun, BlockInformationShowsInTheGrid)
{
    using blockinformationrun::BlockInfoButtonLooksOn;
    using blockinformationrun::BlockPixels;
    if (!StartForInput())
        return;
    editortest::ContentArea area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    // The icons are taken once the device's preset shows: factory preset 0 begins with the Input block in row 2.
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const auto grid = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 0)) != editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(grid.found) << EditorLog();

    // The pointer rests on the block editor's empty page, so no button shows its pointer-over look.
    const auto away = area.ToScreen(640, 880);
    XTestFakeMotionEvent(display, -1, away.x, away.y, CurrentTime);
    XFlush(display);
    ASSERT_FALSE(BlockInfoButtonLooksOn(display, area));
    std::vector<unsigned long> icons;
    ASSERT_TRUE(editortest::WaitForPicture(
        display, main,
        [&](const editortest::WindowPicture& picture) {
            auto now = BlockPixels(picture, grid, 2, 0);
            const bool still = now == icons;
            icons = std::move(now);
            return still;
        },
        10000));

    const auto button = area.ToScreen(330 + 50, 121 + 11);
    const auto press = [&] {
        editortest::ClickAt(display, button);
        XTestFakeMotionEvent(display, -1, away.x, away.y, CurrentTime);
        XFlush(display);
    };
    // A press the busy editor ignored is repeated, turning the information on and off again alike.
    const bool lit = editortest::PollFor(
        [&] {
            press();
            return editortest::PollFor([&] { return BlockInfoButtonLooksOn(display, area); }, 5000);
        },
        kStartLimitMs);
    ASSERT_TRUE(lit) << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(
        display, main,
        [&](const editortest::WindowPicture& picture) { return BlockPixels(picture, grid, 2, 0) != icons; }, 10000))
        << "the input block kept its icon";

    const bool unlit = editortest::PollFor(
        [&] {
            press();
            return editortest::PollFor([&] { return !BlockInfoButtonLooksOn(display, area); }, 5000);
        },
        kStartLimitMs);
    EXPECT_TRUE(unlit) << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(
        display, main,
        [&](const editortest::WindowPicture& picture) { return BlockPixels(picture, grid, 2, 0) == icons; }, 10000))
        << "the input block's icon did not come back";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

#include "EditorProcess.h"
#include <X11/extensions/XTest.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace
{
constexpr unsigned long kEmptyCellFill = 0x0c0c0c;
constexpr unsigned long kPanelFill = 0x191919;
constexpr unsigned long kSelectedBorder = 0xffbc00;

// The grid as the running editor shows it: located by its background panel in a picture of the window.
struct ShownGrid
{
    bool found = false;
    double originX = 0.0, originY = 0.0, scale = 1.0;

    // The centre of a cell's block, or a point on its top border, in window pixels.
    juce::Point<int> Centre(int row, int column) const
    {
        return { (int) (originX + (21 + column * 91 + 27) * scale), (int) (originY + (11 + row * 60 + 20) * scale) };
    }
    juce::Point<int> TopBorder(int row, int column) const
    {
        return { (int) (originX + (21 + column * 91 + 27) * scale), (int) (originY + (11 + row * 60) * scale + 0.5) };
    }
};

class WindowPicture
{
public:
    WindowPicture(Display* display, Window window)
    {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes(display, window, &attributes) != 0)
            m_image = XGetImage(display, window, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height,
                                AllPlanes, ZPixmap);
    }
    ~WindowPicture()
    {
        if (m_image != nullptr)
            XDestroyImage(m_image);
    }
    int Width() const { return m_image != nullptr ? m_image->width : 0; }
    int Height() const { return m_image != nullptr ? m_image->height : 0; }
    unsigned long At(juce::Point<int> p) const
    {
        if (m_image == nullptr || p.x < 0 || p.y < 0 || p.x >= Width() || p.y >= Height())
            return 0xffffffff;
        return XGetPixel(m_image, p.x, p.y) & 0xffffff;
    }

    // The first row with a long run of the panel's fill, and that run's ends.
    ShownGrid FindGrid() const
    {
        ShownGrid grid;
        for (int y = 0; y < Height() && !grid.found; ++y)
        {
            int first = -1, last = -1, count = 0;
            for (int x = 0; x < Width(); ++x)
                if (At({ x, y }) == kPanelFill)
                {
                    first = first < 0 ? x : first;
                    last = x;
                    ++count;
                }
            if (count > Width() / 2)
            {
                grid.found = true;
                grid.scale = (last - first + 1) / 1262.0;
                grid.originX = first - 9 * grid.scale;
                grid.originY = y - 2 * grid.scale;
            }
        }
        return grid;
    }

private:
    XImage* m_image = nullptr;
};

void Drag(Display* display, juce::Point<int> from, juce::Point<int> to)
{
    XTestFakeMotionEvent(display, -1, from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    for (int step = 1; step <= 12; ++step)
    {
        juce::Thread::sleep(30);
        XTestFakeMotionEvent(display, -1, from.x + (to.x - from.x) * step / 12, from.y + (to.y - from.y) * step / 12,
                             CurrentTime);
        XFlush(display);
    }
    juce::Thread::sleep(60);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}
}

// The running editor shows the emulated Kestrel's preset in its grid; a block dragged to an empty cell moves
// there on the emulator and comes back in the grid, and a click selects a block.
TEST_F(EditorRun, GridShowsTheEmulatorsBlocksAndMovesOne)
{
    editortest::WindowFinder finder;
    Window main = 0;
    StartForInput(finder, main);
    if (IsSkipped() || HasFatalFailure())
        return;
    Display* display = finder.GetDisplay();
    int left = 0, top = 0;
    Window child = 0;
    ASSERT_TRUE(XTranslateCoordinates(display, main, DefaultRootWindow(display), 0, 0, &left, &top, &child) != 0);
    const auto onScreen = [&](juce::Point<int> p) { return p + juce::Point<int>(left, top); };

    // Bounded polls of the window's picture while the emulator's preset arrives and edits come back.
    const auto waitFor = [&](const std::function<bool(const WindowPicture&, const ShownGrid&)>& done, int limitMs) {
        for (int waited = 0; waited < limitMs; waited += 100)
        {
            WindowPicture picture(display, main);
            const auto grid = picture.FindGrid();
            if (grid.found && done(picture, grid))
                return grid;
            juce::Thread::sleep(100);
        }
        return ShownGrid {};
    };

    // Factory preset 0: the amp in row 2, column 3; the cell above it is empty.
    const auto shown = waitFor(
        [](const WindowPicture& p, const ShownGrid& g) {
            return p.At(g.Centre(2, 3)) != kEmptyCellFill && p.At(g.Centre(1, 3)) == kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(shown.found) << "the grid never showed the preset\n" << m_home.child("editor.log").loadFileAsString();

    // The grid is disabled while the device model works: drag again until the move has come back.
    ShownGrid moved;
    for (int attempt = 0; attempt < 20 && !moved.found; ++attempt)
    {
        Drag(display, onScreen(shown.Centre(2, 3)), onScreen(shown.Centre(1, 3)));
        moved = waitFor(
            [](const WindowPicture& p, const ShownGrid& g) {
                return p.At(g.Centre(1, 3)) != kEmptyCellFill && p.At(g.Centre(2, 3)) == kEmptyCellFill;
            },
            5000);
    }
    ASSERT_TRUE(moved.found) << "the dragged block did not move\n" << m_home.child("editor.log").loadFileAsString();

    // A click on the block in (2, 4) selects it: its border turns yellow.
    ShownGrid selected;
    for (int attempt = 0; attempt < 10 && !selected.found; ++attempt)
    {
        const auto target = onScreen(moved.Centre(2, 4));
        XTestFakeMotionEvent(display, -1, target.x, target.y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XFlush(display);
        juce::Thread::sleep(100);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        selected = waitFor(
            [](const WindowPicture& p, const ShownGrid& g) {
                const auto border = g.TopBorder(2, 4);
                for (int dy = -2; dy <= 3; ++dy)
                    if (p.At(border + juce::Point<int>(0, dy)) == kSelectedBorder)
                        return true;
                return false;
            },
            3000);
    }
    EXPECT_TRUE(selected.found) << "the clicked block was not selected";
    EXPECT_EQ(QuitAndWait(), 0) << m_home.child("editor.log").loadFileAsString();
}

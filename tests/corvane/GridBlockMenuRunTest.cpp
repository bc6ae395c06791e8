#include "EditorProcess.h"
#include <X11/extensions/XTest.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>
#include <set>

using editortest::EditorRun;

namespace gridmenurun
{
constexpr unsigned long kEmptyFill = 0x0c0c0c;
constexpr unsigned long kGridPanelFill = 0x191919;
constexpr unsigned long kBypassedBorder = 0x444444;

// Where the grid's cells lie in the window, found from the grid's background panel.
struct GridPlace
{
    bool found = false;
    double originX = 0.0, originY = 0.0, scale = 1.0;

    juce::Point<int> Centre(int row, int column) const
    {
        return { (int) (originX + (21 + column * 91 + 27) * scale), (int) (originY + (11 + row * 60 + 20) * scale) };
    }
    juce::Point<int> Top(int row, int column) const
    {
        return { (int) (originX + (21 + column * 91 + 27) * scale), (int) (originY + (11 + row * 60) * scale + 0.5) };
    }
};

class Snapshot
{
public:
    Snapshot(Display* display, Window window)
    {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes(display, window, &attributes) != 0)
            m_image = XGetImage(display, window, 0, 0, (unsigned) attributes.width, (unsigned) attributes.height,
                                AllPlanes, ZPixmap);
    }
    ~Snapshot()
    {
        if (m_image != nullptr)
            XDestroyImage(m_image);
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    unsigned long At(juce::Point<int> p) const
    {
        if (m_image == nullptr || p.x < 0 || p.y < 0 || p.x >= m_image->width || p.y >= m_image->height)
            return 0xffffffff;
        return XGetPixel(m_image, p.x, p.y) & 0xffffff;
    }

    GridPlace LocateGrid() const
    {
        GridPlace place;
        const int width = m_image != nullptr ? m_image->width : 0, height = m_image != nullptr ? m_image->height : 0;
        for (int y = 0; y < height && !place.found; ++y)
        {
            int first = -1, last = -1, count = 0;
            for (int x = 0; x < width; ++x)
                if (At({ x, y }) == kGridPanelFill)
                {
                    first = first < 0 ? x : first;
                    last = x;
                    ++count;
                }
            if (count > width / 2)
            {
                place.found = true;
                place.scale = (last - first + 1) / 1262.0;
                place.originX = first - 9 * place.scale;
                place.originY = y - 2 * place.scale;
            }
        }
        return place;
    }

    // Whether the pixel at p or one of a few below or above it has that colour (the border is 2 pixels wide).
    bool NearTop(juce::Point<int> p, unsigned long colour) const
    {
        for (int dy = -2; dy <= 3; ++dy)
            if (At(p + juce::Point<int>(0, dy)) == colour)
                return true;
        return false;
    }

private:
    XImage* m_image = nullptr;
};

void ClickWith(Display* display, unsigned int button, juce::Point<int> at)
{
    XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XFlush(display);
    juce::Thread::sleep(80);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}

void TapKey(Display* display, KeySym key)
{
    const auto code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

// A mapped window of pid other than the main window, polled for up to limitMs; 0 when none came.
Window WaitForPopup(editortest::WindowFinder& finder, pid_t pid, Window main, int limitMs)
{
    for (int waited = 0; waited < limitMs; waited += 20)
    {
        for (const auto& window : finder.WindowsOf(pid))
            if (window.first != main)
                return window.first;
        juce::Thread::sleep(20);
    }
    return 0;
}
}

// A right click on a grid block opens its context menu; "Bypass/Engage" chosen there bypasses the block on the
// emulated Kestrel, and the grid shows it with the bypassed border.
TEST_F(EditorRun, GridBlockContextMenuBypassesTheBlock)
{
    using namespace gridmenurun;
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
    const auto waitFor = [&](const std::function<bool(const Snapshot&, const GridPlace&)>& done, int limitMs) {
        for (int waited = 0; waited < limitMs; waited += 100)
        {
            Snapshot picture(display, main);
            const auto place = picture.LocateGrid();
            if (place.found && done(picture, place))
                return place;
            juce::Thread::sleep(100);
        }
        return GridPlace {};
    };

    // Factory preset 0: the amp in row 2, column 3, engaged; the cell above it is empty.
    const auto shown = waitFor(
        [](const Snapshot& p, const GridPlace& g) {
            return p.At(g.Centre(2, 3)) != kEmptyFill && p.At(g.Centre(1, 3)) == kEmptyFill
                   && !p.NearTop(g.Top(2, 3), kBypassedBorder);
        },
        kStartLimitMs);
    ASSERT_TRUE(shown.found) << "the grid never showed the preset\n" << m_home.child("editor.log").loadFileAsString();

    // The right click selects the block and opens its menu: "Edit", "Move", then "Bypass/Engage".
    GridPlace bypassed;
    for (int attempt = 0; attempt < 5 && !bypassed.found; ++attempt)
    {
        ClickWith(display, 3, onScreen(shown.Centre(2, 3)));
        // The pointer leaves before the menu shows, so no entry is highlighted by hovering.
        XTestFakeMotionEvent(display, -1, DisplayWidth(display, DefaultScreen(display)) - 4, 4, CurrentTime);
        XFlush(display);
        const auto menu = WaitForPopup(finder, m_pid, main, 5000);
        ASSERT_NE(menu, 0u) << "no context menu opened";
        // The menu takes the keyboard once it has been shown.
        juce::Thread::sleep(500);
        for (int i = 0; i < 3; ++i)
            TapKey(display, XK_Down);
        TapKey(display, XK_Return);
        // A click on the empty cell above moves the selection away, so the block shows its own border.
        juce::Thread::sleep(300);
        ClickWith(display, 1, onScreen(shown.Centre(1, 3)));
        bypassed = waitFor(
            [](const Snapshot& p, const GridPlace& g) { return p.NearTop(g.Top(2, 3), kBypassedBorder); }, 5000);
    }
    EXPECT_TRUE(bypassed.found) << "the block was not bypassed\n" << m_home.child("editor.log").loadFileAsString();
    EXPECT_EQ(QuitAndWait(), 0) << m_home.child("editor.log").loadFileAsString();
}

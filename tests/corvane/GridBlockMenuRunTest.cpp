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

// Where the grid's cells lie in the window, found from the grid's background panel.
struct GridPlace
{
    bool found = false;
    double originX = 0.0, originY = 0.0, scale = 1.0;

    juce::Point<int> Centre(int row, int column) const
    {
        return { (int) (originX + (21 + column * 91 + 27) * scale), (int) (originY + (11 + row * 60 + 20) * scale) };
    }
    // A point inside the block editor's channel button (0 = A), left of its letter.
    juce::Point<int> ChannelButton(int channel) const
    {
        return { (int) (originX + (21 + 3 * 91 + 27 + 154 + channel * 36) * scale),
                 (int) (originY + (11 + 2 * 60 + 20 + 250) * scale) };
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

// A right click on a grid block opens its context menu; "Channel" > "Channel B" chosen there switches the block
// to channel B on the emulated Kestrel, and the block editor shows B selected.
TEST_F(EditorRun, GridBlockContextMenuSwitchesTheChannel)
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

    // Factory preset 0: the amp in row 2, column 3, shown in the block editor on channel A.
    const auto shown = waitFor(
        [](const Snapshot& p, const GridPlace& g) {
            return p.At(g.Centre(2, 3)) != kEmptyFill && p.At(g.Centre(1, 3)) == kEmptyFill
                   && p.At(g.ChannelButton(0)) != p.At(g.ChannelButton(1));
        },
        kStartLimitMs);
    ASSERT_TRUE(shown.found) << "the grid never showed the preset\n" << m_home.child("editor.log").loadFileAsString();
    unsigned long selectedLook = 0, plainLook = 0;
    {
        Snapshot picture(display, main);
        selectedLook = picture.At(shown.ChannelButton(0));
        plainLook = picture.At(shown.ChannelButton(1));
    }

    // The right click selects the block and opens its menu: "Edit", "Move", "Bypass/Engage", then "Channel",
    // whose first entry is "Channel A".
    GridPlace switched;
    bool menuShown = false;
    for (int attempt = 0; attempt < 20 && !switched.found; ++attempt)
    {
        ClickWith(display, 3, onScreen(shown.Centre(2, 3)));
        // The pointer leaves before the menu shows, so no entry is highlighted by hovering.
        XTestFakeMotionEvent(display, -1, DisplayWidth(display, DefaultScreen(display)) - 4, 4, CurrentTime);
        XFlush(display);
        // The grid is disabled while the device model works: click again until a menu opens.
        if (WaitForPopup(finder, m_pid, main, 2000) == 0)
            continue;
        menuShown = true;
        // The menu takes the keyboard once it has been shown.
        juce::Thread::sleep(500);
        for (int i = 0; i < 4; ++i)
            TapKey(display, XK_Down);
        TapKey(display, XK_Right);
        juce::Thread::sleep(300);
        TapKey(display, XK_Down);
        TapKey(display, XK_Return);
        switched = waitFor(
            [&](const Snapshot& p, const GridPlace& g) {
                return p.At(g.ChannelButton(1)) == selectedLook && p.At(g.ChannelButton(0)) == plainLook;
            },
            5000);
    }
    ASSERT_TRUE(menuShown) << "no context menu opened\n" << m_home.child("editor.log").loadFileAsString();
    EXPECT_TRUE(switched.found) << "the block did not switch to channel B\n"
                                << m_home.child("editor.log").loadFileAsString();
    EXPECT_EQ(QuitAndWait(), 0) << m_home.child("editor.log").loadFileAsString();
}

#pragma once
#include "EditorProcess.h"
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

// Reading the running editor's windows and sending it synthetic input, for the end-to-end tests.
namespace editortest
{
// Fills of our skin that the tests find the grid by.
constexpr unsigned long kEmptyCellFill = 0x0c0c0c;
constexpr unsigned long kGridPanelFill = 0x191919;
constexpr unsigned long kSelectedBorder = 0xffbc00;

// A picture of a window taken once; pixels read as 0xRRGGBB, 0xffffffff outside it. A picture of an area of the
// window reads only that area, in the window's coordinates and with the window's size, and 0xffffffff elsewhere.
class WindowPicture
{
public:
    WindowPicture(Display* display, Window window) : WindowPicture(display, window, {}) {}
    WindowPicture(Display* display, Window window, juce::Rectangle<int> area)
    {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes(display, window, &attributes) == 0)
            return;
        m_width = attributes.width;
        m_height = attributes.height;
        m_area = area.isEmpty() ? juce::Rectangle<int>(m_width, m_height)
                                : area.getIntersection(juce::Rectangle<int>(m_width, m_height));
        if (!m_area.isEmpty())
            m_image = XGetImage(display, window, m_area.getX(), m_area.getY(), static_cast<unsigned>(m_area.getWidth()),
                                static_cast<unsigned>(m_area.getHeight()), AllPlanes, ZPixmap);
        const int nativeOrder = juce::ByteOrder::isBigEndian() ? MSBFirst : LSBFirst;
        m_wordPixels = m_image != nullptr && m_image->bits_per_pixel == 32 && m_image->byte_order == nativeOrder;
    }
    ~WindowPicture()
    {
        if (m_image != nullptr)
            XDestroyImage(m_image);
    }
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    int Width() const { return m_image != nullptr ? m_width : 0; }
    int Height() const { return m_image != nullptr ? m_height : 0; }
    unsigned long At(juce::Point<int> p) const { return At(p.x, p.y); }
    unsigned long At(int x, int y) const
    {
        if (m_image == nullptr || !m_area.contains(x, y))
            return 0xffffffff;
        if (const auto* row = ImageRow(y - m_area.getY()))
            return row[x - m_area.getX()] & 0xffffff;
        return XGetPixel(m_image, x - m_area.getX(), y - m_area.getY()) & 0xffffff;
    }

    // Row y of a picture of the whole window, indexed by x, where its pixels can be read in place; null otherwise.
    const std::uint32_t* Row(int y) const
    {
        return m_area == juce::Rectangle<int>(m_width, m_height) ? ImageRow(y) : nullptr;
    }

    // Whether any pixel of the area is within a small distance of colour (text is antialiased).
    bool Contains(juce::Rectangle<int> area, unsigned long colour) const
    {
        const auto near = [](unsigned long a, unsigned long b, int shift) {
            return std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) <= 12;
        };
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto p = At(x, y);
                if (near(p, colour, 0) && near(p, colour, 8) && near(p, colour, 16))
                    return true;
            }
        return false;
    }

private:
    // Row y of the image as the server sent it, where its pixels are 32-bit words in this machine's byte order (as
    // an X server on this machine sends a 24-bit screen); null otherwise. Reading them in place spares a call per
    // pixel, which a picture of the whole window would otherwise spend millions of.
    const std::uint32_t* ImageRow(int y) const
    {
        if (!m_wordPixels || y < 0 || y >= m_image->height)
            return nullptr;
        return reinterpret_cast<const std::uint32_t*>(
            m_image->data + static_cast<size_t>(y) * static_cast<size_t>(m_image->bytes_per_line));
    }

    XImage* m_image = nullptr;
    bool m_wordPixels = false;
    int m_width = 0, m_height = 0;
    juce::Rectangle<int> m_area;
};

// The grid as the window shows it, found by its background panel; points in window pixels.
struct ShownGrid
{
    bool found = false;
    double originX = 0.0, originY = 0.0, scale = 1.0;

    juce::Point<int> Centre(int row, int column) const
    {
        return { static_cast<int>(originX + (21 + column * 91 + 27) * scale),
                 static_cast<int>(originY + (11 + row * 60 + 20) * scale) };
    }
    juce::Point<int> TopBorder(int row, int column) const
    {
        return { static_cast<int>(originX + (21 + column * 91 + 27) * scale),
                 static_cast<int>(originY + (11 + row * 60) * scale + 0.5) };
    }
    // A point inside the block editor's channel button (0 = A), left of its letter.
    juce::Point<int> ChannelButton(int channel) const
    {
        return { static_cast<int>(originX + (21 + 3 * 91 + 27 + 154 + channel * 36) * scale),
                 static_cast<int>(originY + (11 + 2 * 60 + 20 + 250) * scale) };
    }
};

// The first row with a long run of the grid panel's fill gives the grid's place.
inline ShownGrid FindGrid(const WindowPicture& picture)
{
    ShownGrid grid;
    for (int y = 0; y < picture.Height() && !grid.found; ++y)
    {
        int first = -1, last = -1, count = 0;
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) == kGridPanelFill)
            {
                first = first < 0 ? x : first;
                last = x;
                ++count;
            }
        if (count > picture.Width() / 2)
        {
            grid.found = true;
            grid.scale = (last - first + 1) / 1262.0;
            grid.originX = first - 9 * grid.scale;
            grid.originY = y - 2 * grid.scale;
        }
    }
    return grid;
}

// Polls pictures of window until done holds, at most limitMs.
inline bool WaitForPicture(Display* display, Window window, const std::function<bool(const WindowPicture&)>& done,
                           int limitMs)
{
    return PollFor([&] { return done(WindowPicture(display, window)); }, limitMs, 100);
}

// Polls pictures of window until the grid shows and done holds, at most limitMs; a grid not found when it never
// did.
inline ShownGrid WaitForGrid(Display* display, Window window,
                             const std::function<bool(const WindowPicture&, const ShownGrid&)>& done, int limitMs)
{
    ShownGrid shown;
    const bool found = WaitForPicture(
        display, window,
        [&](const WindowPicture& picture) {
            shown = FindGrid(picture);
            return shown.found && done(picture, shown);
        },
        limitMs);
    return found ? shown : ShownGrid {};
}

// Where the main window's content lies on the screen, and its zoom.
struct ContentArea
{
    int left = 0;
    int top = 0;
    double scale = 1.0;

    juce::Point<int> ToScreen(int x, int y) const
    {
        return { left + juce::roundToInt(x * scale), top + juce::roundToInt(y * scale) };
    }
};

// The content's left edge and zoom: it fills the window inside a one-pixel frame. Its top is found later,
// below the title and menu bars, from the lit first scene button.
inline bool FindContentColumns(Display* display, Window window, ContentArea& area, int& windowTop)
{
    XWindowAttributes attributes {};
    Window child = 0;
    int x = 0, y = 0;
    if (XGetWindowAttributes(display, window, &attributes) == 0
        || XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) == 0)
        return false;
    area.scale = (attributes.width - 2) / 1280.0;
    area.left = x + 1;
    windowTop = y;
    return area.scale > 0.2;
}

inline juce::Colour ScreenPixel(Display* display, juce::Point<int> at)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    const auto pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return juce::Colour(static_cast<juce::uint8>((pixel >> 16) & 0xFF), static_cast<juce::uint8>((pixel >> 8) & 0xFF),
                        static_cast<juce::uint8>(pixel & 0xFF));
}

// A control-bar button toggled on takes the skin's teal "down" fill; off, or under the mouse, it is grey.
// topLeft is the button's corner in content pixels.
inline bool BarButtonLooksOn(Display* display, const ContentArea& area, juce::Point<int> topLeft)
{
    const auto pixel = ScreenPixel(display, area.ToScreen(topLeft.x + 6, topLeft.y + 6));
    return pixel.getBlue() > pixel.getRed() + 20;
}

inline bool SceneButtonLooksOn(Display* display, const ContentArea& area, int scene)
{
    return BarButtonLooksOn(display, area, { 742 + (scene % 4) * 48, 26 + (scene / 4) * 40 });
}

// The content's top, below the title and menu bars of a window whose top is at windowTop: the first scene is lit
// once the bar follows the device's current state, and the first row down the window that shows it lit is the
// top row of its button. Polled for up to limitMs.
inline bool WaitForContentTop(Display* display, ContentArea& area, int windowTop, int limitMs)
{
    const auto findTop = [&] {
        for (int top = windowTop; top < windowTop + 150; ++top)
        {
            area.top = top - juce::roundToInt(32 * area.scale);
            if (SceneButtonLooksOn(display, area, 0))
                return true;
        }
        return false;
    };
    if (!PollFor(findTop, limitMs, 100))
        return false;
    area.top += juce::roundToInt(6 * area.scale);
    return true;
}

// The light digits of the control bar's preset number (content 288, 20 to 318, 42), one flag a pixel.
inline std::vector<bool> PresetNumberDigits(Display* display, const ContentArea& area)
{
    const WindowPicture screen(display, DefaultRootWindow(display));
    const auto topLeft = area.ToScreen(288, 20);
    const auto bottomRight = area.ToScreen(318, 42);
    std::vector<bool> digits;
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
        {
            const auto pixel = screen.At(x, y);
            digits.push_back(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) > 3 * 150);
        }
    return digits;
}

inline bool AnyLit(const std::vector<bool>& digits)
{
    return std::find(digits.begin(), digits.end(), true) != digits.end();
}

// A click at a screen point.
inline void ClickAt(Display* display, juce::Point<int> at, unsigned int button = 1)
{
    XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}

inline void PressKey(Display* display, KeySym key)
{
    const auto code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

// Types text of lower-case letters, digits, spaces, dots and dashes, one key each.
inline void TypeText(Display* display, const juce::String& text)
{
    for (const auto c : text)
        PressKey(display, c == '.'   ? XK_period
                          : c == '-' ? XK_minus
                          : c == ' ' ? XK_space
                                     : XStringToKeysym(juce::String::charToString(c).toRawUTF8()));
}

// A key pressed with Ctrl held.
inline void PressWithControl(Display* display, KeySym key)
{
    const auto control = XKeysymToKeycode(display, XK_Control_L);
    const auto code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}

// A mapped window of pid, neither main nor one in known, polled for up to limitMs; 0 when none came. The thin
// windows that draw a menu's drop shadow on its sides do not count.
inline Window WaitForNewWindow(WindowFinder& finder, pid_t pid, Window main, const std::set<Window>& known,
                               int limitMs = 10000)
{
    const auto isShadow = [&](Window window) {
        XWindowAttributes attributes {};
        return XGetWindowAttributes(finder.GetDisplay(), window, &attributes) == 0 || attributes.width < 30
               || attributes.height < 30;
    };
    Window found = 0;
    PollFor(
        [&] {
            for (const auto& window : finder.WindowsOf(pid))
                if (window.first != main && known.count(window.first) == 0 && !isShadow(window.first))
                    found = window.first;
            return found != 0;
        },
        limitMs, 20);
    return found;
}

// Polls until window has the keyboard focus, so keys typed reach it; false after limitMs.
inline bool WaitForFocus(Display* display, Window window, int limitMs = 10000)
{
    return PollFor(
        [&] {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(display, &focus, &revert);
            return focus == window;
        },
        limitMs, 20);
}

// Waits for window to have the keyboard focus; when it does not come, gives it as a window manager would on a
// click on the window's frame (the test display has no window manager). False when even that did not take.
inline bool EnsureFocus(Display* display, Window window, int limitMs = 10000)
{
    if (WaitForFocus(display, window, limitMs / 2))
        return true;
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XFlush(display);
    return WaitForFocus(display, window, limitMs / 2);
}

// Whether window is still one of pid's mapped windows.
inline bool IsListed(WindowFinder& finder, pid_t pid, Window window)
{
    for (const auto& listed : finder.WindowsOf(pid))
        if (listed.first == window)
            return true;
    return false;
}

// Answers a window of pid (a question, an alert, a file chooser) with a key, Return for OK and Escape for Cancel,
// again until it has gone: a key the window lost while it settled is pressed again. False when it still shows after
// limitMs.
inline bool AnswerWithKey(WindowFinder& finder, Display* display, pid_t pid, Window window, KeySym key,
                          int limitMs = 60000)
{
    return PollFor(
        [&] {
            if (!IsListed(finder, pid, window))
                return true;
            EnsureFocus(display, window, 5000);
            PressKey(display, key);
            return PollFor([&] { return !IsListed(finder, pid, window); }, 5000);
        },
        limitMs, 0);
}

// All pixels of a window's picture, to see it change.
inline std::vector<unsigned long> PicturePixels(Display* display, Window window)
{
    const WindowPicture picture(display, window);
    std::vector<unsigned long> pixels(static_cast<size_t>(picture.Width() * picture.Height()));
    auto out = pixels.begin();
    for (int y = 0; y < picture.Height(); ++y)
    {
        if (const auto* row = picture.Row(y))
            out = std::transform(row, row + picture.Width(), out, [](std::uint32_t p) { return p & 0xffffffu; });
        else
            for (int x = 0; x < picture.Width(); ++x)
                *out++ = picture.At(x, y);
    }
    return pixels;
}

// Polls until window's picture is painted and holds still between two looks, at most limitMs.
inline bool WaitUntilPainted(Display* display, Window window, int limitMs = 20000)
{
    auto before = PicturePixels(display, window);
    return PollFor(
        [&] {
            const auto now = PicturePixels(display, window);
            const bool still =
                now == before && std::any_of(now.begin(), now.end(), [](unsigned long p) { return p != 0; });
            before = now;
            return still;
        },
        limitMs, 20);
}

// Right opens the menu bar's next menu (Left the one before, wrapping round). The key is pressed once, after the
// open menu has been painted and held still (a menu takes keys once it shows); the editor may take seconds to
// answer under load, so the wait for the next menu is long.
inline Window StepToNextMenu(WindowFinder& finder, Display* display, pid_t pid, Window main, Window open,
                             const std::set<Window>& seen, KeySym key = XK_Right)
{
    if (!WaitUntilPainted(display, open))
        return 0;
    PressKey(display, key);
    return WaitForNewWindow(finder, pid, main, seen, 30000);
}
}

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
}

#include "EditorProcess.h"
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace ampinfoe2e
{
struct Area
{
    int left = 0;
    int top = 0;
    double scale = 1.0;

    juce::Point<int> ToScreen(int x, int y) const
    {
        return { left + juce::roundToInt(x * scale), top + juce::roundToInt(y * scale) };
    }
};

juce::Colour PixelAt(Display* display, juce::Point<int> at)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), at.x, at.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    const auto pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return juce::Colour(static_cast<juce::uint8>((pixel >> 16) & 0xFF), static_cast<juce::uint8>((pixel >> 8) & 0xFF),
                        static_cast<juce::uint8>(pixel & 0xFF));
}

// Bounded polling of the other process's window.
bool WaitFor(const std::function<bool()>& done, int limitMs)
{
    for (int waited = 0; waited < limitMs; waited += 50)
    {
        if (done())
            return true;
        juce::Thread::sleep(50);
    }
    return done();
}

// The pop-up's light grey fill at a point of its area (the skin puts it at 680, 66, 533 x 100).
bool PopupShown(Display* display, const Area& area)
{
    const auto pixel = PixelAt(display, area.ToScreen(680 + 8, 66 + 50));
    return pixel.getRed() > 0xD8 && pixel.getGreen() > 0xD8 && pixel.getBlue() > 0xD8;
}

// Dark text pixels in the first line of the first column: the line was filled from Amp 1's dump.
bool FirstLineHasText(Display* display, const Area& area)
{
    for (int x = 680 + 23; x < 680 + 200; ++x)
        for (int y = 66 + 6; y < 66 + 20; ++y)
            if (PixelAt(display, area.ToScreen(x, y)).getBrightness() < 0.4f)
                return true;
    return false;
}

void ClickAt(Display* display, juce::Point<int> at)
{
    XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}
}

// The running editor over the emulated Kestrel: the control bar's amp label opens the amp info pop-up, which
// fills its lines from the device's amp dumps; Escape closes it, the label opens it again and a click
// elsewhere closes it.
TEST_F(EditorRun, AmpInfoPopupOpensFromTheAmpLabelAndCloses)
{
    editortest::WindowFinder finder;
    Window main = 0;
    StartForInput(finder, main);
    if (IsSkipped() || HasFatalFailure())
        return;
    Display* display = finder.GetDisplay();
    ampinfoe2e::Area area;
    XWindowAttributes attributes {};
    Window child = 0;
    int x = 0, y = 0;
    ASSERT_NE(XGetWindowAttributes(display, main, &attributes), 0);
    ASSERT_NE(XTranslateCoordinates(display, main, DefaultRootWindow(display), 0, 0, &x, &y, &child), 0);
    area.scale = (attributes.width - 2) / 1280.0;
    area.left = x + 1;

    // The content's top lies below the title and menu bars: the first row from which a click on the amp label
    // shows the pop-up. Controls are enabled once the device's initialisation has ended.
    bool opened = false;
    ampinfoe2e::WaitFor(
        [&] {
            for (int offset = 0; offset < 120 && !opened; offset += 10)
            {
                area.top = y + offset;
                ampinfoe2e::ClickAt(display, area.ToScreen(968 + 30, 16 + 11));
                opened = ampinfoe2e::WaitFor([&] { return ampinfoe2e::PopupShown(display, area); }, 300);
            }
            return opened;
        },
        kStartLimitMs);
    ASSERT_TRUE(opened) << m_home.child("editor.log").loadFileAsString();
    EXPECT_TRUE(ampinfoe2e::WaitFor([&] { return ampinfoe2e::FirstLineHasText(display, area); }, 10000));

    const auto escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XFlush(display);
    EXPECT_TRUE(ampinfoe2e::WaitFor([&] { return !ampinfoe2e::PopupShown(display, area); }, 5000));

    ampinfoe2e::ClickAt(display, area.ToScreen(968 + 30, 16 + 11));
    ASSERT_TRUE(ampinfoe2e::WaitFor([&] { return ampinfoe2e::PopupShown(display, area); }, 5000));
    ampinfoe2e::ClickAt(display, area.ToScreen(300, 600));
    EXPECT_TRUE(ampinfoe2e::WaitFor([&] { return !ampinfoe2e::PopupShown(display, area); }, 5000));
    EXPECT_EQ(QuitAndWait(), 0) << m_home.child("editor.log").loadFileAsString();
}

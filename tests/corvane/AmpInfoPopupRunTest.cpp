#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace ampinfoe2e
{
using Area = editortest::ContentArea;

// The pop-up's light grey fill at a point of its area (the skin puts it at 680, 66, 533 x 100).
bool PopupShown(Display* display, const Area& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(680 + 8, 66 + 50));
    return pixel.getRed() > 0xD8 && pixel.getGreen() > 0xD8 && pixel.getBlue() > 0xD8;
}

// Dark text pixels in the first line of the first column: the line was filled from Amp 1's dump.
bool FirstLineHasText(Display* display, const Area& area)
{
    const auto topLeft = area.ToScreen(680 + 23, 66 + 6);
    const auto bottomRight = area.ToScreen(680 + 200, 66 + 20);
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
            if (juce::Colour(static_cast<juce::uint32>(0xff000000 | screen.At(x, y))).getBrightness() < 0.4f)
                return true;
    return false;
}
}

// The running editor over the emulated Kestrel: the control bar's amp label opens the amp info pop-up, which
// fills its lines from the device's amp dumps; Escape closes it, the label opens it again and a click
// elsewhere closes it.
TEST_F(EditorRun, AmpInfoPopupOpensFromTheAmpLabelAndCloses)
{
    if (!StartForInput())
        return;
    ampinfoe2e::Area area;
    int y = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, y));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, y, kStartLimitMs)) << EditorLog();

    // The label takes clicks once the device's initialisation has ended and while the device model is idle; a
    // click it ignored is repeated.
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const auto label = area.ToScreen(968 + 30, 16 + 11);
    const auto open = [&] {
        return editortest::PollFor(
            [&] {
                if (!editortest::PollFor([&] { return editortest::ControlsEnabled(display, area); }, 10000, 100))
                    return false;
                editortest::ClickAt(display, label);
                return editortest::PollFor([&] { return ampinfoe2e::PopupShown(display, area); }, 10000);
            },
            kStartLimitMs);
    };
    const bool opened = open();
    ASSERT_TRUE(opened) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return ampinfoe2e::FirstLineHasText(display, area); }, kStartLimitMs))
        << EditorLog();

    // A key or click that reached the pop-up before it took the keyboard is lost: it is given again while the
    // pop-up still shows.
    const auto closedBy = [&](const std::function<void()>& act) {
        return editortest::PollFor(
            [&] {
                act();
                return editortest::PollFor([&] { return !ampinfoe2e::PopupShown(display, area); }, 5000);
            },
            30000, 0);
    };
    EXPECT_TRUE(closedBy([&] { editortest::PressKey(display, XK_Escape); })) << "Escape left the pop-up open";

    ASSERT_TRUE(open()) << EditorLog();
    EXPECT_TRUE(closedBy([&] { editortest::ClickAt(display, area.ToScreen(300, 600)); }))
        << "a click elsewhere left the pop-up open";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

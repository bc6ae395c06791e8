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
    for (int x = 680 + 23; x < 680 + 200; ++x)
        for (int y = 66 + 6; y < 66 + 20; ++y)
            if (editortest::ScreenPixel(display, area.ToScreen(x, y)).getBrightness() < 0.4f)
                return true;
    return false;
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
    int y = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, y));

    // The content's top lies below the title and menu bars: the first row from which a click on the amp label
    // shows the pop-up. Controls are enabled once the device's initialisation has ended.
    bool opened = false;
    editortest::PollFor(
        [&] {
            for (int offset = 0; offset < 120 && !opened; offset += 10)
            {
                area.top = y + offset;
                editortest::ClickAt(display, area.ToScreen(968 + 30, 16 + 11));
                opened = editortest::PollFor([&] { return ampinfoe2e::PopupShown(display, area); }, 300);
            }
            return opened;
        },
        kStartLimitMs);
    ASSERT_TRUE(opened) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return ampinfoe2e::FirstLineHasText(display, area); }, 30000));

    const auto escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XFlush(display);
    EXPECT_TRUE(editortest::PollFor([&] { return !ampinfoe2e::PopupShown(display, area); }, 5000));

    editortest::ClickAt(display, area.ToScreen(968 + 30, 16 + 11));
    ASSERT_TRUE(editortest::PollFor([&] { return ampinfoe2e::PopupShown(display, area); }, 5000));
    editortest::ClickAt(display, area.ToScreen(300, 600));
    EXPECT_TRUE(editortest::PollFor([&] { return !ampinfoe2e::PopupShown(display, area); }, 5000));
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

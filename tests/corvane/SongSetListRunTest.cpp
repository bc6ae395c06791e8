#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace songse2e
{
using Area = editortest::ContentArea;

// The dialog's light grey panel left of its setlist buttons (the content behind it is dark).
bool DialogShown(Display* display, const Area& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(30, 600));
    return pixel.getRed() > 0xC8 && pixel.getGreen() > 0xC8 && pixel.getBlue() > 0xC8;
}

// Dark text in the name column of the songs table's first row.
bool FirstSongHasText(Display* display, const Area& area)
{
    const auto topLeft = area.ToScreen(441 + 60, 71 + 4);
    const auto bottomRight = area.ToScreen(441 + 210, 71 + 22);
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
            if (juce::Colour(static_cast<juce::uint32>(0xff000000 | screen.At(x, y))).getBrightness() < 0.4f)
                return true;
    return false;
}
}

// The running editor over the emulated Kestrel: the control bar's Setlists button opens the songs and setlists
// dialog on the device's songs, and Escape closes it.
TEST_F(EditorRun, SetlistsButtonOpensTheSongsDialogAndEscapeClosesIt)
{
    if (!StartForInput())
        return;
    songse2e::Area area;
    int y = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, y));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, y, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    // The button takes clicks once the device's initialisation has ended; a click it ignored is repeated.
    const auto button = area.ToScreen(754 + 50, 121 + 11);
    const bool opened = editortest::PollFor(
        [&] {
            if (!editortest::PollFor([&] { return editortest::ControlsEnabled(display, area); }, 10000, 100))
                return false;
            editortest::ClickAt(display, button);
            return editortest::PollFor([&] { return songse2e::DialogShown(display, area); }, 10000);
        },
        kStartLimitMs);
    ASSERT_TRUE(opened) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return songse2e::FirstSongHasText(display, area); }, kStartLimitMs))
        << EditorLog();

    editortest::PressKey(display, XK_Escape);
    EXPECT_TRUE(editortest::PollFor([&] { return !songse2e::DialogShown(display, area); }, 20000));
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

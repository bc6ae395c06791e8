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

// The dark pixels of the name column of the songs table's first row: its text's ink.
int FirstSongInk(Display* display, const Area& area)
{
    const auto topLeft = area.ToScreen(441 + 60, 71 + 4);
    const auto bottomRight = area.ToScreen(441 + 210, 71 + 22);
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    int ink = 0;
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
            if (juce::Colour(static_cast<juce::uint32>(0xff000000 | screen.At(x, y))).getBrightness() < 0.4f)
                ++ink;
    return ink;
}

bool FirstSongHasText(Display* display, const Area& area)
{
    return FirstSongInk(display, area) > 0;
}
}

// The running editor over the emulated Kestrel: the control bar's Setlists button opens the songs and setlists
// dialog on the device's songs, a name typed for the first song comes back from the device into the songs table,
// and Escape closes the dialog.
TEST_F(EditorRun, SetlistsButtonOpensTheSongsDialogRenamesASongAndEscapeClosesIt)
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
    ASSERT_TRUE(editortest::PollFor([&] { return songse2e::FirstSongHasText(display, area); }, kStartLimitMs))
        << EditorLog();

    // The song name field edits on one click; the table shows the name only once the device has answered its
    // read-back. A click or key that was lost is sent again once the table shows no new name.
    const int inkBefore = songse2e::FirstSongInk(display, area);
    const auto renamed = [&] { return songse2e::FirstSongInk(display, area) > inkBefore + inkBefore / 2; };
    const bool shownBack = editortest::PollFor(
        [&] {
            // The click opens the field's editor before the keys that follow it arrive; Ctrl+A makes a retry
            // replace what an earlier attempt left.
            editortest::ClickAt(display, area.ToScreen(779 + 100, 71 + 13));
            editortest::PressWithControl(display, XK_a);
            for (int i = 0; i < 10; ++i)
                editortest::PressKey(display, XK_m);
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor(renamed, 10000);
        },
        kStartLimitMs);
    EXPECT_TRUE(shownBack) << EditorLog();

    editortest::PressKey(display, XK_Escape);
    EXPECT_TRUE(editortest::PollFor([&] { return !songse2e::DialogShown(display, area); }, 20000));
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

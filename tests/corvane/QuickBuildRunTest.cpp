#include "ScreenInput.h"
#include <algorithm>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace quickbuilde2e
{
using Area = editortest::ContentArea;

// The palette lies below the grid at content y 522: its own grey in the left margin and its field's near-black
// in the gap between the first two rows of blocks.
bool PaletteShown(Display* display, const Area& area)
{
    const auto near = [](juce::Colour pixel, int level) {
        return std::abs(pixel.getRed() - level) <= 3 && std::abs(pixel.getGreen() - level) <= 3
               && std::abs(pixel.getBlue() - level) <= 3;
    };
    return near(editortest::ScreenPixel(display, area.ToScreen(4, 522 + 200)), 0x2A)
           && near(editortest::ScreenPixel(display, area.ToScreen(640, 522 + 117)), 0x19);
}

// The centre of palette cell (row, column) on the screen.
juce::Point<int> PaletteCell(const Area& area, int row, int column)
{
    return area.ToScreen(20 + 70 * column + 27, 522 + 70 + 53 * row + 20);
}

// Presses Q until the palette's shown state is the wanted one; a press the busy editor lost is repeated only
// after the state was checked.
bool PressQUntil(Display* display, const Area& area, bool shown, int limitMs)
{
    return editortest::PollFor(
        [&] {
            if (PaletteShown(display, area) == shown)
                return true;
            editortest::PressKey(display, XK_q);
            return editortest::PollFor([&] { return PaletteShown(display, area) == shown; }, 15000);
        },
        limitMs);
}

// Panel points of the block editor: the Flanger's second and third tab, and its LFO Quantize switch.
constexpr juce::Point<int> kSettingsTab { 61, 129 };
constexpr juce::Point<int> kLfoTab { 61, 155 };
constexpr juce::Point<int> kLfoSwitch { 234, 110 };

// The LFO Quantize switch of the Flanger's "LFO" page as shown: 0 off (its grey knob at the left), 1 on (its white
// knob at the right, on blue), -1 not shown. The Settings page's switch stands 12 panel pixels further right.
int LfoSwitch(Display* display, Window main, const std::function<juce::Point<int>(int, int)>& panelPoint)
{
    const auto spot = [&](int x, int y) {
        const auto centre = panelPoint(x, y);
        return juce::Rectangle<int>(centre.x - 2, centre.y - 2, 5, 5);
    };
    const editortest::WindowPicture picture(display, main, spot(222, 110).getUnion(spot(241, 110)));
    if (picture.Contains(spot(227, 110), 0x9AA0A6))
        return 0;
    if (picture.Contains(spot(241, 110), 0xE8EAED) && picture.Contains(spot(222, 110), 0x2F5D86))
        return 1;
    return -1;
}

// Scene MIDI's first command row on its "Settings" page, in panel points: the faces of its type list, its number box
// and its "Test Row 1" button, each looked for around its centre in a picture of the row alone.
bool SceneMidiFirstRowShown(Display* display, Window main, const std::function<juce::Point<int>(int, int)>& panelPoint)
{
    struct Spot
    {
        juce::Point<int> centre;
        unsigned long face;
    };
    constexpr Spot kSpots[] = { { { 305, 128 }, 0x262930 }, { { 546, 128 }, 0x262930 }, { { 818, 127 }, 0x30343B } };
    const editortest::WindowPicture picture(display, main,
                                            juce::Rectangle<int>(panelPoint(250, 110), panelPoint(870, 145)));
    return std::all_of(std::begin(kSpots), std::end(kSpots), [&](const Spot& spot) {
        const auto centre = panelPoint(spot.centre.x, spot.centre.y);
        return picture.Contains({ centre.x - 2, centre.y - 2, 5, 5 }, spot.face);
    });
}

void Drag(Display* display, juce::Point<int> from, juce::Point<int> to)
{
    XTestFakeMotionEvent(display, -1, from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    for (int step = 1; step <= 12; ++step)
        XTestFakeMotionEvent(display, -1, from.x + (to.x - from.x) * step / 12, from.y + (to.y - from.y) * step / 12,
                             CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}
}

// The running editor over the emulated Kestrel: key Q shows the palette of the device's blocks; "Flanger 1",
// dragged onto an empty grid cell, goes into the emulator's preset and comes back in the grid; Q hides the
// palette again. Chosen in the grid, the Flanger shows its "LFO" tab, whose LFO Quantize switch, clicked, turns
// on the emulated Kestrel: the page built again from the device's values shows it on. Scene MIDI dragged in and
// chosen shows its command rows.
TEST_F(EditorRun, QuickBuildKeyShowsThePaletteAndADraggedBlockEntersTheGrid)
{
    if (!StartForInput())
        return;
    quickbuilde2e::Area area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    // Factory preset 0: the amp in row 2, column 3; the cell above it is empty.
    const auto waitFor =
        [&](const std::function<bool(const editortest::WindowPicture&, const editortest::ShownGrid&)>& done,
            int limitMs) { return editortest::WaitForGrid(display, main, done, limitMs); };
    const auto shown = waitFor(
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 3)) != editortest::kEmptyCellFill
                   && p.At(g.Centre(1, 3)) == editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(shown.found) << "the grid never showed the preset\n" << EditorLog();

    ASSERT_FALSE(quickbuilde2e::PaletteShown(display, area)) << "the block editor shows before the key";
    EXPECT_FALSE(editortest::BarButtonLooksOn(display, area, editortest::kQuickBuildButton));
    ASSERT_TRUE(quickbuilde2e::PressQUntil(display, area, true, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor(
        [&] { return editortest::BarButtonLooksOn(display, area, editortest::kQuickBuildButton); }, 60000))
        << "the Quick Build button is lit while the palette shows";

    // The Kestrel's palette, 18 cells a row: nine inputs and outputs, then by name "Amp 1" ... "Filter 4",
    // "Flanger 1" at index 41, the sixth cell of the third row. The grid may still be busy: drag again until the
    // block has come back.
    editortest::ShownGrid inserted;
    for (int attempt = 0; attempt < 10 && !inserted.found; ++attempt)
    {
        quickbuilde2e::Drag(display, quickbuilde2e::PaletteCell(area, 2, 5), OnScreen(shown.Centre(1, 3)));
        inserted =
            waitFor([](const editortest::WindowPicture& p,
                       const editortest::ShownGrid& g) { return p.At(g.Centre(1, 3)) != editortest::kEmptyCellFill; },
                    8000);
    }
    ASSERT_TRUE(inserted.found) << "the dragged block did not enter the grid\n" << EditorLog();

    EXPECT_TRUE(quickbuilde2e::PressQUntil(display, area, false, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor(
        [&] { return !editortest::BarButtonLooksOn(display, area, editortest::kQuickBuildButton); }, 60000));

    // The Flanger's page: panel points map onto the window through its parameter field (panel 111, 85 on,
    // 1160 wide). Its tabs are 26 high from panel y 90; the third, "LFO", places the switch at panel 217, 100.
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(inserted.Centre(1, 3)), kStartLimitMs))
        << EditorLog();
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(editortest::FindLowestBand(editortest::WindowPicture(display, main), editortest::kFieldFill, left, top,
                                           right, bottom));
    const double scale = (right - left + 2) / 1160.0;
    const auto panelPoint = [&](int x, int y) {
        return juce::Point<int>(left + juce::roundToInt((x - 111) * scale), top + juce::roundToInt((y - 85) * scale));
    };
    const auto rest = OnScreen(panelPoint(700, 300));
    const auto clickAndRest = [&](juce::Point<int> panel) {
        editortest::ClickAt(display, OnScreen(panelPoint(panel.x, panel.y)));
        XTestFakeMotionEvent(display, -1, rest.x, rest.y, CurrentTime);
        XFlush(display);
    };
    const auto switchIs = [&](int state) {
        return [&, state] { return quickbuilde2e::LfoSwitch(display, main, panelPoint) == state; };
    };
    const auto lfoTabShows = [&](int state) {
        return editortest::PollFor(
            [&] {
                if (switchIs(state)())
                    return true;
                clickAndRest(quickbuilde2e::kLfoTab);
                return editortest::PollFor(switchIs(state), 10000);
            },
            kStartLimitMs, 0);
    };
    ASSERT_TRUE(lfoTabShows(0)) << "the LFO tab never showed its switch off\n" << EditorLog();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (switchIs(1)())
                return true;
            clickAndRest(quickbuilde2e::kLfoSwitch);
            return editortest::PollFor(switchIs(1), 10000);
        },
        kStartLimitMs, 0))
        << "the LFO switch did not turn on\n"
        << EditorLog();
    // The second tab, then the LFO tab again: the switch comes back on from the device.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            clickAndRest(quickbuilde2e::kSettingsTab);
            return editortest::PollFor(switchIs(-1), 10000);
        },
        kStartLimitMs, 0))
        << EditorLog();
    EXPECT_TRUE(lfoTabShows(1)) << "the device did not keep the LFO switch on\n" << EditorLog();

    // Scene MIDI, the third cell of the palette's fourth row, dragged above the Flanger: chosen in the grid, its
    // page opens on "Settings", whose command rows stand inside the parameter field.
    ASSERT_TRUE(quickbuilde2e::PressQUntil(display, area, true, kStartLimitMs)) << EditorLog();
    editortest::ShownGrid midi;
    for (int attempt = 0; attempt < 10 && !midi.found; ++attempt)
    {
        quickbuilde2e::Drag(display, quickbuilde2e::PaletteCell(area, 3, 2), OnScreen(shown.Centre(0, 3)));
        midi =
            waitFor([](const editortest::WindowPicture& p,
                       const editortest::ShownGrid& g) { return p.At(g.Centre(0, 3)) != editortest::kEmptyCellFill; },
                    8000);
    }
    ASSERT_TRUE(midi.found) << "Scene MIDI did not enter the grid\n" << EditorLog();
    EXPECT_TRUE(quickbuilde2e::PressQUntil(display, area, false, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(midi.Centre(0, 3)), kStartLimitMs))
        << EditorLog();
    EXPECT_TRUE(
        editortest::PollFor([&] { return quickbuilde2e::SceneMidiFirstRowShown(display, main, panelPoint); }, 30000))
        << "the Scene MIDI page shows no first command row in its field\n"
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

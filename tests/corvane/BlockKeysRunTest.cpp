#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <functional>

using editortest::EditorRun;

namespace blockkeyse2e
{
constexpr unsigned long kNameEditFill = 0x101216; // the preset name while it is edited

// The pixels of the window's rectangle from (left, top) to (right, bottom).
std::vector<unsigned long> Pixels(const editortest::WindowPicture& picture, int left, int top, int right, int bottom)
{
    std::vector<unsigned long> pixels;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            pixels.push_back(picture.At(x, y));
    return pixels;
}

// Polls until look() holds still between two looks and answers it, at most limitMs.
std::vector<unsigned long> Settled(const std::function<std::vector<unsigned long>()>& look, int limitMs = 10000)
{
    auto last = look();
    editortest::PollFor(
        [&] {
            const auto now = look();
            const bool still = now == last;
            last = now;
            return still;
        },
        limitMs, 100);
    return last;
}

// A knob's value box (skin fill 0x262930, 64 x 16 from knob point 4, 76), looked for left of its text.
constexpr unsigned long kKnobBoxFill = 0x262930;

// Whether every pixel of the small square around a window point is exactly colour.
bool Filled(const editortest::WindowPicture& picture, juce::Point<int> centre, unsigned long colour)
{
    for (int y = centre.y - 1; y <= centre.y + 1; ++y)
        for (int x = centre.x - 1; x <= centre.x + 1; ++x)
            if (picture.At(x, y) != colour)
                return false;
    return true;
}

// The PivotCab microphone marker's orange (skin 0xE0A040), with room for the ring's smoothed edge.
bool IsMarkerOrange(unsigned long pixel)
{
    const auto red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
    return red > 0xC0 && green > 0x80 && green < 0xC0 && blue < 0x70;
}

// Presses key (with Ctrl when asked) until changed() holds; a press the busy editor ignored is repeated.
bool PressUntil(Display* display, KeySym key, const std::function<bool()>& changed)
{
    return editortest::PollFor(
        [&] {
            editortest::PressKey(display, key);
            return editortest::PollFor(changed, 3000, 50);
        },
        30000, 0);
}
}

// The keys a player uses on a block selected in the grid of the running editor over the emulated Kestrel: Page
// Down shows the block's next page, its "Levels" tab shows that page's knobs, its "Pivot Cab Mic" tab the
// microphone marker and its knobs; the Output block's "Scenes" tab shows the scene level sliders, "Next Preset" moves
// to the preset holding a NAM Player, whose "Info" tab shows the model's metadata; Backspace deletes the block from
// the preset, F2 opens the preset's name for editing and Enter renames the preset.
TEST_F(EditorRun, KeysStepThePageDeleteTheBlockAndRenameThePreset)
{
    using namespace blockkeyse2e;
    if (!StartForInput())
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    editortest::ContentArea content;
    ASSERT_TRUE(editortest::WaitForControls(display, main, content, kStartLimitMs)) << log();

    // Factory preset 0 holds the Cabinet block in row 2, column 4.
    const auto grid = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 4)) != editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(grid.found) << "the grid never showed the preset\n" << log();
    const auto cabCell = [&] { return editortest::WindowPicture(display, main).At(grid.Centre(2, 4)); };

    // A click on the Cabinet selects it, and the editor shows its page in the parameter field.
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(grid.Centre(2, 4)), kStartLimitMs))
        << "selecting the Cabinet showed no page\n"
        << log();
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_TRUE(editortest::FindLowestBand(editortest::WindowPicture(display, main), editortest::kFieldFill, left, top,
                                           right, bottom));
    const auto field = [&] { return Pixels(editortest::WindowPicture(display, main), left, top, right, bottom); };
    const auto cabinetPage = Settled(field);

    EXPECT_TRUE(PressUntil(display, XK_Page_Down, [&] { return field() != cabinetPage; }))
        << "Page Down did not show another page\n"
        << log();

    // The Cabinet's "Levels" tab (page slot 7, the eighth 26-high tab from panel y 90; the field starts at panel
    // 111, 85 and is 1160 wide): its page shows the slots' levels and pans, four knobs in its first row and three
    // in its second, on the grid of panel 132, 100 with pitch 84 across and 150 down. Where the Main page has its
    // first picker button (second row, fourth column) the field shows through. Only the knobs' rows are pictured.
    const double scale = (right - left + 2) / 1160.0;
    const auto panelPoint = [&](int x, int y) {
        return juce::Point<int>(left + juce::roundToInt((x - 111) * scale), top + juce::roundToInt((y - 85) * scale));
    };
    const auto knobBox = [&](int row, int column) { return panelPoint(132 + 84 * column + 8, 100 + 150 * row + 84); };
    const auto levelsShown = [&] {
        const editortest::WindowPicture picture(
            display, main, juce::Rectangle<int>(panelPoint(132, 100), panelPoint(132 + 84 * 4, 350)));
        for (const auto& [row, columns] : { std::pair { 0, 4 }, std::pair { 1, 3 } })
            for (int column = 0; column < columns; ++column)
                if (!Filled(picture, knobBox(row, column), kKnobBoxFill))
                    return false;
        return Filled(picture, knobBox(1, 3), editortest::kFieldFill);
    };
    const auto rest = OnScreen(panelPoint(700, 480));
    // Clicks the tab in page slot `slot` until shown() holds; a click the busy editor lost is sent again, only after
    // a long look for the page.
    const auto showTab = [&](int slot, const std::function<bool()>& shown) {
        const auto tab = OnScreen(panelPoint(61, 90 + 26 * slot + 13));
        return editortest::PollFor(
            [&] {
                editortest::ClickAt(display, tab);
                XTestFakeMotionEvent(display, -1, rest.x, rest.y, CurrentTime);
                XFlush(display);
                return editortest::PollFor(shown, 10000);
            },
            kStartLimitMs, 0);
    };
    EXPECT_TRUE(showTab(7, levelsShown)) << "the Levels tab did not show its knobs\n" << log();

    // The "Pivot Cab Mic" tab (page slot 5) shows slot 1's microphone marker, an orange ring (skin 0xE0A040) over
    // the speaker of a 160-square control at panel 132, 100, its travel area inset by 20; the device's middle
    // position and distance put the ring's centre at panel 212, 180, where the Levels page shows the field between
    // its first two knobs. The Position and Distance knobs stand in the first row's third and fourth columns. Only
    // the marker and the two knobs are pictured.
    const auto markerCentre = panelPoint(212, 180);
    const auto pivotShown = [&] {
        const editortest::WindowPicture picture(
            display, main, juce::Rectangle<int>(panelPoint(132, 100), panelPoint(132 + 84 * 4, 260)));
        bool ring = false;
        for (int y = markerCentre.y - 7; y <= markerCentre.y + 7 && !ring; ++y)
            for (int x = markerCentre.x - 7; x <= markerCentre.x + 7 && !ring; ++x)
                ring = IsMarkerOrange(picture.At(x, y));
        return ring && Filled(picture, knobBox(0, 2), kKnobBoxFill) && Filled(picture, knobBox(0, 3), kKnobBoxFill);
    };
    EXPECT_TRUE(showTab(5, pivotShown))
        << "the Pivot Cab Mic tab did not show the microphone marker and its two knobs\n"
        << log();

    // A click on a block of the preset's second row selects it: the cell takes the selection border. A click the busy
    // editor lost is sent again.
    const auto select = [&](int column) {
        const auto border = grid.TopBorder(2, column);
        return editortest::PollFor(
            [&] {
                editortest::ClickAt(display, OnScreen(grid.Centre(2, column)));
                return editortest::PollFor(
                    [&] {
                        return editortest::WindowPicture(display, main, { border.x - 4, border.y - 2, 8, 5 })
                            .Contains({ border.x - 4, border.y - 2, 8, 5 }, editortest::kSelectedBorder);
                    },
                    3000, 50);
            },
            kStartLimitMs, 0);
    };

    // The Output block at the grid's right end, its "Scenes" tab (page slot 4): eight scene level sliders (44 x 170
    // from panel 132, 100 with pitch 84 across) whose value bars (6 wide from slider point 19, 19) are lit for the
    // current scene and grey for the others. Only the sliders' row is pictured.
    ASSERT_TRUE(select(13)) << "the Output block was not selected\n" << log();
    const auto scenesShown = [&] {
        const editortest::WindowPicture picture(
            display, main, juce::Rectangle<int>(panelPoint(132, 100), panelPoint(132 + 84 * 8, 270)));
        int lit = 0, grey = 0;
        for (int scene = 0; scene < 8; ++scene)
        {
            const juce::Rectangle<int> bar(panelPoint(132 + 84 * scene + 20, 100 + 19),
                                           panelPoint(132 + 84 * scene + 24, 100 + 137));
            lit += picture.Contains(bar, 0x00CCFF) ? 1 : 0;
            grey += picture.Contains(bar, 0x888888) ? 1 : 0;
        }
        return lit == 1 && grey == 7;
    };
    EXPECT_TRUE(showTab(4, scenesShown)) << "the Scenes tab did not show the scene level sliders, one lit\n" << log();

    // "Next Preset" (Ctrl+Page Up) moves to the factory preset whose chain ends in NAM Player 1 (row 2, column 7);
    // a press the busy editor ignored is repeated once the cell has stayed for long.
    const auto namCell = [&] {
        return editortest::WindowPicture(display, main, { grid.Centre(2, 7), grid.Centre(2, 7) + juce::Point(1, 1) })
            .At(grid.Centre(2, 7));
    };
    const auto shuntFill = namCell();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressWithControl(display, XK_Page_Up);
            return editortest::PollFor([&] { return namCell() != shuntFill; }, 10000, 100);
        },
        kStartLimitMs, 0))
        << "Next Preset did not show the NAM Player\n"
        << log();

    // The NAM Player's "Info" tab (page slot 2) shows its slot's metadata in a 400 x 200 text at panel 132, 100: the
    // captions in its left 60 (skin 0x9AA0A6), the values beside them (skin 0xE8EAED), from the model's name down.
    // The name ("Plexi Crunch A2") runs past 70 pixels of values, where a short value ("amp", a text scrolled to its
    // end) would not. Only the text's first line is pictured.
    ASSERT_TRUE(select(7)) << "the NAM Player was not selected\n" << log();
    const auto namInfoShown = [&] {
        const juce::Rectangle<int> line(panelPoint(132, 100), panelPoint(132 + 400, 100 + 20));
        const editortest::WindowPicture picture(display, main, line);
        return picture.Contains(line.withRight(panelPoint(132 + 60, 0).x), 0x9AA0A6)
               && picture.Contains(line.withLeft(panelPoint(132 + 60 + 70, 0).x), 0xE8EAED);
    };
    EXPECT_TRUE(showTab(2, namInfoShown)) << "the Info tab did not show the NAM model's metadata\n" << log();

    // Back in the grid, Backspace deletes the selected block.
    const auto cabFill = cabCell();
    ASSERT_TRUE(select(4)) << "the Cabinet was not selected again\n" << log();
    EXPECT_TRUE(PressUntil(display, XK_BackSpace, [&] { return cabCell() == editortest::kEmptyCellFill; }))
        << "Backspace did not delete the Cabinet (cell fill " << std::hex << cabFill << ", now " << cabCell() << ")\n"
        << log();

    // The preset's name (content 337, 16, 299 x 32) takes the edit fill while it is edited.
    const auto nameFrom = content.ToScreen(337, 16);
    const auto nameTo = content.ToScreen(337 + 299, 16 + 32);
    const auto name = [&] {
        return Pixels(editortest::WindowPicture(display, DefaultRootWindow(display)), nameFrom.x, nameFrom.y, nameTo.x,
                      nameTo.y);
    };
    const auto editing = [&] {
        const auto pixels = name();
        return std::count(pixels.begin(), pixels.end(), kNameEditFill) * 4 > static_cast<long>(pixels.size());
    };
    // Keys typed before the name editor has the keyboard are lost, and Enter then closes it unchanged: the
    // whole edit is tried again.
    const auto oldName = Settled(name);
    const bool renamed = editortest::PollFor(
        [&] {
            if (!PressUntil(display, XK_F2, editing))
                return false;
            // The name editor takes the keyboard a moment after it shows: let its look settle first.
            Settled(name, 2000);
            for (const KeySym key : { KeySym { XK_R }, KeySym { XK_i }, KeySym { XK_f }, KeySym { XK_f } })
                editortest::PressKey(display, key);
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return !editing() && name() != oldName; }, 5000);
        },
        60000, 0);
    EXPECT_TRUE(renamed) << "F2 and Enter did not rename the preset\n" << log();
    EXPECT_EQ(QuitAndWait(), 0) << log();
}

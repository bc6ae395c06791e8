#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace modifierdialogrun
{
constexpr unsigned long kDialogTitleFill = 0x444444; // the band behind the modifier dialog's title
constexpr unsigned long kModifierOn = 0xE0A040; // a knob's modifier mark while its parameter has a modifier

// The first knob of the Compressor's page (Threshold, right of the Type list), in window pixels: the block editor
// lies below the grid, so the grid's place gives the knob's.
juce::Point<int> FirstKnob(const editortest::ShownGrid& grid)
{
    return { static_cast<int>(grid.originX + 251 * grid.scale), static_cast<int>(grid.originY + 518 * grid.scale) };
}

// The knob's modifier mark shows the modifier: a filled dot of the "on" colour near the knob.
bool ModifierMarkOn(const editortest::WindowPicture& picture, const editortest::ShownGrid& grid)
{
    const auto knob = FirstKnob(grid);
    const int reach = static_cast<int>(60 * grid.scale);
    return picture.Contains({ knob.x - reach, knob.y - reach, 2 * reach, 2 * reach }, kModifierOn);
}

// The modifier dialog's panel, found by the band behind its title (750 skin pixels wide); empty when the dialog
// is not shown.
juce::Rectangle<int> DialogPanel(const editortest::WindowPicture& picture)
{
    for (int y = 0; y < picture.Height(); ++y)
    {
        int first = -1, count = 0;
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) == kDialogTitleFill)
            {
                first = first < 0 ? x : first;
                ++count;
            }
        if (count > picture.Width() / 3)
            return { first, y, count, count * 575 / 750 };
    }
    return {};
}

// The dialog's graph draws the modifier's mapping: with a new modifier's range, a line that rises from the
// graph's lower left corner to its upper right one (graph from 442, 88 to 744, 207 of the panel's 750-wide skin).
bool GraphRises(Display* display, Window main, juce::Rectangle<int> panel)
{
    const double scale = panel.getWidth() / 750.0;
    const auto area = [&](int left, int top, int right, int bottom) {
        return juce::Rectangle<int>(panel.getX() + juce::roundToInt(left * scale),
                                    panel.getY() + juce::roundToInt(top * scale),
                                    juce::roundToInt((right - left) * scale), juce::roundToInt((bottom - top) * scale));
    };
    const editortest::WindowPicture picture(display, main, area(442, 88, 744, 207));
    return picture.Contains(area(445, 170, 495, 207), kModifierOn)
           && picture.Contains(area(700, 90, 742, 135), kModifierOn)
           && !picture.Contains(area(445, 92, 520, 140), kModifierOn);
}

// Opens the source list of the open dialog, waits for the list's pop-up window and picks the item that many rows
// below the top with the keyboard; false when no pop-up came or it did not close.
bool PickSource(editortest::WindowFinder& finder, pid_t pid, Window main, juce::Point<int> sourceList, int row)
{
    Display* display = finder.GetDisplay();
    editortest::ClickAt(display, sourceList);
    const Window popup = editortest::WaitForNewWindow(finder, pid, main, {});
    if (popup == 0)
        return false;
    for (int i = 0; i <= row; ++i)
        editortest::PressKey(display, XK_Down);
    editortest::PressKey(display, XK_Return);
    return editortest::PollFor(
        [&] {
            for (const auto& window : finder.WindowsOf(pid))
                if (window.first == popup)
                    return false;
            return true;
        },
        20000);
}
}

// The running editor over the emulated Kestrel: a block chosen in the grid, its first knob clicked, M opens the
// modifier dialog; a source picked there creates the modifier on the emulator, whose mapping the dialog's graph
// draws and the knob's mark shows, and
// the source set back to none removes it. A right click on the knob opens the dialog as well.
TEST_F(EditorRun, ModifierDialogCreatesAndRemovesAKnobsModifier)
{
    if (!StartForInput())
        return;
    const auto log = [this] { return EditorLog(); };
    const auto pollPicture = [&](const std::function<bool(const editortest::WindowPicture&)>& done, int limitMs) {
        return editortest::WaitForPicture(display, main, done, limitMs);
    };

    // Factory preset 0 holds the Compressor in row 2, column 1; a click selects it (the grid is disabled while
    // the device model works, so click until its border lights).
    ASSERT_TRUE(WaitForConnected()) << log();
    const auto grid = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 1)) != editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(grid.found) << "the grid never showed the preset\n" << log();
    const auto compressorSelected = [&](const editortest::WindowPicture& p) {
        return p.Contains({ grid.TopBorder(2, 1).x - 4, grid.TopBorder(2, 1).y - 2, 8, 4 },
                          editortest::kSelectedBorder);
    };
    const auto selectCompressor = [&] {
        for (int attempt = 0; attempt < 20; ++attempt)
        {
            editortest::ClickAt(display, OnScreen(grid.Centre(2, 1)));
            if (pollPicture(compressorSelected, 5000))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(selectCompressor()) << "the Compressor was not selected\n" << log();

    const auto knob = OnScreen(modifierdialogrun::FirstKnob(grid));

    // Click the knob, press M: the dialog opens (again while the Compressor's page is still being built).
    juce::Rectangle<int> panel;
    const auto dialogOpen = [&](const editortest::WindowPicture& p) {
        panel = modifierdialogrun::DialogPanel(p);
        return !panel.isEmpty();
    };
    // The preset's first read can end after the click above and clear the selection, leaving no page under the
    // knob's place: the block is selected again before the next try.
    for (int attempt = 0; attempt < 8 && panel.isEmpty(); ++attempt)
    {
        if (!compressorSelected(editortest::WindowPicture(display, main)))
        {
            ASSERT_TRUE(selectCompressor()) << "the Compressor was not selected again\n" << log();
        }
        editortest::ClickAt(display, knob);
        editortest::PressKey(display, XK_m);
        pollPicture(dialogOpen, 8000);
    }
    ASSERT_FALSE(panel.isEmpty()) << "M on the knob did not open the modifier dialog\n" << log();
    const double dialogScale = panel.getWidth() / 750.0;
    const auto sourceList = OnScreen(
        panel.getPosition() + juce::Point<int>(juce::roundToInt(60 * dialogScale), juce::roundToInt(69 * dialogScale)));
    const auto markOn = [&](const editortest::WindowPicture& p) { return modifierdialogrun::ModifierMarkOn(p, grid); };
    // The source list's value as shown: it changes once the device reports the source.
    const auto sourceShown = [&](const editortest::WindowPicture& p) {
        std::vector<unsigned long> pixels;
        const auto at = panel.getPosition();
        for (int y = juce::roundToInt(60 * dialogScale); y < juce::roundToInt(78 * dialogScale); ++y)
            for (int x = juce::roundToInt(30 * dialogScale); x < juce::roundToInt(130 * dialogScale); ++x)
                pixels.push_back(p.At(at.x + x, at.y + y));
        return pixels;
    };
    // Keys sent before the list's pop-up takes them are lost and pick nothing new: the same row is picked again
    // while the shown source has not changed.
    const auto pickAndWait = [&](int row) {
        const auto before = sourceShown(editortest::WindowPicture(display, main));
        const auto changed = [&](const editortest::WindowPicture& p) { return sourceShown(p) != before; };
        for (int attempt = 0; attempt < 3; ++attempt)
            if (modifierdialogrun::PickSource(finder, m_pid, main, sourceList, row) && pollPicture(changed, 15000))
                return true;
        return false;
    };

    // "LFO 1", the second source: the emulator creates the modifier; once the dialog is closed the knob's mark
    // shows it.
    ASSERT_TRUE(pickAndWait(1)) << "the dialog never showed the picked source\n" << log();
    EXPECT_TRUE(editortest::PollFor([&] { return modifierdialogrun::GraphRises(display, main, panel); }, 20000))
        << "the graph does not draw the modifier's mapping\n"
        << log();
    editortest::PressKey(display, XK_Escape);
    ASSERT_TRUE(pollPicture(
        [&](const editortest::WindowPicture& p) { return modifierdialogrun::DialogPanel(p).isEmpty(); }, 20000))
        << "Escape did not close the dialog";
    EXPECT_TRUE(pollPicture(markOn, 10000)) << "the knob shows no modifier\n" << log();

    // A right click on the knob opens the dialog too; "None" removes the modifier and the mark goes off.
    panel = {};
    for (int attempt = 0; attempt < 5 && panel.isEmpty(); ++attempt)
    {
        editortest::ClickAt(display, knob, 3);
        pollPicture(dialogOpen, 5000);
    }
    ASSERT_FALSE(panel.isEmpty()) << "a right click on the knob did not open the modifier dialog\n" << log();
    ASSERT_TRUE(pickAndWait(0)) << "the dialog never showed no source\n" << log();
    editortest::PressKey(display, XK_Escape);
    ASSERT_TRUE(pollPicture(
        [&](const editortest::WindowPicture& p) { return modifierdialogrun::DialogPanel(p).isEmpty(); }, 20000));
    EXPECT_TRUE(pollPicture([&](const editortest::WindowPicture& p) { return !markOn(p); }, 10000))
        << "the modifier was not removed\n"
        << log();
    EXPECT_EQ(QuitAndWait(), 0) << log();
}

#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace cabpickere2e
{
constexpr unsigned long kPageFieldFill = 0x1B1D21; // the block editor's parameter field
constexpr unsigned long kPickerTitleFill = 0x2C2C2C; // the picker dialog's title bar
constexpr unsigned long kButtonFill = 0x30343B; // a rectangle button at rest
constexpr unsigned long kManagerDialogFill = 0x2A2D33; // the manager's dialog rectangle

// The block editor's parameter field, at its full size.
bool FindPageField(const editortest::WindowPicture& picture, int& left, int& top, int& right, int& bottom)
{
    return editortest::FindLowestBand(picture, kPageFieldFill, left, top, right, bottom) && right - left > 400
           && bottom - top > 100;
}

// A 1234-wide dialog over the editor, by its fill.
bool FindDialogOf(const editortest::WindowPicture& picture, unsigned long fill, juce::Point<int>& topLeft,
                  double& scale)
{
    return editortest::FindDialogBand(picture, fill, 1234, topLeft, scale);
}

// The picker's dialog, by its title bar.
bool FindPickerDialog(const editortest::WindowPicture& picture, juce::Point<int>& topLeft, double& scale)
{
    return FindDialogOf(picture, kPickerTitleFill, topLeft, scale);
}
}

// The running editor over the emulated Kestrel: the Cabinet block's page opens the cab picker from a slot's
// button; the picker's Refresh reads the device's cab names and the picker is shown again over them; its
// Manage button closes it and opens the manager on the user cabs.
TEST_F(EditorRun, CabPickerOpensFromTheCabinetPageRefreshesAndManageOpensTheCabManager)
{
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };

    // Factory preset 0 holds the Cabinet block in row 2, column 4.
    ASSERT_TRUE(WaitForConnected()) << log();
    const auto grid = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 4)) != editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(grid.found) << "the grid never showed the preset\n" << log();

    // Selecting the block shows its first page; slot 3's picker button is the fifth control of its second row,
    // centred at panel point 508, 262 (the field starts at 111, 85).
    juce::Point<int> slotButton;
    const auto cabinetPage = [&] {
        const editortest::WindowPicture picture(display, main);
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!cabpickere2e::FindPageField(picture, left, top, right, bottom))
            return false;
        // The content fills the window inside a one-pixel frame, 1280 pixels wide unscaled.
        const double scale = (picture.Width() - 2) / 1280.0;
        slotButton = { left + juce::roundToInt((508 - 111) * scale), top + juce::roundToInt((262 - 85) * scale) };
        return picture.At(slotButton) == cabpickere2e::kButtonFill;
    };
    const bool paged = editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen(grid.Centre(2, 4)));
            return editortest::PollFor(cabinetPage, 3000);
        },
        kStartLimitMs, 0);
    ASSERT_TRUE(paged) << "the Cabinet page with its picker buttons never showed\n" << log();

    juce::Point<int> dialog;
    double scale = 1.0;
    const auto pickerShown = [&] {
        return cabpickere2e::FindPickerDialog(editortest::WindowPicture(display, main), dialog, scale);
    };
    const auto dialogPoint = [&](int x, int y) {
        return dialog + juce::Point<int>(juce::roundToInt(x * scale), juce::roundToInt(y * scale));
    };
    const auto inDialog = [&](int x, int y) { return OnScreen(dialogPoint(x, y)); };
    // The Manage button (dialog rectangle 1110, 762, 108 x 28) at rest, left of its label; it dims while the
    // picker's controls are disabled.
    const auto manageAtRest = [&] {
        return editortest::WindowPicture(display, main).At(dialogPoint(1110 + 8, 762 + 14))
               == cabpickere2e::kButtonFill;
    };
    // The page's controls take clicks once the device's operations have ended.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            // The picker can take seconds to build its lists on a busy machine: a second click comes only
            // after a long look, so it cannot land on a picker that was about to show. The preset's first read
            // can end after the block was chosen and clear the selection: the block is chosen again first.
            if (pickerShown())
                return true;
            if (!cabinetPage())
            {
                editortest::ClickAt(display, OnScreen(grid.Centre(2, 4)));
                editortest::PollFor(cabinetPage, 5000);
            }
            editortest::ClickAt(display, OnScreen(slotButton));
            return editortest::PollFor(pickerShown, 12000);
        },
        kStartLimitMs, 0))
        << "the cab picker never opened\n"
        << log();

    // Refresh (dialog point 815, 776): the names are read again and the picker is shown again over them. It
    // closes and reopens within one pass of the message thread, so no picture shows it closed; what the test
    // sees is that it stays open and its controls take input again.
    ASSERT_TRUE(editortest::PollFor(manageAtRest, 10000)) << "the picker's controls were never enabled\n" << log();
    editortest::ClickAt(display, inDialog(770 + 45, 762 + 14));
    EXPECT_TRUE(editortest::PollFor([&] { return pickerShown() && manageAtRest(); }, 10000))
        << "the picker did not stay open with its controls enabled\n"
        << log();

    // Manage (dialog point 1164, 776) closes the picker and opens the manager on the user cab tab, the one tab
    // with the jump-to choices (dialog rectangle 330, 15, 160 x 26, in the button fill at its left end). A click
    // lost under load leaves the picker open, and only then is it sent again.
    const auto managerOnCabs = [&] {
        const editortest::WindowPicture picture(display, main);
        juce::Point<int> manager;
        double managerScale = 1.0;
        if (!cabpickere2e::FindDialogOf(picture, cabpickere2e::kManagerDialogFill, manager, managerScale))
            return false;
        const auto jump =
            manager + juce::Point<int>(juce::roundToInt(334 * managerScale), juce::roundToInt(28 * managerScale));
        return picture.At(jump) == cabpickere2e::kButtonFill;
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (pickerShown())
                editortest::ClickAt(display, inDialog(1110 + 54, 762 + 14));
            return editortest::PollFor(managerOnCabs, 5000);
        },
        60000, 0))
        << "Manage never opened the cab manager\n"
        << log();
    EXPECT_FALSE(pickerShown()) << "the picker stayed open under the manager\n" << log();
    EXPECT_EQ(QuitAndWait(), 0) << log();
}

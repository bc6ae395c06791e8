#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace managersave
{
constexpr unsigned long kDialogFill = 0x2A2D33; // the manager's dialog rectangle
constexpr unsigned long kSelectedCellFill = 0x0A2A32; // a selected cell of the device list
constexpr unsigned long kPendingColour = 0xE05A4F; // the skin's pending glyph and number colour
constexpr unsigned long kSavedColour = 0x529E61; // the skin's saved glyph and number colour
constexpr int kDialogWidth = 1234;

// Where the manager's dialog lies in the main window's picture, and its scale; false while it is not shown.
bool FindDialog(const editortest::WindowPicture& picture, juce::Point<int>& topLeft, double& scale)
{
    for (int y = 0; y < picture.Height(); ++y)
    {
        int count = 0, first = -1, last = -1;
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) == kDialogFill)
            {
                ++count;
                first = first < 0 ? x : first;
                last = x;
            }
        // The editor's own bars span the whole window; the dialog leaves a margin on both sides.
        if (count * 2 > picture.Width() && first >= 8 && last < picture.Width() - 8)
        {
            topLeft = { first, y };
            scale = (last - first + 1) / static_cast<double>(kDialogWidth);
            return true;
        }
    }
    return false;
}

// The bounds of the selected cell's fill inside area; empty when no cell is selected.
juce::Rectangle<int> SelectedCell(const editortest::WindowPicture& picture, juce::Rectangle<int> area)
{
    juce::Rectangle<int> cell;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (picture.At(x, y) == kSelectedCellFill)
                cell = cell.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1) : cell.getUnion({ x, y, 1, 1 });
    return cell;
}

// The pixels of a cell right of its number, where its name is drawn, clear of the fill's rounded corners.
std::vector<unsigned long> NamePixels(const editortest::WindowPicture& picture, juce::Rectangle<int> cell)
{
    std::vector<unsigned long> pixels;
    for (int y = cell.getY() + 3; y < cell.getBottom() - 3; ++y)
        for (int x = cell.getX() + cell.getWidth() / 4; x < cell.getRight() - 3; ++x)
            pixels.push_back(picture.At(x, y));
    return pixels;
}
}

// The player renames the current preset in the manager and clicks SAVE; the confirmation is a window of its own
// that Return accepts. The cell shows as saved, Ctrl+S then says there is nothing to save (a message box that
// Escape closes), Escape closes the manager, and the manager opened again lists the name the emulated Kestrel
// now holds.
TEST_F(EditorRun, ManagerSavesARenamedPresetToTheDevice)
{
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();

    juce::Point<int> dialog;
    double scale = 1.0;
    const auto shown = [&] { return managersave::FindDialog(editortest::WindowPicture(display, main), dialog, scale); };
    const auto open = [&] {
        return editortest::PollFor(
            [&] {
                XSetInputFocus(display, main, RevertToParent, CurrentTime);
                editortest::PressWithControl(display, XK_m);
                return editortest::PollFor(shown, 3000);
            },
            kStartLimitMs, 0);
    };
    // Tools > Manage Presets, the menu's second entry.
    const editortest::MenuBarDriver driver(finder, display, m_pid, main);
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            std::set<Window> seen;
            const auto before = driver.WindowsNow();
            const auto menu = driver.OpenMenu(2, seen);
            if (menu != 0 && driver.StepDown(menu, 2))
                editortest::PressKey(display, XK_Return);
            if (editortest::PollFor(shown, 10000))
                return true;
            driver.CloseMenus(before);
            return false;
        },
        kStartLimitMs, 0))
        << "Tools > Manage Presets never opened the manager\n"
        << log();
    const auto scaled = [&](juce::Rectangle<int> r) {
        return juce::Rectangle<int>(juce::roundToInt(r.getX() * scale), juce::roundToInt(r.getY() * scale),
                                    juce::roundToInt(r.getWidth() * scale), juce::roundToInt(r.getHeight() * scale))
               + dialog;
    };
    const auto listArea = scaled({ 1, 56, 1232, 694 });
    const auto listShows = [&](unsigned long colour) {
        return editortest::WindowPicture(display, main).Contains(listArea, colour);
    };
    juce::Rectangle<int> cell;
    const auto selectedName = [&] {
        const editortest::WindowPicture picture(display, main);
        cell = managersave::SelectedCell(picture, listArea);
        return managersave::NamePixels(picture, cell);
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] { return !managersave::SelectedCell(editortest::WindowPicture(display, main), listArea).isEmpty(); },
        20000))
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    const auto original = selectedName();

    const KeySym name[] = { XK_q, XK_z, XK_q, XK_z, XK_x };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_F2);
            editortest::WaitUntilPainted(display, main, 2000);
            for (const auto key : name)
                editortest::PressKey(display, key);
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return listShows(managersave::kPendingColour); }, 5000);
        },
        60000, 0))
        << "the renamed preset never showed as pending\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    const auto renamed = selectedName();
    EXPECT_NE(renamed, original);

    // SAVE asks first, in a window of its own; Return answers OK.
    const auto saveButton = scaled({ 990, 762, 108, 28 }).getCentre();
    Window question = 0;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen(saveButton));
            question = editortest::WaitForNewWindow(finder, m_pid, main, {}, 5000);
            return question != 0;
        },
        60000, 0))
        << "SAVE never asked to confirm\n"
        << log();
    ASSERT_TRUE(editortest::WaitForFocus(display, question, 20000)) << log();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, question); }, 3000);
        },
        20000, 0))
        << "Return did not answer the question\n"
        << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] { return listShows(managersave::kSavedColour) && !listShows(managersave::kPendingColour); }, 60000))
        << "the renamed preset never showed as saved\n"
        << log();

    // Nothing is pending now: Ctrl+S reaches the manager, which says so; Escape closes the message.
    Window message = 0;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressWithControl(display, XK_s);
            message = editortest::WaitForNewWindow(finder, m_pid, main, {}, 5000);
            return message != 0;
        },
        60000, 0))
        << "Ctrl+S in the manager showed no message\n"
        << log();
    ASSERT_TRUE(editortest::WaitForFocus(display, message, 20000)) << log();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, message); }, 3000);
        },
        20000, 0))
        << "Escape did not close the message\n"
        << log();
    EXPECT_TRUE(shown()) << "Escape on the message closed the manager too\n" << log();

    // Escape closes the manager; opened again it lists the name the device now holds. The device model re-reads
    // the names after the window closes, so the manager may be opened before they arrived.
    const auto close = [&] {
        return editortest::PollFor(
            [&] {
                editortest::PressKey(display, XK_Escape);
                return editortest::PollFor([&] { return !shown(); }, 3000);
            },
            20000, 0);
    };
    ASSERT_TRUE(close()) << "Escape did not close the manager\n" << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (!open() || !editortest::WaitUntilPainted(display, main, 5000))
                return false;
            if (selectedName() == renamed)
                return true;
            close();
            return false;
        },
        60000, 0))
        << "the manager opened again does not list the saved name\n"
        << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

#include "ManagerPicture.h"
#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

// The player copies the selected preset with Ctrl+C, moves down one cell, pastes with Ctrl+V and SAVEs; the
// manager opened again lists the copied name in that cell, read from the emulated Kestrel.
TEST_F(EditorRun, ManagerPastesAPresetAndSavesItToTheDevice)
{
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();

    managerpicture::ShownManager manager;
    const auto shown = [&] { return manager.Find(display, main); };
    const editortest::MenuBarDriver driver(finder, display, m_pid, main);
    const auto open = [&] { return managerpicture::OpenFromToolsMenu(driver, display, main, manager, kStartLimitMs); };
    ASSERT_TRUE(open()) << "Tools > Manage Presets never opened the manager\n" << log();
    const auto scaled = [&](juce::Rectangle<int> r) { return manager.Scaled(r); };
    const auto listArea = manager.ListArea();
    const auto listShows = [&](unsigned long colour) {
        return editortest::WindowPicture(display, main).Contains(listArea, colour);
    };
    const auto selectedCell = [&] {
        return managerpicture::SelectedCell(editortest::WindowPicture(display, main), listArea);
    };
    const auto selectedName = [&] {
        const editortest::WindowPicture picture(display, main);
        return managerpicture::NamePixels(picture, managerpicture::SelectedCell(picture, listArea));
    };
    // Moves the selection with an arrow key until it reaches the wanted cell.
    const auto moveTo = [&](KeySym key, juce::Rectangle<int> wanted) {
        return editortest::PollFor(
            [&] {
                if (selectedCell() == wanted)
                    return true;
                editortest::PressKey(display, key);
                return editortest::PollFor([&] { return selectedCell() == wanted; }, 2000);
            },
            30000, 0);
    };
    ASSERT_TRUE(editortest::PollFor([&] { return !selectedCell().isEmpty(); }, 20000)) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    const auto source = selectedCell();
    const auto sourceName = selectedName();

    // The cell below, whose name differs from the copied one.
    juce::Rectangle<int> target;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Down);
            return editortest::PollFor([&] { return selectedCell() != source && !selectedCell().isEmpty(); }, 2000);
        },
        30000, 0))
        << "Down did not move the selection\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    target = selectedCell();
    ASSERT_NE(selectedName(), sourceName) << "the first two presets carry the same name";

    // Copy reads the preset from the device first; a paste before that has ended does nothing, and is tried again.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (!moveTo(XK_Up, source))
                return false;
            editortest::PressWithControl(display, XK_c);
            if (!moveTo(XK_Down, target))
                return false;
            editortest::PressWithControl(display, XK_v);
            return editortest::PollFor([&] { return listShows(managerpicture::kPendingColour); }, 5000);
        },
        90000, 0))
        << "the pasted preset never showed as pending\n"
        << log();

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
        [&] { return listShows(managerpicture::kSavedColour) && !listShows(managerpicture::kPendingColour); }, 60000))
        << "the pasted preset never showed as saved\n"
        << log();

    // Escape closes the manager; opened again, the cell below the current preset lists the copied name.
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
            if (!open() || !editortest::WaitUntilPainted(display, main, 5000) || !moveTo(XK_Down, target)
                || !editortest::WaitUntilPainted(display, main, 5000))
                return false;
            if (selectedName() == sourceName)
                return true;
            close();
            return false;
        },
        60000, 0))
        << "the manager opened again does not list the pasted preset\n"
        << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

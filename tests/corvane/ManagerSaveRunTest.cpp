#include "ManagerPicture.h"
#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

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

    managerpicture::ShownManager manager;
    const auto shown = [&] { return manager.Find(display, main); };
    const auto open = [&] {
        return editortest::PollFor(
            [&] {
                XSetInputFocus(display, main, RevertToParent, CurrentTime);
                editortest::PressWithControl(display, XK_m);
                return editortest::PollFor(shown, 3000);
            },
            kStartLimitMs, 0);
    };
    const editortest::MenuBarDriver driver(finder, display, m_pid, main);
    ASSERT_TRUE(managerpicture::OpenFromToolsMenu(driver, display, main, manager, kStartLimitMs))
        << "Tools > Manage Presets never opened the manager\n"
        << log();
    const auto scaled = [&](juce::Rectangle<int> r) { return manager.Scaled(r); };
    const auto listArea = manager.ListArea();
    const auto listShows = [&](unsigned long colour) {
        return editortest::WindowPicture(display, main).Contains(listArea, colour);
    };
    juce::Rectangle<int> cell;
    const auto selectedName = [&] {
        const editortest::WindowPicture picture(display, main);
        cell = managerpicture::SelectedCell(picture, listArea);
        return managerpicture::NamePixels(picture, cell);
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] { return !managerpicture::SelectedCell(editortest::WindowPicture(display, main), listArea).isEmpty(); },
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
            return editortest::PollFor([&] { return listShows(managerpicture::kPendingColour); }, 5000);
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
        [&] { return listShows(managerpicture::kSavedColour) && !listShows(managerpicture::kPendingColour); }, 60000))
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

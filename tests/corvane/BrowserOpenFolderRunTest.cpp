#include "../ir/IrTestWav.h"
#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <cstring>

using editortest::EditorRun;

namespace browserrun
{
constexpr unsigned long kManagerDialogFill = 0x2A2D33;
constexpr int kManagerDialogWidth = 1234;

// The manager's dialog rectangle, where its fill spans more than half of the window inside its margins, and the
// scale it is drawn at.
bool FindManager(const editortest::WindowPicture& picture, juce::Point<int>& topLeft, double& scale)
{
    return editortest::FindDialogBand(picture, kManagerDialogFill, kManagerDialogWidth, topLeft, scale);
}

// An ".ir" file: its name field and resolution word, then a few samples.
juce::MemoryBlock IrFile(const char* name, juce::uint32 resolution)
{
    juce::MemoryBlock file(64 + 4 + 256, true);
    auto* bytes = static_cast<char*>(file.getData());
    std::strncpy(bytes, name, 63);
    std::memcpy(bytes + 64, &resolution, 4);
    return file;
}

void PressManageCabs(Display* display)
{
    const auto control = XKeysymToKeycode(display, XK_Control_L);
    const auto shift = XKeysymToKeycode(display, XK_Shift_L);
    const auto m = XKeysymToKeycode(display, XK_m);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, m, True, CurrentTime);
    XTestFakeKeyEvent(display, m, False, CurrentTime);
    XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}
}

// The player fills the cab browser from a folder: Manage Cabs (ctrl + shift + M), the Browser button's menu,
// Open Folder..., Choose Folder, the chooser's Open at the folder it starts in; the scan counts the folder's IRs
// and WAV channels and OK shows them in the browser pane; Shift+F3 and F3 move the search typing between the
// browser and the window; Show / Hide of the same menu then collapses the pane.
TEST_F(EditorRun, BrowserOpenFolderListsTheFoldersCabs)
{
    const auto folder = ConfigHome().getSiblingFile("browsercabs");
    ASSERT_TRUE(folder.createDirectory());
    const auto standard = browserrun::IrFile("Std IR", 0x800);
    const auto lumen = browserrun::IrFile("Lumen IR", 0x10000);
    ASSERT_TRUE(folder.getChildFile("std.ir").replaceWithData(standard.getData(), standard.getSize()));
    ASSERT_TRUE(folder.getChildFile("lumen.ir").replaceWithData(lumen.getData(), lumen.getSize()));
    ASSERT_TRUE(irtest::WriteWav(folder.getChildFile("stereo.wav"), 48000.0, 2, 64, [](int, int) { return 0.25f; }));

    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();

    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen({ 640, 5 }));
            browserrun::PressManageCabs(display);
            return editortest::PollFor([&] { return Announced("Browser: pane shows list 1"); }, 3000);
        },
        kStartLimitMs, 0))
        << "Manage Cabs never showed the browser pane\n"
        << log();
    juce::Point<int> dialog;
    double scale = 1.0;
    ASSERT_TRUE(editortest::PollFor(
        [&] { return browserrun::FindManager(editortest::WindowPicture(display, main), dialog, scale); }, 20000))
        << log();
    // A point of the dialog on the screen.
    const auto inDialog = [&](int x, int y) {
        return OnScreen(dialog + juce::Point<int>(juce::roundToInt(x * scale), juce::roundToInt(y * scale)));
    };

    // The Browser button (496, 15, 58 x 26 in the dialog) opens its menu; the player walks down to the row'th
    // enabled row (1: Show / Hide, 2: Open Folder...) and chooses it.
    const auto chooseFromBrowserMenu = [&](int row, const char* announced) {
        return editortest::PollFor(
            [&] {
                std::set<Window> known;
                for (const auto& window : finder.WindowsOf(m_pid))
                    known.insert(window.first);
                editortest::ClickAt(display, inDialog(525, 28));
                const auto menu = editortest::WaitForNewWindow(finder, m_pid, main, known, 5000);
                if (menu == 0)
                    return false;
                editortest::WaitUntilPainted(display, menu, 5000);
                for (int step = 0; step < row; ++step)
                    editortest::PressKey(display, XK_Down);
                editortest::PressKey(display, XK_Return);
                return editortest::PollFor([&] { return Announced(announced); }, 5000);
            },
            60000, 0);
    };
    ASSERT_TRUE(chooseFromBrowserMenu(2, "Browser: scan dialog waits for a folder"))
        << "Open Folder... never opened the scan dialog\n"
        << log();

    // Choose Folder (409, 404, 130 x 28 in the window's content, whose dialog sits at 24, 90): the folder chooser
    // starts in the last import folder, and its Open button takes that folder.
    // The chooser is the window the click opens (its title is the language table's description).
    std::set<Window> known;
    for (const auto& window : finder.WindowsOf(m_pid))
        known.insert(window.first);
    const auto chooserShown = [&](Window window) {
        for (const auto& shown : finder.WindowsOf(m_pid))
            if (shown.first == window)
                return true;
        return false;
    };
    const auto chooser =
        editortest::ClickUntilNewWindow(finder, display, m_pid, main, known, inDialog(474 - 24, 418 - 90));
    ASSERT_NE(chooser, 0u) << log();
    const auto openButton = editortest::ChooserOpenButton(display, chooser);
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (chooserShown(chooser))
                editortest::ClickAt(display, openButton);
            return editortest::PollFor([&] { return Announced("Browser: Scan Complete. 4 User Cabs Found"); }, 5000);
        },
        60000, 0))
        << "the chosen folder's scan never completed\n"
        << log();

    // OK (763, 554, 108 x 28) hands the records to the browser list.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, inDialog(817 - 24, 568 - 90));
            return editortest::PollFor([&] { return Announced("Browser: list 1 shows 4 rows"); }, 3000);
        },
        30000, 0))
        << "OK never filled the browser\n"
        << log();

    // Shift+F3 hands the search typing to the browser's field, F3 takes it back to the window's.
    const auto pressF3 = [&](bool shift, const char* announced) {
        return editortest::PollFor(
            [&] {
                const auto shiftKey = XKeysymToKeycode(display, XK_Shift_L);
                const auto f3 = XKeysymToKeycode(display, XK_F3);
                if (shift)
                    XTestFakeKeyEvent(display, shiftKey, True, CurrentTime);
                XTestFakeKeyEvent(display, f3, True, CurrentTime);
                XTestFakeKeyEvent(display, f3, False, CurrentTime);
                if (shift)
                    XTestFakeKeyEvent(display, shiftKey, False, CurrentTime);
                XFlush(display);
                return editortest::PollFor([&] { return Announced(announced); }, 3000);
            },
            30000, 0);
    };
    EXPECT_TRUE(pressF3(true, "Browser: search typing in the browser")) << log();
    EXPECT_TRUE(pressF3(false, "Browser: search typing in the window, clear button hidden")) << log();

    // Browser > Show / Hide collapses the pane.
    EXPECT_TRUE(chooseFromBrowserMenu(1, "Browser: pane hidden")) << "Show / Hide left the pane open\n" << log();
    EXPECT_EQ(QuitAndWait(), 0) << log();
}

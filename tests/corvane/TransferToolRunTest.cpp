#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

// Tools > "Pakrun..." (its key, F10) opens the transfer tool over the editor: it identifies the emulated
// Kestrel on the editor's ports, blinks its eyes at the queries, and Escape closes it back to the editor.
TEST_F(EditorRun, TransferToolIdentifiesTheKestrelAndClosesOnEscape)
{
    if (!StartForInput())
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const auto pakrunWindow = [&]() -> Window {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == "Pakrun")
                return window.first;
        return 0;
    };
    // The key reaches the editor once its window has the keyboard; a busy editor may miss it, so ask again.
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, main));
        editortest::PressKey(display, XK_F10);
        opened = editortest::PollFor([&] { return pakrunWindow() != 0; }, 5000, 20);
    }
    ASSERT_TRUE(opened) << EditorLog();
    const auto connected = juce::String::fromUTF8("Pakrun: Connected \xe2\x80\x94 Firmware 33.02");
    EXPECT_TRUE(editortest::PollFor([&] { return Announced(connected); }, 20000, 50)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: eyes"); }, 20000, 50)) << EditorLog();

    const auto tool = pakrunWindow();
    ASSERT_NE(tool, 0u);
    EXPECT_TRUE(editortest::WaitUntilPainted(display, tool));
    bool closed = false;
    for (int attempt = 0; attempt < 4 && !closed; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, tool));
        editortest::PressKey(display, XK_Escape);
        closed = editortest::PollFor([&] { return pakrunWindow() == 0; }, 5000, 20);
    }
    EXPECT_TRUE(closed) << EditorLog();
    // The editor runs on over its ports and quits cleanly.
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

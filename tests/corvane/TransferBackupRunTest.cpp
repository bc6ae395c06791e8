#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

// The player backs the emulated Kestrel up with Pakrun: F10 opens the tool, the Receive tab and Begin show the
// backup selection, "Deselect All", then banks A and C and the system area ticked and OK: the backup completes
// and the receive folder holds the three files.
TEST_F(EditorRun, TransferToolBacksUpBanksAAndCAndTheSystem)
{
    const auto receive = ConfigHome().getSiblingFile("received");
    ASSERT_TRUE(receive.createDirectory());
    {
        // The tool's own settings name the receive folder, as a player's earlier choice would have.
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        options.millisecondsBeforeSaving = -1;
        juce::PropertiesFile settings(ConfigHome().getChildFile("Quillon/Pakrun/Pakrun.settings"), options);
        settings.setValue("RCV_DIR", receive.getFullPathName());
        ASSERT_TRUE(settings.save());
    }
    if (!StartForInput())
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    const auto windowTitled = [&](const juce::String& title) -> Window {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == title)
                return window.first;
        return 0;
    };
    bool opened = false;
    for (int attempt = 0; attempt < 8 && !opened; ++attempt)
    {
        // Focus may be slow to come under load; the key is sent again until the tool's window shows.
        editortest::EnsureFocus(display, main);
        editortest::PressKey(display, XK_F10);
        opened = editortest::PollFor([&] { return windowTitled("Pakrun") != 0; }, 5000, 20);
    }
    ASSERT_TRUE(opened) << EditorLog();
    const auto tool = windowTitled("Pakrun");
    ASSERT_TRUE(editortest::PollFor(
        [&] { return Announced(juce::String::fromUTF8("Pakrun: Connected \xe2\x80\x94 Firmware 33.02")); }, 20000, 50))
        << EditorLog();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, tool));

    // The content (850 x 538) sits under the window's title bar, inside equal borders.
    XWindowAttributes attributes {};
    ASSERT_NE(XGetWindowAttributes(display, tool, &attributes), 0);
    const int border = (attributes.width - 850) / 2;
    const auto origin = WindowOrigin(display, tool) + juce::Point<int>(border, attributes.height - 538 - border);
    // A click that may be lost under load is made again until the tool tells its effect; a busy 2-core machine
    // can take seconds to answer, so a click is made again only after a long wait.
    const auto clickUntil = [&](juce::Point<int> at, const juce::String& line) {
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            editortest::WaitForFocus(display, tool);
            editortest::ClickAt(display, origin + at);
            if (editortest::PollFor([&] { return Announced(line); }, 15000, 20))
                return true;
        }
        return false;
    };
    // The lines the tool announced that start with prefix.
    const auto announcedWith = [&](const juce::String& prefix) {
        juce::StringArray found;
        for (const auto& line : juce::StringArray::fromLines(EditorLog().removeCharacters("\a")))
            if (line.startsWith(prefix))
                found.add(line);
        return found;
    };
    // A toggle is clicked until its last announced state is on: a late answer to a click is waited for, so a
    // click made again never turns it off.
    const auto tickUntilOn = [&](juce::Point<int> at, const juce::String& name) {
        const auto prefix = "Pakrun: backup choice " + name + " ";
        for (int attempt = 0; attempt < 8; ++attempt)
        {
            const int before = announcedWith(prefix).size();
            editortest::WaitForFocus(display, tool);
            editortest::ClickAt(display, origin + at);
            editortest::PollFor([&] { return announcedWith(prefix).size() > before; }, 15000, 20);
            const auto states = announcedWith(prefix);
            if (!states.isEmpty() && states[states.size() - 1] == prefix + "on")
                return true;
        }
        return false;
    };
    // The Receive tab (381, 22, 118 x 26), then Begin (289, 388, 100 x 26) once the tool is ready to receive.
    ASSERT_TRUE(clickUntil({ 440, 35 }, "Pakrun: receive mode")) << EditorLog();
    ASSERT_TRUE(clickUntil({ 339, 401 }, "Pakrun: backup selection shown")) << EditorLog();

    // The panel sits at (229, 8): "Deselect All" on its bottom row, then the toggles of banks A and C in the
    // left column and, on a Mark I with NAM, the system area third in the right column; OK ends the choice.
    const juce::Point<int> panel { 229, 8 };
    ASSERT_TRUE(editortest::WaitUntilPainted(display, tool));
    ASSERT_TRUE(clickUntil(panel + juce::Point<int>(181, 472), "Pakrun: backup choice all off")) << EditorLog();
    const std::pair<juce::Point<int>, const char*> toggles[] = {
        { { 57, 107 }, "PresetBankAToggle" },
        { { 57, 163 }, "PresetBankCToggle" },
        { { 319, 163 }, "SystemToggle" },
    };
    for (const auto& [at, toggle] : toggles)
        ASSERT_TRUE(tickUntilOn(panel + at, toggle)) << EditorLog();
    ASSERT_TRUE(clickUntil(panel + juce::Point<int>(540, 472), "Pakrun: backup of A C system")) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: notice Backup complete."); }, 120000, 50))
        << EditorLog();

    auto files = receive.findChildFiles(juce::File::findFiles, false, "*.syx");
    files.sort();
    ASSERT_EQ(files.size(), 3) << EditorLog();
    EXPECT_TRUE(files[0].getFileName().startsWith("KS-"));
    EXPECT_TRUE(files[0].getFileName().endsWith("-bank-A.syx"));
    EXPECT_TRUE(files[1].getFileName().endsWith("-bank-C.syx"));
    EXPECT_TRUE(files[2].getFileName().endsWith("-system+gb+fc.syx"));

    // The notice goes with Return, the tool with Escape.
    bool closed = false;
    for (int attempt = 0; attempt < 8 && !closed; ++attempt)
    {
        editortest::WaitForFocus(display, tool);
        editortest::PressKey(display, attempt % 2 == 0 ? XK_Return : XK_Escape);
        editortest::PressKey(display, XK_Escape);
        closed = editortest::PollFor([&] { return windowTitled("Pakrun") == 0; }, 5000, 20);
    }
    ASSERT_TRUE(closed) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// The emulator's dump writer comes before the X headers, whose macros its JUCE headers must not meet.
#include "emulator/DumpWriter.h"
#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include "SyntheticFirmware.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace
{
// A bank file of count presets, numbered from 0 as the device saves them.
juce::MemoryBlock PresetBankFile(int count)
{
    juce::MemoryBlock block;
    for (int i = 0; i < count; ++i)
        for (const auto& frame : emulator::BuildPresetDump(16, i / 128, i % 128, std::vector<uint16_t>(64, 0)))
            block.append(frame.data(), frame.size());
    return block;
}

// Types text as keys; the characters of a file path only.
void TypePath(Display* display, const juce::String& text)
{
    const auto shift = XKeysymToKeycode(display, XK_Shift_L);
    for (const auto c : text)
    {
        KeySym key = NoSymbol;
        bool shifted = false;
        if (c == '/')
            key = XK_slash;
        else if (c == '.')
            key = XK_period;
        else if (c == '-')
            key = XK_minus;
        else if (c == '_')
        {
            key = XK_minus;
            shifted = true;
        }
        else if (c == ' ')
            key = XK_space;
        else
        {
            shifted = juce::CharacterFunctions::isUpperCase(c);
            key = XStringToKeysym(juce::String::charToString(juce::CharacterFunctions::toLowerCase(c)).toRawUTF8());
        }
        const auto code = XKeysymToKeycode(display, key);
        if (shifted)
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
    XFlush(display);
}
}

// The player sends a preset bank with Pakrun: F10 opens the tool, Browse's chooser takes the bank's path, Begin
// asks where it goes, the arrow keys pick bank C and Return sends it; the progress runs and the completion is
// told. Closing the tool makes the editor read its preset names again. Then a firmware file opened with Import
// Preset... is handed to Pakrun, which installs it.
TEST_F(EditorRun, TransferToolSendsABankToBankCAndFirmwareFromImportPreset)
{
    // Import Preset...'s chooser opens in the folder of the files the player holds.
    juce::StringPairArray seed;
    seed.set("MRU_DIRECTORY", ConfigHome().getParentDirectory().getFullPathName());
    seed.set("MRU_DIR_IMPORT", ConfigHome().getParentDirectory().getFullPathName());
    if (!StartForInput(seed))
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const auto bank = ConfigHome().getSiblingFile("bank.syx");
    const auto bytes = PresetBankFile(128);
    ASSERT_TRUE(bank.replaceWithData(bytes.getData(), bytes.getSize()));

    const auto windowTitled = [&](const juce::String& title) -> Window {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == title)
                return window.first;
        return 0;
    };
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, main));
        editortest::PressKey(display, XK_F10);
        opened = editortest::PollFor([&] { return windowTitled("Pakrun") != 0; }, 5000, 20);
    }
    ASSERT_TRUE(opened) << EditorLog();
    const auto tool = windowTitled("Pakrun");
    ASSERT_TRUE(editortest::PollFor(
        [&] { return Announced(juce::String::fromUTF8("Pakrun: Connected \xe2\x80\x94 Firmware 33.02")); }, 20000, 50))
        << EditorLog();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, tool));

    // Browse (at 289, 268 of the tool's 850 x 538 content, 100 x 26): the chooser opens; its path goes in as
    // typed. The content sits under the window's title bar, inside equal borders.
    XWindowAttributes attributes {};
    ASSERT_NE(XGetWindowAttributes(display, tool, &attributes), 0);
    const int border = (attributes.width - 850) / 2;
    const auto origin = WindowOrigin(display, tool) + juce::Point<int>(border, attributes.height - 538 - border);
    Window chooser = 0;
    for (int attempt = 0; attempt < 4 && chooser == 0; ++attempt)
    {
        editortest::ClickAt(display, origin + juce::Point<int>(339, 281));
        editortest::PollFor([&] { return (chooser = windowTitled("Select a file")) != 0; }, 5000, 20);
    }
    ASSERT_NE(chooser, 0u) << EditorLog();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, chooser));
    // The file name field runs along the chooser's bottom, 50 to 72 pixels above its edge, over the buttons'
    // row; a click there gives it the keys. Return takes the typed path, a second Return opens the file.
    XWindowAttributes chooserSize {};
    ASSERT_NE(XGetWindowAttributes(display, chooser, &chooserSize), 0);
    const auto nameField = WindowOrigin(display, chooser) + juce::Point<int>(200, chooserSize.height - 64);
    bool chosen = false;
    for (int attempt = 0; attempt < 3 && !chosen; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, chooser));
        editortest::ClickAt(display, nameField);
        TypePath(display, bank.getFullPathName());
        editortest::PressKey(display, XK_Return);
        editortest::PressKey(display, XK_Return);
        chosen = editortest::PollFor([&] { return Announced("Pakrun: file bank.syx"); }, 10000, 50);
    }
    ASSERT_TRUE(chosen) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return windowTitled("Select a file") == 0; }, 20000, 50));

    // Begin (289, 388): the bank sheet; Down three times is bank C, Return sends.
    bool asked = false;
    for (int attempt = 0; attempt < 4 && !asked; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, tool));
        editortest::ClickAt(display, origin + juce::Point<int>(339, 401));
        asked = editortest::PollFor([&] { return Announced("Pakrun: sheet SEND BANK FILE"); }, 5000, 20);
    }
    ASSERT_TRUE(asked) << EditorLog();
    for (int step = 0; step < 3; ++step)
        editortest::PressKey(display, XK_Down);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: bank Bank C (Presets 256 - 383)"); }, 20000, 50))
        << EditorLog();
    // The sheet takes Return only once its Send button is enabled: a Return it did not take is pressed again while
    // the sheet is still open.
    bool sent = false;
    for (int attempt = 0; attempt < 4 && !sent; ++attempt)
    {
        editortest::PressKey(display, XK_Return);
        sent = editortest::PollFor([&] { return Announced("Pakrun: sheet done SEND BANK FILE"); }, 10000, 50);
    }
    ASSERT_TRUE(sent) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: progress"); }, 60000, 50)) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: notice TRANSFER COMPLETE"); }, 120000, 50))
        << EditorLog();

    // The completion sheet goes with Return, the tool with Escape; the editor then reads its preset names.
    bool closed = false;
    for (int attempt = 0; attempt < 6 && !closed; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, tool));
        editortest::PressKey(display, attempt % 2 == 0 ? XK_Return : XK_Escape);
        editortest::PressKey(display, XK_Escape);
        closed = editortest::PollFor([&] { return windowTitled("Pakrun") == 0; }, 5000, 20);
    }
    ASSERT_TRUE(closed) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: refreshing preset names"); }, 20000, 50))
        << EditorLog();

    // A firmware file chosen with Preset > Import Preset... (the sixth entry from the menu's foot): the editor
    // says what it found, and OK opens Pakrun with the file ready to send; Begin installs it.
    const auto firmware = ConfigHome().getSiblingFile("kestrel-33.03.syx");
    const auto image = editortest::SyntheticFirmware();
    ASSERT_TRUE(firmware.replaceWithData(image.data(), image.size()));
    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    juce::StringArray missed;
    ASSERT_TRUE(menuBar.ChooseEntry(
        0, -6, [&] { return windowTitled("Import File") != 0; }, 20000, 120000, missed))
        << "Import Preset... never opened the chooser: " << missed.joinIntoString("; ") << "\n"
        << EditorLog();
    const auto opener = windowTitled("Import File");
    ASSERT_TRUE(editortest::WaitUntilPainted(display, opener));
    XWindowAttributes openerSize {};
    ASSERT_NE(XGetWindowAttributes(display, opener, &openerSize), 0);
    // Its name box runs along its foot, above the buttons; the file's name typed there and Return open it.
    const auto openerName =
        WindowOrigin(display, opener) + juce::Point<int>(openerSize.width / 2, openerSize.height - 61);
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (!editortest::IsListed(finder, m_pid, opener))
                return true;
            editortest::WaitForFocus(display, opener, 5000);
            editortest::ClickAt(display, openerName);
            TypePath(display, firmware.getFileName());
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, opener); }, 5000);
        },
        60000, 0))
        << EditorLog();
    // The question ("A firmware file was detected...") has a window of its own; Return answers OK.
    const auto question = editortest::WaitForNewWindow(finder, m_pid, main, {}, 60000);
    ASSERT_NE(question, 0u) << "the firmware file was never offered to Pakrun\n" << EditorLog();
    ASSERT_TRUE(editortest::WaitForFocus(display, question, 20000)) << EditorLog();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (editortest::IsListed(finder, m_pid, question))
                editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return windowTitled("Pakrun") != 0; }, 3000);
        },
        60000, 0))
        << "OK never opened Pakrun\n"
        << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: file kestrel-33.03.syx"); }, 20000, 50))
        << EditorLog();
    const auto handedTo = windowTitled("Pakrun");
    ASSERT_TRUE(editortest::WaitUntilPainted(display, handedTo));
    // The tool opens again where it likes; Begin keeps its place in the content.
    ASSERT_NE(XGetWindowAttributes(display, handedTo, &attributes), 0);
    const auto handedOrigin =
        WindowOrigin(display, handedTo) + juce::Point<int>(border, attributes.height - 538 - border);
    const auto completions = [&] {
        int count = 0;
        for (const auto& line : juce::StringArray::fromLines(EditorLog().removeCharacters("\a")))
            count += line == "Pakrun: notice TRANSFER COMPLETE" ? 1 : 0;
        return count;
    };
    bool installing = false;
    for (int attempt = 0; attempt < 4 && !installing; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, handedTo));
        editortest::ClickAt(display, handedOrigin + juce::Point<int>(339, 401));
        installing =
            editortest::PollFor([&] { return EditorLog().contains("Pakrun: sending kestrel-33.03.syx"); }, 5000, 20);
    }
    ASSERT_TRUE(installing) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return completions() == 2; }, 120000, 50)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

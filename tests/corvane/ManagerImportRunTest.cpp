#include "ManagerPicture.h"
#include "MenuBarDriver.h"
#include "PresetFileFixture.h"
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace managerimportrun
{
void TypeFileName(Display* display, const char* text)
{
    for (const char* c = text; *c != 0; ++c)
        editortest::PressKey(display, *c == '.' ? XK_period : XStringToKeysym(std::string(1, *c).c_str()));
}

// Where a selected cell's name is drawn, left of its pending or saved glyph, whatever colour the name takes in
// either state.
std::vector<bool> NameShape(const editortest::WindowPicture& picture, juce::Rectangle<int> cell)
{
    std::vector<bool> inked;
    for (int y = cell.getY() + 3; y < cell.getBottom() - 3; ++y)
        for (int x = cell.getX() + cell.getWidth() / 4; x < cell.getX() + cell.getWidth() * 3 / 5; ++x)
            inked.push_back(picture.At(x, y) != managerpicture::kSelectedCellFill);
    return inked;
}
}

// The player imports a preset file into the manager's second cell with Ctrl+I, typing its name into the chooser
// that opens in the last import folder, and SAVEs; the manager opened again, read from the emulated Kestrel, no
// longer lists the cell's first name there.
TEST_F(EditorRun, ManagerImportsAPresetFileAndSavesItToTheDevice)
{
    const auto folder = ConfigHome().getSiblingFile("importpresets");
    ASSERT_TRUE(folder.createDirectory());
    ASSERT_TRUE(editortest::WritePresetFile(folder.getChildFile("mine.syx"), "Imported Tone"));
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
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
        return managerimportrun::NameShape(picture, managerpicture::SelectedCell(picture, listArea));
    };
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
    const auto first = selectedCell();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Down);
            return editortest::PollFor([&] { return selectedCell() != first && !selectedCell().isEmpty(); }, 2000);
        },
        30000, 0))
        << "Down did not move the selection\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    const auto target = selectedCell();
    const auto listedName = selectedName();

    // Ctrl+I opens the chooser in the import folder; the file name typed into its name box and Return choose it.
    std::set<Window> known;
    for (const auto& window : finder.WindowsOf(m_pid))
        known.insert(window.first);
    Window chooser = 0;
    for (int attempt = 0; attempt < 4 && chooser == 0; ++attempt)
    {
        if (!moveTo(XK_Down, target))
            break;
        editortest::PressWithControl(display, XK_i);
        chooser = editortest::WaitForNewWindow(finder, m_pid, main, known, 10000);
    }
    ASSERT_NE(chooser, 0u) << "Ctrl+I never opened the chooser\n" << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, chooser)) << log();
    XWindowAttributes chooserSize {};
    ASSERT_NE(XGetWindowAttributes(display, chooser, &chooserSize), 0);
    // The name box runs along the chooser's foot, above its buttons.
    const auto nameBox =
        WindowOrigin(display, chooser) + juce::Point<int>(chooserSize.width / 2, chooserSize.height - 61);
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (editortest::IsListed(finder, m_pid, chooser))
            {
                editortest::ClickAt(display, nameBox);
                managerimportrun::TypeFileName(display, "mine.syx");
                editortest::PressKey(display, XK_Return);
            }
            return editortest::PollFor([&] { return listShows(managerpicture::kPendingColour); }, 5000);
        },
        60000, 0))
        << "the imported preset never showed as pending\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    ASSERT_TRUE(moveTo(XK_Down, target)) << log();
    ASSERT_NE(selectedName(), listedName) << "the cell still shows the listed name";

    // SAVE asks first, in a window of its own; Return answers OK.
    const auto saveButton = scaled({ 990, 762, 108, 28 }).getCentre();
    const auto question = editortest::ClickUntilNewWindow(finder, display, m_pid, main, {}, OnScreen(saveButton), 12);
    ASSERT_NE(question, 0u) << "SAVE never asked to confirm\n" << log();
    ASSERT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, question, XK_Return))
        << "Return did not answer the question\n"
        << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] { return listShows(managerpicture::kSavedColour) && !listShows(managerpicture::kPendingColour); }, 60000))
        << "the imported preset never showed as saved\n"
        << log();

    // Escape closes the manager; opened again, the cell lists the imported name.
    const auto close = [&] { return managerpicture::CloseWithEscape(display, shown); };
    ASSERT_TRUE(close()) << "Escape did not close the manager\n" << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (!open() || !editortest::WaitUntilPainted(display, main, 5000) || !moveTo(XK_Down, target)
                || !editortest::WaitUntilPainted(display, main, 5000))
                return false;
            if (selectedName() != listedName)
                return true;
            close();
            return false;
        },
        60000, 0))
        << "the manager opened again does not list the imported preset\n"
        << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

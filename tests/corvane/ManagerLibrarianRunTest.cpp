#include "ManagerPicture.h"
#include "MenuBarDriver.h"
#include "PresetFileFixture.h"
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace managerlibrarianrun
{
// The presets tab's context menu, thirteen entries (separators aside), and the rows used here.
constexpr int kPresetMenuEntries = 13;
constexpr int kCutRow = 0;
constexpr int kPasteRow = 2;
constexpr int kAlphabetizeRow = 5;
constexpr int kExportRow = 7;
// The name an empty slot's cell shows.
const juce::String kEmptyName { "<EMPTY>" };
// The cab tabs' context menu, eleven entries, with Audition to Scratchpad the ninth; Manage Cabs is the third entry
// of the Tools menu. The emulated Kestrel holds its first user cab in the thirteenth slot of User 1.
constexpr int kCabMenuEntries = 11;
constexpr int kAuditionRow = 8;
constexpr int kManageCabsEntry = 2;
const juce::String kUserCab { "Greenback Room" };
// The cab jump list's choices, the third of which is "U1.0512"; it lies at dialog area 330, 15, 160 x 26.
constexpr int kJumpChoices = 5;
constexpr int kJumpRow = 2;
// The presets of the two files the browser pane lists, in the order the folder gives them.
const juce::StringArray kBrowsedPresets { "Browsed Tone", "Second File" };
}

// The player works the manager as a librarian, reading each cell's name from the status line under the list:
// Export... of the context menu writes the current preset to the file the save chooser offers; a Shift range of
// three presets is alphabetised; Cut and Paste move a preset one cell on, leaving its cell empty.
TEST_F(EditorRun, ManagerCutExportsAndAlphabetizesFromTheContextMenu)
{
    using namespace managerlibrarianrun;
    const auto folder = ConfigHome().getSiblingFile("exports");
    ASSERT_TRUE(folder.createDirectory());
    const auto presetFiles = ConfigHome().getSiblingFile("browserpresets");
    ASSERT_TRUE(presetFiles.createDirectory());
    ASSERT_TRUE(editortest::WritePresetFile(presetFiles.getChildFile("first.syx"), kBrowsedPresets[0].toRawUTF8()));
    ASSERT_TRUE(editortest::WritePresetFile(presetFiles.getChildFile("second.syx"), kBrowsedPresets[1].toRawUTF8()));
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    seed.set("MRU_DIR_IMPORT", presetFiles.getFullPathName());
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();

    managerpicture::ShownManager manager;
    const editortest::MenuBarDriver driver(finder, display, m_pid, main);
    ASSERT_TRUE(managerpicture::OpenFromToolsMenu(driver, display, main, manager, kStartLimitMs))
        << "Tools > Manage Presets never opened the manager\n"
        << log();
    const auto listArea = manager.ListArea();
    const auto status = [&] { return LastAnnounced("Manager: status "); };
    const auto selectedCell = [&] {
        return managerpicture::SelectedCell(editortest::WindowPicture(display, main), listArea);
    };
    // The selected cell under the pointer is drawn in the hover colour: the pointer rests on the status line
    // while a cell is looked for.
    const auto park = [&] {
        const auto away = OnScreen(manager.Scaled({ 20, 776, 1, 1 }).getPosition());
        XTestFakeMotionEvent(display, -1, away.x, away.y, CurrentTime);
        XFlush(display);
    };

    // The current preset, the emulated Kestrel's first, is selected and the status line names it.
    park();
    ASSERT_TRUE(editortest::PollFor([&] { return !selectedCell().isEmpty(); }, 20000)) << log();
    ASSERT_TRUE(editortest::PollFor([&] { return status().contains("Glass Clean"); }, 20000))
        << "the status line does not name the current preset: " << status() << "\n"
        << log();
    const auto first = selectedCell();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Down);
            return editortest::PollFor([&] { return selectedCell() != first && !selectedCell().isEmpty(); }, 2000);
        },
        30000, 0))
        << "Down did not move the selection\n"
        << log();
    const auto pitch = selectedCell().getY() - first.getY();
    ASSERT_GT(pitch, 0);
    const auto cellAt = [&](int k) { return OnScreen(first.translated(0, k * pitch).getCentre()); };
    // A click on the k-th cell of the column, until the status line gives its number and the preset wanted there.
    const auto select = [&](int k, const juce::String& name) {
        const auto wanted = juce::String(k).paddedLeft('0', 3) + " " + name;
        return editortest::PollFor(
            [&] {
                editortest::ClickAt(display, cellAt(k));
                park();
                return editortest::PollFor([&] { return status() == wanted; }, 3000);
            },
            30000, 0);
    };
    const auto choose = [&](int k, int row) {
        return driver.ChooseFromContextMenu(cellAt(k), row, kPresetMenuEntries);
    };

    // Export... asks for a file in the last folder under the cell's number and name; Return takes it, and the
    // preset's dump is written there.
    ASSERT_TRUE(select(0, "Glass Clean")) << log();
    const auto exported = [&] { return folder.findChildFiles(juce::File::findFiles, false, "*.syx"); };
    // The chooser is known by its title: the context menu may still be closing when it opens.
    Window saver = 0;
    const auto chooserShown = [&] {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (juce::String(window.second).containsIgnoreCase("Export"))
                saver = window.first;
        return saver != 0;
    };
    ASSERT_TRUE(editortest::PollFor([&] { return choose(0, kExportRow) && editortest::PollFor(chooserShown, 20000); },
                                    90000, 0))
        << "Export... never asked for a file; windows: " << driver.OpenBeyond({ main }) << "\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, saver)) << log();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (editortest::IsListed(finder, m_pid, saver))
            {
                editortest::WaitForFocus(display, saver, 5000);
                editortest::PressKey(display, XK_Return);
            }
            return editortest::PollFor([&] { return !exported().isEmpty(); }, 5000);
        },
        60000, 0))
        << "the export wrote no file\n"
        << log();
    const auto file = exported().getFirst();
    EXPECT_TRUE(file.getFileName().contains("Glass Clean")) << file.getFullPathName();
    juce::MemoryBlock dump;
    ASSERT_TRUE(editortest::PollFor([&] { return file.loadFileAsData(dump) && dump.getSize() > 2; }, 20000));
    EXPECT_EQ(static_cast<juce::uint8>(dump[0]), 0xF0);
    EXPECT_EQ(static_cast<juce::uint8>(dump[dump.getSize() - 1]), 0xF7);

    // Click and Shift+click select the first three presets, which the status line counts; Alphabetize selected
    // sorts them by name. A Shift+click the editor missed (the list may still wait out the last job) is made
    // again: each selects the same range from the anchor.
    const auto selectRange = [&](int from, const juce::String& name, int last) {
        const auto counted = juce::String(last - from + 1) + " items selected";
        return select(from, name)
               && editortest::PollFor(
                   [&] {
                       return editortest::ClickWithShiftUntil(
                           display, cellAt(last), [&] { return status() == counted; }, 5000);
                   },
                   60000, 0);
    };
    ASSERT_TRUE(selectRange(0, "Glass Clean", 2)) << "the status line does not count the range: " << status() << "\n"
                                                  << log();
    park();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            return choose(2, kAlphabetizeRow)
                   && editortest::PollFor(
                       [&] {
                           return editortest::WindowPicture(display, main)
                               .Contains(listArea, managerpicture::kPendingColour);
                       },
                       10000);
        },
        90000, 0))
        << "Alphabetize selected changed nothing\n"
        << log();
    // A click inside the sorted range selects that cell alone.
    ASSERT_TRUE(select(1, "Glass Clean")) << status() << "\n" << log();
    ASSERT_TRUE(select(3, "Tweed Edge")) << log();
    EXPECT_TRUE(select(0, "Brit Crunch")) << status() << "\n" << log();
    EXPECT_TRUE(select(1, "Glass Clean")) << status() << "\n" << log();
    EXPECT_TRUE(select(2, "Molten Lead")) << status() << "\n" << log();

    // Cut empties the fourth cell; Paste on the fifth puts its preset there.
    ASSERT_TRUE(select(3, "Tweed Edge")) << log();
    ASSERT_TRUE(editortest::PollFor(
        [&] { return choose(3, kCutRow) && editortest::PollFor([&] { return status().contains(kEmptyName); }, 10000); },
        90000, 0))
        << "Cut left the preset in its cell: " << status() << "\n"
        << log();
    ASSERT_TRUE(select(4, "Ambient Swell")) << log();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            return choose(4, kPasteRow) && editortest::PollFor([&] { return status().contains("Tweed Edge"); }, 10000);
        },
        90000, 0))
        << "Paste did not put the cut preset in the cell: " << status() << "\n"
        << log();

    // Dragged with Ctrl held, the sixth and seventh presets move onto the eighth and ninth cells and leave theirs
    // empty. With Shift held, the drag copies: a range chosen by click and Shift+click is pressed on its last cell
    // (Shift keeps the range from its anchor) and dropped on the third, which takes the first two presets while
    // they stay where they were. A drop ends with nothing selected; a drag the editor missed leaves the range
    // selected and is sent again.
    const auto dragged = [&](int from, int onto, KeySym key) {
        return editortest::PollFor(
            [&] {
                editortest::DragWithKeyHeld(display, cellAt(from), cellAt(onto), key);
                park();
                return editortest::PollFor([&] { return status() != "2 items selected"; }, 10000);
            },
            60000, 0);
    };
    ASSERT_TRUE(selectRange(5, "Funk Quack", 6)) << status() << "\n" << log();
    ASSERT_TRUE(dragged(5, 7, XK_Control_L)) << "the Ctrl drag moved nothing: " << status() << "\n" << log();
    EXPECT_TRUE(select(7, "Funk Quack")) << status() << "\n" << log();
    EXPECT_TRUE(select(8, "Desert Fuzz")) << status() << "\n" << log();
    EXPECT_TRUE(select(5, kEmptyName)) << status() << "\n" << log();
    EXPECT_TRUE(select(6, kEmptyName)) << status() << "\n" << log();

    ASSERT_TRUE(selectRange(0, "Brit Crunch", 1)) << status() << "\n" << log();
    ASSERT_TRUE(dragged(1, 2, XK_Shift_L)) << "the Shift drag changed nothing: " << status() << "\n" << log();
    EXPECT_TRUE(select(0, "Brit Crunch")) << status() << "\n" << log();
    EXPECT_TRUE(select(1, "Glass Clean")) << status() << "\n" << log();
    EXPECT_TRUE(select(2, "Brit Crunch")) << status() << "\n" << log();
    EXPECT_TRUE(select(3, "Glass Clean")) << status() << "\n" << log();

    // Browser > Open Folder..., Choose Folder and the chooser's Open at the folder it starts in, then OK: the pane
    // lists the folder's two preset files.
    const auto inDialog = [&](int x, int y) { return OnScreen(manager.Scaled({ x, y, 1, 1 }).getPosition()); };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            const auto before = driver.WindowsNow();
            editortest::ClickAt(display, inDialog(525, 28));
            const auto menu = editortest::WaitForNewWindow(finder, m_pid, main, before, 5000);
            if (menu == 0)
                return false;
            editortest::WaitUntilPainted(display, menu, 5000);
            editortest::PressKey(display, XK_Down);
            editortest::PressKey(display, XK_Down);
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return Announced("Browser: scan dialog waits for a folder"); }, 5000);
        },
        60000, 0))
        << "Open Folder... never opened the scan dialog\n"
        << log();
    const auto known = driver.WindowsNow();
    const auto chooser = editortest::ClickUntilNewWindow(finder, display, m_pid, main, known, inDialog(450, 328));
    ASSERT_NE(chooser, 0u) << log();
    const auto openButton = editortest::ChooserOpenButton(display, chooser);
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (editortest::IsListed(finder, m_pid, chooser))
                editortest::ClickAt(display, openButton);
            return editortest::PollFor([&] { return LastAnnounced("Browser: Scan Complete. ").startsWith("2 "); },
                                       5000);
        },
        60000, 0))
        << "the chosen folder's scan never completed\n"
        << log();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, inDialog(793, 478));
            return editortest::PollFor([&] { return Announced("Browser: list 0 shows 2 rows"); }, 3000);
        },
        30000, 0))
        << "OK never filled the browser\n"
        << log();

    // The pane's first row (either file) dragged onto the eleventh cell puts its preset there, pending until SAVE.
    const auto firstRow = inDialog(60, 101);
    const auto dropped = [&] { return status().startsWith("010 ") && kBrowsedPresets.contains(status().substring(4)); };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::DragWithKeyHeld(display, firstRow, cellAt(10), 0);
            park();
            return editortest::PollFor(dropped, 10000);
        },
        60000, 0))
        << "the browser row dropped on the cell placed nothing: " << status() << "\n"
        << log();
    // The status line can show the drop before the cell is painted again: wait for the paint.
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            return editortest::WindowPicture(display, main)
                .Contains(first.translated(0, 10 * pitch), managerpicture::kPendingColour);
        },
        10000))
        << "the dropped preset's cell is not marked pending";

    // Escape asks before the pending changes are discarded; Return answers OK and the manager closes.
    const auto closeDiscarding = [&](managerpicture::ShownManager& shown) {
        return editortest::PollFor(
            [&] {
                Window question = 0;
                if (shown.Find(display, main))
                {
                    editortest::PressKey(display, XK_Escape);
                    question = editortest::WaitForNewWindow(finder, m_pid, main, {}, 5000);
                }
                if (question != 0)
                {
                    editortest::WaitForFocus(display, question, 5000);
                    editortest::PressKey(display, XK_Return);
                }
                return editortest::PollFor([&] { return !shown.Find(display, main); }, 5000);
            },
            60000, 0);
    };
    ASSERT_TRUE(closeDiscarding(manager)) << "the manager stayed open\n" << log();

    // Tools > Manage Cabs: Down walks the first user bank to its thirteenth slot, a cab the device holds, and
    // Audition to Scratchpad of its context menu sends it to the first scratchpad.
    managerpicture::ShownManager cabs;
    ASSERT_TRUE(managerpicture::OpenFromToolsMenu(driver, display, main, cabs, kStartLimitMs, kManageCabsEntry))
        << "Tools > Manage Cabs never opened the manager\n"
        << log();
    // Down is pressed again only once the last press has shown, so the walk never passes the cab: on a loaded
    // machine a press can take many seconds to show, and one pressed again too soon walks past it.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (status().contains(kUserCab))
                return true;
            const auto before = status();
            editortest::PressKey(display, XK_Down);
            editortest::PollFor([&] { return status() != before; }, 60000);
            return status().contains(kUserCab);
        },
        180000, 0))
        << "Down never reached the user cab: " << status() << "\n"
        << log();
    park();
    const auto cabCell = [&] {
        return managerpicture::SelectedCell(editortest::WindowPicture(display, main), cabs.ListArea());
    };
    ASSERT_TRUE(editortest::PollFor([&] { return !cabCell().isEmpty(); }, 20000)) << log();
    const auto auditioned = [&] { return LastAnnounced("Manager: auditioning ").contains(kUserCab); };
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            return driver.ChooseFromContextMenu(OnScreen(cabCell().getCentre()), kAuditionRow, kCabMenuEntries)
                   && editortest::PollFor(auditioned, 10000);
        },
        90000, 0))
        << "Audition to Scratchpad sent nothing: " << LastAnnounced("Manager: auditioning ") << "\n"
        << log();
    EXPECT_TRUE(LastAnnounced("Manager: auditioning ").endsWith("in Scratchpad 1")) << log();

    // A click opens the jump list's choices; "U1.0512" chosen with the keys selects that cell, which the status
    // line names. The pop-up's first pictures, though they hold still, may show its entries as one block: it is
    // read again until all its entries show, which also tells it from a tooltip. A click that opened none is made
    // again.
    const auto jumpList = OnScreen(cabs.Scaled({ 410, 28, 1, 1 }).getPosition());
    int entriesSeen = 0;
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            const auto shownBefore = driver.WindowsNow();
            Window popup = 0;
            const auto popupShown = [&] {
                for (const auto& window : finder.WindowsOf(m_pid))
                    if (shownBefore.count(window.first) == 0
                        && editortest::WaitUntilPainted(display, window.first, 2000))
                    {
                        entriesSeen = editortest::MenuHighlight(display, window.first).EntryCount();
                        if (entriesSeen >= kJumpChoices)
                            popup = window.first;
                    }
                return popup != 0;
            };
            editortest::ClickAt(display, jumpList);
            if (!editortest::PollFor(popupShown, 10000))
                return false;
            if (driver.HighlightEntry(popup, kJumpRow) && editortest::IsListed(finder, m_pid, popup))
                editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return status().startsWith("U1.0512"); }, 10000);
        },
        120000, 0))
        << "the jump list never selected U1.0512: " << status() << "; its pop-up showed " << entriesSeen << " entries\n"
        << log();
    ASSERT_TRUE(closeDiscarding(cabs)) << "the cab manager stayed open\n" << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

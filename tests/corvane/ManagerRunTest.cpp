#include "ManagerPicture.h"
#include "effects/EffectDefinitionSet.h"
#include "effects/library/BlockFile.h"
#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <set>

using editortest::EditorRun;

namespace
{
constexpr unsigned long kFcBankStripe = 0x222A2C; // the manager skin's "stripeColor"
constexpr unsigned long kAlertSurface = 0x2C2C2C; // its "PopupColours" "alertBackground"
constexpr unsigned long kPrimaryButtonFill = 0x593B3D; // and "primaryButtonFill"
constexpr unsigned long kTabFill = 0x24272D; // a tab button not chosen, its skin "fillNormalColor1"
}

// The running editor over the emulated Kestrel: Tools > Manage Presets (ctrl + M) opens the manager over the
// device's presets with the current one selected; its context menu's Save All Blocks to Library writes the
// preset's blocks into the block library, after which Down selects the next preset, whose Reset Amp Blocks
// stores it with its amps reset, and FC Banks stripes the list by foot-controller bank. Tools > Manage NAM then
// shows the selected model's metadata under the list and its name in the status line.
TEST_F(EditorRun, ManagePresetsListsThePresetsWithTheCurrentOneSelected)
{
    const auto library = m_home.child("Library");
    ASSERT_TRUE(library.createDirectory().wasOk());
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    seed.set("BLOCKS_DEFS_DIR", library.getFullPathName());
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();

    juce::Point<int> dialog;
    double scale = 1.0;
    const auto shown = [&] {
        return managerpicture::FindDialog(editortest::WindowPicture(display, main), dialog, scale);
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen({ 640, 5 }));
            editortest::PressWithControl(display, XK_m);
            return editortest::PollFor(shown, 3000);
        },
        kStartLimitMs, 0))
        << "Manage Presets never opened the manager\n"
        << log();

    // The current preset's cell is selected in the device list (dialog area 1, 56 to 1233, 750).
    const auto currentSelected = [&] {
        const editortest::WindowPicture picture(display, main);
        const auto from = dialog + juce::Point<int>(juce::roundToInt(1 * scale), juce::roundToInt(56 * scale));
        return picture.Contains({ from.x, from.y, juce::roundToInt(1232 * scale), juce::roundToInt(694 * scale) },
                                managerpicture::kSelectedCellFill);
    };
    ASSERT_TRUE(editortest::PollFor(currentSelected, 10000)) << "no preset was selected\n" << log();

    const auto listArea = juce::Rectangle<int>(juce::roundToInt(1 * scale), juce::roundToInt(56 * scale),
                                               juce::roundToInt(1232 * scale), juce::roundToInt(694 * scale))
                          + dialog;
    const auto selectedCell = [&] {
        return managerpicture::SelectedCell(editortest::WindowPicture(display, main), listArea);
    };
    // A right click on the selected cell opens the context menu, whose entry is chosen once highlighted: a key
    // lost under load never chooses its neighbour (Clear would leave the preset pending and refuse every job).
    // The pointer rests on the status line (dialog area 20, 776) while the cell is looked for.
    const editortest::MenuBarDriver driver(finder, display, m_pid, main);
    constexpr int kMenuEntries = 13;
    const auto chooseFromMenu = [&](int entry) {
        const auto rest =
            OnScreen(dialog + juce::Point<int>(juce::roundToInt(20 * scale), juce::roundToInt(776 * scale)));
        return managerpicture::ChooseFromSelectedCellMenu(
            display, main, driver, listArea, rest, [&](juce::Point<int> p) { return OnScreen(p); }, entry,
            kMenuEntries);
    };
    // Of the menu's thirteen entries the tenth, after Cut, Copy, Paste, Clear, Rename, Alphabetize selected,
    // Import..., Export... and Load, is Save All Blocks to Library; the last, Reset Amp Blocks.
    constexpr int kSaveAllBlocksRow = 9;
    constexpr int kResetAmpBlocksRow = -1;
    const auto blockFiles = [&] { return library.findChildFiles(juce::File::findFiles, true, "*.blk").size(); };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            return chooseFromMenu(kSaveAllBlocksRow) && editortest::PollFor([&] { return blockFiles() > 0; }, 20000);
        },
        90000, 0))
        << "Save All Blocks to Library wrote no block file\n"
        << log();
    const auto files = library.findChildFiles(juce::File::findFiles, true, "*.blk");
    EXPECT_TRUE(files.getFirst().getParentDirectory().getFileName().startsWith("0000_")
                || files.getFirst().getParentDirectory().getFileName().startsWith("0001_"))
        << files.getFirst().getFullPathName();

    // Once the job has ended the list takes keys again: Down selects the next preset.
    const auto first = selectedCell();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Down);
            return editortest::PollFor([&] { return !selectedCell().isEmpty() && selectedCell() != first; }, 2000);
        },
        60000, 0))
        << "after Save All Blocks to Library Down did not move the selection\n"
        << log();

    // The device's AMP 1 and its neighbour block (effect 46) as the library files of the next export hold them,
    // known by their block types; false until that export's files of both are written.
    constexpr juce::uint16 kAmp1 = 58;
    constexpr juce::uint16 kNeighbour = 46;
    std::set<juce::String> seen;
    for (const auto& file : library.findChildFiles(juce::File::findFiles, true, "*.blk"))
        seen.insert(file.getFullPathName());
    struct ExportedBlocks
    {
        juce::MemoryBlock amp, neighbour;
    };
    const auto takeExport = [&](ExportedBlocks& out) {
        out = {};
        for (const auto& file : library.findChildFiles(juce::File::findFiles, true, "*.blk"))
        {
            if (seen.count(file.getFullPathName()) != 0)
                continue;
            effects::BlockRecord record;
            if (effects::ReadBlockFile(file.getFullPathName(), record) != effects::kBlockLoadOk
                || record.blockDumps.empty())
                continue;
            if (record.blockType == static_cast<juce::uint32>(effects::StoreBlockTypeOf(kAmp1).value_or(-1)))
                out.amp = record.blockDumps.front();
            else if (record.blockType == static_cast<juce::uint32>(effects::StoreBlockTypeOf(kNeighbour).value_or(-1)))
                out.neighbour = record.blockDumps.front();
        }
        return !out.amp.isEmpty() && !out.neighbour.isEmpty();
    };
    const auto markSeen = [&] {
        for (const auto& file : library.findChildFiles(juce::File::findFiles, true, "*.blk"))
            seen.insert(file.getFullPathName());
    };
    ExportedBlocks before;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            return chooseFromMenu(kSaveAllBlocksRow) && editortest::PollFor([&] { return takeExport(before); }, 20000);
        },
        90000, 0))
        << "Save All Blocks to Library wrote no AMP 1 of the next preset\n"
        << log();
    markSeen();

    // Reset Amp Blocks resets every channel of the preset's amps on the device and stores the preset; its blocks
    // saved to the library again show the stored AMP 1 changed and the block beside it as it was. A menu choice
    // lost under load changes nothing, and only then is the reset tried again.
    ExportedBlocks after;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (!chooseFromMenu(kResetAmpBlocksRow))
                return false;
            const bool exported = editortest::PollFor(
                [&] {
                    return chooseFromMenu(kSaveAllBlocksRow)
                           && editortest::PollFor([&] { return takeExport(after); }, 20000);
                },
                60000, 0);
            markSeen();
            return exported && after.amp != before.amp;
        },
        120000, 0))
        << "the stored preset's AMP 1 never showed the reset\n"
        << log();
    EXPECT_EQ(after.neighbour, before.neighbour) << "the reset changed a block other than the amps";

    // FC Banks (dialog area 506, 762, 90 x 28) stripes every other foot-controller bank of the list in the
    // skin's stripe colour. A click lost under load shows no stripes, and only then is it tried again.
    const auto fcBanks = dialog + juce::Point<int>(juce::roundToInt(551 * scale), juce::roundToInt(776 * scale));
    // Whole cells in the stripe colour, not the few pixels of a near colour's antialiased edge.
    const auto striped = [&] {
        const editortest::WindowPicture picture(display, main);
        int count = 0;
        for (int y = listArea.getY(); y < listArea.getBottom(); ++y)
            for (int x = listArea.getX(); x < listArea.getRight(); ++x)
                count += picture.At(x, y) == kFcBankStripe ? 1 : 0;
        return count > 2000;
    };
    ASSERT_FALSE(striped());
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen(fcBanks));
            return editortest::PollFor(striped, 15000);
        },
        60000, 0))
        << "FC Banks striped no bank\n"
        << log();

    // Escape closes the manager; Tools > Manage NAM opens it on the NAM models with none selected, and Down
    // selects the first: the metadata panel under the list (dialog area 340, 676, 860 x 80) shows its values in
    // white.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !shown(); }, 3000);
        },
        20000, 0))
        << "Escape did not close the manager\n"
        << log();
    managerpicture::ShownManager nam;
    ASSERT_TRUE(managerpicture::OpenFromToolsMenu(driver, display, main, nam, kStartLimitMs, 3))
        << "Tools > Manage NAM never opened the manager\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    const auto panelArea = nam.Scaled({ 340, 676, 860, 80 });
    const auto panelWhite = [&] {
        const editortest::WindowPicture picture(display, main);
        int count = 0;
        for (int y = panelArea.getY(); y < panelArea.getBottom(); ++y)
            for (int x = panelArea.getX(); x < panelArea.getRight(); ++x)
                count += picture.At(x, y) == 0xFFFFFF ? 1 : 0;
        return count;
    };
    ASSERT_EQ(panelWhite(), 0) << "the panel describes nothing before a model is selected";
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Down);
            return editortest::PollFor([&] { return panelWhite() > 30; }, 5000);
        },
        60000, 0))
        << "the NAM metadata panel never described the selected model\n"
        << log();
    // The status line under the list names the selected slot's model, read from the device: the emulated
    // Kestrel's first two slots hold "Plexi Crunch A2" and "Clean Twin A2". A key is pressed again only once the
    // last press has shown, and Up first takes back a Down the walk above had taken late.
    const auto status = [&] { return LastAnnounced("Manager: status "); };
    const auto walkTo = [&](const juce::String& name, KeySym key) {
        return editortest::PollFor(
            [&] {
                if (status().contains(name))
                    return true;
                const auto last = status();
                editortest::PressKey(display, key);
                editortest::PollFor([&] { return status() != last; }, 10000);
                return status().contains(name);
            },
            60000, 0);
    };
    EXPECT_TRUE(walkTo("Plexi Crunch A2", XK_Up)) << "the first NAM slot's name does not show: " << status() << "\n"
                                                  << log();
    EXPECT_TRUE(walkTo("Clean Twin A2", XK_Down)) << "the second NAM slot's name does not show: " << status() << "\n"
                                                  << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

// Over an emulated Kestrel with firmware older than the amps' soft reset and the NAM models, the manager's tab
// strip has no NAM Models tab, and its Help button ("?") shows the presets' audition help in a window of its own.
// The context menu's Reset Amp Blocks resets the current preset's amps channel by channel and stores it: its cell
// shows as saved. The player then
// renames the preset in the manager (F2, a new name, Return): its cell shows as pending, and Escape asks before
// the change is discarded, in the manager's look.
TEST_F(EditorRun, ManagerRenameInPlaceMarksThePresetPending)
{
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    editorOptions.push_back("--virtual-kestrel-firmware=28.05");
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();

    juce::Point<int> dialog;
    double scale = 1.0;
    const auto shown = [&] {
        return managerpicture::FindDialog(editortest::WindowPicture(display, main), dialog, scale);
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen({ 640, 5 }));
            editortest::PressWithControl(display, XK_m);
            return editortest::PollFor(shown, 3000);
        },
        kStartLimitMs, 0))
        << "Manage Presets never opened the manager\n"
        << log();
    const auto scaled = [scale](juce::Rectangle<int> r) {
        return juce::Rectangle<int>(juce::roundToInt(r.getX() * scale), juce::roundToInt(r.getY() * scale),
                                    juce::roundToInt(r.getWidth() * scale), juce::roundToInt(r.getHeight() * scale));
    };
    const auto listArea = scaled({ 1, 56, 1232, 694 }) + dialog;
    const auto listShows = [&](unsigned long colour) {
        return editortest::WindowPicture(display, main).Contains(listArea, colour);
    };
    ASSERT_TRUE(editortest::PollFor([&] { return listShows(managerpicture::kSelectedCellFill); }, 20000)) << log();

    // The tabs stand above the dialog: Cabs (dialog area 220, -34, 320 x 30) in the fill of a tab not chosen;
    // nothing of a tab beside it (560, -34, 420 x 30), where Cabs: Lumen (a device of the larger memory only) and
    // NAM Models would stand, the latter moved left when the former is hidden.
    const auto tabFillPixels = [&](juce::Rectangle<int> tab) {
        const auto inWindow = scaled(tab) + dialog;
        const editortest::WindowPicture picture(display, main);
        int count = 0;
        for (int y = inWindow.getY(); y < inWindow.getBottom(); ++y)
            for (int x = inWindow.getX(); x < inWindow.getRight(); ++x)
                count += picture.At(x, y) == kTabFill ? 1 : 0;
        return count;
    };
    EXPECT_GT(tabFillPixels({ 220, -34, 320, 30 }), 3000) << "no Cabs tab\n" << log();
    EXPECT_LT(tabFillPixels({ 560, -34, 420, 30 }), 100) << "a NAM Models tab without NAM models\n" << log();

    // Help (dialog area 564, 15, 26 x 26, beside the browser menu) opens the presets' audition help, titled from
    // the language table "Preset Audition Help"; Escape closes it, the manager stays.
    const editortest::MenuBarDriver driver(finder, display, m_pid, main);
    const auto help = OnScreen(scaled({ 564, 15, 26, 26 }).getCentre() + dialog);
    Window helpWindow = 0;
    const auto helpShown = [&] {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (juce::String(window.second) == "Preset Audition Help")
                helpWindow = window.first;
        return helpWindow != 0;
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, help);
            return editortest::PollFor(helpShown, 5000);
        },
        60000, 0))
        << "Help showed no audition help; windows: " << driver.OpenBeyond({ main }) << "\n"
        << log();
    ASSERT_TRUE(editortest::WaitForFocus(display, helpWindow, 20000)) << log();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, helpWindow); }, 3000);
        },
        20000, 0))
        << "Escape did not close the audition help\n"
        << log();
    EXPECT_TRUE(shown()) << "closing the help closed the manager\n" << log();
    // The closed help window leaves the keyboard nowhere, and a context menu's keys reach it through the main
    // window: the main window takes the keyboard again.
    XSetInputFocus(display, main, RevertToParent, CurrentTime);
    XFlush(display);

    // Reset Amp Blocks is the last of the context menu's thirteen entries. A menu lost under load shows no saved mark,
    // and only then is the reset asked again; the pointer rests on the status line while the selected cell is looked
    // for (under the pointer it shows the hover colour, and a first attempt that failed left it there).
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            const auto rest = OnScreen(scaled({ 20, 776, 1, 1 }).getPosition() + dialog);
            if (!managerpicture::ChooseFromSelectedCellMenu(
                    display, main, driver, listArea, rest, [&](juce::Point<int> p) { return OnScreen(p); }, -1, 13))
                return false;
            return editortest::PollFor([&] { return listShows(managerpicture::kSavedColour); }, 60000);
        },
        180000, 0))
        << "Reset Amp Blocks never stored the preset\n"
        << log();

    // F2 opens the name editor on the selected (current) preset; the typed name replaces the old one. A key lost
    // under load leaves the cell unchanged, and only then is the rename tried again.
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

    // Escape asks before the pending name is discarded, in a window of its own; Return answers OK and the
    // manager closes.
    Window question = 0;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            question = editortest::WaitForNewWindow(finder, m_pid, main, {}, 5000);
            return question != 0;
        },
        60000, 0))
        << "closing with a pending change asked nothing\n"
        << log();
    // The question takes the manager's look: its surface and, on its OK button, the primary fill.
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            const editortest::WindowPicture picture(display, question);
            const juce::Rectangle<int> whole(0, 0, picture.Width(), picture.Height());
            return picture.Contains(whole, kAlertSurface) && picture.Contains(whole, kPrimaryButtonFill);
        },
        5000))
        << "the question is not drawn in the manager's look\n"
        << log();
    ASSERT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, question, XK_Return)) << log();
    EXPECT_TRUE(editortest::PollFor([&] { return !shown(); }, 20000)) << "the manager stayed open\n" << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

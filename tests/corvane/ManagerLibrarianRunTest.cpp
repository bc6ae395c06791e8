#include "DrivenEditor.h"
#include "DrivenManager.h"
#include "PresetFileFixture.h"
#include "emulator/UserCabs.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace managerlibrarianrun
{
constexpr auto kManageCabs = "1303";
constexpr auto kStatusLine = "manager.statusLine";
constexpr auto kJumpList = "manager.dropdownJumpTo";
// The emulated Kestrel's first user cab, which the cab tab lists under its number in the first user bank.
const juce::String kUserCab { "Mellow Room" };
const juce::String kUserCabNumber = "U1." + juce::String(emulator::kFirstUserCab % 1024 + 1).paddedLeft('0', 4);
// The cab jump list's choices for a device with one user bank, the first shown (ticked) when the tab opens; the run
// jumps to the third.
const juce::StringArray kJumpChoices { "U1.0001|ticked", "U1.0256", "U1.0512", "U1.0768", "U1.1024" };
const juce::String kJumpChoice { "U1.0512" };
// The presets of the two files the browser pane lists, in the order the folder gives them.
const juce::StringArray kBrowsedPresets { "Browsed Tone", "Second File" };
}

// The player works the manager as a librarian, reading each cell's name from the status line under the list:
// Export... of the context menu writes the current preset to the file the save chooser offers; a Shift range of
// three presets is alphabetised; Cut and Paste move a preset one cell on, leaving its cell empty; drags with Ctrl
// and Shift held move and copy presets; a file of the browser pane dropped on a cell puts its preset there. In
// Manage Cabs, Audition to Scratchpad sends the user cab to the first scratchpad and the jump list selects the
// cell it names. The context menus close when another window takes the X focus: the run has an X server of its own.
TEST_F(DrivenFocusRun, ManagerCutExportsAndAlphabetizesFromTheContextMenu)
{
    using namespace drivenmanager;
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
    if (!StartDriven(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForStartUpDone()) << log();
    ASSERT_TRUE(OpenManagePresets());

    const auto status = [&] { return driver.Get(kStatusLine, "text"); };
    const auto statusShows = [&](const juce::String& wanted) {
        return driver.WaitForValue(kStatusLine, "text", wanted, kStartLimitMs);
    };
    const auto statusContains = [&](const juce::String& part) {
        return driver.WaitFor(
            kStatusLine, "text", [&](const juce::String& text) { return text.contains(part); }, kStartLimitMs);
    };
    // A click selects the k-th cell of the column alone (one on the cell already selected alone would rename
    // it), and the status line gives its number and the preset wanted there.
    const auto select = [&](int k, const juce::String& name) {
        const auto wanted = juce::String(k).paddedLeft('0', 3) + " " + name;
        if (driver.Get(kList, "selected") != juce::String(k))
            ActWhenReady({ "click", Cell(k) }, kStartLimitMs);
        if (statusShows(wanted))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the status line reads " << status() << ", not " << wanted;
    };
    // A click on the first cell and Shift+click on the last select the range, which the status line counts.
    const auto selectRange = [&](int from, const juce::String& name, int last) {
        const auto first = select(from, name);
        if (!first)
            return first;
        ActWhenReady({ "click", Cell(last), "shift" }, kStartLimitMs);
        const auto counted = juce::String(last - from + 1) + " items selected";
        if (statusShows(counted))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the status line does not count the range: " << status();
    };

    // The current preset, the emulated Kestrel's first, is selected and the status line names it; Down selects
    // the cell below.
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", "0", kStartLimitMs))
        << "the current preset is not selected: " << driver.Get(kList, "selected");
    ASSERT_TRUE(statusContains("Glass Clean"))
        << "the status line does not name the current preset: " << status() << "\n"
        << log();
    ASSERT_TRUE(driver.WaitForValue(kList, "enabled", "1", kStartLimitMs)) << log();
    Act({ "key", kList, "cursor down" });
    ASSERT_TRUE(driver.WaitFor(
        kStatusLine, "text", [](const juce::String& text) { return text.startsWith("001 "); }, kStartLimitMs))
        << "Down did not move the selection: " << status() << "\n"
        << log();
    EXPECT_EQ(driver.Get(kList, "selected"), "1");

    // Export... asks for a file in the last folder under the cell's number and name; Save takes it, and the
    // preset's dump is written there.
    ASSERT_TRUE(select(0, "Glass Clean")) << log();
    ASSERT_TRUE(ChooseFromCellMenu(driver, 0, "Export...", kStartLimitMs)) << log();
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "buttons" }).values.contains("Save"); }, kStartLimitMs))
        << "Export... never asked for a file; windows: " << driver.Ask({ "windows" }).values.joinIntoString(", ")
        << "\n"
        << log();
    const auto offered = driver.Ask({ "message" }).values;
    EXPECT_TRUE(offered.contains(folder.getFullPathName())) << offered.joinIntoString(" | ");
    EXPECT_TRUE(offered.joinIntoString(" | ").contains("Glass Clean")) << offered.joinIntoString(" | ");
    ActWhenReady({ "press", "Save" }, kStartLimitMs);
    const auto exported = [&] { return folder.findChildFiles(juce::File::findFiles, false, "*.syx"); };
    ASSERT_TRUE(editortest::PollFor([&] { return !exported().isEmpty(); }, kStartLimitMs))
        << "the export wrote no file\n"
        << log();
    const auto file = exported().getFirst();
    EXPECT_TRUE(file.getFileName().contains("Glass Clean")) << file.getFullPathName();
    juce::MemoryBlock dump;
    ASSERT_TRUE(editortest::PollFor([&] { return file.loadFileAsData(dump) && dump.getSize() > 2; }, 20000));
    EXPECT_EQ(static_cast<juce::uint8>(dump[0]), 0xF0);
    EXPECT_EQ(static_cast<juce::uint8>(dump[dump.getSize() - 1]), 0xF7);

    // Click and Shift+click select the first three presets, which the status line counts; Alphabetize selected
    // sorts them by name, and the cells show as changed.
    ASSERT_TRUE(selectRange(0, "Glass Clean", 2)) << log();
    ASSERT_TRUE(ChooseFromCellMenu(driver, 2, "Alphabetize selected", kStartLimitMs)) << log();
    ASSERT_TRUE(driver.WaitForValue(Cell(0), "numbercolour", kPendingColour, kStartLimitMs))
        << "Alphabetize selected changed nothing\n"
        << log();
    // A click inside the sorted range selects that cell alone.
    ASSERT_TRUE(select(1, "Glass Clean")) << log();
    ASSERT_TRUE(select(3, "Linen Edge")) << log();
    EXPECT_TRUE(select(0, "Amber Crunch"));
    EXPECT_TRUE(select(1, "Glass Clean"));
    EXPECT_TRUE(select(2, "Molten Lead"));

    // Cut empties the fourth cell; Paste on the fifth puts its preset there.
    ASSERT_TRUE(select(3, "Linen Edge")) << log();
    ASSERT_TRUE(ChooseFromCellMenu(driver, 3, "Cut", kStartLimitMs)) << log();
    ASSERT_TRUE(statusContains(kEmptyName)) << "Cut left the preset in its cell: " << status() << "\n" << log();
    ASSERT_TRUE(select(4, "Ambient Swell")) << log();
    ASSERT_TRUE(ChooseFromCellMenu(driver, 4, "Paste", kStartLimitMs)) << log();
    ASSERT_TRUE(statusContains("Linen Edge")) << "Paste did not put the cut preset in the cell: " << status() << "\n"
                                              << log();

    // Dragged with Ctrl held, the sixth and seventh presets move onto the eighth and ninth cells and leave theirs
    // empty. With Shift held, the drag copies: a range chosen by click and Shift+click is pressed on its last cell
    // and dropped on the third, which takes the first two presets while they stay where they were. A drop ends
    // with nothing selected.
    const auto dropped = [&] {
        return driver.WaitFor(
            kStatusLine, "text", [](const juce::String& text) { return text != "2 items selected"; }, kStartLimitMs);
    };
    ASSERT_TRUE(selectRange(5, "Funk Quack", 6)) << log();
    ActWhenReady({ "drag", Cell(5), Cell(7), "ctrl" }, kStartLimitMs);
    ASSERT_TRUE(dropped()) << "the Ctrl drag moved nothing: " << status() << "\n" << log();
    EXPECT_TRUE(select(7, "Funk Quack"));
    EXPECT_TRUE(select(8, "Desert Fuzz"));
    EXPECT_TRUE(select(5, kEmptyName));
    EXPECT_TRUE(select(6, kEmptyName));

    ASSERT_TRUE(selectRange(0, "Amber Crunch", 1)) << log();
    ActWhenReady({ "drag", Cell(1), Cell(2), "shift" }, kStartLimitMs);
    ASSERT_TRUE(dropped()) << "the Shift drag changed nothing: " << status() << "\n" << log();
    EXPECT_TRUE(select(0, "Amber Crunch"));
    EXPECT_TRUE(select(1, "Glass Clean"));
    EXPECT_TRUE(select(2, "Amber Crunch"));
    EXPECT_TRUE(select(3, "Glass Clean"));

    // Browser > Open Folder..., Choose Folder and the chooser's Open at the folder it starts in, then OK: the pane
    // lists the folder's two preset files.
    ActWhenReady({ "click", "manager.btnBrowserMenu" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("Open Folder..."); }, kStartLimitMs))
        << "the Browser menu offers " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", "Open Folder..." });
    ASSERT_TRUE(
        editortest::PollFor([&] { return Announced("Browser: scan dialog waits for a folder"); }, kStartLimitMs))
        << "Open Folder... never opened the scan dialog\n"
        << log();
    ActWhenReady({ "click", "browserscan.btnBrowse" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "buttons" }).values.contains("Open"); }, kStartLimitMs))
        << "Choose Folder opened no chooser: " << driver.Ask({ "windows" }).values.joinIntoString(", ");
    ActWhenReady({ "press", "Open" }, kStartLimitMs);
    ASSERT_TRUE(
        editortest::PollFor([&] { return LastAnnounced("Browser: Scan Complete. ").startsWith("2 "); }, kStartLimitMs))
        << "the chosen folder's scan never completed\n"
        << log();
    ActWhenReady({ "click", "browserscan.btnClose" }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Browser: list 0 shows 2 rows"); }, kStartLimitMs))
        << "OK never filled the browser\n"
        << log();

    // The pane's first row (either file) dragged onto the eleventh cell puts its preset there, changed until SAVE.
    ActWhenReady({ "drag", "manager.browser.cell.0", Cell(10) }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitFor(
        kStatusLine, "text",
        [](const juce::String& text) { return text.startsWith("010 ") && kBrowsedPresets.contains(text.substring(4)); },
        kStartLimitMs))
        << "the browser row dropped on the cell placed nothing: " << status() << "\n"
        << log();
    EXPECT_TRUE(driver.WaitForValue(Cell(10), "numbercolour", kPendingColour, kStartLimitMs))
        << "the dropped preset's cell is not marked changed: " << driver.Get(Cell(10), "numbercolour");

    // Escape asks before the changes are discarded; OK answers it and the manager closes.
    ASSERT_TRUE(driver.WaitForValue(kList, "enabled", "1", kStartLimitMs)) << log();
    Act({ "key", kList, "escape" });
    ASSERT_TRUE(driver.WaitForValue("modal.OK", "showing", "1", kStartLimitMs))
        << "Escape did not ask before discarding the changes\n"
        << log();
    ActWhenReady({ "press", "OK" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kList, "showing", "0", kStartLimitMs)) << "the manager stayed open\n" << log();
    ASSERT_TRUE(WaitForDevice({ "operations" }, "0", kStartLimitMs)) << log();

    // Tools > Manage Cabs lists the first user bank; a click on the user cab's cell selects it, and the status line
    // gives its number, name and kind. Audition to Scratchpad of its context menu sends it to the first scratchpad.
    ActWhenReady({ "command", kManageCabs }, kStartLimitMs);
    const int cabCell = emulator::kFirstUserCab % 1024;
    ASSERT_TRUE(ShowsName(driver, cabCell, kUserCab, kStartLimitMs)) << "Manage Cabs does not list the user cab\n"
                                                                     << log();
    ActWhenReady({ "click", Cell(cabCell) }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitFor(
        kStatusLine, "text",
        [](const juce::String& text) { return text.startsWith(kUserCabNumber + " " + kUserCab + " "); }, kStartLimitMs))
        << "the status line reads " << status() << ", not the user cab at " << kUserCabNumber << "\n"
        << log();
    ASSERT_TRUE(ChooseFromCellMenu(driver, cabCell, "Audition to Scratchpad", kStartLimitMs)) << log();
    EXPECT_TRUE(
        editortest::PollFor([&] { return LastAnnounced("Manager: auditioning ").contains(kUserCab); }, kStartLimitMs))
        << "Audition to Scratchpad sent nothing: " << LastAnnounced("Manager: auditioning ") << "\n"
        << log();
    EXPECT_TRUE(LastAnnounced("Manager: auditioning ").endsWith("in Scratchpad 1")) << log();

    // A click opens the jump list's choices; "U1.0512" chosen there selects that cell, which the status line
    // names.
    ASSERT_TRUE(driver.WaitForValue(kList, "enabled", "1", kStartLimitMs)) << log();
    ActWhenReady({ "click", kJumpList }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(kJumpChoice); }, kStartLimitMs))
        << "the jump list offers " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    EXPECT_EQ(driver.Ask({ "menu" }).values.joinIntoString(", "), kJumpChoices.joinIntoString(", "));
    Act({ "choose", kJumpChoice });
    EXPECT_TRUE(driver.WaitFor(
        kStatusLine, "text", [](const juce::String& text) { return text.startsWith(kJumpChoice); }, kStartLimitMs))
        << "the jump list never selected " << kJumpChoice << ": " << status() << "\n"
        << log();

    // Nothing changed: Escape closes the cab manager at once.
    ASSERT_TRUE(driver.WaitForValue(kList, "enabled", "1", kStartLimitMs)) << log();
    Act({ "key", kList, "escape" });
    ASSERT_TRUE(driver.WaitForValue(kList, "showing", "0", kStartLimitMs)) << "the cab manager stayed open\n" << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

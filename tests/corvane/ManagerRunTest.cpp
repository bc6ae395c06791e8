#include "DrivenEditor.h"
#include "DrivenManager.h"
#include "effects/EffectDefinitionSet.h"
#include "effects/library/BlockFile.h"
#include <gtest/gtest.h>
#include <set>

using editortest::DrivenFocusRun;

namespace managerrun
{
using namespace drivenmanager;
constexpr auto kManagePresets = "1302";
constexpr auto kManageNam = "1315";
// The manager skin's "stripeColor", and of its "PopupColours" the alerts' surface and "primaryButtonFill".
const juce::String kFcBankStripe { "FF222A2C" };
const juce::String kAlertSurface { "FF2C2C2C" };
const juce::String kPrimaryButtonFill { "FF593B3D" };
}

// The running editor over the emulated Kestrel: Manage Presets opens the manager over the device's presets with
// the current one selected; its context menu's Save All Blocks to Library writes the preset's blocks into the
// block library, after which Down selects the next preset, whose Reset Amp Blocks stores it with its amps reset,
// and FC Banks stripes the list by foot-controller bank. Manage NAM then shows the selected model's metadata
// under the list and its name in the status line.
TEST_F(DrivenFocusRun, ManagePresetsListsThePresetsWithTheCurrentOneSelected)
{
    using namespace managerrun;
    const auto library = m_home.child("Library");
    ASSERT_TRUE(library.createDirectory().wasOk());
    juce::StringPairArray seed;
    seed.set("BLOCKS_DEFS_DIR", library.getFullPathName());
    const auto log = [this] { return EditorLog(); };
    const auto current = StartForManager(seed);
    if (current.isEmpty())
        return;
    const auto currentName = Device({ "name" });
    ActWhenReady({ "command", kManagePresets }, kStartLimitMs);
    ASSERT_TRUE(SelectsCurrent(driver, current, kStartLimitMs)) << log();
    const int first = current.getIntValue();
    EXPECT_EQ(driver.Get(Cell(first), "text").trim(), currentName.trim());

    // Save All Blocks to Library writes the preset's blocks into a folder named by its shown number; the list
    // takes input again once the job has ended.
    const auto blockFiles = [&] { return library.findChildFiles(juce::File::findFiles, true, "*.blk"); };
    const auto jobEnded = [&] { return driver.WaitForValue(kList, "enabled", "1", kStartLimitMs); };
    ASSERT_TRUE(ChooseFromCellMenu(driver, first, "Save All Blocks to Library", kStartLimitMs)) << log();
    ASSERT_TRUE(driver.Poll([&] { return !blockFiles().isEmpty(); }, kStartLimitMs))
        << "Save All Blocks to Library wrote no block file\n"
        << log();
    const auto folder = blockFiles().getFirst().getParentDirectory().getFileName();
    EXPECT_TRUE(folder.startsWith(juce::String::formatted("%04d_", first))
                || folder.startsWith(juce::String::formatted("%04d_", first + 1)))
        << folder;
    ASSERT_TRUE(jobEnded()) << "the list stayed disabled after Save All Blocks to Library\n" << log();

    // Down selects the next preset.
    const int next = first + 1;
    Act({ "key", kList, "cursor down" });
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", juce::String(next), kStartLimitMs))
        << "Down did not select the next preset: " << driver.Get(kList, "selected");

    // The device's AMP 1 and its neighbour block (effect 46) as the library files of the next export hold them,
    // known by their block types; false until that export's files of both are written.
    constexpr juce::uint16 kAmp1 = 58;
    constexpr juce::uint16 kNeighbour = 46;
    std::set<juce::String> seen;
    const auto markSeen = [&] {
        for (const auto& file : blockFiles())
            seen.insert(file.getFullPathName());
    };
    markSeen();
    struct ExportedBlocks
    {
        juce::MemoryBlock amp, neighbour;
    };
    const auto takeExport = [&](ExportedBlocks& out) {
        out = {};
        for (const auto& file : blockFiles())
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
    ExportedBlocks before;
    ASSERT_TRUE(ChooseFromCellMenu(driver, next, "Save All Blocks to Library", kStartLimitMs)) << log();
    ASSERT_TRUE(driver.Poll([&] { return takeExport(before); }, kStartLimitMs))
        << "Save All Blocks to Library wrote no AMP 1 of the next preset\n"
        << log();
    ASSERT_TRUE(jobEnded()) << log();
    markSeen();

    // Reset Amp Blocks resets every channel of the preset's amps on the device and stores the preset, whose cell
    // shows as saved; its blocks saved to the library again show the stored AMP 1 changed and the block beside it
    // as it was. Saving the blocks marked the cell saved too: the Cabs tab and back shows the presets afresh,
    // with no cell marked and the device's current preset selected, and a click selects the preset again (a click
    // on the selected cell would start renaming it).
    const auto showTab = [&](const juce::String& tab) {
        ActWhenReady({ "click", "manager." + tab }, kStartLimitMs);
        return driver.WaitForValue("manager." + tab, "toggle", "1", kStartLimitMs);
    };
    ASSERT_TRUE(showTab("tabCabs")) << "the Cabs tab did not show\n" << log();
    ASSERT_TRUE(showTab("tabPresets")) << "the Presets tab did not show again\n" << log();
    if (driver.Get(kList, "selected") != juce::String(next))
        ActWhenReady({ "click", Cell(next) }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", juce::String(next), kStartLimitMs))
        << "the click did not select the preset: " << driver.Get(kList, "selected");
    ASSERT_EQ(driver.Get(Cell(next), "numbercolour"), "") << "the presets shown afresh kept the saved mark";
    ASSERT_TRUE(ChooseFromCellMenu(driver, next, "Reset Amp Blocks", kStartLimitMs)) << log();
    ASSERT_TRUE(driver.WaitForValue(Cell(next), "numbercolour", kSavedColour, kStartLimitMs))
        << "Reset Amp Blocks never stored the preset\n"
        << log();
    ASSERT_TRUE(jobEnded()) << log();
    ExportedBlocks after;
    ASSERT_TRUE(ChooseFromCellMenu(driver, next, "Save All Blocks to Library", kStartLimitMs)) << log();
    ASSERT_TRUE(driver.Poll([&] { return takeExport(after); }, kStartLimitMs))
        << "Save All Blocks to Library wrote no AMP 1 after the reset\n"
        << log();
    ASSERT_TRUE(jobEnded()) << log();
    EXPECT_NE(after.amp, before.amp) << "the stored preset's AMP 1 did not show the reset";
    EXPECT_EQ(after.neighbour, before.neighbour) << "the reset changed a block other than the amps";

    // FC Banks stripes the first foot-controller bank of the list in the skin's stripe colour, leaves the second
    // as it is and stripes the third.
    const auto striped = [&](int index) { return driver.Get(Cell(index), "fill") == kFcBankStripe; };
    ASSERT_FALSE(striped(0)) << "a stripe before FC Banks";
    ActWhenReady({ "click", "manager.btnFcBank" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return striped(0); }, kStartLimitMs)) << "FC Banks striped no bank\n" << log();
    int bankSize = 1;
    while (bankSize < 32 && striped(bankSize))
        ++bankSize;
    EXPECT_GT(bankSize, 1) << "FC Banks striped a single preset";
    EXPECT_FALSE(striped(bankSize)) << "FC Banks striped every preset in view";
    EXPECT_TRUE(striped(2 * bankSize)) << "FC Banks striped the first bank alone, of " << bankSize << " presets";

    // Escape closes the manager; Manage NAM opens it on the NAM models with none selected, and Down selects the
    // first: the metadata panel under the list describes it, and the status line names it, as read from the
    // device: the emulated Kestrel's first two slots hold "Ironclad Crunch A2" and "Linen Clean A2".
    Act({ "key", kList, "escape" });
    ASSERT_TRUE(driver.WaitForValue(kList, "showing", "0", kStartLimitMs)) << "Escape did not close the manager";
    ActWhenReady({ "command", kManageNam }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("manager.tabNAMProfiles", "toggle", "1", kStartLimitMs))
        << "Manage NAM did not show the NAM models\n"
        << log();
    ASSERT_TRUE(driver.WaitForValue(kList, "showing", "1", kStartLimitMs)) << log();
    EXPECT_EQ(driver.Get(kList, "selected"), "");
    EXPECT_EQ(driver.Get("manager.namMetadataPanel", "text"), "") << "the panel describes nothing unselected";
    Act({ "key", kList, "cursor down" });
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", "0", kStartLimitMs))
        << "Down did not select the first NAM slot: " << driver.Get(kList, "selected");
    const auto shows = [&](const juce::String& id, const juce::String& name) {
        return driver.WaitFor(
            id, "text", [&](const juce::String& text) { return text.contains(name); }, kStartLimitMs);
    };
    EXPECT_TRUE(shows("manager.namMetadataPanel", "Name: Ironclad Crunch A2"))
        << "the NAM metadata panel did not describe the selected model: "
        << driver.Get("manager.namMetadataPanel", "text");
    EXPECT_TRUE(shows("manager.statusLine", "Ironclad Crunch A2"))
        << "the first NAM slot's name does not show: " << driver.Get("manager.statusLine", "text");
    Act({ "key", kList, "cursor down" });
    EXPECT_TRUE(shows("manager.statusLine", "Linen Clean A2"))
        << "the second NAM slot's name does not show: " << driver.Get("manager.statusLine", "text");

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

// Over an emulated Kestrel with firmware older than the amps' soft reset and the NAM models, the manager's tab
// strip has no NAM Models tab, and its Help button shows the presets' audition help in a window of its own. The
// context menu's Reset Amp Blocks resets the current preset's amps channel by channel and stores it: its cell
// shows as saved. The player then renames the preset in the manager (F2, a new name, Return): its cell shows as
// pending, and Escape asks before the change is discarded, in the manager's look.
TEST_F(DrivenFocusRun, ManagerRenameInPlaceMarksThePresetPending)
{
    using namespace managerrun;
    editorOptions.push_back("--virtual-kestrel-firmware=28.05");
    const auto log = [this] { return EditorLog(); };
    const auto current = StartForManager({});
    if (current.isEmpty())
        return;
    ActWhenReady({ "command", kManagePresets }, kStartLimitMs);
    ASSERT_TRUE(SelectsCurrent(driver, current, kStartLimitMs)) << log();
    const int cell = current.getIntValue();

    // Cabs has its tab; Cabs: Lumen (a device of the larger memory only) and NAM Models have none.
    EXPECT_EQ(driver.Get("manager.tabCabs", "showing"), "1") << "no Cabs tab";
    EXPECT_EQ(driver.Get("manager.tabCabsFR", "showing"), "0") << "a Cabs: Lumen tab on the smaller memory";
    EXPECT_EQ(driver.Get("manager.tabNAMProfiles", "showing"), "0") << "a NAM Models tab without NAM models";

    // Help opens the presets' audition help, titled from the language table "Preset Audition Help"; Escape
    // closes it, the manager stays.
    const auto helpShown = [&] { return driver.Ask({ "windows" }).values.contains("Preset Audition Help"); };
    ActWhenReady({ "click", "manager.btnHelp" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll(helpShown, kStartLimitMs))
        << "Help showed no audition help; windows: " << driver.Ask({ "windows" }).values.joinIntoString(", ");
    Act({ "key", "modal", "escape" });
    ASSERT_TRUE(driver.Poll([&] { return !helpShown(); }, kStartLimitMs)) << "Escape did not close the help";
    EXPECT_EQ(driver.Get(kList, "showing"), "1") << "closing the help closed the manager";

    // Reset Amp Blocks stores the preset: its cell shows as saved.
    ASSERT_TRUE(ChooseFromCellMenu(driver, cell, "Reset Amp Blocks", kStartLimitMs)) << log();
    ASSERT_TRUE(driver.WaitForValue(Cell(cell), "numbercolour", kSavedColour, kStartLimitMs))
        << "Reset Amp Blocks never stored the preset\n"
        << log();
    ASSERT_TRUE(driver.WaitForValue(kList, "enabled", "1", kStartLimitMs)) << log();

    // F2 opens the name editor on the selected (current) preset; the typed name replaces the old one, and the
    // cell shows as pending.
    Act({ "key", kList, "F2" });
    ASSERT_TRUE(driver.WaitForValue(Cell(cell) + ".name", "focused", "1", kStartLimitMs)) << "F2 opened no name editor";
    Act({ "type", "-", "Qzqzx" });
    Act({ "key", "-", "return" });
    EXPECT_TRUE(driver.WaitFor(
        Cell(cell), "text", [](const juce::String& name) { return name.trim() == "Qzqzx"; }, kStartLimitMs))
        << "the typed name did not replace the old one: " << driver.Get(Cell(cell), "text");
    ASSERT_TRUE(driver.WaitForValue(Cell(cell), "numbercolour", kPendingColour, kStartLimitMs))
        << "the renamed preset never showed as pending: " << driver.Get(Cell(cell), "numbercolour");

    // Escape asks before the pending name is discarded, in the manager's look: its surface and, on its OK button,
    // the primary fill. OK closes the manager.
    Act({ "key", kList, "escape" });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "buttons" }).values.contains("OK"); }, kStartLimitMs))
        << "closing with a pending change asked nothing";
    EXPECT_EQ(driver.Get("modal", "fill"), kAlertSurface) << "the question is not drawn in the manager's look";
    EXPECT_EQ(driver.Get("modal.OK", "fill"), kPrimaryButtonFill) << "the question's OK is not the primary button";
    ActWhenReady({ "press", "OK" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(kList, "showing", "0", kStartLimitMs)) << "the manager stayed open";
    // The closed manager had the device store a preset: the device model reads the preset names again before the
    // editor is told to quit.
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Commands: device idle (status 20)"); }, kStartLimitMs))
        << "the preset names were not read again\n"
        << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}

// The player closes the main window while Manage Presets holds a pending rename: the editor asks Save, Don't Save or
// Cancel. Cancel keeps the editor running with the manager open and the rename pending. Then the desktop's session
// ends (SIGTERM, which comes to the same quit request): Save, and OK to the save's own warning, stores the rename
// and the editor quits once it is stored, asking nothing more.
TEST_F(DrivenFocusRun, ClosingWithAPendingRenameOffersSaveAndCancelKeepsTheEditorRunning)
{
    using namespace managerrun;
    const auto log = [this] { return EditorLog(); };
    const auto current = StartForManager({});
    if (current.isEmpty())
        return;
    ActWhenReady({ "command", kManagePresets }, kStartLimitMs);
    ASSERT_TRUE(SelectsCurrent(driver, current, kStartLimitMs)) << log();
    const int cell = current.getIntValue();
    ASSERT_TRUE(driver.WaitForValue(kList, "enabled", "1", kStartLimitMs)) << log();
    Act({ "key", kList, "F2" });
    ASSERT_TRUE(driver.WaitForValue(Cell(cell) + ".name", "focused", "1", kStartLimitMs)) << "F2 opened no name editor";
    Act({ "type", "-", "Qzqzx" });
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.WaitForValue(Cell(cell), "numbercolour", kPendingColour, kStartLimitMs))
        << "the renamed preset never showed as pending: " << driver.Get(Cell(cell), "numbercolour");

    Act({ "click", "mainWindowClose" });
    ASSERT_TRUE(AnswerMessage("Manage holds changes not yet saved to the Kestrel.", "Cancel"));
    EXPECT_EQ(driver.Get(kList, "showing"), "1") << "Cancel closed the manager";
    EXPECT_EQ(driver.Get(Cell(cell), "numbercolour"), kPendingColour) << "Cancel dropped the pending rename";
    EXPECT_EQ(driver.Get(Cell(cell), "text").trim(), "Qzqzx");
    EXPECT_TRUE(Running()) << "Cancel let the editor quit\n" << log();

    ASSERT_EQ(kill(m_pid, SIGTERM), 0);
    ASSERT_TRUE(AnswerMessage("Manage holds changes not yet saved to the Kestrel.", "Save"));
    ASSERT_TRUE(AnswerMessage("Are you sure you want to save the changes?", "OK"));
    ASSERT_TRUE(editortest::PollFor([&] { return !Running(); }, kQuitLimitMs))
        << "the saved rename did not let the editor quit; manager showing " << driver.Get(kList, "showing")
        << ", in front: " << driver.Ask({ "message" }).values.joinIntoString(" | ") << "; its threads:\n"
        << ThreadStates() << log();
    EXPECT_TRUE(WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0) << "the editor ended with status " << m_status;
}

#include "DrivenEditor.h"
#include "DrivenManager.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace managersaverun
{
// The emulated Kestrel's first presets named "Funk Quack", and the preset after the first of them, as the status
// line names them.
constexpr int kFirstFunkIndex = 5;
const juce::String kFirstFunk { "005 Funk Quack" };
const juce::String kSecondFunk { "029 Funk Quack" };
const juce::String kAfterFirstFunk { "006 Desert Fuzz" };
}

// The player searches the presets for "funk" and steps through the matches with the search's arrows, from the
// current preset on; the list takes the keys back after a step. A double click on the first match loads it: the
// device follows once the manager closes, and the manager opened again selects it. The player renames that preset
// and clicks SAVE; the confirmation asks first and OK accepts it. The cell shows as saved, Ctrl+S then says there
// is nothing to save (a message box that Escape closes), Escape closes the manager, and the manager opened again
// lists the name the emulated Kestrel now holds. Last, every preset is cleared and saved, and Escape while the
// worker saves asks whether to stop: Cancel lets the save go on, OK stops it and closes the manager.
TEST_F(DrivenFocusRun, ManagerSavesARenamedPresetToTheDevice)
{
    using namespace drivenmanager;
    using namespace managersaverun;
    const auto log = [this] { return EditorLog(); };
    const auto first = StartForManager({});
    if (first.isEmpty())
        return;
    ASSERT_NE(first, juce::String(kFirstFunkIndex)) << "the device starts on the preset the run loads";
    ASSERT_TRUE(OpenManagePresets());
    ASSERT_TRUE(SelectsCurrent(driver, first, kStartLimitMs));
    const auto listTakesInput = [&] { return driver.WaitForValue(kList, "enabled", "1", kStartLimitMs); };
    const auto statusShows = [&](const juce::String& wanted) {
        return driver.WaitForValue("manager.statusLine", "text", wanted, kStartLimitMs);
    };
    const auto status = [&] { return driver.Get("manager.statusLine", "text"); };

    // "funk" typed into the search field shows the search's arrows; each arrow selects the match it leads to, which
    // the status line names.
    ASSERT_TRUE(listTakesInput()) << log();
    Act({ "type", "manager.editSearch", "funk" });
    ASSERT_TRUE(driver.WaitForValue("manager.btnSearchNext", "showing", "1", kStartLimitMs))
        << "typing in the search field found no match\n"
        << log();
    Act({ "click", "manager.btnSearchNext" });
    EXPECT_TRUE(statusShows(kFirstFunk)) << status();
    Act({ "click", "manager.btnSearchNext" });
    EXPECT_TRUE(statusShows(kSecondFunk)) << status();
    Act({ "click", "manager.btnSearchPrevious" });
    ASSERT_TRUE(statusShows(kFirstFunk)) << status();
    // After a step the list has the keys: Down selects the next preset, Up the match again.
    ASSERT_TRUE(driver.WaitForValue(kList, "focused", "1", kStartLimitMs)) << "the list did not take the keys back";
    Act({ "key", "-", "cursor down" });
    EXPECT_TRUE(statusShows(kAfterFirstFunk)) << "Down after a step: " << status();
    Act({ "key", "-", "cursor up" });
    ASSERT_TRUE(statusShows(kFirstFunk)) << "Up after a step: " << status();

    // A double click on the match loads it on the device; the editor follows once the manager has closed (Escape,
    // once the list takes input again), and the manager opened again selects the preset the device now has.
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", juce::String(kFirstFunkIndex), kStartLimitMs));
    Act({ "click", Cell(kFirstFunkIndex), "double" });
    ASSERT_TRUE(WaitForDevice({ "emulator", "preset" }, juce::String(kFirstFunkIndex), kStartLimitMs))
        << "the double click loaded nothing on the device\n"
        << log();
    ASSERT_TRUE(listTakesInput()) << log();
    ASSERT_TRUE(CloseManagePresets());
    ASSERT_TRUE(WaitForDevice({ "preset" }, juce::String(kFirstFunkIndex), kStartLimitMs))
        << "the editor did not follow the device";
    ASSERT_TRUE(OpenManagePresets());
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", juce::String(kFirstFunkIndex), kStartLimitMs))
        << "the manager opened again selects " << driver.Get(kList, "selected") << "\n"
        << log();
    EXPECT_EQ(status(), kFirstFunk);

    // F2 opens the name editor; the typed name replaces the old one, changed until SAVE, which stores it.
    ASSERT_TRUE(listTakesInput()) << log();
    Act({ "key", kList, "F2" });
    ASSERT_TRUE(driver.WaitForValue(Cell(kFirstFunkIndex) + ".name", "focused", "1", kStartLimitMs))
        << "F2 opened no name editor";
    Act({ "type", "-", "Qzqzx" });
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.WaitForValue(Cell(kFirstFunkIndex), "numbercolour", kPendingColour, kStartLimitMs))
        << "the renamed preset never showed as changed";
    EXPECT_TRUE(ShowsName(driver, kFirstFunkIndex, "Qzqzx", kStartLimitMs));
    ASSERT_TRUE(SaveChanges(driver, { kFirstFunkIndex }, kStartLimitMs)) << log();

    // Nothing is changed now: Ctrl+S says so in a message box; Escape closes the message, not the manager.
    Act({ "key", kList, "ctrl + S" });
    ASSERT_TRUE(driver.WaitForValue("modal.OK", "showing", "1", kStartLimitMs)) << "Ctrl+S showed no message\n"
                                                                                << log();
    EXPECT_TRUE(driver.Ask({ "message" }).values.joinIntoString(" ").contains("Nothing to save."))
        << driver.Ask({ "message" }).values.joinIntoString(" | ");
    Act({ "key", "modal", "escape" });
    ASSERT_TRUE(NoQuestionShows(driver, kStartLimitMs)) << "Escape did not close the message";
    EXPECT_EQ(driver.Get(kList, "showing"), "1") << "Escape on the message closed the manager too";

    // Escape closes the manager; opened again it lists the name the device now holds.
    ASSERT_TRUE(listTakesInput()) << log();
    ASSERT_TRUE(ReopenManagePresets());
    EXPECT_TRUE(ShowsName(driver, kFirstFunkIndex, "Qzqzx", kStartLimitMs)) << "the device did not keep the name";

    // Every preset cleared (Ctrl+A, Delete) and saved: Escape while the worker writes asks whether to stop. Escape
    // there answers Cancel: the manager stays and the save goes on, more cells showing as saved. Asked again, OK
    // stops the worker and the manager closes.
    ASSERT_TRUE(listTakesInput()) << log();
    Act({ "key", kList, "ctrl + A" });
    Act({ "key", kList, "delete" });
    ASSERT_TRUE(driver.WaitForValue(Cell(0), "numbercolour", kPendingColour, kStartLimitMs))
        << "Ctrl+A and Delete cleared nothing\n"
        << log();
    ASSERT_TRUE(StartSave(driver, kStartLimitMs)) << log();
    ASSERT_TRUE(driver.WaitForValue(kList, "enabled", "0", kStartLimitMs)) << "SAVE never started writing\n" << log();
    const auto savedCells = [&] {
        int count = 0;
        for (const auto& id : driver.Ask({ "ids", juce::String(kList) + ".cell." }).values)
            count += driver.Get(id, "numbercolour") == kSavedColour ? 1 : 0;
        return count;
    };
    const auto askToStop = [&] {
        Act({ "key", "manager.dialog", "escape" });
        return driver.WaitForValue("modal.OK", "showing", "1", kStartLimitMs);
    };
    ASSERT_TRUE(askToStop()) << "Escape during the save asked nothing\n" << log();
    EXPECT_TRUE(driver.Ask({ "message" }).values.joinIntoString(" ").contains("Manage save operation in progress"))
        << driver.Ask({ "message" }).values.joinIntoString(" | ");
    ASSERT_EQ(driver.Get(kList, "showing"), "1") << "the manager closed without asking";
    Act({ "key", "modal", "escape" });
    ASSERT_TRUE(NoQuestionShows(driver, kStartLimitMs)) << "Escape did not answer the question";
    EXPECT_EQ(driver.Get(kList, "showing"), "1") << "Cancel closed the manager";
    const auto savedAfterCancel = savedCells();
    EXPECT_TRUE(driver.Poll([&] { return savedCells() > savedAfterCancel; }, kStartLimitMs))
        << "the save did not go on after Cancel\n"
        << log();
    ASSERT_EQ(driver.Get(kList, "enabled"), "0") << "the save ended before it could be stopped";
    ASSERT_TRUE(askToStop()) << "Escape during the save asked nothing the second time\n" << log();
    ActWhenReady({ "press", "OK" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(kList, "showing", "0", kStartLimitMs)) << "OK left the manager open\n" << log();

    // The presets the stopped save did not write are still changes the manager holds: the session's end (SIGTERM,
    // the desktop's quit request) asks before it drops them, and OK quits.
    ASSERT_EQ(kill(m_pid, SIGTERM), 0);
    ASSERT_TRUE(AnswerMessage("not yet stored on the Kestrel. Quitting now drops them.", "OK"));
    ASSERT_TRUE(editortest::PollFor([&] { return !Running(); }, kQuitLimitMs))
        << "OK did not let the editor quit; in front: " << driver.Ask({ "message" }).values.joinIntoString(" | ")
        << "\n"
        << log();
    EXPECT_TRUE(WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0) << "the editor ended with status " << m_status;
}

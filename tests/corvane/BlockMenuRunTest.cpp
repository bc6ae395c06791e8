#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

// With no block selected the block editor shows the preset's header; a block clicked in the grid is edited, and
// the Block menu of the menu bar acts on it in the emulated Kestrel: "Channel" > "Channel C", "All Scenes" >
// "Set to B", "Disconnect All" and "Delete". A click on an empty cell shows the header again, and the bar's Setup
// button opens the Global block's pages.
TEST_F(DrivenFocusRun, BlockMenuActsOnTheSelectedBlockAndTheHeaderShowsWithoutOne)
{
    if (!StartDriven())
        return;

    // Factory preset 0: the amp in row 2, column 3, the Cabinet beside it, cabled to both neighbours.
    ASSERT_TRUE(driver.Poll(
        [&] {
            const auto amp = Device({ "cell", "2", "3" }), cabinet = Device({ "cell", "2", "4" });
            return amp.isNotEmpty() && amp != "0" && cabinet.isNotEmpty() && cabinet != "0";
        },
        kStartLimitMs))
        << "the device model never held the factory preset\n"
        << EditorLog();
    const auto amp = Device({ "cell", "2", "3" });
    const auto cabinet = Device({ "cell", "2", "4" });
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();

    // A block's page shows its page tabs; the preset's header shows none.
    const auto showsPage = [&](bool shown) {
        return driver.Poll(
            [&] {
                return driver.Ask({ "ids", "editor.tab." }).values.isEmpty() != shown;
            },
            kStartLimitMs);
    };
    EXPECT_TRUE(showsPage(false)) << "a block was edited before one was selected\n" << EditorLog();

    ActWhenReady({ "click", "grid.cell.r2c3" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("editor.channel.A", "toggle", "1", kStartLimitMs))
        << "the amp's channel A was not shown selected\n"
        << EditorLog();

    // Opens the Block menu once the item's command is available (while the device works the menu leaves out what
    // it cannot do) and chooses the path of items through its submenus, each once its menu shows it.
    const auto choose = [&](const juce::StringArray& path, const char* command) {
        if (!WaitForCommandEnabled(command))
            return testing::AssertionFailure() << path.joinIntoString(" > ") << " never became available";
        ActWhenReady({ "menubar", "Block" }, kStartLimitMs);
        for (int i = 0; i < path.size(); ++i)
        {
            const auto item = path[i] + (i + 1 < path.size() ? "|sub" : "");
            if (!driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(item); }, kStartLimitMs))
                return testing::AssertionFailure() << "the menu did not offer " << item << ": "
                                                   << driver.Ask({ "menu" }).values.joinIntoString(", ");
            Act({ "choose", path[i] });
        }
        return testing::AssertionSuccess();
    };
    const auto showsChannel = [&](const juce::String& letter, const juce::String& channel) {
        juce::String last;
        if (!WaitForDevice({ "block", amp }, channel + " 0", kStartLimitMs, &last))
            return testing::AssertionFailure() << "the amp is on channel " << last << " (channel, bypass)";
        if (!driver.WaitForValue("editor.channel." + letter, "toggle", "1", kStartLimitMs))
            return testing::AssertionFailure() << "the block editor did not show channel " << letter;
        for (const auto* other : { "A", "B", "C", "D" })
            if (letter != other && driver.Get(juce::String("editor.channel.") + other, "toggle") == "1")
                return testing::AssertionFailure() << "channel " << other << " still shows selected";
        return testing::AssertionSuccess();
    };

    ASSERT_TRUE(choose({ "Channel", "Channel C" }, "2410")) << EditorLog();
    ASSERT_TRUE(showsChannel("C", "2")) << "Block > Channel > Channel C\n" << EditorLog();
    ASSERT_TRUE(choose({ "All Scenes", "Set to B" }, "2491")) << EditorLog();
    ASSERT_TRUE(showsChannel("B", "1")) << "Block > All Scenes > Set to B\n" << EditorLog();

    // A click on an empty cell leaves no block selected: the editor shows the preset's header again.
    ActWhenReady({ "click", "grid.cell.r1c3" }, kStartLimitMs);
    ASSERT_TRUE(showsPage(false)) << "deselecting kept the block's page\n" << EditorLog();

    // The Cabinet's cables run from the amp on its left (row 2) and to the next block on its right. Disconnect All
    // takes both away.
    ASSERT_EQ(Device({ "inputs", "2", "4" }), "4") << "the Cabinet is not cabled to the amp";
    ASSERT_EQ(Device({ "inputs", "2", "5" }).getIntValue() & 4, 4) << "the Cabinet is not cabled to its right";
    ActWhenReady({ "click", "grid.cell.r2c4" }, kStartLimitMs);
    ASSERT_TRUE(showsPage(true)) << "the Cabinet's page did not show\n" << EditorLog();
    // The Cabinet's page reads the cabinet names from the device each time it is built, the commands waiting
    // meanwhile: once when the Cabinet is selected, once more after its cables changed.
    const auto cabinetNamesRead = [&](int times) {
        return editortest::PollFor(
            [&] {
                int read = 0;
                for (const auto& line : juce::StringArray::fromLines(EditorLog().removeCharacters("\a")))
                    read += line == "Commands: device idle (status 22)" ? 1 : 0;
                return read >= times;
            },
            kStartLimitMs);
    };
    ASSERT_TRUE(cabinetNamesRead(1)) << "the cabinet names were never read\n" << EditorLog();
    ASSERT_TRUE(choose({ "Disconnect All" }, "1205")) << EditorLog();
    EXPECT_TRUE(driver.Poll(
        [&] {
            return Device({ "inputs", "2", "4" }) == "0" && (Device({ "inputs", "2", "5" }).getIntValue() & 4) == 0;
        },
        kStartLimitMs))
        << "Block > Disconnect All left the Cabinet's cables: into it " << Device({ "inputs", "2", "4" })
        << ", into the next column " << Device({ "inputs", "2", "5" }) << "\n"
        << EditorLog();

    ASSERT_TRUE(cabinetNamesRead(2)) << "the Cabinet's page did not read the cabinet names again\n" << EditorLog();
    ASSERT_TRUE(choose({ "Delete" }, "1203")) << EditorLog();
    EXPECT_TRUE(driver.Poll(
        [&] {
            return Device({ "cell", "2", "4" }) == "0";
        },
        kStartLimitMs))
        << "Block > Delete left the Cabinet (" << cabinet << ")\n"
        << EditorLog();
    EXPECT_TRUE(showsPage(false)) << "the deleted block's page stayed\n" << EditorLog();

    // The bar's Setup button opens the Global block in the editor.
    ActWhenReady({ "click", "bar.btnSetup" }, kStartLimitMs);
    EXPECT_TRUE(showsPage(true)) << "Setup showed no page\n" << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

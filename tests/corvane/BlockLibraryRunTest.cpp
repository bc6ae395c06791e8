#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace libraryruntest
{
constexpr auto kLibrarySave = "1700";

int CountBlockFiles(const juce::File& folder)
{
    return folder.findChildFiles(juce::File::findFiles, true, "*.blk").size();
}
}

// A player saves the edited block to the library (Save, then Save As from the library arrow's menu), names each
// entry in the name dialog, the entries' files appear in the library folder, the drop-down shows the saved entry
// as the block's, and choosing the other entry in the drop-down loads it into the block.
TEST_F(DrivenFocusRun, BlockLibrarySaveAsAndLoadFromTheDropDown)
{
    using namespace libraryruntest;
    const auto library = m_home.child("Library");
    ASSERT_TRUE(library.createDirectory().wasOk());
    juce::StringPairArray seed;
    seed.set("BLOCKS_DEFS_DIR", library.getFullPathName());
    if (!StartDriven(seed))
        return;

    // Factory preset 0 holds an amp in row 2, column 3; once the start-up work is done, a click selects it and the
    // block editor shows it with the library drop-down in its header.
    ASSERT_TRUE(driver.Poll(
        [&] {
            const auto amp = Device({ "cell", "2", "3" });
            return amp.isNotEmpty() && amp != "0";
        },
        kStartLimitMs))
        << "the device model never held the factory preset\n"
        << EditorLog();
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "click", "grid.cell.r2c3" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("editor.channel.A", "toggle", "1", kStartLimitMs))
        << "the amp was not shown in the block editor\n"
        << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("library.dropdown", "showing", "1", kStartLimitMs))
        << "the block header shows no library drop-down\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("library.dropdown", "text"), "") << "a block never saved showed a library entry";

    // Names the entry in the name dialog once it shows, and accepts the name with Return; the dialog closes and
    // one more entry's file is in the library folder.
    const auto nameEntry = [&](const juce::String& name, int files) {
        if (!driver.WaitForValue("library.name", "showing", "1", kStartLimitMs))
            return testing::AssertionFailure() << "the library name dialog never opened\n" << EditorLog();
        Act({ "type", "library.name", name });
        if (!driver.WaitForValue("library.name", "text", name, kStartLimitMs))
            return testing::AssertionFailure()
                   << "the name field shows \"" << driver.Get("library.name", "text") << "\", not \"" << name << "\"";
        Act({ "key", "library.name", "return" });
        if (!editortest::PollFor([&] { return CountBlockFiles(library) == files; }, kStartLimitMs))
            return testing::AssertionFailure()
                   << CountBlockFiles(library) << " entries' files in the library folder, not " << files << "\n"
                   << EditorLog();
        if (!driver.WaitFor(
                "library.name", "showing", [](const juce::String& shown) { return shown != "1"; }, kStartLimitMs))
            return testing::AssertionFailure() << "the name dialog stayed open after Save";
        return testing::AssertionSuccess();
    };
    const auto showsEntry = [&](const juce::String& name) {
        juce::String shown;
        if (driver.WaitFor(
                "library.dropdown", "text", [&](const juce::String& text) { return text == name; }, kStartLimitMs,
                &shown))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the library drop-down shows \"" << shown << "\", not \"" << name << "\"";
    };

    // Save (ctrl + B, the key of the Block menu's Library > Save): a block never saved asks for a name.
    ActWhenReady({ "key", "-", "ctrl + B", kLibrarySave }, kStartLimitMs);
    ASSERT_TRUE(nameEntry("Crunch", 1));
    ASSERT_TRUE(showsEntry("Crunch")) << "the saved entry is not shown as the block's";

    // Save As from the library arrow's menu asks for a new name; the new entry becomes the block's.
    ActWhenReady({ "click", "library.arrow" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("Save As..."); }, kStartLimitMs))
        << "the library menu offers no Save As: " << driver.Ask({ "menu" }).values.joinIntoString(", ") << "\n"
        << EditorLog();
    Act({ "choose", "Save As..." });
    ASSERT_TRUE(nameEntry("Clean", 2));
    ASSERT_TRUE(showsEntry("Clean")) << "the entry saved as is not shown as the block's";

    // The drop-down lists both entries; choosing "Crunch" loads it into the amp, and the drop-down shows it as the
    // block's.
    ActWhenReady({ "click", "library.dropdown" }, kStartLimitMs);
    juce::StringArray items;
    ASSERT_TRUE(driver.Poll(
        [&] {
            items = driver.Ask({ "menu" }).values;
            return items.size() >= 2;
        },
        kStartLimitMs))
        << "the library drop-down opened no list\n"
        << EditorLog();
    int crunch = -1;
    for (int i = 0; i < items.size() && crunch < 0; ++i)
        if (items[i].contains("Crunch"))
            crunch = i;
    ASSERT_GE(crunch, 0) << "the drop-down lists no Crunch: " << items.joinIntoString(", ");
    ASSERT_EQ(items.size(), 2) << items.joinIntoString(", ");
    Act({ "choose", items[crunch].upToFirstOccurrenceOf("|", false, false) });
    EXPECT_TRUE(showsEntry("Crunch")) << "the chosen entry was not loaded\n" << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

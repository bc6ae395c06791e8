// The songs file reader comes before the X headers, whose macros its headers must not meet.
#include "setlists/songs/SongFiles.h"
#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace songse2e
{
// The name part of a songs table row ("001 Opener").
juce::String NameOfRow(const juce::String& row)
{
    return row.fromFirstOccurrenceOf(" ", false, false);
}
}

// The running editor over the emulated Kestrel: the control bar's Setlists button opens the songs and setlists
// dialog on the device's songs; the songs menu's "Export All Songs..." saves them to a file under the name given in
// the chooser; a name typed for the first song comes back from the device into the songs table and setlist 1's
// third slot, the song dragged onto the fifth slot comes back from the device, the setlist buttons show the
// device's setlists; "Import All Songs..." of the exported file writes the songs back, restoring the first song's
// name, and Escape closes the dialog.
TEST_F(DrivenFocusRun, SetlistsButtonOpensTheSongsDialogRenamesASongAndEscapeClosesIt)
{
    const auto folder = ConfigHome().getSiblingFile("songfiles");
    ASSERT_TRUE(folder.createDirectory());
    juce::StringPairArray seed;
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();

    // The button takes clicks once the device's initialisation has ended; the dialog then reads the songs.
    ActWhenReady({ "click", "bar.btnSetlists" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("songs.dialog", "showing", "1", kStartLimitMs))
        << "the Setlists button opened no dialog\n"
        << EditorLog();
    juce::String firstRow;
    ASSERT_TRUE(driver.WaitFor(
        "songs.list.row.0", "text",
        [](const juce::String& row) { return row.startsWith("001 ") && songse2e::NameOfRow(row) != "<EMPTY>"; },
        kStartLimitMs, &firstRow))
        << "the first song shows no name: " << firstRow << "\n"
        << EditorLog();

    // The arrow beside "Songs" opens the songs menu; an entry is chosen once the menu shows it.
    const auto chooseSongsEntry = [&](const juce::String& entry) {
        ActWhenReady({ "click", "songs.songsMenu" }, kStartLimitMs);
        const bool shown = driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(entry); }, 20000);
        EXPECT_TRUE(shown) << "the songs menu offers no " << entry;
        return shown && driver.Ask({ "choose", entry }).ok;
    };
    const auto waitForWindow = [&](const juce::String& title) {
        return driver.Poll([&] { return driver.Ask({ "windows" }).values.contains(title); }, kStartLimitMs);
    };

    // Export: the songs are read from the device, then the chooser asks for a file in the last folder; the file
    // written holds every song by name.
    ASSERT_TRUE(chooseSongsEntry("Export All Songs...")) << EditorLog();
    ASSERT_TRUE(waitForWindow("Export Songs")) << "Export All Songs... never asked for a file\n" << EditorLog();
    const auto exported = folder.getChildFile(juce::String("exported") + setlists::kSongsExtension);
    Act({ "fill", exported.getFileName(), "Export Songs" });
    // The chooser's button takes the click once the name is in place.
    ActWhenReady({ "press", "Save", "Export Songs" }, 20000);
    ASSERT_TRUE(editortest::PollFor([&] { return exported.existsAsFile(); }, 30000)) << EditorLog();
    const auto read = setlists::ReadSongsFile(exported);
    ASSERT_EQ(read.error, "") << exported.getFullPathName();
    ASSERT_FALSE(read.records.empty());
    const auto firstSongName = read.records.front().name;
    EXPECT_EQ(firstSongName, songse2e::NameOfRow(firstRow));

    // The song name field edits on one click; the table shows the name only once the device has answered its
    // read-back.
    EXPECT_TRUE(driver.WaitForValue("songs.songName", "text", firstSongName, 20000)) << "the first song is not chosen";
    ActWhenReady({ "click", "songs.songName" }, 20000);
    ASSERT_TRUE(driver.WaitForValue("songs.songName", "focused", "1", 20000)) << "the name field did not edit";
    Act({ "key", "-", "ctrl + A" });
    Act({ "type", "-", "mmmmmmmmmm" });
    Act({ "key", "-", "return" });
    EXPECT_TRUE(driver.WaitForValue("songs.list.row.0", "text", "001 mmmmmmmmmm", kStartLimitMs))
        << "the new name did not come back from the device\n"
        << EditorLog();

    // The emulator's setlist 1, "Friday", holds songs in slots 1 to 3 only, the first song (renamed above) in
    // slot 3. The first song dragged onto slot 5 is written to the device, and the slot shows its name once read
    // back.
    EXPECT_TRUE(driver.WaitForValue("songs.slots.row.2", "text", "mmmmmmmmmm", 20000)) << "slot 3 shows another song";
    EXPECT_EQ(driver.Get("songs.slots.row.4", "text"), "<EMPTY>");
    ActWhenReady({ "drag", "songs.list.row.0", "songs.slots.row.4" }, 20000);
    EXPECT_TRUE(driver.WaitForValue("songs.slots.row.4", "text", "mmmmmmmmmm", kStartLimitMs))
        << "the dropped song did not come back from the device\n"
        << EditorLog();

    // Setlist button 3 shows the device's setlist 3, unnamed and empty; button 1 brings back setlist 1 with the
    // dropped song.
    const auto showsSetlist = [&](int setlist, const juce::String& name, const juce::String& third,
                                  const juce::String& fifth) {
        const auto button = "songs.setlist." + juce::String(setlist);
        ActWhenReady({ "click", button }, 20000);
        EXPECT_TRUE(driver.WaitForValue("songs.setlistNumber", "text", juce::String(setlist), 20000))
            << "button " << setlist << " did not show its setlist";
        EXPECT_TRUE(driver.WaitForValue(button, "toggle", "1", 20000)) << "button " << setlist << " is not lit";
        EXPECT_TRUE(driver.WaitForValue("songs.setlistName", "text", name, 20000)) << "setlist " << setlist;
        EXPECT_TRUE(driver.WaitForValue("songs.slots.row.2", "text", third, 20000)) << "setlist " << setlist;
        EXPECT_TRUE(driver.WaitForValue("songs.slots.row.4", "text", fifth, 20000)) << "setlist " << setlist;
    };
    showsSetlist(3, "", "<EMPTY>", "<EMPTY>");
    EXPECT_EQ(driver.Get("songs.setlist.1", "toggle"), "0");
    showsSetlist(1, "Friday", "mmmmmmmmmm", "mmmmmmmmmm");

    // Import: the chooser opens in the import folder and takes the exported file's name; the question's OK writes
    // its songs to the device, and the first song shows its exported name again once read back.
    ASSERT_TRUE(chooseSongsEntry("Import All Songs...")) << EditorLog();
    ASSERT_TRUE(waitForWindow("Import Songs")) << "Import All Songs... never opened the chooser\n" << EditorLog();
    Act({ "fill", exported.getFileName(), "Import Songs" });
    ActWhenReady({ "press", "Open", "Import Songs" }, 20000);
    juce::StringArray question;
    ASSERT_TRUE(driver.Poll(
        [&] {
            question = driver.Ask({ "message" }).values;
            return question.joinIntoString(" ").contains("overwrite");
        },
        kStartLimitMs))
        << "the import asked nothing: " << question.joinIntoString(" | ") << "\n"
        << EditorLog();
    ActWhenReady({ "press", "OK" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("songs.list.row.0", "text", "001 " + firstSongName, kStartLimitMs))
        << "the imported name was not shown\n"
        << EditorLog();

    // The chooser and the question took the keyboard focus: Escape goes to the dialog, as after a click on it.
    Act({ "key", "songs.dialog", "escape" });
    EXPECT_TRUE(driver.WaitForValue("songs.dialog", "showing", "0", 20000)) << "Escape did not close the dialog";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

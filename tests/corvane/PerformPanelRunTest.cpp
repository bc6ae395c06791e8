#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace performrun
{
constexpr auto kPanel = "perform.panel";
constexpr auto kButton = "bar.btnPerform";
constexpr auto kArrow = "perform.libraryArrow";
constexpr auto kTopA = "perform.preset.0";
constexpr auto kTopB = "perform.preset.1";

int CountBlockFiles(const juce::File& folder)
{
    return folder.findChildFiles(juce::File::findFiles, true, "*.blk").size();
}

juce::String Caption(const juce::String& tile)
{
    return juce::String(tile) + ".caption1";
}
}

// The running editor over the emulated Kestrel: the control bar's Perform button shows the performance panel
// and is lit while it shows; the block editor's first knob dragged onto Top A is stored on the device and read
// back with its captions; the library menu by the per-preset caption saves the set to the block library;
// Backspace on the selected slot empties it again and "Load from library" puts the saved set back, the knob
// showing the device's value; the mouse over the knob shows its value bubble, and a drag on the knob turns the
// device's value, which the block editor's knob follows, and Top B given the same knob shows what Top A shows.
// A double-clicked caption takes a new text; a tile dragged by its caption onto another swaps the two slots,
// and with Ctrl held moves its slot there; "Reset All Labels" gives the moved slot its block's caption again.
TEST_F(DrivenFocusRun, PerformButtonShowsThePanelAndAKnobDraggedOntoTopAIsKept)
{
    using namespace performrun;
    const auto library = m_home.child("Library");
    ASSERT_TRUE(library.createDirectory().wasOk());
    juce::StringPairArray seed;
    seed.set("BLOCKS_DEFS_DIR", library.getFullPathName());
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(WaitForFactoryAmp().isNotEmpty()) << "the device's preset never showed\n" << EditorLog();

    // Factory preset 0 begins with the Input block in row 2, column 0: a click shows its page, its first knob the
    // threshold.
    const auto input = Device({ "cell", "2", "0" });
    const auto knob = "param." + input + ".0";
    ActWhenReady({ "click", "grid.cell.r2c0" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(knob, "showing", "1", kStartLimitMs)) << "the Input's page never showed\n"
                                                                          << EditorLog();

    // The Perform button shows the panel and is lit meanwhile; the emulated Kestrel starts with empty slots.
    ASSERT_NE(driver.Get(kPanel, "showing"), "1");
    ASSERT_EQ(driver.Get(kButton, "toggle"), "0");
    ActWhenReady({ "click", kButton }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kPanel, "showing", "1", kStartLimitMs)) << "the panel never showed\n"
                                                                            << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(kButton, "toggle", "1", kStartLimitMs)) << "the Perform button is dark";
    EXPECT_EQ(driver.Get(Caption(kTopA), "text"), "") << "the emulated Kestrel starts with empty slots";

    // A tile shows a control only once the device has kept it and answered the slot's re-read.
    const auto shows = [&](const juce::String& tile) {
        return driver.WaitFor(
            Caption(tile), "text", [](const juce::String& text) { return text.isNotEmpty(); }, kStartLimitMs);
    };
    ActWhenReady({ "drag", knob, kTopA }, kStartLimitMs);
    ASSERT_TRUE(shows(kTopA)) << "Top A never showed the dragged knob\n" << EditorLog();
    ASSERT_TRUE(driver.WaitForValue(juce::String(kTopA) + ".widget", "showing", "1", kStartLimitMs));
    const auto blockCaption = driver.Get(Caption(kTopA), "text");

    // Opens the library menu by the per-preset caption and waits until it shows; answers its items (their texts,
    // with "|sub" for one that opens a submenu), empty, with a failure added, when it never showed.
    const auto openLibraryMenu = [&] {
        ActWhenReady({ "click", kArrow }, kStartLimitMs);
        juce::StringArray items;
        if (!driver.Poll(
                [&] {
                    items = driver.Ask({ "menu" }).values;
                    return items.contains("Refresh library");
                },
                kStartLimitMs))
            ADD_FAILURE() << "the library menu never opened: " << items.joinIntoString(", ");
        return items;
    };
    const auto menuClosed = [&] {
        return driver.Poll([&] { return !driver.Ask({ "windows" }).values.contains("(menu)"); }, kStartLimitMs);
    };

    // "Save to library..." reads the performance block and asks for its name; the named set is filed in the
    // library folder.
    ASSERT_TRUE(openLibraryMenu().contains("Save to library..."));
    Act({ "choose", "Save to library..." });
    ASSERT_TRUE(driver.WaitForValue("library.name", "showing", "1", kStartLimitMs))
        << "the library's name dialog never opened\n"
        << EditorLog();
    Act({ "type", "library.name", "stage" });
    ASSERT_TRUE(driver.WaitForValue("library.name", "text", "stage", kStartLimitMs));
    Act({ "key", "library.name", "return" });
    EXPECT_TRUE(driver.Poll([&] { return CountBlockFiles(library) == 1; }, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(driver.Poll([&] { return driver.Get("library.name", "showing") != "1"; }, kStartLimitMs));

    // A click on the slot's caption selects it and gives it the keyboard; Backspace empties it on the device.
    const auto knobValue = driver.Get(juce::String(kTopA) + ".widget", "value");
    ActWhenReady({ "click", juce::String(kTopA) + ".caption2" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kTopA, "focused", "1", kStartLimitMs)) << "the click left Top A without the keys";
    ASSERT_TRUE(driver.WaitForValue(kTopA, "toggle", "1", kStartLimitMs)) << "the click did not select Top A";
    Act({ "key", kTopA, "backspace" });
    ASSERT_TRUE(driver.WaitForValue(Caption(kTopA), "text", "", kStartLimitMs)) << "Backspace left Top A filled\n"
                                                                                << EditorLog();

    // "Load from library" lists the saved set; its entry pastes the set onto the device and the slot is read back,
    // its knob showing the value it showed before.
    ASSERT_TRUE(openLibraryMenu().contains("Load from library|sub"));
    Act({ "choose", "Load from library" });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("stage"); }, kStartLimitMs))
        << "Load from library does not list the saved set: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", "stage" });
    ASSERT_TRUE(shows(kTopA)) << "the saved set never came back\n" << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(juce::String(kTopA) + ".widget", "value", knobValue, kStartLimitMs))
        << "the loaded slot's knob shows " << driver.Get(juce::String(kTopA) + ".widget", "value") << ", not "
        << knobValue;

    // "Refresh library" reads the library folder again: with the saved set moved out of the folder "Load from
    // library" has nothing to offer; moved back, it does again. ("Show Folder" hands the folder to the desktop's
    // file manager, which a run does not watch.)
    // The library is read again while the device model works: the commands wait for it, as the editor's trace
    // shows.
    const auto libraryRead = [&] {
        int count = 0;
        for (const auto& line : juce::StringArray::fromLines(EditorLog().removeCharacters("\a")))
            count += line == "Commands: device idle (status 10)" ? 1 : 0;
        return count;
    };
    const auto refreshLibrary = [&] {
        const auto readBefore = libraryRead();
        if (openLibraryMenu().isEmpty())
            return;
        Act({ "choose", "Refresh library" });
        EXPECT_TRUE(menuClosed());
        EXPECT_TRUE(driver.Poll([&] { return libraryRead() > readBefore; }, kStartLimitMs))
            << "the library was not read again\n"
            << EditorLog();
    };
    const auto setAside = m_home.child("Aside");
    ASSERT_TRUE(setAside.createDirectory().wasOk());
    const auto moveSets = [](const juce::File& from, const juce::File& to) {
        for (const auto& file : from.findChildFiles(juce::File::findFiles, true, "*.blk"))
        {
            const auto target = to.getChildFile(file.getRelativePathFrom(from));
            ASSERT_TRUE(target.getParentDirectory().createDirectory().wasOk());
            ASSERT_TRUE(file.moveFileTo(target));
        }
    };
    moveSets(library, setAside);
    ASSERT_EQ(CountBlockFiles(library), 0);
    refreshLibrary();
    EXPECT_FALSE(openLibraryMenu().contains("Load from library|sub"))
        << "the refreshed library still offers the set moved away";
    Act({ "key", "-", "escape" });
    ASSERT_TRUE(menuClosed());
    moveSets(setAside, library);
    ASSERT_EQ(CountBlockFiles(library), 1);
    refreshLibrary();
    EXPECT_TRUE(openLibraryMenu().contains("Load from library|sub"))
        << "the refreshed library does not offer the set moved back";
    Act({ "key", "-", "escape" });
    ASSERT_TRUE(menuClosed());

    // The mouse on the knob shows its value bubble; a drag up turns the value on the device, and the block
    // editor's knob, which reads the device, follows.
    const auto hosted = juce::String(kTopA) + ".widget";
    EXPECT_NE(driver.Get("perform.bubble", "showing"), "1");
    ActWhenReady({ "hover", hosted }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("perform.bubble", "showing", "1", kStartLimitMs))
        << "no value bubble over the knob";
    const auto deviceBefore = DeviceWhenKnown({ "param", input, "0" });
    const auto editorKnobBefore = driver.Get(knob, "value");
    ActWhenReady({ "drag", hosted, "0", "-60" }, kStartLimitMs);
    juce::String last;
    EXPECT_TRUE(driver.Poll(
        [&] {
            last = Device({ "param", input, "0" });
            return last.isNotEmpty() && last != deviceBefore;
        },
        kStartLimitMs))
        << "the drag did not turn the device's value (" << last << ")\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitFor(
        knob, "value", [&](const juce::String& value) { return value != editorKnobBefore; }, kStartLimitMs))
        << "the block editor's knob did not follow the drag\n"
        << EditorLog();

    // Top B takes the same knob and shows Top A's caption and value.
    ActWhenReady({ "drag", knob, kTopB }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(Caption(kTopB), "text", blockCaption, kStartLimitMs))
        << "Top B never showed the knob with Top A's caption\n"
        << EditorLog();
    EXPECT_TRUE(driver.Poll(
        [&] {
            const auto a = driver.Get(juce::String(kTopA) + ".widget", "value");
            return a.isNotEmpty() && a == driver.Get(juce::String(kTopB) + ".widget", "value");
        },
        kStartLimitMs))
        << "Top A and Top B show the one parameter differently\n"
        << EditorLog();

    // Top B's upper caption, double-clicked, takes "z" for the block's name.
    ActWhenReady({ "click", Caption(kTopB), "double" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(Caption(kTopB), "focused", "1", kStartLimitMs))
        << "the double click did not open Top B's caption for typing";
    Act({ "key", "-", "ctrl + A" });
    Act({ "type", "-", "z" });
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.WaitForValue(Caption(kTopB), "text", "z", kStartLimitMs))
        << "Top B's caption reads " << driver.Get(Caption(kTopB), "text") << "\n"
        << EditorLog();

    ASSERT_TRUE(driver.WaitForValue(kPanel, "dragging", "0", kStartLimitMs)) << "the knob's drag never ended";

    // Top A dragged by its lower caption onto Top B: the two slots change places, Top B showing the block's
    // caption and Top A the typed one.
    ActWhenReady({ "drag", juce::String(kTopA) + ".caption2", Caption(kTopB) }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(Caption(kTopA), "text", "z", kStartLimitMs))
        << "the plain drop did not swap Top A and Top B: Top A reads " << driver.Get(Caption(kTopA), "text") << "\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(Caption(kTopB), "text", blockCaption, kStartLimitMs));
    // Both slots read back from the device show their control again.
    for (const auto* tile : { kTopA, kTopB })
        ASSERT_TRUE(driver.WaitForValue(juce::String(tile) + ".widget", "showing", "1", kStartLimitMs))
            << tile << " shows no control after the swap";

    // A tile takes a new drag once the panel's last drag has ended.
    ASSERT_TRUE(driver.WaitForValue(kPanel, "dragging", "0", kStartLimitMs)) << "the swap's drag never ended";

    // With Ctrl held the drag moves Top A's slot onto Top B and leaves Top A empty.
    ActWhenReady({ "drag", juce::String(kTopA) + ".caption2", Caption(kTopB), "ctrl" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(Caption(kTopB), "text", "z", kStartLimitMs))
        << "the Ctrl drop did not move Top A onto Top B: Top B reads " << driver.Get(Caption(kTopB), "text") << "\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(Caption(kTopA), "text", "", kStartLimitMs)) << "the Ctrl drop left Top A filled";

    // "Reset All Labels" names every slot after its block and parameter again: Top B's typed caption gives way
    // to the block's.
    ActWhenReady({ "click", "perform.btnResetAll" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(Caption(kTopB), "text", blockCaption, kStartLimitMs))
        << "Reset All Labels left Top B's caption " << driver.Get(Caption(kTopB), "text") << "\n"
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

namespace
{
constexpr auto kKeptName = "Kept Over Night";

juce::File MemoryFileOf(const juce::File& configHome)
{
    return configHome.getChildFile("Quillon/Corvane/Emulated Kestrel/kestrel-virtual-1.memory");
}
}

// What is stored on the emulated Kestrel is still there when the editor starts again, as on the device after a
// power cycle; started with --virtual-kestrel-factory, it has its factory presets again. Each run keeps the memory
// in its own home, so no run reads a player's.
TEST_F(DrivenRun, TheEmulatedKestrelKeepsWhatIsStoredOnItBetweenRuns)
{
    if (!StartDriven() || !WaitForStartUpDone())
        FAIL() << "the editor did not start\n" << EditorLog();
    const auto factoryName = Act({ "device", "emulator", "stored-name", "10" });
    ASSERT_FALSE(factoryName.isEmpty());
    ASSERT_NE(factoryName[0], kKeptName);
    Act({ "device", "emulator", "preset-name", "10", "Kept", "Over", "Night" });
    ASSERT_EQ(QuitAndWait(), 0) << EditorLog();
    ASSERT_TRUE(MemoryFileOf(ConfigHome()).existsAsFile()) << "nothing was kept on quitting";
    ASSERT_TRUE(m_home.child("editor.log").moveFileTo(m_home.child("first-editor.log")));

    if (!StartDriven() || !WaitForStartUpDone())
        FAIL() << "the editor did not start again\n" << EditorLog();
    EXPECT_EQ(Act({ "device", "emulator", "stored-name", "10" }), juce::StringArray(kKeptName));
    EXPECT_FALSE(driver.Ask({ "message" }).ok) << "a message showed over a readable memory";
    ASSERT_EQ(QuitAndWait(), 0) << EditorLog();
    ASSERT_TRUE(m_home.child("editor.log").moveFileTo(m_home.child("second-editor.log")));

    editorOptions.push_back("--virtual-kestrel-factory");
    if (!StartDriven() || !WaitForStartUpDone())
        FAIL() << "the editor did not start from the factory\n" << EditorLog();
    EXPECT_EQ(Act({ "device", "emulator", "stored-name", "10" }), factoryName);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// A memory file that cannot be read (damaged, or not one at all) gives the player a message that says what
// happened and where the file was kept, and the emulated Kestrel starts with its factory presets.
TEST_F(DrivenRun, AnUnreadableEmulatedMemoryIsToldAndKeptAside)
{
    const auto file = MemoryFileOf(ConfigHome());
    ASSERT_TRUE(file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE(file.replaceWithText("not a memory file"));
    if (!StartDriven())
        return;
    ASSERT_TRUE(AnswerMessage("could not be read", "OK"));
    if (!WaitForStartUpDone())
        FAIL() << "the editor did not end its start-up\n" << EditorLog();
    const auto aside = file.getSiblingFile(file.getFileName() + ".unreadable");
    EXPECT_EQ(aside.loadFileAsString(), "not a memory file");
    EXPECT_FALSE(Act({ "device", "emulator", "stored-name", "10" }).isEmpty());
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

/*
 * Tests how snapshot and export files are named and written. Names are built from a fixed time and
 * checked against files really present in a temporary folder; writes are read back, and a blocked
 * one must leave everything as it was.
 */
#include <gtest/gtest.h>
#include "mainwindow/controlbar/SnapshotFiles.h"
#include "support/TempFolder.h"

namespace mainwindow
{
namespace
{

// JUCE counts months from 0, so this is 31 January and prints as 0131. The last argument marks the
// time as local, which keeps the expected names the same in every time zone.
const juce::Time kSnapshotTime(2024, 0, 31, 15, 45, 2, 0, true);

juce::String SnapshotName(const juce::File& folder, const juce::String& preset)
{
    juce::String path;
    EXPECT_TRUE(MakeSnapshotPath(folder.getFullPathName(), preset, kSnapshotTime, path));
    return juce::File(path).getFileName();
}

TEST(ControlBarFiles, SnapshotNamesCarryTheLocalTimeAndNeverReplaceAnEarlierOne)
{
    testsupport::TempFolder temp;
    const auto folder = temp.get();
    EXPECT_EQ(SnapshotName(folder, "Clean Lead"), "Clean Lead_20240131_154502.syx");
    EXPECT_EQ(SnapshotName(folder, "  Clean Lead \t"), "Clean Lead_20240131_154502.syx");
    EXPECT_EQ(SnapshotName(folder, ""), "unnamed_20240131_154502.syx");
    EXPECT_EQ(SnapshotName(folder, "   "), "unnamed_20240131_154502.syx");
    EXPECT_EQ(SnapshotName(folder, "A/B:C"), "ABC_20240131_154502.syx");

    // Building a path creates no file, which is why the calls above got the same name twice. Once
    // the file exists, the number in brackets counts up from 2 until a name is free.
    ASSERT_TRUE(folder.getChildFile("Clean Lead_20240131_154502.syx").create().wasOk());
    EXPECT_EQ(SnapshotName(folder, "Clean Lead"), "Clean Lead_20240131_154502(2).syx");
    ASSERT_TRUE(folder.getChildFile("Clean Lead_20240131_154502(2).syx").create().wasOk());
    EXPECT_EQ(SnapshotName(folder, "Clean Lead"), "Clean Lead_20240131_154502(3).syx");

    juce::String path;
    // A relative folder is refused.
    EXPECT_FALSE(MakeSnapshotPath("relative/folder", "Clean Lead", kSnapshotTime, path));
}

TEST(ControlBarFiles, ExportNamesGetTheSysexExtensionOnce)
{
    const juce::File folder("/tmp/exports");
    EXPECT_EQ(WithSyxExtension(folder.getChildFile("Lead")).getFileName(), "Lead.syx");
    EXPECT_EQ(WithSyxExtension(folder.getChildFile("Lead.SYX")).getFileName(), "Lead.SYX");
    // The ending is added, not exchanged, so the .v2 survives.
    EXPECT_EQ(WithSyxExtension(folder.getChildFile("Lead.v2")).getFileName(), "Lead.v2.syx");
}

TEST(ControlBarFiles, WritesReplaceTheTargetAndAFailedWriteKeepsWhatWasThere)
{
    testsupport::TempFolder temp;
    const auto target = temp.child("snapshots/Lead.syx");
    // The length is given so that the literal's terminating zero is not written.
    const juce::MemoryBlock first("\xF0\x01\xF7", 3);
    ASSERT_TRUE(WriteSnapshotData(target, first).wasOk()) << "the missing folder is made";
    const juce::MemoryBlock second("\xF0\x02\x03\xF7", 4);
    ASSERT_TRUE(WriteSnapshotData(target, second).wasOk());
    juce::MemoryBlock read;
    ASSERT_TRUE(target.loadFileAsData(read));
    EXPECT_EQ(read, second);

    // A folder in the target's place cannot be replaced: the write fails, says so and leaves it alone.
    const auto blocked = temp.child("blocked.syx");
    ASSERT_TRUE(blocked.getChildFile("keep.txt").create().wasOk());
    const auto result = WriteSnapshotData(blocked, second);
    EXPECT_TRUE(result.failed());
    EXPECT_TRUE(result.getErrorMessage().isNotEmpty());
    EXPECT_TRUE(blocked.getChildFile("keep.txt").existsAsFile());
    juce::Array<juce::File> leftovers;
    // The written snapshot lies in a subfolder and blocked.syx is a folder, so a search for files
    // in the top folder alone can find nothing but leftovers.
    temp.get().findChildFiles(leftovers, juce::File::findFiles, false, "*.syx*");
    EXPECT_TRUE(leftovers.isEmpty()) << "no temporary file is left behind";
}
}
}

/*
 * Drives the library manager against real files in a temporary folder. Records reach it in two
 * ways: written to disk and then scanned or loaded, or made in memory and added, to be written by
 * SaveModifiedBlocks. The tests follow a record's modified flag and filePath through these steps,
 * since they show whether a save is due and which file belongs to the record. They also cover
 * unique names, error codes with their texts, removal and the marks that tie a channel to a
 * library index. gtest builds a new fixture for each test, so no folder or record carries over.
 */
#include "BlkTestImages.h"
#include "effects/library/BlockFile.h"
#include "effects/library/BlockLibraryManager.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <unistd.h>

using namespace effects;

namespace
{
// A file that cannot be read gives an empty block.
juce::MemoryBlock Contents(const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData(data);
    return data;
}

class LibraryManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library.SetLibraryFolder(temp.get());
        library.SetPrompts(&prompts);
        library.AddModelEntries(kCurrentModelCompatTable);
        library.AddModelEntries(kSiblingModelCompatTable);
        // The device version is set before a test loads anything, because loading judges a file by
        // it: NewerFirmwareIsRefusedWithItsDescription relies on 16.31.4 being connected.
        library.SetDeviceVersion({ 16, 31, 4 });
    }

    juce::File WriteRecord(const juce::String& relativePath, juce::uint32 type, const juce::String& name)
    {
        BlockRecord r;
        r.deviceVersion = { 16, 31, 4 };
        r.blockType = type;
        r.name = name;
        r.AddBuffer(juce::MemoryBlock(8, true), false);
        return WriteImage(relativePath, SerializeBlockFile(r));
    }

    juce::File WriteImage(const juce::String& relativePath, const juce::MemoryBlock& image)
    {
        const auto file = temp.child(relativePath);
        file.getParentDirectory().createDirectory();
        // juce::File::replaceWithData deletes the file when given zero bytes, so an empty file has
        // to be made with create().
        if (image.isEmpty())
            file.create();
        else
            file.replaceWithData(image.getData(), image.getSize());
        return file;
    }

    std::unique_ptr<BlockRecord> NewRecord(juce::uint32 type, const juce::String& name, bool stamp = false)
    {
        auto r = std::make_unique<BlockRecord>();
        r->blockType = type;
        r->name = name;
        r->timeStamp = stamp;
        return r;
    }

    // Members are destroyed in reverse order, so the library goes first, while the prompts it
    // points to and its folder still exist. Keep it declared last.
    testsupport::TempFolder temp;
    app::ScriptedUiPrompts prompts;
    KvBlockLibraryManager library;
};
}

TEST_F(LibraryManagerTest, ScanNumbersDuplicateNamesWithoutTouchingFiles)
{
    const auto a = WriteRecord("One/a.blk", 25, "Drive");
    const auto b = WriteRecord("Two/b.blk", 25, "Drive");
    // A complete block image under another extension, so the extension alone has to keep it out of
    // the scan.
    WriteRecord("Two/other.txt", 25, "Ignored");
    const auto before = Contents(b);

    juce::StringArray progress;
    library.Scan([&](const juce::String& t) { progress.add(t); });
    ASSERT_EQ(library.GetNumRecords(), 2);
    EXPECT_EQ(library.GetRecord(0)->name, "Drive");
    // The second "Drive" of type 25 gets a number in memory. Its file keeps the old name and
    // bytes, and the record is not marked as modified.
    EXPECT_EQ(library.GetRecord(1)->name, "Drive(1)");
    // Indices start at 1, which leaves 0 free as the answer of LoadBlockFile when it fails.
    EXPECT_EQ(library.GetRecord(0)->index, 1);
    EXPECT_EQ(library.GetRecord(1)->index, 2);
    EXPECT_FALSE(library.GetRecord(1)->modified);
    EXPECT_EQ(Contents(b), before);
    EXPECT_EQ(progress[0], "Reading Library: |");
    EXPECT_EQ(progress[1], "Reading Library: /");
    EXPECT_FALSE(library.ErrorsLogged());

    // With no record modified, the save must leave the file as it was, although the name in memory
    // is now "Drive(1)".
    library.SaveModifiedBlocks();
    EXPECT_EQ(Contents(b), before);
}

TEST_F(LibraryManagerTest, ScanSurvivesSymbolicLinkCycles)
{
    WriteRecord("Amp/a.blk", 10, "Clean");
    // The link inside Amp points back to the library's root, so a scan that followed it would meet
    // Amp/a.blk again at every turn of the cycle.
    ASSERT_EQ(::symlink(temp.get().getFullPathName().toRawUTF8(), temp.child("Amp/loop").getFullPathName().toRawUTF8()),
              0);
    library.Scan();
    EXPECT_EQ(library.GetNumRecords(), 1);
}

TEST_F(LibraryManagerTest, ReloadingAFileReplacesItsRecord)
{
    const auto file = WriteRecord("Drive/a.blk", 25, "Drive");
    juce::int32 error = -1;
    juce::String text;
    const auto first = library.LoadBlockFile(file.getFullPathName(), error, text);
    // The same path replaces the earlier record under a new index. The name stays "Drive", not
    // "Drive(1)", since the replaced record no longer counts as a holder of it.
    const auto second = library.LoadBlockFile(file.getFullPathName(), error, text);
    EXPECT_EQ(error, 0);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(library.GetNumRecords(), 1);
    EXPECT_EQ(library.GetRecord(0)->name, "Drive");
}

TEST_F(LibraryManagerTest, LoadErrorsAreReportedAndLogged)
{
    auto badChecksum = SerializeBlockFile(BlockRecord());
    // Flipping a single bit of the last byte is enough to get code 4.
    static_cast<juce::uint8*>(badChecksum.getData())[badChecksum.getSize() - 1] ^= 1;
    const auto v6 = blktest::ImageBuilder().Head(6, 10).Finish();

    struct Case
    {
        juce::File file;
        juce::int32 code;
        const char* message;
    };
    const Case cases[] = {
        { WriteImage("z.blk", {}), 2, "Invalid file format" },
        { WriteImage("c.blk", badChecksum), 4, "Not a valid block file (bad checksum)" },
        { WriteImage("v.blk", juce::MemoryBlock(v6.data(), v6.size())), 3, "Incompatible file version" },
        { WriteRecord("t.blk", 27, "Unnamed type"), 9, "Effect type is incompatible with the connected device." },
        { WriteRecord("u.blk", 61, "Beyond"), 9, "Effect type is incompatible with the connected device." },
    };
    for (const auto& c : cases)
    {
        // Reset for each case to 0, the code for success, so that a code left over from the case
        // before cannot pass.
        juce::int32 error = 0;
        juce::String text;
        EXPECT_EQ(library.LoadBlockFile(c.file.getFullPathName(), error, text), 0);
        EXPECT_EQ(error, c.code);
        // The text is the full path, a colon, a space and the message. The log must hold the same
        // line.
        EXPECT_EQ(text, c.file.getFullPathName() + ": " + c.message);
    }
    EXPECT_EQ(library.GetNumRecords(), 0);
    EXPECT_TRUE(library.ErrorsLogged());
    const auto log = temp.child("block_library.log").loadFileAsString();
    EXPECT_TRUE(log.contains(cases[1].file.getFullPathName() + ": Not a valid block file (bad checksum)"));
}

TEST_F(LibraryManagerTest, NewerFirmwareIsRefusedWithItsDescription)
{
    BlockRecord r;
    // Newer than the connected 16.31.4 by its second number, though its third is lower.
    r.deviceVersion = { 16, 32, 0 };
    r.blockType = 12;
    const auto file = WriteImage("new.blk", SerializeBlockFile(r));
    // The describer supplies the name and version that the refusal quotes; the manager passes it
    // the firmware and fills its message with both strings.
    library.SetFirmwareDescriber([](const BlockFirmware&, juce::String& name, juce::String& version) {
        name = "Kestrel";
        version = "32.00";
    });
    juce::int32 error = 0;
    juce::String text;
    EXPECT_EQ(library.LoadBlockFile(file.getFullPathName(), error, text), 0);
    EXPECT_EQ(error, 8);
    EXPECT_TRUE(text.endsWith("The block was saved using Kestrel firmware version 32.00 and is not compatible with "
                              "the connected device's firmware."));
}

TEST_F(LibraryManagerTest, SavePlacesNewRecordsByTypeAndName)
{
    // Type 7 selects the Compressor folder, and the empty name becomes "unnamed" as the file name.
    library.AddBlock(NewRecord(7, ""));
    auto stamped = NewRecord(10, "Clean Tone", true);
    library.AddBlock(std::move(stamped));
    library.SaveModifiedBlocks();

    EXPECT_TRUE(temp.child("Compressor/unnamed.blk").existsAsFile());
    const auto amp = juce::File(library.GetRecord(1)->filePath);
    EXPECT_EQ(amp.getParentDirectory(), temp.child("Amplifier"));
    // A time-stamped record gets a suffix of eight and six characters, each after an underscore.
    // The pattern leaves the characters open, since they change from run to run.
    EXPECT_TRUE(amp.getFileName().matchesWildcard("Clean Tone_????????_??????.blk", false));
    EXPECT_FALSE(library.GetRecord(0)->modified);
    // NewRecord sets no version; after the save the record carries that of the connected device.
    EXPECT_EQ(library.GetRecord(0)->deviceVersion, (BlockDeviceVersion { 16, 31, 4 }));
}

TEST_F(LibraryManagerTest, SaveOverwritesOwnFileAndNeverAnothersFile)
{
    const auto existing = WriteRecord("Drive/Drive.blk", 25, "Drive");
    library.Scan();
    library.GetRecord(0)->extraText = "changed";
    // Writing to a field does not mark the record, so the flag is set by hand; without it the save
    // would pass the record by.
    library.GetRecord(0)->modified = true;
    // Same type and name as the record on disk, so both would claim Drive/Drive.blk. The one that
    // owns the file keeps it and the new one moves to Drive(1).blk.
    library.AddBlock(NewRecord(25, "Drive"));
    library.SaveModifiedBlocks();

    EXPECT_EQ(library.GetRecord(0)->filePath, existing.getFullPathName());
    EXPECT_EQ(library.GetRecord(1)->filePath, temp.child("Drive/Drive(1).blk").getFullPathName());
    BlockRecord reread;
    ASSERT_EQ(ReadBlockFile(existing.getFullPathName(), reread), kBlockLoadOk);
    EXPECT_EQ(reread.extraText, "changed");
    // Exactly two files: the overwrite left no extra copy beside them.
    EXPECT_EQ(temp.child("Drive").getNumberOfChildFiles(juce::File::findFiles), 2);
}

TEST_F(LibraryManagerTest, NamesFromOutsideStayInsideTheLibrary)
{
    // Names and folder names can hold separators and parent steps. Both records must still be
    // written, at a path below the library folder.
    auto r = NewRecord(25, "../../escape");
    r->folderName = "../..";
    library.AddBlock(std::move(r));
    auto slashes = NewRecord(25, "a/b\\c");
    slashes->folderName = "/etc/../..";
    library.AddBlock(std::move(slashes));
    library.SaveModifiedBlocks();

    for (int i = 0; i < 2; ++i)
    {
        const juce::File saved(library.GetRecord(i)->filePath);
        EXPECT_TRUE(saved.existsAsFile()) << i;
        EXPECT_TRUE(saved.isAChildOf(temp.get())) << saved.getFullPathName();
    }
}

TEST_F(LibraryManagerTest, FailedWriteKeepsOldFileAndModifiedFlag)
{
    // A plain file takes the name that the folder for type 7 needs, so the folder cannot be made
    // and the write fails.
    ASSERT_TRUE(temp.child("Compressor").replaceWithText("a file where the folder should be"));
    library.AddBlock(NewRecord(7, "Squash"));
    library.SaveModifiedBlocks();
    // The flag stays set and the path empty, so a later save still sees a new record to be
    // written. The user is told once.
    EXPECT_TRUE(library.GetRecord(0)->modified);
    EXPECT_TRUE(library.GetRecord(0)->filePath.isEmpty());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Library Write");
}

TEST_F(LibraryManagerTest, RemoveBlockDeletesItsFile)
{
    const auto file = WriteRecord("Drive/x.blk", 25, "X");
    library.Scan();
    // Taken before the removal, because the record is gone afterwards. The second call then finds
    // no such id and returns false.
    const auto uuid = library.GetRecord(0)->uuid;
    EXPECT_TRUE(library.RemoveBlock(uuid, true));
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(library.RemoveBlock(uuid, true));
    EXPECT_EQ(library.GetNumRecords(), 0);
}

TEST_F(LibraryManagerTest, NamesAreUniquePerType)
{
    for (auto name : { "Lead", "Lead(1)", "Lead(2)" })
        library.AddBlock(NewRecord(10, name));
    library.AddBlock(NewRecord(12, "Lead(3)"));
    juce::String unique;
    // "Lead", "Lead(1)" and "Lead(2)" are taken for type 10, so 3 is the first free number. The
    // "Lead(3)" of type 12 does not stand in the way.
    ASSERT_TRUE(library.MakeUniqueName(10, "Lead", unique));
    EXPECT_EQ(unique, "Lead(3)");
    EXPECT_FALSE(library.IsNameAvailable(10, "Lead"));
    // Names are compared with case, so "lead" is free beside "Lead".
    EXPECT_TRUE(library.IsNameAvailable(10, "lead"));
    EXPECT_EQ(library.FindBlockByName(12, "Lead(3)"), library.GetRecord(3));
}

TEST_F(LibraryManagerTest, BlocksOfTypeInNaturalOrder)
{
    for (auto name : { "b10", "B2", "a" })
        library.AddBlock(NewRecord(13, name));
    library.AddBlock(NewRecord(12, "0"));
    juce::Array<juce::Uuid> ids;
    library.GetBlocksOfType(13, ids);
    ASSERT_EQ(ids.size(), 3);
    // Case is ignored and digits compare as numbers: a, B2, b10. A plain comparison of characters
    // would put B2 before a. The record of type 12 stays out.
    EXPECT_EQ(library.FindByUuid(ids[0])->name, "a");
    EXPECT_EQ(library.FindByUuid(ids[1])->name, "B2");
    EXPECT_EQ(library.FindByUuid(ids[2])->name, "b10");
}

TEST_F(LibraryManagerTest, ChannelMarks)
{
    library.SetChannelBlock(58, -1, 4);
    // A mark for one channel replaces the block's mark for channel -1, so 58 keeps only channel 2
    // with index 5. With block 60 that makes two marks.
    library.SetChannelBlock(58, 2, 5);
    library.SetChannelBlock(60, 1, 1);
    auto marks = library.GetChannelMarks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].channel, 2);
    EXPECT_EQ(marks[0].libraryIndex, 5);

    // The other way round, channel -1 replaces the mark on channel 2. The new mark goes to the end
    // of the list, behind that of block 60.
    library.SetChannelBlock(58, -1, 6);
    marks = library.GetChannelMarks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1].blockId, 58);
    EXPECT_EQ(marks[1].channel, -1);

    library.ClearChannelBlock(60, 1);
    EXPECT_EQ(library.GetChannelMarks().size(), 1u);
    library.ClearChannelBlocks();
    EXPECT_TRUE(library.GetChannelMarks().empty());
}

TEST_F(LibraryManagerTest, WithoutAFolderNothingIsScannedOrSaved)
{
    BlockLibraryManager bare;
    bare.AddBlock(NewRecord(7, "x"));
    bare.SaveModifiedBlocks();
    // With no folder to write to, the record keeps its flag rather than passing for saved.
    EXPECT_TRUE(bare.GetRecord(0)->modified);
    juce::String name;
    juce::int32 error = 0;
    bare.Scan();
    EXPECT_FALSE(bare.LoadNextBlockFile(name, error));
    // The record added above is gone as well: scanning empties the list even when there is no
    // folder to read.
    EXPECT_EQ(bare.GetNumRecords(), 0);
}

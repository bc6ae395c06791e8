/*
 * Checks the rules behind the block library without an editor: which entries are listed, which
 * entry a block is linked to, and how saving, renaming and filing all blocks change entries and
 * links. A link is a mark that ties an effect id and a channel, or the whole block, to an entry's
 * index. The fixture supplies a library in a temp folder and scripted prompts: questions take
 * their answers from a queue filled beforehand, and alerts are recorded. Blocks are built by hand
 * with one recognisable byte, so a test can see whose data an entry holds.
 */
#include "blockeditor/library/ExportStatusText.h"
#include "panelkit/library/LibraryList.h"
#include "panelkit/library/LibraryNameAnswer.h"
#include "blockeditor/library/LibrarySaves.h"
#include "panelkit/library/SortedNameEntries.h"
#include "effects/EffectTypes.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace librarytest
{
using namespace blockeditor::library;
using namespace panelkit::library;

constexpr juce::uint16 kAmp1 = 58;
constexpr juce::uint16 kAmp2 = 59;
constexpr juce::uint16 kVolume1 = 102;
// Entries are filed by block type rather than by effect id. Two types are needed to show that
// equal names clash only within one type.
const juce::uint32 kAmpType = static_cast<juce::uint32>(effects::EffectIdToBlockType(kAmp1));
const juce::uint32 kVolumeType = static_cast<juce::uint32>(effects::EffectIdToBlockType(kVolume1));

// A library in a temp folder with entries added by name.
class LibraryRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library.SetLibraryFolder(temp.get());
        library.SetPrompts(&prompts);
        library.SetDeviceVersion({ 16, 31, 4 });
    }

    // Adds an entry and returns a plain pointer to it. The library owns the record, so the pointer
    // is good only while the entry stays in the library.
    effects::BlockRecord* Add(juce::uint32 type, const juce::String& name, juce::uint8 dumpByte = 0)
    {
        auto record = std::make_unique<effects::BlockRecord>();
        record->blockType = type;
        record->name = name;
        record->timeStamp = false;
        record->AddBuffer(juce::MemoryBlock(8, true), false);
        static_cast<juce::uint8*>(record->blockDumps[0].getData())[0] = dumpByte;
        // Taken before the move, after which record is null.
        auto* added = record.get();
        EXPECT_TRUE(library.AddBlock(std::move(record)));
        return added;
    }

    // A block as the device read it: one dump whose first byte tells it apart.
    static std::unique_ptr<effects::BlockRecord> ReadBlock(juce::uint16 effectId, juce::uint8 dumpByte)
    {
        auto record = std::make_unique<effects::BlockRecord>();
        record->blockId = effectId;
        record->blockType = static_cast<juce::uint32>(effects::EffectIdToBlockType(effectId));
        record->timeStamp = false;
        record->AddBuffer(juce::MemoryBlock(8, true), false);
        static_cast<juce::uint8*>(record->blockDumps[0].getData())[0] = dumpByte;
        // Three values, so that a test can tell a save that keeps them from one that drops them.
        record->extraValues = { 1, 2, 3 };
        return record;
    }

    // A name dialog's answer for a block read from kAmp1 with channel 2 current. The texts differ
    // from each other, so a recorded prompt shows which of them was used.
    LibraryNameRequest Request(LibraryDialogMode mode, const juce::String& name, bool channelOnly = true)
    {
        LibraryNameRequest r;
        r.mode = mode;
        r.name = name;
        r.currentChannelOnly = channelOnly;
        r.pendingEffectId = kAmp1;
        r.channel = 2;
        r.duplicateText = "used";
        r.overwriteText = "overwrite?";
        r.title = "Corvane";
        return r;
    }

    // Members are destroyed in reverse order, so the library goes first, while the prompts it
    // points to and its folder still exist.
    testsupport::TempFolder temp;
    app::ScriptedUiPrompts prompts;
    effects::KvBlockLibraryManager library;
};

TEST_F(LibraryRules, ListHoldsTheTypesEntriesNumberedToTheCountsDigits)
{
    for (int i = 0; i < 10; ++i)
        Add(kAmpType, "Amp " + juce::String(i));
    Add(kVolumeType, "Volume");
    const auto amps = BuildLibraryList(library, kAmpType);
    ASSERT_EQ(amps.size(), 10u);
    // Numbers are padded to the digits of the list's own count: ten amps give "01" to "10", while
    // the single volume entry below gets "1". The volume entry does not count among the amps.
    EXPECT_EQ(amps[0].numberText, "01  ");
    EXPECT_EQ(amps[9].numberText, "10  ");
    EXPECT_EQ(amps[0].name, "Amp 0");
    const auto volumes = BuildLibraryList(library, kVolumeType);
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes[0].numberText, "1  ");
    // A type without entries gives an empty list, not an error.
    EXPECT_TRUE(BuildLibraryList(library, 0).empty());
}

TEST(LibrarySelection, WholeBlockMarkFirstThenCurrentChannel)
{
    using Mark = effects::ChannelBlockMark;
    // Each mark holds an effect id, a channel (-1 for the whole block), the entry's index and
    // whether the block still matches it. The mark for channel 1 of kAmp1 comes first on purpose:
    // entry 9 must win because it covers the whole block, not because of its place in the list.
    const std::vector<Mark> marks = { { kAmp1, 1, 7, 1 }, { kAmp1, -1, 9, 0 }, { kAmp2, 2, 4, 1 } };
    const struct
    {
        juce::uint16 effectId;
        int channel;
        juce::uint16 expected;
    } cases[] = {
        { kAmp1, 1, 9 }, // the whole-block mark wins over the channel's
        { kAmp2, 2, 4 },
        { kAmp2, 0, 0 },
        { kVolume1, 0, 0 },
    };
    // 0 means that no entry is linked: kAmp2 has a mark for channel 2 only, so channel 0 gets 0.
    for (const auto& c : cases)
        EXPECT_EQ(SelectedLibraryId(marks, c.effectId, c.channel), c.expected) << c.effectId << "/" << c.channel;
    EXPECT_FALSE(IsLibraryMatch(marks, 9));
    EXPECT_TRUE(IsLibraryMatch(marks, 7));
    EXPECT_FALSE(IsLibraryMatch(marks, 5)); // no mark: shown as changed
}

TEST_F(LibraryRules, MarksOfARecordAreClearedAndUnmatchedTogether)
{
    // Entry 3 is linked from two blocks, once by channel and once as a whole. One call must reach
    // both marks and leave the mark of entry 4 alone.
    library.SetChannelBlock(kAmp1, 0, 3);
    library.SetChannelBlock(kAmp2, -1, 3);
    library.SetChannelBlock(kVolume1, -1, 4);
    library.SetChannelBlockMatch(3, false);
    EXPECT_FALSE(IsLibraryMatch(library.GetChannelMarks(), 3));
    library.RemoveChannelBlocksOf(3);
    // The marks are fetched again after the removal, so the count reflects what the library holds
    // now.
    const auto marks = library.GetChannelMarks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].libraryIndex, 4);
}

TEST_F(LibraryRules, RenameRefusesANameOfTheSameTypeOnly)
{
    auto* crunch = Add(kAmpType, "Crunch");
    Add(kAmpType, "Clean");
    Add(kVolumeType, "Swell");
    // A rename has no block waiting to be filed, so the pending pointer is null and must not be
    // needed.
    std::unique_ptr<effects::BlockRecord> none;

    auto request = Request(LibraryDialogMode::Rename, "Clean");
    // The key finds the entry to rename; its name cannot, since request.name already holds the new
    // one.
    request.key = crunch->uuid;
    EXPECT_EQ(AnswerLibraryName(library, prompts, request, none), LibraryNameOutcome::KeepOpen);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "used");
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_EQ(crunch->name, "Crunch");

    // The same entry is renamed three times in a row. Confirming its present name counts as done,
    // so the entry must be left out when looking for a clash.
    for (const auto* name : { "Crunch", "Swell", "Lead" }) // its own name and another type's are free
    {
        request.name = name;
        EXPECT_EQ(AnswerLibraryName(library, prompts, request, none), LibraryNameOutcome::Done) << name;
        EXPECT_EQ(crunch->name, name);
        EXPECT_TRUE(crunch->modified);
    }
    // Still only the alert from the refused name: the accepted ones raise nothing.
    EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(LibraryRules, SaveUnderANewNameFilesThePendingBlockAndLinksIt)
{
    // Saving one channel marks that channel, 2 from the request, and drops the extra values.
    // Saving the whole block marks -1 and keeps all three.
    const struct
    {
        bool channelOnly;
        juce::int32 markChannel;
        size_t extraValues;
    } cases[] = { { true, 2, 0 }, { false, -1, 3 } };
    for (const auto& c : cases)
    {
        auto pending = ReadBlock(kAmp1, 5);
        const auto name = juce::String("Saved ") + (c.channelOnly ? "channel" : "block");
        EXPECT_EQ(AnswerLibraryName(library, prompts, Request(LibraryDialogMode::SaveAs, name, c.channelOnly), pending),
                  LibraryNameOutcome::Done);
        EXPECT_EQ(pending, nullptr); // the library owns it now
        const auto* record = library.FindBlockByName(kAmpType, name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->channelFlag, c.channelOnly);
        EXPECT_EQ(record->extraValues.size(), c.extraValues);
        // Holds in both passes: in the second one the whole-block mark answers for channel 2 as
        // well, ahead of any mark for the channel itself.
        EXPECT_EQ(SelectedLibraryId(library.GetChannelMarks(), kAmp1, 2), record->index);
        EXPECT_EQ(library.GetChannelMarks().back().channel, c.markChannel);
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(LibraryRules, SaveUnderAUsedNameAsksBeforeOverwriting)
{
    auto* existing = Add(kAmpType, "Lead", 1);
    // The same name under another type, used by the last step of this test.
    Add(kVolumeType, "Other", 1);
    auto pending = ReadBlock(kAmp1, 9);

    // A refusal must change nothing: the dialog stays open, the caller keeps the block for another
    // try and the entry keeps its byte 1.
    prompts.okCancelAnswers.push_back(false);
    EXPECT_EQ(AnswerLibraryName(library, prompts, Request(LibraryDialogMode::Save, "Lead"), pending),
              LibraryNameOutcome::KeepOpen);
    ASSERT_NE(pending, nullptr); // still the caller's
    EXPECT_EQ(static_cast<const juce::uint8*>(existing->blockDumps[0].getData())[0], 1);

    prompts.okCancelAnswers.push_back(true);
    EXPECT_EQ(AnswerLibraryName(library, prompts, Request(LibraryDialogMode::Save, "Lead"), pending),
              LibraryNameOutcome::Done);
    // Overwriting copies the block's data into the existing entry instead of handing the record
    // over, so the caller still owns it and can use it again below.
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(static_cast<const juce::uint8*>(existing->blockDumps[0].getData())[0], 9);
    EXPECT_TRUE(existing->channelFlag);
    EXPECT_EQ(existing->channel, 2u);
    EXPECT_EQ(SelectedLibraryId(library.GetChannelMarks(), kAmp1, 2), existing->index);
    // The overwrite reused the entry, so there are still just the two added at the start.
    EXPECT_EQ(library.GetNumRecords(), 2);

    // A name used by another block type only is no conflict.
    EXPECT_EQ(AnswerLibraryName(library, prompts, Request(LibraryDialogMode::Save, "Other"), pending),
              LibraryNameOutcome::Done);
    // The library now has an amp called "Other" beside the volume entry of that name.
    EXPECT_EQ(library.GetNumRecords(), 3);
    // Both queued answers were taken, one for each question about "Lead".
    EXPECT_TRUE(prompts.okCancelAnswers.empty());
}

TEST_F(LibraryRules, FinishingASaveByWhereTheBlockCameFrom)
{
    const auto block = ReadBlock(kAmp1, 7);
    // A block without a mark comes from no entry, so even a plain save has to ask. The key is null
    // and the proposed name is the one passed in.
    auto step = FinishBlockSave(library, LibraryDialogMode::Save, *block, kAmp1, 1, "Lead");
    EXPECT_EQ(step.kind, LibrarySaveStep::Kind::AskName);
    EXPECT_TRUE(step.key.isNull());
    EXPECT_EQ(step.name, "Lead");

    library.SetChannelBlock(kAmp1, 1, 77); // its entry was deleted meanwhile
    EXPECT_EQ(FinishBlockSave(library, LibraryDialogMode::Save, *block, kAmp1, 1, "Lead").kind,
              LibrarySaveStep::Kind::Dropped);

    auto* entry = Add(kAmpType, "Crunch", 1);
    // The whole-block mark takes precedence over the one for channel 1 that points to the missing
    // entry 77, so the save now finds a real entry.
    library.SetChannelBlock(kAmp1, -1, entry->index);
    // Set to unmatched so that the last check can show the save turning it back into a match.
    library.SetChannelBlockMatch(entry->index, false);
    // Save As asks even though the entry is known, proposing the entry's own name and passing its
    // key instead of the name given by the caller.
    step = FinishBlockSave(library, LibraryDialogMode::SaveAs, *block, kAmp1, 1, "Lead");
    EXPECT_EQ(step.kind, LibrarySaveStep::Kind::AskName);
    EXPECT_EQ(step.key, entry->uuid);
    EXPECT_EQ(step.name, "Crunch");

    // With a known entry a plain save asks nothing: the block's byte 7 replaces the entry's 1 and
    // the file is written within this call.
    step = FinishBlockSave(library, LibraryDialogMode::Save, *block, kAmp1, 1, "Lead");
    EXPECT_EQ(step.kind, LibrarySaveStep::Kind::Saved);
    EXPECT_EQ(static_cast<const juce::uint8*>(entry->blockDumps[0].getData())[0], 7);
    EXPECT_FALSE(entry->modified); // written
    EXPECT_TRUE(juce::File(entry->filePath).existsAsFile());
    EXPECT_TRUE(IsLibraryMatch(library.GetChannelMarks(), entry->index));
}

TEST_F(LibraryRules, SaveAllBlocksNamesEachRecordAfterThePreset)
{
    juce::OwnedArray<effects::BlockRecord> blocks;
    auto amp = ReadBlock(kAmp1, 1);
    // Marks the amp as a single-channel save; the volume block keeps the default and is filed
    // whole.
    amp->channelFlag = true;
    blocks.add(amp.release());
    blocks.add(ReadBlock(kVolume1, 2).release());
    // The last argument gives a block's current channel by effect id. The result is the number of
    // blocks filed.
    EXPECT_EQ(FileAllBlocks(library, blocks, "Lead", [](juce::uint16) { return 3; }), 2);
    // The records have moved to the library, so the array must no longer own them, or they would
    // be deleted twice.
    EXPECT_TRUE(blocks.isEmpty());
    // An entry's name is the preset's name, a hyphen and the effect's name, which keeps the blocks
    // of one preset apart.
    const auto* ampRecord = library.FindBlockByName(kAmpType, "Lead-Amp 1");
    const auto* volumeRecord = library.FindBlockByName(kVolumeType, "Lead-Volume/Pan 1");
    ASSERT_NE(ampRecord, nullptr);
    ASSERT_NE(volumeRecord, nullptr);
    EXPECT_EQ(ampRecord->extraText, "Lead");
    const auto marks = library.GetChannelMarks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].channel, 3); // one channel: the block's current one
    EXPECT_EQ(marks[1].channel, -1); // the whole block
    EXPECT_EQ(marks[1].libraryIndex, volumeRecord->index);
}

// A status without a text of its own must still show its number, as 9 does, so that it can be
// reported.
TEST(ToneMatchExport, StatusTexts)
{
    const struct
    {
        juce::uint32 status;
        const char* text;
    } cases[] = {
        { 0, "ToneMatch successfully exported." },
        { 3, "Error: ToneMatch Export encountered an invalid parameter." },
        { 7, "Error: ToneMatch Export failed due to excessive CPU." },
        { 9, "Error: ToneMatch Export encountered unknown error (9)." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToneMatchExportText(c.status), c.text) << c.status;
}

TEST(SortedNameEntries, InputsAndOutputsByIdOthersByName)
{
    std::vector<NameEntry> list;
    // Inserted one at a time in mixed order, as each insertion has to keep the list sorted. By
    // name alone "Amp 1" would lead; the input and output go ahead of it, 37 before 42.
    for (const auto& entry : std::vector<NameEntry> { { "Reverb 1", 66 },
                                                      { "Amp 1", 58 },
                                                      { "Output 1", 42 },
                                                      { "Input 1", 37 },
                                                      { "amp", 60 },
                                                      { "Amp 1", 59 } })
        InsertSortedNameEntry(list, entry);
    juce::StringArray order;
    // The id is part of the joined text because two entries are called "Amp 1": only 58 before 59
    // shows that equal names keep their order.
    for (const auto& e : list)
        order.add(e.name + "/" + juce::String(e.effectId));
    // Names compare by character code, so "amp" follows the capitals; equals keep their arrival order.
    EXPECT_EQ(order.joinIntoString(","), "Input 1/37,Output 1/42,Amp 1/58,Amp 1/59,Reverb 1/66,amp/60");
}
}

/*
 * Checks how browser records are read from NAM files and how the extra text shown for a record is
 * worked out and cached. GetItemData yields the gear type of a NAM model, whether the record holds
 * a model or a SysEx message, and reports through its second argument whether there is a model.
 * The first call settles the answer and sets itemDataLoaded, and later calls return the same text
 * even if the data has changed since. ReadNamFileRecord fills a record only when the whole file
 * could be used.
 */
#include "filebrowser/BrowserData.h"
#include "nam/NamFixtures.h"
#include "nam/NamSysEx.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace browseritemtest
{
juce::MemoryBlock NamSyxWithGearType(const char* gearType)
{
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    LUM_NAM::SetNamText(model->metadata.name, "Syx Model");
    LUM_NAM::SetNamText(model->metadata.gearType, gearType);
    model->valid = 1;
    juce::MemoryBlock bytes;
    // The message is packed for slot 3 with model byte 16; the tests here look only at the gear
    // type inside.
    LUM_NAM::PackNamModelBlock(*model, LUM_NAM::kNamSlotBank, 3, 16, bytes);
    return bytes;
}

// A record of the kind holding a copy of data; null leaves it without data.
std::unique_ptr<BROWSER_DATA> Record(juce::uint32 kind, const juce::MemoryBlock* data)
{
    auto record = std::make_unique<BROWSER_DATA>();
    record->kind = kind;
    if (data != nullptr)
        record->data = *data;
    return record;
}
}

using namespace browseritemtest;

TEST(BrowserItemData, NamFileGivesItsGearType)
{
    testsupport::TempFolder folder;
    auto document = namtest::StandardA2();
    // This replaces the fixture's metadata with the members of a JSON object, written without the
    // outer braces.
    document.metadata = "\"name\": \"Tweed\", \"gear_type\": \"amp_cab\", \"loudness\": -18.0, \"gain\": 0.5";
    const auto file = folder.child("Tweed Lead.nam");
    ASSERT_TRUE(file.replaceWithText(document.ToJson()));

    BROWSER_DATA record;
    juce::String error;
    ASSERT_TRUE(filebrowser::ReadNamFileRecord(file, record, error)) << error;
    EXPECT_EQ(record.kind, (juce::uint32) BrowserKindNam);
    // The record is named after the file without its extension, not after the "Tweed" in the
    // metadata.
    EXPECT_EQ(record.name, "Tweed Lead");
    EXPECT_EQ(record.path, file.getFullPathName());

    bool hasModel = false;
    EXPECT_EQ(filebrowser::GetItemData(record, &hasModel), "amp_cab");
    EXPECT_TRUE(hasModel);
}

TEST(BrowserItemData, NamSyxGivesItsGearType)
{
    const auto syx = NamSyxWithGearType("pedal");
    auto record = Record(BrowserKindNamSyx, &syx);
    bool hasModel = false;
    EXPECT_EQ(filebrowser::GetItemData(*record, &hasModel), "pedal");
    EXPECT_TRUE(hasModel);
}

// A record that holds no readable model caches an empty text and no model, and is not read again.
TEST(BrowserItemData, BrokenRecordsCacheNoModel)
{
    const auto goodSyx = NamSyxWithGearType("amp");
    auto cutSyx = goodSyx;
    cutSyx.setSize(goodSyx.getSize() / 2);
    auto badChecksum = goodSyx;
    // Flipping a single bit keeps the length right, so only a check of the content can reject this
    // message.
    static_cast<juce::uint8*>(badChecksum.getData())[40] ^= 0x01;
    // The block is zero-filled and one byte too small to be read as a whole model.
    const juce::MemoryBlock shortModel(sizeof(LUM_NAM::NAM_MODEL) - 1, true);
    struct Case
    {
        const char* what;
        juce::uint32 kind;
        const juce::MemoryBlock* data;
    };
    const std::vector<Case> cases {
        { "nam record without data", BrowserKindNam, nullptr },
        { "nam record one byte short of a model", BrowserKindNam, &shortModel },
        { "syx cut in half", BrowserKindNamSyx, &cutSyx },
        { "syx with a bad byte", BrowserKindNamSyx, &badChecksum },
        { "syx without data", BrowserKindNamSyx, nullptr },
    };
    for (const auto& c : cases)
    {
        auto record = Record(c.kind, c.data);
        // Starting from true shows that the call really writes false and does not just leave the
        // flag alone.
        bool hasModel = true;
        EXPECT_EQ(filebrowser::GetItemData(*record, &hasModel), "") << c.what;
        EXPECT_FALSE(hasModel) << c.what;
        EXPECT_TRUE(record->itemDataLoaded) << c.what;

        // Mending the data later does not change what was cached.
        record->data = goodSyx;
        // The data and kind now describe a good model with gear type "amp", so an empty answer can
        // only come from the cache.
        record->kind = BrowserKindNamSyx;
        EXPECT_EQ(filebrowser::GetItemData(*record, &hasModel), "") << c.what;
        EXPECT_FALSE(hasModel) << c.what;
    }
}

TEST(BrowserItemData, OtherKindsGiveTheirCachedText)
{
    const auto syx = NamSyxWithGearType("amp");
    // The bytes are a valid NAM message, but the record says it is a cab. The kind decides, so no
    // gear type is taken from them.
    auto record = Record(BrowserKindCabSyx, &syx);
    bool hasModel = true;
    EXPECT_EQ(filebrowser::GetItemData(*record, &hasModel), "");
    EXPECT_FALSE(hasModel);
    // The second argument is optional; a null pointer still gives the text.
    EXPECT_EQ(filebrowser::GetItemData(*record, nullptr), "");
}

TEST(BrowserItemData, UnreadableNamFilesLeaveTheRecord)
{
    testsupport::TempFolder folder;
    const auto notJson = folder.child("broken.nam");
    // The JSON breaks off in the middle of a member, so parsing has to fail.
    ASSERT_TRUE(notJson.replaceWithText("{ \"architecture\": "));
    const auto tooLarge = folder.child("large.nam");
    {
        // Moving to the size limit and writing one byte makes the file one byte too large without
        // filling it. The inner block closes the stream, so the file is complete before it is
        // read.
        juce::FileOutputStream out(tooLarge);
        ASSERT_TRUE(out.openedOk());
        ASSERT_TRUE(out.setPosition(filebrowser::kMaxNamFileBytes));
        out.writeByte(' ');
    }
    // The third file is never created, which covers a path that cannot be opened.
    for (const auto& file : { notJson, tooLarge, folder.child("missing.nam") })
    {
        BROWSER_DATA record;
        // The name is set beforehand to show that a failed read does not clear or overwrite what
        // the record already had.
        record.name = "kept";
        juce::String error;
        EXPECT_FALSE(filebrowser::ReadNamFileRecord(file, record, error)) << file.getFileName();
        EXPECT_TRUE(error.isNotEmpty()) << file.getFileName();
        EXPECT_EQ(record.name, "kept") << file.getFileName();
        EXPECT_EQ(record.kind, (juce::uint32) BrowserKindNone) << file.getFileName();
    }
}

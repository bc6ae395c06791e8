/*
 * Exports a preset from an emulated device and checks the record that the export fills. Each test
 * describes the preset's blocks with Arrange, runs Export and then reads the fixture's record, so
 * a change to the device has to come before Export. The first test also writes the record to a
 * file and reads it back.
 */
#include "bundle/BundleReader.h"
#include "bundle/BundleWriter.h"
#include "BundleJobFixture.h"
#include "support/TempFolder.h"

namespace
{
using namespace bundletest;
using BundleExportJob = BundleJobFixture;

TEST_F(BundleExportJob, ReadsThePresetItsUserIrsAndNamModelsAndSharesRepeatedOnes)
{
    // Cab 1: channel A slots 1 and 2 on the same User 1 IR, slot 3 on a factory IR; IR Player 1 on a
    // full-resolution IR; NAM Player 1's four channels on slot 2.
    Arrange(
        { { kCab1, { { 0, { { 0, 2 }, { 4, 5 }, { 1, 2 }, { 5, 5 }, { 25, 1 }, { 2, 0 }, { 6, 3 } } } } },
          { kIrPlayer1, { { 0, { { 0, 6 }, { 1, 2 } } } } },
          { kNamPlayer1, { { 0, { { 0, 1 } } }, { 1, { { 0, 1 } } }, { 2, { { 0, 1 } } }, { 3, { { 0, 1 } } } } } });
    // The innermost pairs above are a parameter and its value. For the cab, parameters 0, 1 and 2
    // hold the banks of the first three slots and 4, 5 and 6 their numbers. Slot 1 thus has bank 2
    // and number 5, slot 2 has the same, and slot 3 has bank 0. Parameter 25 is the mute of slot
    // 2.
    ASSERT_TRUE(Export());

    ASSERT_FALSE(record.data.isEmpty());
    EXPECT_EQ(record.deviceId, 16);
    EXPECT_TRUE(record.file.endsWith(".syx"));

    // Channels and slots count from 0 here, so slot 1 of channel A is 0, 0.
    const auto* first = Cab(kCab1, 0, 0);
    const auto* second = Cab(kCab1, 0, 1);
    const auto* factory = Cab(kCab1, 0, 2);
    ASSERT_TRUE(first != nullptr && second != nullptr && factory != nullptr);
    EXPECT_EQ(first->bank, 2);
    EXPECT_EQ(first->number, 5);
    EXPECT_FALSE(first->data.isEmpty());
    EXPECT_FALSE(first->shared);
    EXPECT_TRUE(first->file.startsWith("cabs/"));
    EXPECT_TRUE(second->shared) << "the same IR in a second slot";
    // A shared entry still carries the full data, so it can be used without looking up the first
    // one.
    EXPECT_EQ(second->data, first->data);
    EXPECT_EQ(second->slotValue, 1) << "the slot's mute switch";
    EXPECT_EQ(factory->bank, 0);
    EXPECT_TRUE(factory->data.isEmpty()) << "factory IRs are never read";
    EXPECT_TRUE(factory->file.isEmpty());

    const auto* fullRes = Cab(kIrPlayer1, 0, 0);
    ASSERT_NE(fullRes, nullptr);
    EXPECT_EQ(fullRes->bank, 6);
    EXPECT_EQ(fullRes->number, 2);
    EXPECT_FALSE(fullRes->data.isEmpty());

    // There is one entry for each channel although all four use the same slot. The first is read
    // and the next is marked as shared.
    ASSERT_EQ(record.nams.size(), 4);
    EXPECT_EQ(record.nams[0]->namId, kNamPlayer1);
    EXPECT_EQ(record.nams[0]->slot, 1);
    EXPECT_FALSE(record.nams[0]->data.isEmpty());
    EXPECT_FALSE(record.nams[0]->name.isEmpty());
    EXPECT_TRUE(record.nams[1]->shared);
    EXPECT_EQ(record.nams[1]->channel, 1);

    // What was read writes a bundle that reads back with the shared IR stored once for both slots.
    testsupport::TempFolder folder;
    // The writer gets a copy, so record stays as the export left it for the comparisons below.
    auto written = record;
    // The path has no extension: the writer adds the one used for reading below.
    ASSERT_EQ(bundle::WriteBundleFile(written, folder.child("export")), "");
    bundle::BUNDLE_DATA read;
    ASSERT_EQ(bundle::ReadBundleFile(folder.child("export.lumBundle"), read), "");
    EXPECT_EQ(read.data, record.data);
    // In the file, sharing shows as a repeated member name: two entries name the same file, and
    // each gets the full data back.
    int usingFirst = 0;
    for (const auto* cab : read.cabs)
        if (cab->file == first->file)
        {
            ++usingFirst;
            EXPECT_EQ(cab->data, first->data);
        }
    EXPECT_EQ(usingFirst, 2);
}

TEST_F(BundleExportJob, APresetWithoutIrOrNamBlocksGivesThePresetAlone)
{
    Arrange({});
    ASSERT_TRUE(Export());
    EXPECT_FALSE(record.data.isEmpty());
    EXPECT_TRUE(record.cabs.isEmpty());
    EXPECT_TRUE(record.nams.isEmpty());
}

TEST_F(BundleExportJob, AnEmptyNamSlotGivesNoEntry)
{
    // Empties slot 3 on the device before the export, while the preset still refers to it from all
    // four channels.
    Device().Emulator().WithState([](emulator::DeviceState& state) { state.namRecords.erase(3); });
    Arrange(
        { { kNamPlayer1, { { 0, { { 0, 3 } } }, { 1, { { 0, 3 } } }, { 2, { { 0, 3 } } }, { 3, { { 0, 3 } } } } } });
    ASSERT_TRUE(Export());
    // A reference to an empty slot does not fail the export; it is left out and does not become an
    // entry without data.
    EXPECT_TRUE(record.nams.isEmpty());
}
}

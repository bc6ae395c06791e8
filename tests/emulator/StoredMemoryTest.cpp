/*
 * Saves a device's memory, loads it into another device and checks what survives, then feeds the
 * decoder bytes it has to refuse. FactoryState gives the baseline and ChangedState a device that
 * differs from it in known places, so a restored value can be told from a factory one. File tests
 * go through SaveStoredMemory and LoadStoredMemory, while the refusal tests work on encoded bytes
 * in memory. A refused load must leave the receiving state at its factory values.
 */
#include "emulator/StoredMemory.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace
{
emulator::DeviceState FactoryState()
{
    emulator::DeviceState state;
    state.ResetToFactory();
    return state;
}

// A factory device with preset 10 saved over ("Surf Spring" no longer), a renamed cab and the device on preset 10.
emulator::DeviceState ChangedState()
{
    auto state = FactoryState();
    auto& preset = state.presets[10];
    preset.name = "Kept Over Night";
    preset.sceneNames[2] = "Bridge";
    preset.grid[5] = { 66, 1 };
    preset.blocks[66].values[1][7] = 0.25f;
    preset.blocks[66].bypass[3] = 1;
    preset.modifiers[{ 66, 7 }] = 1200;
    preset.uploadedDump = emulator::Bytes { 0xF0, 0x01, 0xF7 };
    // The key is a flat cab number, 1024 + 3 = 1027, and the round-trip test looks the name up
    // under 1027.
    state.cabNames[1024 + 3] = "My Cab";
    state.namRecords[9] = emulator::Bytes(emulator::kNamRecordSize, 0x41);
    // Only the number of the current preset changes here; the working copy is not touched. After a
    // load, the working name can therefore match only if it was taken from the stored preset.
    state.currentPreset = 10;
    return state;
}

TEST(EmulatorStoredMemory, WhatWasStoredComesBackInAFreshDevice)
{
    testsupport::TempFolder folder;
    const auto file = emulator::StoredMemoryFile(folder.get(), 1);
    const auto saved = ChangedState();
    ASSERT_TRUE(emulator::SaveStoredMemory(saved, file).wasOk());

    auto restarted = FactoryState();
    // Confirms that the second device starts with the factory name, so the new name found later
    // can only come from the file.
    ASSERT_EQ(restarted.presets[10].name, FactoryState().presets[10].name);
    const auto loaded = emulator::LoadStoredMemory(file, restarted);
    ASSERT_TRUE(loaded.wasOk()) << loaded.getErrorMessage();
    const auto& preset = restarted.presets[10];
    EXPECT_EQ(preset.name, "Kept Over Night");
    EXPECT_EQ(preset.sceneNames[2], "Bridge");
    EXPECT_EQ(preset.grid[5].effectId, 66);
    EXPECT_EQ(preset.grid[5].inputMask, 1);
    EXPECT_FLOAT_EQ(preset.blocks.at(66).values[1].at(7), 0.25f);
    EXPECT_EQ(preset.blocks.at(66).bypass[3], 1u);
    EXPECT_EQ(preset.modifiers.at({ 66, 7 }), 1200);
    EXPECT_EQ(preset.uploadedDump, saved.presets[10].uploadedDump);
    EXPECT_EQ(restarted.cabNames.at(1027), "My Cab");
    EXPECT_EQ(restarted.namRecords.at(9), saved.namRecords.at(9));
    EXPECT_EQ(restarted.currentPreset, 10);
    EXPECT_EQ(restarted.working.name, "Kept Over Night") << "the device starts on the preset it was on";
    // The neighbouring preset was never changed and must still have its factory name, which would
    // catch presets restored into the wrong slot.
    EXPECT_EQ(restarted.presets[11].name, FactoryState().presets[11].name);
}

TEST(EmulatorStoredMemory, NoFileLeavesTheFactoryDevice)
{
    testsupport::TempFolder folder;
    auto state = FactoryState();
    // A file that does not exist counts as success, because a device that has never saved anything
    // is a normal start.
    EXPECT_TRUE(emulator::LoadStoredMemory(emulator::StoredMemoryFile(folder.get(), 1), state).wasOk());
    EXPECT_EQ(state.presets[10].name, FactoryState().presets[10].name);
}

// GCC 12 at -O3 takes the overwriting of bytes in a copy of the whole file for a write into an empty vector.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
// Damaged or foreign bytes change nothing and say so; none of them reads past what is there (the sanitizer
// build runs this).
TEST(EmulatorStoredMemory, BytesThatAreNotAWholeMemoryFileChangeNothing)
{
    const auto good = emulator::EncodeStoredMemory(ChangedState());
    const auto* bytes = static_cast<const uint8_t*>(good.getData());
    // The encoded bytes are copied into a vector so that each damaged variant can be cut or
    // altered without affecting the others.
    const emulator::Bytes whole(bytes, bytes + good.getSize());
    auto countsOverwritten = whole;
    // Setting all four bytes to 0xFF gives the largest possible count in either byte order, far
    // more presets than the remaining bytes can hold.
    for (size_t i = 40; i < 44; ++i)
        countsOverwritten[i] = 0xFF; // the count of stored presets
    auto trailing = whole;
    trailing.push_back(0);
    // The opening of a WAV file: well-formed data, but of another format.
    const emulator::Bytes notOurs { 'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E' };
    struct Case
    {
        const char* what;
        emulator::Bytes bytes;
    };
    // The cuts fall at different depths: nothing at all, 40 bytes (just before the preset count),
    // half the file, and all but the last byte. The last row has every expected byte plus one
    // extra, so the decoder must also insist on reaching the exact end.
    const Case cases[] = {
        { "empty", {} },
        { "another kind of file", notOurs },
        { "cut after the header", emulator::Bytes(whole.begin(), whole.begin() + 40) },
        { "cut in the middle", emulator::Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)) },
        { "cut by one byte", emulator::Bytes(whole.begin(), whole.end() - 1) },
        { "a count past the bytes", countsOverwritten },
        { "bytes after the end", trailing },
    };
    for (const auto& c : cases)
    {
        // A fresh state for each row keeps the effects of one refused decode from hiding those of
        // another.
        auto state = FactoryState();
        const auto result = emulator::DecodeStoredMemory(c.bytes.data(), c.bytes.size(), state);
        EXPECT_TRUE(result.failed()) << c.what;
        EXPECT_FALSE(result.getErrorMessage().isEmpty()) << c.what;
        EXPECT_EQ(state.presets[10].name, FactoryState().presets[10].name) << c.what;
        // The encoded memory names preset 10 as current, so anything but 0 would show that part of
        // it was applied before the refusal.
        EXPECT_EQ(state.currentPreset, 0) << c.what;
    }
}
#pragma GCC diagnostic pop

TEST(EmulatorStoredMemory, AMemoryOfADeviceWithOtherSlotsIsRefused)
{
    auto markTwo = FactoryState();
    markTwo.identity.markII = true;
    // The flag is set first and the reset repeated, so that the presets are laid out for the other
    // model. The assertion on the two sizes below confirms that they really differ.
    markTwo.ResetToFactory();
    const auto bytes = emulator::EncodeStoredMemory(markTwo);
    auto markOne = FactoryState();
    ASSERT_NE(markOne.presets.size(), markTwo.presets.size());
    EXPECT_TRUE(emulator::DecodeStoredMemory(bytes.getData(), bytes.getSize(), markOne).failed());
}
}

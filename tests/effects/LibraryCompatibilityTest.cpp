/*
 * Checks whether a stored block may be loaded on the connected device and whether its data must be
 * converted first. The answer depends on the block's model and firmware, the device's, and the
 * block type, using tables that have to be added to the library beforehand. The last test follows
 * a file through writing, a refused load and a converted one.
 */
#include "effects/library/BlockFile.h"
#include "effects/library/BlockLibraryManager.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace effects;

namespace
{
// The code and the conversion flag are separate results: a block can be refused and still be
// flagged for conversion, as model 17 at 0.99 is.
struct CompatCase
{
    const char* what;
    BlockDeviceVersion device;
    BlockFirmware block;
    juce::uint32 blockType;
    juce::int32 code;
    bool conversion;
};

void AddTables(BlockLibraryManager& library)
{
    library.AddModelEntries(kCurrentModelCompatTable);
    library.AddModelEntries(kSiblingModelCompatTable);
}
}

TEST(LibraryCompatibility, Table)
{
    // Versions are model, major, minor. The same step may need conversion for one block type and
    // not for another: 31.02 to 31.04 does for type 10, not for type 12. 0x5F is 0x40 | 31, and
    // the extra bit is ignored on either side, so it reads as 31. Without a device, firmware 3.02
    // is accepted and 3.01 is not.
    const CompatCase cases[] = {
        { "amp 31.02 on 31.04", { 16, 31, 4 }, { 16, 31, 2 }, 10, 0, true },
        { "reverb 31.02 on 31.04", { 16, 31, 4 }, { 16, 31, 2 }, 12, 0, false },
        { "amp 20 on 21", { 16, 21, 0 }, { 16, 20, 9 }, 10, 0, true },
        { "amp 30 on 31", { 16, 31, 0 }, { 16, 30, 0 }, 10, 0, true },
        { "cab 25 on 26", { 16, 26, 0 }, { 16, 25, 0 }, 11, 0, true },
        { "cab 26 on 27", { 16, 27, 0 }, { 16, 26, 0 }, 11, 0, false },
        { "pitch 31.02 on 31.03", { 16, 31, 3 }, { 16, 31, 2 }, 23, 0, true },
        { "gate 30 on 31", { 16, 31, 0 }, { 16, 30, 0 }, 35, 0, true },
        { "input usb 31.03 on 31.04", { 16, 31, 4 }, { 16, 31, 3 }, 45, 0, true },
        { "input 31.04 on 31.04", { 16, 31, 4 }, { 16, 31, 4 }, 41, 0, false },
        { "newer major", { 16, 31, 6 }, { 16, 32, 0 }, 12, 8, false },
        { "newer minor", { 16, 31, 4 }, { 16, 31, 5 }, 12, 8, false },
        { "flag bit of the block", { 16, 31, 4 }, { 16, 0x5F, 2 }, 10, 0, true },
        { "flag bit of the device", { 16, 0x5F, 4 }, { 16, 31, 2 }, 12, 0, false },
        { "model 17 at 1.00", { 16, 31, 4 }, { 17, 1, 0 }, 12, 0, true },
        { "model 17 at 0.99", { 16, 31, 4 }, { 17, 0, 99 }, 12, 8, true },
        { "model 5", { 16, 31, 4 }, { 5, 9, 0 }, 12, 7, false },
        { "no device, 3.02", { 0, 0, 0 }, { 16, 3, 2 }, 10, 0, false },
        { "no device, 3.01", { 0, 0, 0 }, { 16, 3, 1 }, 10, 8, false },
    };
    for (const auto& c : cases)
    {
        // A new library for each case keeps one case's device version out of the next.
        KvBlockLibraryManager library;
        AddTables(library);
        library.SetDeviceVersion(c.device);
        bool conversion = false;
        EXPECT_EQ(library.CheckCompatibility(&c.block, c.blockType, conversion), c.code) << c.what;
        EXPECT_EQ(conversion, c.conversion) << c.what;
    }
    KvBlockLibraryManager library;
    AddTables(library);
    bool conversion = false;
    EXPECT_EQ(library.CheckCompatibility(nullptr, 10, conversion), kBlockLoadModelRejected);
}

TEST(LibraryCompatibility, BaseLibraryUsesOnlyTheTable)
{
    BlockLibraryManager library;
    library.AddModelEntries(kCurrentModelCompatTable);
    library.SetDeviceVersion({ 16, 31, 4 });
    const BlockFirmware newer { 16, 40, 0 };
    bool conversion = false;
    // The base class does not compare firmware: 31.04 accepts a block from 40.0, where the derived
    // manager answers 8 for newer firmware.
    EXPECT_EQ(library.CheckCompatibility(&newer, 10, conversion), 0);
    juce::MemoryBlock dump(3, true);
    EXPECT_EQ(library.ConvertBlockData(newer, dump), 0);
    // The base conversion reports success and leaves the dump at its three bytes.
    EXPECT_EQ(dump.getSize(), 3u);
}

TEST(LibraryCompatibility, LoadingConvertsDumpsThroughTheConverter)
{
    testsupport::TempFolder temp;
    KvBlockLibraryManager library;
    AddTables(library);
    library.SetLibraryFolder(temp.get());
    library.SetDeviceVersion({ 16, 31, 4 });

    // A type 12 block from model 17 at 1.00 is acceptable on this device but needs conversion,
    // which is the path tested here. The dumps differ in size so that each can be recognised after
    // loading.
    BlockRecord r;
    r.deviceVersion = { 17, 1, 0 };
    r.blockType = 12;
    r.AddBuffer(juce::MemoryBlock(4, true), false);
    r.AddBuffer(juce::MemoryBlock(5, true), false);
    r.AddModifier(1, juce::MemoryBlock(2, true));
    const auto file = temp.child("x.blk");
    const auto image = SerializeBlockFile(r);
    file.replaceWithData(image.getData(), image.getSize());

    juce::int32 error = 0;
    juce::String text;
    // With no converter set, a block that needs conversion is not loaded: the index is 0 and the
    // reason is in error.
    EXPECT_EQ(library.LoadBlockFile(file.getFullPathName(), error, text), 0);
    EXPECT_EQ(error, kBlockLoadIncompatibleType);

    int calls = 0;
    library.SetBlockConverter([&](const BlockFirmware& f, const BlockDeviceVersion& d, juce::MemoryBlock& dump) {
        ++calls;
        EXPECT_EQ(f.deviceModel, 17u);
        EXPECT_EQ(d.deviceModel, 16);
        // One extra byte marks each dump that went through the converter.
        dump.append("!", 1);
        return kBlockLoadOk;
    });
    const auto index = library.LoadBlockFile(file.getFullPathName(), error, text);
    ASSERT_NE(index, 0);
    const auto* loaded = library.FindByIndex(index);
    // One call is for the block dump, which grows from 4 to 5 bytes, and one for the modifier's,
    // from 2 to 3. Of the two buffers added, a single block dump comes back.
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(loaded->blockDumps.size(), 1u);
    EXPECT_EQ(loaded->blockDumps[0].getSize(), 5u);
    EXPECT_EQ(loaded->modifiers[0].dump.getSize(), 3u);
    // Conversion while loading does not count as an edit.
    EXPECT_FALSE(loaded->modified);
}

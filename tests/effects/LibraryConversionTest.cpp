/*
 * Checks that a block dump saved under one firmware is rebuilt for the connected device, first
 * through ConvertBlockDump alone and then through the library's file loading. The helpers build
 * amplifier dumps message by message, so the tests know the exact values that go in.
 * ConvertBlockDump works in place on the block it is given, so the tests hand it copies and
 * compare bytes afterwards. A refused dump has to come back unchanged, and a converted one has to
 * survive a second conversion and a save unchanged.
 */
#include "comm/wire/DumpBuilders.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include "effects/EffectTypes.h"
#include "effects/library/BlockConversion.h"
#include "effects/library/BlockFile.h"
#include "effects/library/BlockLibraryManager.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace effects;

namespace
{
constexpr juce::uint32 kAmpType = 10;
const BlockDeviceVersion kDevice { 16, 31, 4 };
// Differs from kDevice in the last number alone, 2 against 4.
const BlockFirmware kOlderAmpFirmware { 16, 31, 2 };

void Append(juce::MemoryBlock& out, const juce::MidiMessage& m)
{
    out.append(m.getRawData(), (size_t) m.getRawDataSize());
}

// A block dump as the device of `model` sends it: header, data messages of up to 256 values, footer.
juce::MemoryBlock MakeDump(juce::uint8 model, juce::uint16 effectId, const std::vector<juce::uint32>& values)
{
    juce::MemoryBlock out;
    juce::MidiMessage header;
    // The count is narrowed to 16 bits, so a dump built here can announce at most 65535 values.
    comm::BuildBlockDumpHeader(header, model, { effectId, (juce::uint16) values.size() });
    Append(out, header);
    // 600 values go out as 256, 256 and 88; an empty vector gives a header and a footer with no
    // data message between them.
    for (size_t first = 0; first < values.size(); first += 256)
    {
        const auto n = std::min<size_t>(256, values.size() - first);
        juce::MidiMessage data;
        comm::BuildBlockDumpData(
            data, model, (juce::uint16) n,
            std::vector<juce::uint32>(values.begin() + (long) first, values.begin() + (long) (first + n)));
        Append(out, data);
    }
    juce::MidiMessage footer;
    comm::BuildSysExMessage(footer, comm::FN_BLOCK_FOOTER, nullptr, 0, model);
    Append(out, footer);
    return out;
}

// An amplifier dump of this device: every channel holds the type's full parameter count.
juce::MemoryBlock AmpDump(std::vector<juce::uint32>& values)
{
    const auto* info = FindBlockTypeInfo((int) kAmpType);
    values.resize((size_t) (info->channels * info->paramCount));
    // The values climb in steps of 7 and wrap below 1000, so value 142 is 994 and value 143 is 1.
    // Neighbours always differ.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = (juce::uint32)(i * 7 % 1000);
    return MakeDump(16, (juce::uint16) FirstEffectIdOfBlockType((int) kAmpType), values);
}

comm::BlockDumpImage Parse(const juce::MemoryBlock& dump)
{
    comm::BlockDumpImage image;
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only stand in a function
    // returning void.
    EXPECT_TRUE(comm::ParseBlockFile(static_cast<const juce::uint8*>(dump.getData()), dump.getSize(), image));
    return image;
}

bool SameBytes(const juce::MemoryBlock& a, const juce::MemoryBlock& b)
{
    // Two empty blocks are equal without a call to memcmp, which must not be given null pointers
    // even for a length of zero.
    return a.getSize() == b.getSize() && (a.getSize() == 0 || std::memcmp(a.getData(), b.getData(), a.getSize()) == 0);
}
}

TEST(LibraryConversion, RefusesWhatIsNoBlockDump)
{
    std::vector<juce::uint32> values;
    const auto amp = AmpDump(values);
    auto wrongMaker = amp;
    static_cast<juce::uint8*>(wrongMaker.getData())[3] = 0x2C;
    // Six bytes stop short of the closing 0xF7, so no message is complete.
    auto noFooterNoHeader = juce::MemoryBlock(amp.getData(), 6);
    // One value more than the full channels hold. The dump in amp was built before this and keeps
    // the right count.
    values.resize(values.size() + 1);
    const auto notWholeChannels = MakeDump(16, (juce::uint16) FirstEffectIdOfBlockType((int) kAmpType), values);

    const struct
    {
        const char* what;
        juce::MemoryBlock dump;
        BlockDeviceVersion device;
    } cases[] = {
        { "empty", {}, kDevice },
        { "fourth byte not the maker's", wrongMaker, kDevice },
        { "only a frame start", noFooterNoHeader, kDevice },
        { "values not a whole number of channels", notWholeChannels, kDevice },
        { "no connected device", amp, { 0, 0, 0 } },
    };
    for (const auto& c : cases)
    {
        // The conversion writes into its argument, so it gets a copy and the case keeps the bytes
        // to compare with.
        auto dump = c.dump;
        EXPECT_EQ(ConvertBlockDump(kOlderAmpFirmware, c.device, dump), kBlockLoadIncompatibleType) << c.what;
        EXPECT_TRUE(SameBytes(dump, c.dump)) << c.what;
    }
}

TEST(LibraryConversion, RebuildsTheDumpForTheDevice)
{
    std::vector<juce::uint32> values;
    const auto source = AmpDump(values);
    auto dump = source;
    ASSERT_EQ(ConvertBlockDump(kOlderAmpFirmware, kDevice, dump), kBlockLoadOk);

    const auto image = Parse(dump);
    EXPECT_EQ(image.blockId, FirstEffectIdOfBlockType((int) kAmpType));
    ASSERT_EQ(image.values.size(), values.size());
    // Every message is this device's and framed soundly; the data messages carry at most 256 values.
    const auto* bytes = static_cast<const juce::uint8*>(dump.getData());
    size_t messages = 0;
    // Each pass covers one message: end runs to its 0xF7 and the next message starts right behind
    // it. The loop header counts the messages.
    for (size_t at = 0; at < dump.getSize(); ++messages)
    {
        size_t end = at;
        while (end < dump.getSize() && bytes[end] != 0xF7)
            ++end;
        // If the 0xF7 were missing, end would equal the size and the checksum call below would
        // read one byte past the block.
        ASSERT_LT(end, dump.getSize());
        EXPECT_EQ(bytes[at + 4], 16);
        EXPECT_TRUE(comm::HasValidChecksum(bytes + at, end + 1 - at));
        at = end + 1;
    }
    // Header and footer, plus the data messages rounded up: 568 values would need 3 of them, 5
    // messages in all.
    EXPECT_EQ(messages, 2 + (values.size() + 255) / 256);

    // Converting again from the device's own firmware changes nothing.
    auto again = dump;
    ASSERT_EQ(ConvertBlockDump({ 16, 31, 4 }, kDevice, again), kBlockLoadOk);
    EXPECT_TRUE(SameBytes(again, dump));
}

TEST(LibraryConversion, LibraryLoadsAnOlderBlockConverted)
{
    testsupport::TempFolder temp;
    KvBlockLibraryManager library;
    library.AddModelEntries(kCurrentModelCompatTable);
    library.AddModelEntries(kSiblingModelCompatTable);
    library.SetLibraryFolder(temp.get());
    library.SetDeviceVersion(kDevice);

    std::vector<juce::uint32> values;
    BlockRecord r;
    r.deviceVersion = { 16, 31, 2 };
    r.blockType = kAmpType;
    r.name = "Crunch";
    r.AddBuffer(AmpDump(values), false);
    r.AddBuffer(AmpDump(values), false);
    const auto file = temp.child("Crunch.blk");
    const auto image = SerializeBlockFile(r);
    ASSERT_TRUE(file.replaceWithData(image.getData(), image.getSize()));

    // Starts at a value other than kBlockLoadOk, so the check below proves that the load wrote it.
    juce::int32 error = -1;
    juce::String text;
    const auto index = library.LoadBlockFile(file.getFullPathName(), error, text);
    // Index 0 means that nothing was loaded; the text then tells why.
    ASSERT_NE(index, 0) << text;
    EXPECT_EQ(error, kBlockLoadOk);
    const auto* loaded = library.FindByIndex(index);
    ASSERT_EQ(loaded->blockDumps.size(), 1u);
    EXPECT_EQ(Parse(loaded->blockDumps[0]).values.size(), values.size());
    // Converting on load does not count as a change by the user, so the record is not marked for
    // saving.
    EXPECT_FALSE(loaded->modified);

    // Saved and read back, the converted block is unchanged.
    BlockRecord back;
    const auto saved = SerializeBlockFile(*loaded);
    ASSERT_EQ(ParseBlockFile(static_cast<const juce::uint8*>(saved.getData()), saved.getSize(), back), kBlockLoadOk);
    ASSERT_EQ(back.blockDumps.size(), 1u);
    EXPECT_TRUE(SameBytes(back.blockDumps[0], loaded->blockDumps[0]));
}

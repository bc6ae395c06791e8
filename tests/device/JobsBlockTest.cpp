/*
 * Exercises copying, pasting, retargeting and connecting blocks against an emulated device. A job
 * talks to the device through a link that records what it sends, so a test can check both the
 * requests and the device's state afterwards. Block contents travel as dumps: a header naming the
 * block, data messages of up to 256 values and a closing message. A paste rewrites the header for
 * its destination before sending. Values are read back through separate links, which keeps the
 * recorded traffic limited to the job under test.
 */
#include "JobsEmulatorLink.h"
#include "AmpBlockIds.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpMessageParsers.h"
#include "device/jobs/BlockDumpBytes.h"
#include "device/jobs/BlockJobs.h"
#include "device/jobs/JobRequests.h"
#include <gtest/gtest.h>

using namespace device::jobs;
using jobstest::EmulatorLink;

namespace
{

// Holds the emulated device that the links of a test share, so what one link writes another can
// read back.
class BlockJobs : public ::testing::Test
{
protected:
    BlockJobs()
    {
        // Places a second amp with default state in cell 30 and gives the first amp a different
        // value for each channel and parameter: channel 2, parameter 3 gets 0.3 + 0.03 = 0.33.
        // Equal channels would hide a copy taken from the wrong one.
        device.WithState([](emulator::DeviceState& s) {
            s.working.grid[30].effectId = kSecondAmp;
            s.working.blocks[kSecondAmp] = emulator::BlockState {};
            auto& amp = s.working.blocks[kAmp];
            for (size_t channel = 0; channel < 4; ++channel)
                for (int p = 0; p < 6; ++p)
                    amp.values[channel][p] = 0.1f * static_cast<float>(channel + 1) + 0.01f * static_cast<float>(p);
        });
    }

    // Reads the block's current values from the device. A failed read is reported as a test
    // failure, so an empty result is not mistaken for a block without values.
    std::vector<uint32_t> DeviceValues(uint16_t effectId)
    {
        EmulatorLink reader(device);
        juce::MemoryBlock dump;
        std::vector<uint32_t> values;
        EXPECT_TRUE(reader.ReadBlockDump(effectId, dump));
        EXPECT_TRUE(ReadBlockDumpValues(dump, values));
        return values;
    }

    // Returns 0 when no modifier is found, because the id keeps its initial value.
    uint32_t ModifierOf(uint16_t effectId, uint32_t paramId)
    {
        EmulatorLink reader(device);
        uint32_t id = 0;
        GetModifierId(reader, effectId, paramId, id);
        return id;
    }

    // Copies one block and passes its record to the caller. The record has to be taken out of the
    // list, which owns its entries and would otherwise delete it on return.
    std::unique_ptr<effects::BlockRecord> Copy(uint16_t effectId)
    {
        EmulatorLink link(device);
        BlockList blocks;
        CopyBlocks(link, effectId, blocks);
        EXPECT_EQ(blocks.size(), 1);
        return std::unique_ptr<effects::BlockRecord>(blocks.isEmpty() ? nullptr : blocks.removeAndReturn(0));
    }

    emulator::KestrelEmulator device;
};

// Gives 0 for an unreadable dump, so a comparison with a real block's size fails.
size_t ValuesInDump(const juce::MemoryBlock& bytes)
{
    std::vector<uint32_t> values;
    return ReadBlockDumpValues(bytes, values) ? values.size() : 0;
}
}

TEST_F(BlockJobs, CopyThenPasteReproducesTheBlock)
{
    EmulatorLink setup(device);
    // The reply carries the id of the modifier block attached to parameter 1 of the amp.
    uint32_t modifierId = setup.Command(58, kAmp, 1, 0).arg3;
    ASSERT_NE(modifierId, 0u);
    // Moves the modifier away from its defaults, so that a paste which merely attaches a fresh
    // modifier would not match the source.
    device.WithState(
        [&](emulator::DeviceState& s) { s.working.blocks[static_cast<int>(modifierId)].values[0][2] = 0.4f; });

    auto record = Copy(kAmp);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->blockId, kAmp);
    ASSERT_EQ(record->modifiers.size(), 1u);
    EXPECT_EQ(record->modifiers[0].parameterId, 1);

    BlockList blocks;
    // The list takes over ownership, hence the release; record is null from here on.
    blocks.add(record.release());
    EmulatorLink paste(device);
    juce::Array<device::BlockStateRecord> states;
    PasteBlocks(paste, blocks, kSecondAmp, states);

    EXPECT_EQ(DeviceValues(kSecondAmp), DeviceValues(kAmp));
    ASSERT_EQ(states.size(), 1);
    EXPECT_EQ(states[0].EffectId(), kSecondAmp);
    const auto pastedModifier = ModifierOf(kSecondAmp, 1);
    ASSERT_NE(pastedModifier, 0u);
    // The pasted block needs a modifier of its own. Sharing the source's would make an edit to one
    // block change the other.
    ASSERT_NE(pastedModifier, modifierId);
    auto source = DeviceValues(static_cast<uint16_t>(modifierId));
    const auto copy = DeviceValues(static_cast<uint16_t>(pastedModifier));
    ASSERT_GT(source.size(), 8u);
    EXPECT_EQ(copy[8], kSecondAmp) << "the modifier targets the destination";
    // Index 8 holds the id of the block the modifier acts on, the one value that has to differ.
    // Taking it from the copy lets the rest be compared in one go.
    source[8] = copy[8];
    EXPECT_EQ(copy, source);
    EXPECT_EQ(paste.progress[paste.progress.size() - 1], "Assigning modifiers...");
}

TEST_F(BlockJobs, DumpWhoseHeaderCannotBeRetargetedIsNotSent)
{
    BlockList blocks;
    // The explicit length is needed because the bytes contain zeros, where a C string would end.
    blocks.add(new effects::BlockRecord())->SetBuffer(juce::MemoryBlock("\xF0\x00\x6E\x2B\x10\x75\x00\xF7", 8));
    EmulatorLink link(device);
    juce::Array<device::BlockStateRecord> states;
    PasteBlocks(link, blocks, kSecondAmp, states);
    EXPECT_TRUE(link.multiMessageSends.empty());
    // The destination's state is still reported although no dump was sent.
    EXPECT_EQ(states.size(), 1);
}

TEST_F(BlockJobs, ShuntCopiesNothing)
{
    EmulatorLink link(device);
    BlockList blocks;
    CopyBlocks(link, 1030, blocks);
    // The list still receives one record, with no id, type or dumps, and the device is not asked
    // anything.
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0]->blockId, 0);
    EXPECT_EQ(blocks[0]->blockType, 0u);
    EXPECT_TRUE(blocks[0]->blockDumps.empty());
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(BlockJobs, CopyAllTakesGridBlocksThenControllersAndPerformance)
{
    // Grid blocks are expected in cell order, without empty cells and without ids from 1024 up.
    // Blocks 2 and 201 are not found through the grid and come last.
    std::vector<uint16_t> expected;
    device.WithState([&](emulator::DeviceState& s) {
        for (const auto& cell : s.working.grid)
            if (cell.effectId != 0 && cell.effectId < 1024)
                expected.push_back(cell.effectId);
    });
    expected.insert(expected.end(), { 2, 201 });
    EmulatorLink link(device);
    BlockList blocks;
    // Effect id 0 asks for all blocks rather than a single one.
    CopyBlocks(link, 0, blocks);
    std::vector<uint16_t> ids;
    for (const auto& b : blocks)
        ids.push_back(b->blockId);
    EXPECT_EQ(ids, expected);
}

TEST_F(BlockJobs, DumpsAreSplitIntoRunsOf256Values)
{
    // 600 values split into 256 + 256 + 88. Exactly 256 must not leave an empty second run, and no
    // values means no data message at all.
    const struct
    {
        size_t values;
        std::vector<size_t> runs;
    } cases[] = { { 600, { 256, 256, 88 } }, { 160, { 160 } }, { 256, { 256 } }, { 0, {} } };
    for (const auto& c : cases)
    {
        std::vector<uint32_t> values(c.values);
        // The values are all different, the largest being 599 * 37 = 22163, so runs joined in the
        // wrong order would show.
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<uint32_t>(i * 37 % 65536);
        juce::MemoryBlock bytes;
        ASSERT_TRUE(BuildBlockDumpBytes(16, 77, values, bytes));
        std::vector<juce::MemoryBlock> messages;
        comm::SplitSysExStream(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), comm::kAnyFunction, 16,
                               messages);
        // The two extra messages are the header and the closing message around the runs, which is
        // why run i is found at index i + 1.
        ASSERT_EQ(messages.size(), c.runs.size() + 2);
        for (size_t i = 0; i < c.runs.size(); ++i)
        {
            std::vector<uint16_t> run;
            ASSERT_TRUE(comm::ParseBlockDumpData(
                juce::MidiMessage(messages[i + 1].getData(), static_cast<int>(messages[i + 1].getSize())), run));
            EXPECT_EQ(run.size(), c.runs[i]);
        }
        std::vector<uint32_t> back;
        // For a dump without values the result of the read is left open and only the empty list is
        // checked.
        ASSERT_TRUE(ReadBlockDumpValues(bytes, back) || c.values == 0);
        EXPECT_EQ(back, values);
    }
    // One value above the limit must fail before anything is written to the output.
    juce::MemoryBlock untouched;
    EXPECT_FALSE(BuildBlockDumpBytes(16, 1, std::vector<uint32_t>(kMaxBlockDumpValues + 1), untouched));
    EXPECT_TRUE(untouched.isEmpty());
}

TEST_F(BlockJobs, RetargetRewritesOnlyTheHeader)
{
    juce::MemoryBlock original;
    ASSERT_TRUE(BuildBlockDumpBytes(16, 46, std::vector<uint32_t>(300, 9), original));
    auto bytes = original;
    ASSERT_TRUE(RetargetBlockDump(16, bytes, 70));
    comm::BlockDumpImage image;
    ASSERT_TRUE(comm::ParseBlockFile(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), image));
    EXPECT_EQ(image.blockId, 70);
    const auto* a = static_cast<const uint8_t*>(original.getData());
    const auto* b = static_cast<const uint8_t*>(bytes.getData());
    // Finds the end of the header message. The bytes after it, here runs of 256 and 44 values,
    // must be the same in both dumps.
    size_t headerEnd = 0;
    while (a[headerEnd] != 0xF7)
        ++headerEnd;
    ASSERT_EQ(bytes.getSize(), original.getSize());
    EXPECT_TRUE(std::equal(a + headerEnd + 1, a + original.getSize(), b + headerEnd + 1));

    juce::MemoryBlock notADump("\xF0\x00\x6E\x2B\x10\x75\x00\xF7", 8);
    // A refused dump must come back unchanged, so that a caller never holds a half-rewritten one.
    const auto before = notADump;
    EXPECT_FALSE(RetargetBlockDump(16, notADump, 70));
    EXPECT_EQ(notADump, before);

    // A header cut short is not rebuilt over the data message behind it.
    juce::MemoryBlock cutHeader("\xF0\x00\x6E\x2B\x10\x74\x00\xF7", 8);
    cutHeader.append(a + headerEnd + 1, original.getSize() - headerEnd - 1);
    const auto cutBefore = cutHeader;
    EXPECT_FALSE(RetargetBlockDump(16, cutHeader, 70));
    EXPECT_EQ(cutHeader, cutBefore);
}

TEST_F(BlockJobs, PastedModifierTargetsTheDestination)
{
    std::vector<uint32_t> values(25);
    // Values run from 100 to 124, so index 8 starts as 108 and must arrive as the destination's
    // id, with the other 24 unchanged.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<uint32_t>(i + 100);
    juce::MemoryBlock dump;
    ASSERT_TRUE(BuildBlockDumpBytes(16, 5, values, dump));
    effects::BlockRecord record;
    record.AddModifier(2, dump);
    EmulatorLink link(device);
    PasteModifiers(link, record, kSecondAmp);

    ASSERT_EQ(link.multiMessageSends.size(), 1u);
    std::vector<uint32_t> sent;
    ASSERT_TRUE(ReadBlockDumpValues(link.multiMessageSends[0], sent));
    values[8] = kSecondAmp;
    EXPECT_EQ(sent, values);
}

TEST_F(BlockJobs, ChannelCopyToAllFillsEveryChannel)
{
    EmulatorLink link(device);
    // The argument packs the source channel above bit 16 and the block id below it, here channel 2
    // of the amp.
    CopyChannelToAll(link, (2u << 16) | kAmp);
    const auto values = DeviceValues(kAmp);
    ASSERT_EQ(link.multiMessageSends.size(), 1u);
    EXPECT_EQ(ValuesInDump(link.multiMessageSends[0]), values.size());
    // Values are stored channel after channel, so a quarter of them is one channel and channel 2
    // runs from 2 * per up to 3 * per.
    const size_t per = values.size() / 4;
    for (size_t c = 0; c < 4; ++c)
        EXPECT_TRUE(std::equal(values.begin() + static_cast<long>(2 * per), values.begin() + static_cast<long>(3 * per),
                               values.begin() + static_cast<long>(c * per)))
            << c;
    // The setup gave the source nonzero values; a block of zeros would pass the comparisons above
    // without any copy.
    EXPECT_NE(values.front(), 0u);
}

TEST_F(BlockJobs, ChannelPasteMergesOneChannel)
{
    const auto record = Copy(kAmp);
    ASSERT_NE(record, nullptr);
    // The record names the source channel, 3, while the last argument of the paste names the
    // destination channel, 1.
    record->channel = 3;
    const auto before = DeviceValues(kSecondAmp);
    EmulatorLink link(device);
    EXPECT_TRUE(PasteChannel(link, *record, kSecondAmp, 1));
    const auto source = DeviceValues(kAmp);
    const auto after = DeviceValues(kSecondAmp);
    const size_t per = source.size() / 4;
    // Index i lies in channel i / per at offset i % per. With 10 values per channel, index 13 is
    // in channel 1 at offset 3 and must equal source[33]; indexes outside channel 1 keep their old
    // value.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], i / per == 1 ? source[3 * per + i % per] : before[i]) << i;
}

TEST_F(BlockJobs, ChannelPasteSendsNothingWithoutEveryRead)
{
    const auto record = Copy(kAmp);
    ASSERT_NE(record, nullptr);
    const auto before = DeviceValues(kSecondAmp);
    // Each row breaks one precondition. Sending a merge built from incomplete data would overwrite
    // good values on the device, so nothing may go out.
    const struct
    {
        const char* what;
        std::function<bool(const jobstest::Sent&)> drop;
        int channel;
        uint32_t sourceChannel;
        bool corruptRecord;
    } cases[] = {
        { "state read fails", [](const jobstest::Sent& s) { return s.commandId == 1; }, 0, 0, false },
        { "destination channel beyond the block", {}, 4, 0, false },
        { "source channel beyond the block", {}, 0, 4, false },
        { "stored dump unreadable", {}, 0, 0, true },
    };
    for (const auto& c : cases)
    {
        effects::BlockRecord pasted;
        pasted.CopyFrom(*record);
        pasted.channel = c.sourceChannel;
        // Twenty bytes end inside the dump, so its values can no longer be read.
        if (c.corruptRecord)
            pasted.SetBuffer(juce::MemoryBlock(pasted.blockDumps[0].getData(), 20));
        EmulatorLink link(device);
        link.dropReply = c.drop;
        EXPECT_FALSE(PasteChannel(link, pasted, kSecondAmp, c.channel)) << c.what;
        EXPECT_TRUE(link.multiMessageSends.empty()) << c.what;
    }
    EmulatorLink unreadable(device);
    effects::BlockRecord pasted;
    pasted.CopyFrom(*record);
    EXPECT_FALSE(PasteChannel(unreadable, pasted, 100, 0)) << "destination dump cannot be read";
    EXPECT_TRUE(unreadable.multiMessageSends.empty());
    EXPECT_EQ(DeviceValues(kSecondAmp), before);
}

TEST_F(BlockJobs, ConnectionsAreSentAsCellPairs)
{
    // Clears the inputs of cell 33, so that the bit checked at the end can only come from this
    // job.
    device.WithState([](emulator::DeviceState& s) { s.working.grid[6 * 5 + 3].inputMask = 0; });
    juce::Array<juce::uint64> connections;
    // Packs action 1 from bit 32, the to cell 33 from bit 8 and the from cell 25 in the low byte.
    // Cells count down columns of six, so 25 is column 4, row 1.
    connections.add((juce::uint64 { 1 } << 32) | (juce::uint64 { 6 * 5 + 3 } << 8) | (6 * 4 + 1));
    EmulatorLink link(device);
    ConnectBlocks(link, connections);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].commandId, 53u);
    EXPECT_EQ(link.sent[0].arg3, 1u);
    EXPECT_EQ(link.sent[0].payload, (std::vector<uint8_t> { 25, 33 }));
    // The mask has one bit for each row of the previous column; cell 25 is in row 1, which sets
    // bit 1.
    device.WithState([](emulator::DeviceState& s) { EXPECT_EQ(s.working.grid[33].inputMask, 1u << 1); });
}

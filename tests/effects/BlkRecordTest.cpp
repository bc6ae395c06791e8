/*
 * Checks how a block record is created, filled and copied, above all which operations mark it as
 * modified. Dumps are filled with a single number, so one byte is enough to tell which dump ended
 * up where.
 */
#include "effects/library/BlockRecord.h"
#include <gtest/gtest.h>

using effects::BlockRecord;

namespace
{
juce::MemoryBlock Dump(int fill, size_t size = 4)
{
    juce::MemoryBlock block(size);
    block.fillWith((juce::uint8) fill);
    return block;
}
}

TEST(BlkRecord, NewRecordDefaults)
{
    BlockRecord a, b;
    // New records get different identifiers, whereas CopyFrom in the next test keeps the source's.
    EXPECT_NE(a.uuid, b.uuid);
    EXPECT_FALSE(a.modified);
    EXPECT_TRUE(a.timeStamp);
    EXPECT_EQ(a.index, 0);
}

TEST(BlkRecord, CopyIsIndependentAndModified)
{
    BlockRecord source;
    source.name = "Lead";
    source.AddBuffer(Dump(1), false);
    source.AddBuffer(Dump(2), false);
    for (int p = 0; p < 3; ++p)
        source.AddModifier((juce::uint16) p, Dump(10 + p));

    BlockRecord copy;
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.modified);
    EXPECT_FALSE(source.modified);
    EXPECT_EQ(copy.uuid, source.uuid);
    ASSERT_EQ(copy.modifiers.size(), 3u);

    // Writing into the copy must not reach the source, which shows that the dump's bytes are
    // duplicated and not shared.
    copy.blockDumps[0].fillWith(9);
    EXPECT_EQ(source.blockDumps[0][0], 1);
}

TEST(BlkRecord, SetBufferLeavesOneDump)
{
    BlockRecord r;
    for (int i = 0; i < 3; ++i)
        r.AddBuffer(Dump(i), false);
    EXPECT_FALSE(r.modified);
    // Replaces the three dumps by one and marks the record, unlike AddBuffer with false.
    r.SetBuffer(Dump(7));
    ASSERT_EQ(r.blockDumps.size(), 1u);
    EXPECT_EQ(r.blockDumps[0][0], 7);
    EXPECT_TRUE(r.modified);
}

TEST(BlkRecord, AssignDataCopiesDumpsAndModifiersOnly)
{
    BlockRecord source;
    source.AddBuffer(Dump(1), false);
    source.AddBuffer({}, false);
    source.AddModifier(5, Dump(3));
    source.modifiers[0].tag = 4;

    BlockRecord target;
    target.name = "Keep";
    target.AssignData(&source);
    // A null source is accepted and leaves the data assigned just before in place.
    target.AssignData(nullptr);
    ASSERT_EQ(target.blockDumps.size(), 2u);
    EXPECT_EQ(target.blockDumps[1].getSize(), 0u);
    ASSERT_EQ(target.modifiers.size(), 1u);
    // The tag is not carried over: the source's 4 becomes 0, while the parameter id 5 is kept.
    EXPECT_EQ(target.modifiers[0].tag, 0);
    EXPECT_EQ(target.modifiers[0].parameterId, 5);
    EXPECT_EQ(target.name, "Keep");
    EXPECT_FALSE(target.modified);
}

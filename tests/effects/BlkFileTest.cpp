/*
 * Pins down the block file format by round trips through serializer and parser, and by images put
 * together field by field for versions 1 to 5. The two Parse helpers hand a buffer's pointer and
 * length to the same parser, so built and serialized images meet the same checks. An image ends in
 * a checksum byte, so a structural error is reached only when that byte is right, which is why the
 * damaged images are mostly finished normally after the damage.
 */
#include "BlkTestImages.h"
#include "effects/library/BlockFile.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace effects;
using blktest::ImageBuilder;

namespace
{
// Takes plain ints and narrows them, so that values such as 0xF0 need no cast in a braced list.
juce::MemoryBlock Bytes(std::initializer_list<int> values)
{
    juce::MemoryBlock block;
    for (auto v : values)
    {
        const auto b = (juce::uint8) v;
        block.append(&b, 1);
    }
    return block;
}

juce::int32 Parse(const std::vector<juce::uint8>& image, BlockRecord& record)
{
    return ParseBlockFile(image.data(), image.size(), record);
}

juce::int32 Parse(const juce::MemoryBlock& image, BlockRecord& record)
{
    return ParseBlockFile(static_cast<const juce::uint8*>(image.getData()), image.getSize(), record);
}

BlockRecord MakeFullRecord()
{
    BlockRecord r;
    // The first number is the model. Model 16 makes the serializer write version 5, while model 5
    // in a later test gives version 1.
    r.deviceVersion = { 16, 0x5F, 4 };
    r.blockType = 10;
    r.channelFlag = true;
    r.channel = 2;
    // The accented letters take two bytes each in UTF-8, so a length counted in characters would
    // shift the fields after the name.
    r.name = juce::String::fromUTF8(u8"Cr\u00e8me Br\u00fbl\u00e9e");
    r.extraText = "notes";
    r.AddBuffer(Bytes({ 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x74, 0xF7 }), false);
    r.AddBuffer(Bytes({ 0xF0, 0x01, 0xF7 }), false);
    r.AddModifier(7, Bytes({ 1, 2, 3, 4 }));
    // AddModifier takes no tag, so it is set afterwards; a value other than 0 shows that the file
    // carries it.
    r.modifiers.back().tag = 9;
    r.extraValues = { 1, 0xFFFFFFFFu };
    return r;
}
}

TEST(BlkFile, CurrentVersionRoundTripKeepsEveryField)
{
    const auto source = MakeFullRecord();
    const auto image = SerializeBlockFile(source);
    // The version is a 16-bit little-endian number, so its low byte comes first in the file.
    EXPECT_EQ(static_cast<const juce::uint8*>(image.getData())[0], 5);

    BlockRecord read;
    ASSERT_EQ(Parse(image, read), kBlockLoadOk);
    EXPECT_EQ(read.deviceVersion, source.deviceVersion);
    EXPECT_EQ(read.uuid, source.uuid);
    EXPECT_EQ(read.blockType, source.blockType);
    EXPECT_TRUE(read.channelFlag);
    EXPECT_EQ(read.channel, 2u);
    EXPECT_EQ(read.name, source.name);
    EXPECT_EQ(read.extraText, source.extraText);
    EXPECT_EQ(read.blockDumps, source.blockDumps);
    ASSERT_EQ(read.modifiers.size(), 1u);
    EXPECT_EQ(read.modifiers[0].tag, 9);
    EXPECT_EQ(read.modifiers[0].parameterId, 7);
    EXPECT_EQ(read.modifiers[0].dump, source.modifiers[0].dump);
    EXPECT_EQ(read.extraValues, source.extraValues);
}

TEST(BlkFile, NamesAreStoredAsCountedUtf8)
{
    struct Case
    {
        const char* utf8;
        juce::uint32 count;
    };
    // The second name has four letters but five bytes, so both cases expect 5 and a count of
    // characters would give 4.
    for (const Case c : { Case { "Clean", 5 }, Case { u8"Caf\u00e9", 5 } })
    {
        BlockRecord r;
        r.name = juce::String::fromUTF8(c.utf8);
        const auto image = SerializeBlockFile(r);
        const auto* bytes = static_cast<const juce::uint8*>(image.getData());
        // The name's count follows 2 bytes of version, 4 of device version, 16 of Uuid, 4 of block
        // type and two words for the channel flag and channel: 2 + 4 + 16 + 4 + 8 = 34.
        EXPECT_EQ(juce::ByteOrder::littleEndianInt(bytes + 34), c.count) << c.utf8;
        BlockRecord read;
        ASSERT_EQ(Parse(image, read), kBlockLoadOk);
        EXPECT_EQ(read.name, r.name);
    }
}

TEST(BlkFile, OlderModelsAreWrittenAsVersion1WithPaddedModifiers)
{
    BlockRecord r;
    r.deviceVersion = { 5, 2, 0 };
    r.name = "Old";
    r.AddBuffer(Bytes({ 1, 2 }), false);
    r.AddModifier(3, Bytes({ 7, 7, 7 }));
    const auto image = SerializeBlockFile(r);
    EXPECT_EQ(static_cast<const juce::uint8*>(image.getData())[0], 1);

    BlockRecord read;
    ASSERT_EQ(Parse(image, read), kBlockLoadOk);
    ASSERT_EQ(read.modifiers.size(), 1u);
    // Version 1 has no place for a modifier's parameter id, so the 3 given above is lost and the
    // unknown marker comes back.
    EXPECT_EQ(read.modifiers[0].parameterId, BlockModifier::kUnknownParameter);
    // A version 1 modifier has a fixed size of 68 bytes. The three bytes of 7 fill indexes 0 to 2,
    // and zeros follow from index 3.
    ASSERT_EQ(read.modifiers[0].dump.getSize(), 68u);
    EXPECT_EQ(read.modifiers[0].dump[2], 7);
    EXPECT_EQ(read.modifiers[0].dump[3], 0);
    EXPECT_EQ(read.blockDumps.front(), r.blockDumps.front());
}

TEST(BlkFile, Version1FixtureWithTwoModifiers)
{
    ImageBuilder b;
    // The word 0xDEADBEEF stands where version 3 and later keep the channel flag, and must not be
    // read as one. The two modifiers follow their count directly, without ids or lengths.
    b.Head(1, 25).U32(0xDEADBEEF).Text("Fuzz").Text("").U32(2).Raw({ 0xF0, 0xF7 }).U32(2).Fill(68, 0xAA).Fill(68, 0xBB);
    BlockRecord read;
    ASSERT_EQ(Parse(b.Finish(), read), kBlockLoadOk);
    EXPECT_EQ(read.name, "Fuzz");
    EXPECT_FALSE(read.channelFlag);
    ASSERT_EQ(read.modifiers.size(), 2u);
    for (const auto& m : read.modifiers)
    {
        EXPECT_EQ(m.tag, 0);
        EXPECT_EQ(m.parameterId, 0xFFFF);
        EXPECT_EQ(m.dump.getSize(), 68u);
    }
    // Finding 0xBB at the start shows that the reader moved on by exactly 68 bytes. The cast
    // matters because the block's bytes are plain chars, which may be signed.
    EXPECT_EQ((juce::uint8) read.modifiers[1].dump[0], 0xBB);
}

TEST(BlkFile, Version2FixtureSkipsTheUnusedWord)
{
    ImageBuilder b;
    // The first word is 1, which would set the channel flag if it were read as one. The modifier
    // here has an id of 42 and a length of 1, but no tag.
    b.Head(2, 12).U32(1).Text("Hall").Text("x").U32(3).Raw({ 0xF0, 0x00, 0xF7 }).U32(1).U16(42).U32(1).U8(5);
    BlockRecord read;
    ASSERT_EQ(Parse(b.Finish(), read), kBlockLoadOk);
    EXPECT_FALSE(read.channelFlag);
    EXPECT_EQ(read.channel, 0u);
    EXPECT_EQ(read.blockType, 12u);
    ASSERT_EQ(read.blockDumps.size(), 1u);
    EXPECT_EQ(read.blockDumps[0].getSize(), 3u);
    ASSERT_EQ(read.modifiers.size(), 1u);
    EXPECT_EQ(read.modifiers[0].tag, 0);
    EXPECT_EQ(read.modifiers[0].parameterId, 42);
}

TEST(BlkFile, Version3And4Fixtures)
{
    ImageBuilder v3;
    // Version 3 has the channel flag and the channel, 1 and 3 here, but still a single dump
    // without a count before it.
    v3.Head(3, 13).U32(1).U32(3).Text("Echo").Text("").U32(1).U8(9).U32(0);
    BlockRecord r3;
    ASSERT_EQ(Parse(v3.Finish(), r3), kBlockLoadOk);
    EXPECT_TRUE(r3.channelFlag);
    EXPECT_EQ(r3.channel, 3u);

    ImageBuilder v4;
    // Version 4 puts a count before the dumps, here 2 with lengths 1 and 0, and a tag before the
    // parameter id. An empty dump keeps its place in the list. The image ends after the modifier's
    // two bytes, without extra values.
    v4.Head(4, 13).U32(0).U32(0).Text("Echo").Text("").U32(2).U32(1).U8(1).U32(0).U32(1).U16(6).U16(8).U32(2).U16(0);
    BlockRecord r4;
    ASSERT_EQ(Parse(v4.Finish(), r4), kBlockLoadOk);
    ASSERT_EQ(r4.blockDumps.size(), 2u);
    EXPECT_EQ(r4.blockDumps[1].getSize(), 0u);
    ASSERT_EQ(r4.modifiers.size(), 1u);
    EXPECT_EQ(r4.modifiers[0].tag, 6);
    EXPECT_EQ(r4.modifiers[0].parameterId, 8);
    EXPECT_TRUE(r4.extraValues.empty());
}

TEST(BlkFile, Version5EndingAfterItsDumpsIsValid)
{
    ImageBuilder b;
    // The image stops right after its one dump, with neither a modifier count nor a value count,
    // and both lists must then be empty.
    b.Head(5, 10).U32(0).U32(0).Text("Amp").Text("").U32(1).U32(2).Raw({ 0xF0, 0xF7 });
    BlockRecord read;
    ASSERT_EQ(Parse(b.Finish(), read), kBlockLoadOk);
    EXPECT_TRUE(read.modifiers.empty());
    EXPECT_TRUE(read.extraValues.empty());
}

TEST(BlkFile, DamagedImagesGiveTheirCodes)
{
    const auto good = ImageBuilder().Head(5, 10).U32(0).U32(0).Text("A").Text("").U32(0).U32(0).U32(0);
    auto badChecksum = good.Finish();
    // Flips the lowest bit of the last byte, which is one of the seven bits the checksum uses.
    badChecksum.back() ^= 1;
    auto cutAfterValueCount = good;
    // Replaces the final value count of 0 by 2 without adding the values. Finish then computes a
    // matching checksum, so the absent values alone cause the failure.
    cutAfterValueCount.bytes.resize(good.bytes.size() - 4);
    cutAfterValueCount.U32(2);

    struct Case
    {
        const char* what;
        std::vector<juce::uint8> image;
        juce::int32 code;
    };
    // A single zero byte passes the checksum, because the exclusive or of no bytes is 0, and then
    // fails on its version. The empty image does not even have a checksum byte. For version 1
    // modifiers, 67 bytes is one short of the fixed 68.
    const Case cases[] = {
        { "empty", {}, kBlockLoadInvalidFormat },
        { "one zero byte", { 0 }, kBlockLoadIncompatibleVersion },
        { "bad checksum", badChecksum, kBlockLoadBadChecksum },
        { "version 0", ImageBuilder().Head(0, 10).Finish(), kBlockLoadIncompatibleVersion },
        { "version 6", ImageBuilder().Head(6, 10).Finish(), kBlockLoadIncompatibleVersion },
        { "values cut off", cutAfterValueCount.Finish(), kBlockLoadInvalidFormat },
        { "dump count too large", ImageBuilder().Head(5, 10).U32(0).U32(0).Text("").Text("").U32(3).U32(0).Finish(),
          kBlockLoadInvalidFormat },
        { "dump length too large", ImageBuilder().Head(4, 10).U32(0).U32(0).Text("").Text("").U32(1).U32(99).Finish(),
          kBlockLoadInvalidFormat },
        { "modifier data too long",
          ImageBuilder().Head(2, 10).U32(0).Text("").Text("").U32(0).U32(1).U16(1).U32(50).Finish(),
          kBlockLoadInvalidFormat },
        { "trailing bytes", ImageBuilder(good).U8(1).Finish(), kBlockLoadInvalidFormat },
        { "version 1 modifiers too long",
          ImageBuilder().Head(1, 10).U32(0).Text("").Text("").U32(0).U32(1).Fill(67, 0).Finish(),
          kBlockLoadInvalidFormat },
        { "huge count", ImageBuilder().Head(5, 10).U32(0).U32(0).Text("").Text("").U32(0xFFFFFFFF).Finish(),
          kBlockLoadInvalidFormat },
    };
    for (const auto& c : cases)
    {
        BlockRecord read;
        EXPECT_EQ(Parse(c.image, read), c.code) << c.what;
    }
}

TEST(BlkFile, ReadingFromDiskChecksThePath)
{
    testsupport::TempFolder temp;
    BlockRecord r;
    // An empty path, an absent file and a folder share the invalid format code, so callers cannot
    // tell these cases apart by the code.
    EXPECT_EQ(ReadBlockFile({}, r), kBlockLoadInvalidFormat);
    EXPECT_EQ(ReadBlockFile(temp.child("missing.blk").getFullPathName(), r), kBlockLoadInvalidFormat);
    EXPECT_EQ(ReadBlockFile(temp.get().getFullPathName(), r), kBlockLoadInvalidFormat);

    const auto file = temp.child("a.blk");
    const auto image = SerializeBlockFile(MakeFullRecord());
    ASSERT_TRUE(file.replaceWithData(image.getData(), image.getSize()));
    EXPECT_EQ(ReadBlockFile(file.getFullPathName(), r), kBlockLoadOk);
    // The path is set by reading from disk and is the full path of the file, not something
    // restored from the image.
    EXPECT_EQ(r.filePath, file.getFullPathName());
}

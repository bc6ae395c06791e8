/*
 * Builds images of the color assignment file by hand and checks that parsing reads good ones,
 * empties the tree on damaged ones and reverses serializing. Image lays out the bytes without the
 * serializer, so a mistake made alike in reading and writing still shows. The damage test alters
 * such an image and, where a deeper check is meant, makes the checksums right again with Xor7.
 */
#include <gtest/gtest.h>
#include "app/ColorAssignments.h"

namespace
{
// The top bit is cleared, so the sum lies in 0 to 127: 0x81 and 0x02 give 0x83, returned as 0x03.
juce::uint8 Xor7(const std::vector<juce::uint8>& bytes)
{
    juce::uint8 sum = 0;
    for (auto b : bytes)
        sum ^= b;
    return sum & 0x7F;
}

// Least significant byte first on any machine: 7 becomes 07 00 00 00.
void PutU32(std::vector<juce::uint8>& out, juce::uint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<juce::uint8>(v >> (8 * i)));
}

// One set with one group of the given names, as the file holds it.
std::vector<juce::uint8> Image(juce::uint32 setId, juce::uint32 groupId, std::vector<std::string> names)
{
    std::vector<juce::uint8> block;
    PutU32(block, setId);
    PutU32(block, 1);
    PutU32(block, groupId);
    PutU32(block, static_cast<juce::uint32>(names.size()));
    for (const auto& name : names)
    {
        PutU32(block, static_cast<juce::uint32>(name.size()));
        block.insert(block.end(), name.begin(), name.end());
    }
    // The block's checksum goes in before its size is taken, so the length written below counts
    // it. The file's checksum then covers header and block together.
    block.push_back(Xor7(block));

    std::vector<juce::uint8> file { 1, 0 };
    PutU32(file, 1);
    PutU32(file, static_cast<juce::uint32>(block.size()));
    file.insert(file.end(), block.begin(), block.end());
    file.push_back(Xor7(file));
    return file;
}

app::ColorAssignments WithOneSet()
{
    app::ColorAssignments tree;
    tree.sets.push_back({ 9, { { 3, { "old" } } } });
    return tree;
}
}

TEST(ColorAssignments, ParsesHandMadeImage)
{
    // The explicit length 8 keeps the zero byte and the text after it in the name.
    const auto image = Image(7, 3, { "Amp 1", std::string("Cab\0junk", 8) });
    app::ColorAssignments tree;
    ASSERT_TRUE(app::ParseColorAssignments(image.data(), image.size(), tree));
    ASSERT_EQ(tree.sets.size(), 1u);
    EXPECT_EQ(tree.sets[0].id, 7u);
    EXPECT_EQ(tree.sets[0].GroupOf("Amp 1"), 3u);
    EXPECT_EQ(tree.sets[0].GroupOf("Cab"), 3u) << "a name ends at its first zero byte";
    EXPECT_EQ(tree.format, 1);
}

TEST(ColorAssignments, SerializeRoundTrip)
{
    app::ColorAssignments tree;
    tree.format = 3;
    app::ColorSet first;
    first.id = 1;
    first.Add(2, "Clean");
    first.Add(5, juce::String::fromUTF8("Cr\xc3\xa8me"));
    app::ColorSet second;
    second.id = 2;
    tree.sets = { first, second };

    const auto image = app::SerializeColorAssignments(tree);
    app::ColorAssignments back;
    ASSERT_TRUE(app::ParseColorAssignments(image.getData(), image.getSize(), back));
    EXPECT_EQ(back.format, 3);
    ASSERT_EQ(back.sets.size(), 2u);
    EXPECT_EQ(back.sets[0].GroupOf("Clean"), 2u);
    EXPECT_EQ(back.sets[0].GroupOf(juce::String::fromUTF8("Cr\xc3\xa8me")), 5u);
    EXPECT_TRUE(back.sets[1].groups.empty());
}

TEST(ColorAssignments, EmptyAndMinimalImages)
{
    // Starts from a filled tree, so a parse that returned true without clearing it would fail.
    auto tree = WithOneSet();
    EXPECT_TRUE(app::ParseColorAssignments(nullptr, 0, tree));
    EXPECT_TRUE(tree.sets.empty());

    tree = WithOneSet();
    const juce::uint8 zero = 0;
    EXPECT_TRUE(app::ParseColorAssignments(&zero, 1, tree));
    EXPECT_TRUE(tree.sets.empty());
}

TEST(ColorAssignments, DamagedImagesGiveEmptyTree)
{
    const auto good = Image(7, 3, { "Amp 1", "Drive" });
    std::vector<std::vector<juce::uint8>> damaged;

    auto lastByte = good;
    lastByte.back() ^= 0x01;
    damaged.push_back(lastByte);

    // Of 46 bytes 41 stay: 10 of header, 30 of block and a right checksum, while the length field
    // still claims a block of 35.
    auto truncated = good;
    truncated.resize(good.size() - 5);
    truncated.back() = Xor7({ truncated.begin(), truncated.end() - 1 });
    damaged.push_back(truncated);

    // Counts and lengths far beyond the bytes present, with every checksum made right again.
    const size_t setCountAt = 2, blockLengthAt = 6, nameCountAt = 10 + 12, nameLengthAt = 10 + 16;
    for (const size_t at : { setCountAt, blockLengthAt, nameCountAt, nameLengthAt })
    {
        auto huge = good;
        huge[at] = 0xFF;
        huge[at + 1] = 0xFF;
        huge[at + 2] = 0xFF;
        huge[at + 3] = 0x7F;
        // From offset 10 on the change lies inside the block, whose own checksum must be renewed
        // before the file's. With a block length of 35 it sits at 10 + 35 - 1 = 44.
        if (at >= 10)
        {
            const size_t blockEnd = 10 + juce::ByteOrder::littleEndianInt(good.data() + blockLengthAt) - 1;
            huge[blockEnd] = Xor7({ huge.begin() + 10, huge.begin() + static_cast<long>(blockEnd) });
        }
        huge.back() = Xor7({ huge.begin(), huge.end() - 1 });
        damaged.push_back(huge);
    }

    auto badBlockSum = good;
    badBlockSum[badBlockSum.size() - 2] ^= 0x01;
    badBlockSum.back() = Xor7({ badBlockSum.begin(), badBlockSum.end() - 1 });
    damaged.push_back(badBlockSum);

    // The last byte is the right checksum of the two before it, so what fails is the missing set
    // count.
    damaged.push_back({ 0x01, 0x00, 0x01 });

    for (size_t i = 0; i < damaged.size(); ++i)
    {
        auto tree = WithOneSet();
        EXPECT_FALSE(app::ParseColorAssignments(damaged[i].data(), damaged[i].size(), tree)) << "case " << i;
        EXPECT_TRUE(tree.sets.empty()) << "case " << i;
    }
}

TEST(ColorSet, NameIsInOneGroupOnly)
{
    app::ColorSet set;
    set.Add(2, "Lead");
    set.Add(5, "Lead");
    EXPECT_EQ(set.GroupOf("Lead"), 5u);
    set.Add(0, "Lead");
    EXPECT_EQ(set.GroupOf("Lead"), 0u);
    set.Add(0, "Unknown");
    // Groups 2 and 5 both stay in the list after their last name has left.
    EXPECT_EQ(set.groups.size(), 2u) << "group 0 creates nothing";
}

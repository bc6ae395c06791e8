/*
 * Checks how one message is framed and how a run of bytes is cut back into messages. Frames are
 * compared with literal bytes, then joined into streams for the scanner and the splitter. ScanAll
 * wraps the scanner's calling order: Init, then Next until it returns false. The scanner hands out
 * messages that match a model, while the splitter cuts at headers and also keeps bytes that come
 * ahead of the first one.
 */
#include "WireTestBytes.h"
#include "comm/wire/BytePattern.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExScanner.h"
#include "comm/wire/SysExStreamSplitter.h"
#include <gtest/gtest.h>

using namespace comm;
using namespace wiretest;

namespace
{
struct GoldenFrame
{
    const char* name;
    uint8_t model;
    uint8_t function;
    std::vector<uint8_t> body;
    const char* bytes;
};

class SysExFrameGolden : public ::testing::TestWithParam<GoldenFrame>
{
};

// The byte before F7 is the XOR of the bytes ahead of it, cut to seven bits. For the firmware
// request, F0 ^ 00 ^ 6E ^ 2B ^ 10 ^ 08 is AD, and AD & 7F gives 2D.
TEST_P(SysExFrameGolden, BuildsExactBytes)
{
    const GoldenFrame& golden = GetParam();
    EXPECT_EQ(Bytes(Frame(golden.model, golden.function, golden.body)), Hex(golden.bytes)) << golden.name;
}

INSTANTIATE_TEST_SUITE_P(
    SysExFrame, SysExFrameGolden,
    ::testing::Values(GoldenFrame { "probe", MODEL_ANY, FN_PROBE, {}, "F0 00 6E 2B 7F 00 4A F7" },
                      GoldenFrame { "probe reply", 16, FN_STATUS, { 0x00, 0x00 }, "F0 00 6E 2B 10 64 00 00 41 F7" },
                      GoldenFrame { "ack of 77", 16, FN_STATUS, { 0x77, 0x00 }, "F0 00 6E 2B 10 64 77 00 36 F7" },
                      GoldenFrame { "firmware request", 16, FN_FIRMWARE_VERSION, {}, "F0 00 6E 2B 10 08 2D F7" }));

TEST(SysExFrame, NullBodyGivesEightBytesWhateverTheLength)
{
    juce::MidiMessage out;
    // The null pointer wins over the length of 40, so the frame is just the six leading bytes, the
    // checksum and F7.
    BuildSysExMessage(out, FN_FIRMWARE_VERSION, nullptr, 40, 16);
    EXPECT_EQ(out.getRawDataSize(), 8);
    EXPECT_TRUE(HasValidChecksum(out.getRawData(), 8));
}

TEST(SysExFrame, ReadSeptetsStaysInsideTheMessage)
{
    const auto message = MsgHex("F0 00 6E 2B 10 01 7F 01 03");
    // The message has nine bytes, so three septets from offset 6 end on the last one. Offset 7
    // would need a tenth byte, and the whole read gives 0 instead of a partial value.
    EXPECT_EQ(ReadSeptets(message, 6, 3), 0x7Fu | (1u << 7) | (3u << 14));
    EXPECT_EQ(ReadSeptets(message, 7, 3), 0u);
    EXPECT_EQ(ReadSeptets(message, 6, 0), 0u);
    EXPECT_EQ(ReadSeptets(message, -1, 2), 0u);
}

std::vector<std::vector<uint8_t>> ScanAll(const std::vector<uint8_t>& data, uint8_t model)
{
    SysExScanner scanner;
    EXPECT_TRUE(scanner.Init(data.data(), data.size(), model));
    std::vector<std::vector<uint8_t>> messages;
    juce::MemoryBlock block;
    while (scanner.Next(block))
    {
        const auto* bytes = static_cast<const uint8_t*>(block.getData());
        messages.emplace_back(bytes, bytes + block.getSize());
        block.reset();
    }
    return messages;
}

TEST(SysExScanner, TrailingBytesStayWithTheLastMessage)
{
    std::vector<uint8_t> data;
    Append(data, Frame(16, 0x77));
    Append(data, Frame(16, 0x79));
    data.push_back(0x0A);
    const auto messages = ScanAll(data, 16);
    ASSERT_EQ(messages.size(), 2u);
    // Eight bytes of frame plus the loose 0x0A: a message runs up to the next header or the end of
    // the data, not to its F7.
    EXPECT_EQ(messages[1].size(), 9u);
}

TEST(SysExScanner, SplitsJoinedMessagesAndKeepsStrayF7InBody)
{
    std::vector<uint8_t> data;
    Append(data, Frame(16, 0x77, { 0x01, 0x02 }));
    // The 06 before the last F7 is not the matching checksum, which would be 2E, so the scanner
    // has to split without checking it.
    const auto second = Hex("F0 00 6E 2B 10 78 01 F7 05 06 F7");
    data.insert(data.end(), second.begin(), second.end());
    Append(data, Frame(16, 0x79, { 0x00 }));

    const auto messages = ScanAll(data, 16);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], Bytes(Frame(16, 0x77, { 0x01, 0x02 })));
    EXPECT_EQ(messages[1], second);
}

TEST(SysExScanner, WildcardModels)
{
    std::vector<uint8_t> data;
    Append(data, Frame(16, 0x77));
    Append(data, Frame(7, 0x77));
    const auto foreign = Hex("F0 43 10 4C 00 F7");
    data.insert(data.end(), foreign.begin(), foreign.end());

    EXPECT_EQ(ScanAll(data, MODEL_SCAN_ANY).size(), 3u);
    // The foreign message is no header of this maker, so it stays with the message before it.
    EXPECT_EQ(ScanAll(data, MODEL_SCAN_MAKER).size(), 2u);
    EXPECT_EQ(ScanAll(data, 16).size(), 1u);
}

TEST(SysExScanner, HeaderAtTheVeryEndIsNoMessage)
{
    std::vector<uint8_t> data;
    Append(data, Frame(16, 0x77));
    const auto header = Hex("F0 00 6E 2B 10");
    data.insert(data.end(), header.begin(), header.end());

    // Five header bytes with nothing after them are not counted and not added to the message
    // before, unlike the loose byte in the earlier test.
    SysExScanner scanner;
    ASSERT_TRUE(scanner.Init(data.data(), data.size(), 16));
    EXPECT_EQ(scanner.MessageCount(), 1u);
    const auto messages = ScanAll(data, 16);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].size(), 8u);

    SysExScanner onlyHeader;
    ASSERT_TRUE(onlyHeader.Init(header.data(), header.size(), 16));
    juce::MemoryBlock out;
    EXPECT_FALSE(onlyHeader.Next(out));
    EXPECT_FALSE(onlyHeader.Init(nullptr, 4, 16));
}

TEST(BytePattern, FindsFirstOccurrence)
{
    const auto text = Hex("01 02 01 02 01 03 01 02 01 03");
    const auto pattern = Hex("01 02 01 03");
    // The try at index 0 fails on its fourth byte, 02 against 03, yet the match at 2 overlaps
    // those bytes, so the search may not skip past them. With five bytes of text the same match
    // lacks its last byte.
    EXPECT_EQ(FindBytePattern(text.data(), static_cast<std::ptrdiff_t>(text.size()), pattern.data(), 4), 2);
    EXPECT_EQ(FindBytePattern(text.data(), 5, pattern.data(), 4), -1);
    EXPECT_EQ(FindBytePattern(nullptr, 5, pattern.data(), 4), -1);
    EXPECT_EQ(FindBytePattern(text.data(), 0, pattern.data(), 4), -1);
}

TEST(SysExStreamSplitter, CutsAtEveryHeader)
{
    const auto garbage = Hex("11 22 33");
    std::vector<uint8_t> data = garbage;
    Append(data, Frame(16, 0x77));
    Append(data, Frame(16, 0x78, { 0x01 }));

    std::vector<juce::MemoryBlock> pieces;
    SplitSysExStream(data.data(), data.size(), kAnyFunction, 16, pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].getSize(), 3u);
    EXPECT_EQ(pieces[1].getSize(), 8u);

    pieces.clear();
    // Only a header with function 0x78 cuts now, so the 3 garbage bytes and the 8-byte 0x77 frame
    // stay joined as one piece of 11.
    SplitSysExStream(data.data(), data.size(), 0x78, 16, pieces);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].getSize(), 11u);

    pieces.clear();
    SplitSysExStream(garbage.data(), garbage.size(), kAnyFunction, 16, pieces);
    ASSERT_EQ(pieces.size(), 1u);

    pieces.clear();
    SplitSysExStream(garbage.data(), 0, kAnyFunction, 16, pieces);
    EXPECT_TRUE(pieces.empty());
}
}

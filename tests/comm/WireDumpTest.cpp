/*
 * Checks dumps from the request to the collected image. The collectors judge a CompletedDump as a
 * whole: the request's function, the number and kinds of replies and, where there is one, the
 * footer checksum. The parsers handle a single header, data or reply message, and the builders and
 * request functions make the bytes that go out. Block files are parsed from plain bytes, with no
 * request to compare.
 */
#include "WireDumpFixtures.h"
#include "comm/wire/DumpBuilders.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/DumpRequests.h"
#include "comm/wire/WordChecksums.h"
#include <gtest/gtest.h>

using namespace comm;
using namespace wiretest;

namespace
{
CompletedDump Dump(const juce::MidiMessage& request, std::vector<juce::MidiMessage> replies)
{
    CompletedDump dump;
    dump.request = request;
    // The count has to be read before the vector is moved from. It equals the replies given, so a
    // test must change it afterwards to get a mismatch.
    dump.expectedReplies = static_cast<int>(replies.size());
    dump.replies = std::move(replies);
    return dump;
}

std::vector<uint16_t> WordsOf(const juce::MemoryBlock& block)
{
    std::vector<uint16_t> words(block.getSize() / 2);
    const auto* bytes = static_cast<const uint8_t*>(block.getData());
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return words;
}

TEST(WireDumpCollectors, PresetDumpCollectsItsWords)
{
    const auto words = Words(3000);
    PresetDumpImage image;
    ASSERT_TRUE(ParsePresetDump(Dump(Frame(16, 0x03, { 0, 1, 0 }), PresetDump(16, words, 9)), image));
    EXPECT_EQ(image.header[1], 9u);
    EXPECT_EQ(image.header[2], 3000u);
    EXPECT_EQ(WordsOf(image.data), words);
}

TEST(WireDumpCollectors, PresetDumpFailures)
{
    const auto request = Frame(16, 0x03, { 0, 1, 0 });
    const auto good = PresetDump(16, Words(10));
    PresetDumpImage image;

    auto badChecksum = Dump(request, PresetDump(16, Words(10), 1, false));
    EXPECT_FALSE(ParsePresetDump(badChecksum, image));

    auto withAck = good;
    // An acknowledgement in the middle spoils a preset dump even though the count agrees, while a
    // cabinet dump lets one pass.
    withAck.insert(withAck.begin() + 1, Frame(16, 0x64, { 0x03, 0 }));
    EXPECT_FALSE(ParsePresetDump(Dump(request, withAck), image));

    auto countMismatch = Dump(request, good);
    countMismatch.expectedReplies = 4;
    EXPECT_FALSE(ParsePresetDump(countMismatch, image));

    EXPECT_FALSE(ParsePresetDump(Dump(Frame(16, 0x19), good), image));

    auto noFooter = good;
    // Dump counts the shortened list, so the counts agree and it is the missing footer that fails.
    noFooter.pop_back();
    EXPECT_FALSE(ParsePresetDump(Dump(request, noFooter), image));

    // A data message announcing more words than its body holds.
    auto truncated = good;
    auto dataBytes = Bytes(truncated[1]);
    // Takes out the three septets of the last word and keeps the two closing bytes, so the message
    // still announces 10 words but holds 9.
    dataBytes.erase(dataBytes.end() - 5, dataBytes.end() - 2);
    Replace(truncated[1], Msg(dataBytes));
    EXPECT_FALSE(ParsePresetDump(Dump(request, truncated), image));
}

TEST(WireDumpCollectors, ShortFooterReadsChecksumZero)
{
    const auto request = Frame(16, 0x03, { 0, 1, 0 });
    auto zeroXor = PresetDump(16, { 0x1234, 0x1234 });
    // Two equal words cancel to 0. A footer with one body byte has no room for three checksum
    // septets, so it counts as 0 and its 5 is ignored.
    Replace(zeroXor.back(), Frame(16, 0x79, { 0x05 }));
    PresetDumpImage image;
    EXPECT_TRUE(ParsePresetDump(Dump(request, zeroXor), image));

    auto empty = PresetDump(16, {});
    EXPECT_TRUE(ParsePresetDump(Dump(request, empty), image));
    Replace(empty.back(), Frame(16, 0x79, { 1, 0, 0 }));
    EXPECT_FALSE(ParsePresetDump(Dump(request, empty), image));
}

TEST(WireDumpCollectors, CabDumpSkipsAcknowledgements)
{
    const auto values = Values(300);
    auto replies = IrDump(16, values, false, 12);
    // Lands between the data messages of 256 and 44 values. Dump counts it too, so the
    // acknowledgement is part of the expected replies.
    replies.insert(replies.begin() + 2, Frame(16, 0x64, { 0x19, 0 }));
    CabDumpImage image;
    ASSERT_TRUE(ParseCabDump(Dump(Frame(16, 0x19, { 12, 0 }), replies), image));
    EXPECT_EQ(image.cabNumber, 12u);
    ASSERT_EQ(image.data.getSize(), 300u * 4);
    const auto* bytes = static_cast<const uint8_t*>(image.data.getData());
    // Values are stored low byte first: values[1] is 9E3817E8, so byte 4 is E8 and byte 7 is 9E.
    EXPECT_EQ(bytes[4], values[1] & 0xFF);
    EXPECT_EQ(bytes[7], values[1] >> 24);

    auto foreign = IrDump(16, values, false);
    foreign.insert(foreign.begin() + 1, Frame(16, 0x79));
    EXPECT_FALSE(ParseCabDump(Dump(Frame(16, 0x19), foreign), image));
    Replace(foreign[1], Frame(16, 0x10));
    EXPECT_FALSE(ParseCabDump(Dump(Frame(16, 0x19), foreign), image));
}

TEST(WireDumpCollectors, LumenIrDump)
{
    const auto values = Values(600);
    LumenIrDumpImage image;
    // The 6 and the 77 come from the header of the dump, not from the request, which carries a 4.
    ASSERT_TRUE(ParseLumenIrDump(Dump(Frame(16, 0x40, { 4, 0 }), IrDump(16, values, true, 77)), image));
    EXPECT_EQ(image.field0, 6u);
    EXPECT_EQ(image.field1, 77u);
    EXPECT_EQ(image.data.getSize(), 600u * 4);
    EXPECT_FALSE(ParseLumenIrDump(Dump(Frame(16, 0x19), IrDump(16, values, true)), image));
}

// The announced count is separate from the values, so that a test can let them disagree. The
// closing 0x76 message has no body and so carries no checksum over the values.
std::vector<juce::MidiMessage> BlockDump(uint8_t model, uint16_t blockId, const std::vector<uint32_t>& values,
                                         uint16_t announced, uint8_t flags = 0)
{
    std::vector<juce::MidiMessage> messages(1);
    BlockDumpHeader header;
    header.blockId = blockId;
    header.valueCount = announced;
    header.flags = flags;
    BuildBlockDumpHeader(messages[0], model, header);
    for (size_t start = 0; start < values.size(); start += 256)
    {
        const std::vector<uint32_t> chunk(values.begin() + static_cast<std::ptrdiff_t>(start),
                                          values.begin()
                                              + static_cast<std::ptrdiff_t>(std::min(values.size(), start + 256)));
        messages.emplace_back();
        BuildBlockDumpData(messages.back(), model, static_cast<uint16_t>(chunk.size()), chunk);
    }
    messages.push_back(Frame(model, 0x76));
    return messages;
}

TEST(WireDumpCollectors, BlockDumpAndBlockFile)
{
    std::vector<uint32_t> values;
    for (uint32_t i = 0; i < 300; ++i)
        values.push_back((i * 977) & 0xFFFF);

    BlockDumpImage image;
    ASSERT_TRUE(ParseBlockDump(Dump(Frame(16, 0x1F, { 5, 0 }), BlockDump(16, 5, values, 300)), image));
    EXPECT_EQ(image.blockId, 5);
    EXPECT_EQ(image.values, values);

    BlockDumpImage shortImage;
    EXPECT_FALSE(ParseBlockDump(Dump(Frame(16, 0x1F), BlockDump(16, 5, values, 301)), shortImage));

    // The flags 0x5B are binary 1011011. The low three bits are 1, 1 and 0. The next four, from
    // bit 3 up, are 1, 1, 0, 1 and give 13 with bit 3 as the highest place; a plain shift by three
    // would give 11.
    const auto bytes = Concat({ BlockDump(7, 9, { 1, 2, 3 }, 3, 0x5B) });
    BlockDumpImage fromFile;
    ASSERT_TRUE(ParseBlockFile(bytes.data(), bytes.size(), fromFile));
    EXPECT_EQ(fromFile.blockId, 9);
    EXPECT_EQ(fromFile.flagBit0, 1);
    EXPECT_EQ(fromFile.flagBit1, 1);
    EXPECT_EQ(fromFile.flagBit2, 0);
    EXPECT_EQ(fromFile.flagValue, 13);

    // The last cut takes the 8-byte closing message and the F7 of the data message before it; the
    // others leave nothing or a bare header.
    for (size_t cut : { size_t(0), size_t(5), bytes.size() - 9 })
    {
        BlockDumpImage partial;
        EXPECT_FALSE(ParseBlockFile(bytes.data(), cut, partial)) << cut;
    }
}

TEST(WireDumpBuilders, BlockDataPadsWithZeros)
{
    juce::MidiMessage out;
    BuildBlockDumpData(out, 16, 3, { 0xFFFF });
    // Three values are announced and one is given: 0xFFFF becomes 7F 7F 03, and the two absent
    // ones are sent as three zero septets each.
    EXPECT_EQ(Bytes(out), Bytes(Frame(16, 0x75, { 3, 0, 0x7F, 0x7F, 0x03, 0, 0, 0, 0, 0, 0 })));
}

TEST(WireDumpBuilders, PresetHeaderByModel)
{
    juce::MidiMessage out;
    BuildPresetDumpHeader(out, 16, 1, 2, 3000);
    // 3000 is 23 * 128 + 56, so two septets hold it, but model 16 sends a third one all the same.
    EXPECT_EQ(Bytes(out), Bytes(Frame(16, 0x77, { 1, 2, 3000 & 0x7F, 3000 >> 7, 0 })));
    BuildPresetDumpHeader(out, 7, 1, 2, 3000);
    EXPECT_EQ(Bytes(out), Bytes(Frame(7, 0x77, { 1, 2, 3000 & 0x7F, 3000 >> 7 })));
}

struct RequestCase
{
    const char* name;
    uint8_t model;
    // A plain function pointer is enough because the lambdas in the table capture nothing and get
    // the model as an argument.
    DumpRequest (*build)(uint8_t model);
    std::vector<uint8_t> body;
    // An empty optional differs from -1: the preset request for model 9 expects -1, while capture
    // mode 2 holds no count at all.
    std::optional<int> expected;
};

TEST(WireDumpRequests, BodiesAndReplyCounts)
{
    // Cabinet numbers change shape with the model: 300 is sent as 44, 2 on model 16 and as 2, 44
    // on model 7, and model 3 has a single byte. Model 20 shares the byte order of 16 but expects
    // 66 replies, so order and count follow separate rules.
    const std::vector<RequestCase> cases = {
        { "preset 16", 16, [](uint8_t m) { return RequestPresetDump(m, 1, 0x85, 2); }, { 1, 5, 2 }, 18 },
        { "preset 6", 6, [](uint8_t m) { return RequestPresetDump(m, 1, 2, 3); }, { 1, 2 }, 66 },
        { "preset 9", 9, [](uint8_t m) { return RequestPresetDump(m, 1, 2, 3); }, { 1, 2 }, -1 },
        { "cab 16", 16, [](uint8_t m) { return RequestCabDump(m, 300); }, { 300 & 0x7F, 2 }, 10 },
        { "cab 7", 7, [](uint8_t m) { return RequestCabDump(m, 300); }, { 2, 300 & 0x7F }, 66 },
        { "cab 3", 3, [](uint8_t m) { return RequestCabDump(m, 5); }, { 5 }, 66 },
        { "cab 20", 20, [](uint8_t m) { return RequestCabDump(m, 5); }, { 5, 0 }, 66 },
        { "lumen", 16, [](uint8_t m) { return RequestLumenIrDump(m, 6, 200); }, { 6, 200 & 0x7F, 1 }, 3 },
        { "block", 16, [](uint8_t m) { return RequestBlockDump(m, 0x1234); }, { 0x34, 0x24 }, 3 },
        { "capture mode 4", 16, [](uint8_t m) { return RequestIrCapture(m, 4, 1); }, { 4, 1 }, 3 },
        { "capture mode 4 older", 7, [](uint8_t m) { return RequestIrCapture(m, 4, 1); }, { 4, 1 }, 67 },
        { "capture mode 5 older", 7, [](uint8_t m) { return RequestIrCapture(m, 5, 1); }, { 5, 1 }, 259 },
        { "capture mode 2", 16, [](uint8_t m) { return RequestIrCapture(m, 2, 0); }, { 2, 0 }, std::nullopt },
        { "nam", 16, [](uint8_t m) { return RequestNamModelDump(m, 0, 130); }, { 0, 2, 1 }, 3 },
    };
    for (const auto& c : cases)
    {
        const DumpRequest request = c.build(c.model);
        const auto bytes = Bytes(request.request);
        ASSERT_GE(bytes.size(), 8u) << c.name;
        EXPECT_EQ(bytes[4], c.model) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 6, bytes.end() - 2), c.body) << c.name;
        EXPECT_EQ(request.expectedReplies, c.expected) << c.name;
    }
}

TEST(WireDumpParsers, FirmwareReplyTextNeedsRoomBeforeTheChecksum)
{
    // Seven number bytes, 32 text bytes and 8 bytes of framing make 47. With one byte less the
    // text stays empty, but the numbers are still read and the call succeeds.
    std::vector<uint8_t> body = { 0x54, 5, 1, 2, 3, 4, 5 };
    for (int i = 0; i < 32; ++i)
        body.push_back(i < 4 ? static_cast<uint8_t>("v20b"[i]) : 0);
    FirmwareVersionInfo info;
    ASSERT_TRUE(ParseFirmwareVersionReply(Frame(16, 0x08, body), info)); // 47 bytes
    EXPECT_EQ(info.text, "v20b");
    EXPECT_EQ(info.major, 0x54u);
    EXPECT_TRUE(info.IsBeta());
    EXPECT_FLOAT_EQ(info.version, 84.05f);

    body.pop_back();
    FirmwareVersionInfo shortInfo;
    ASSERT_TRUE(ParseFirmwareVersionReply(Frame(16, 0x08, body), shortInfo)); // 46 bytes
    EXPECT_TRUE(shortInfo.text.isEmpty());
    EXPECT_EQ(shortInfo.further[4], 5u);

    FirmwareVersionInfo model17;
    // For model 17 the two bytes after the version go to places 3 and 4, not to 0 and 1.
    ASSERT_TRUE(ParseFirmwareVersionReply(Frame(17, 0x08, { 3, 2, 9, 8 }), model17));
    EXPECT_EQ(model17.further[3], 9u);
    EXPECT_EQ(model17.further[4], 8u);
    EXPECT_EQ(model17.further[0], 0u);
}

TEST(WireDumpParsers, InformationReplyMemorySizeNeedsEighteenBytes)
{
    DeviceInfoRecord info;
    StatusReply status;
    const std::vector<uint8_t> body = { 0x7F, 0x01, 1, 0, 2, 0, 3, 0, 0, 8 };
    ASSERT_TRUE(ParseStatusOrInfoReply(Frame(16, 0x47, body), info, status)); // 18 bytes
    EXPECT_EQ(info.values[0], 0xFF);
    // The last pair 0, 8 is 8 << 7, or 1024. With the 8 cut off the size reads 0, while the values
    // ahead of it are still filled.
    EXPECT_EQ(info.MemorySize(), 1024);

    ASSERT_TRUE(
        ParseStatusOrInfoReply(Frame(16, 0x47, std::vector<uint8_t>(body.begin(), body.end() - 1)), info, status));
    EXPECT_EQ(info.MemorySize(), 0);
    EXPECT_EQ(info.values[3], 3);

    // False here goes with a status reply: the call fills status and puts info back to its
    // defaults, so values from the call before do not linger.
    EXPECT_FALSE(ParseStatusOrInfoReply(Frame(16, 0x64, { 0x47, 2 }), info, status));
    EXPECT_EQ(status.function, 0x47);
    EXPECT_EQ(status.result, 2);
    EXPECT_EQ(info.values, DeviceInfoRecord().values);
}

TEST(WireDumpParsers, HeadersByModel)
{
    IrCaptureHeader capture;
    // The body 1, 0, 0 means 1 << 14 here but 1 in the system dump header below, so this count has
    // its highest septet first.
    ASSERT_TRUE(ParseIrCaptureHeader(Frame(16, 0x67, { 1, 0, 0 }), capture));
    EXPECT_EQ(capture.valueCount, 16384u);

    CabDumpHeader cab;
    // Model 7 sends the number high septet first, 1 * 128 + 2, but the count low first. Model 3
    // has one byte for the number, so its count starts a byte earlier.
    ASSERT_TRUE(ParseCabDumpHeader(Frame(7, 0x7A, { 1, 2, 3, 0 }), cab));
    EXPECT_EQ(cab.cabNumber, 130u);
    EXPECT_EQ(cab.valueCount, 3u);
    ASSERT_TRUE(ParseCabDumpHeader(Frame(3, 0x7A, { 1, 2, 3 }), cab));
    EXPECT_EQ(cab.cabNumber, 1u);
    EXPECT_EQ(cab.valueCount, 2u + (3u << 7));

    uint32_t size = 0;
    EXPECT_FALSE(ParseSystemDumpHeader(Frame(16, 0x61, { 1, 0, 0 }), size));
    EXPECT_FALSE(ParseSystemDumpHeader(Frame(7, 0x51, { 1, 0, 0 }), size));
    EXPECT_TRUE(ParseSystemDumpHeader(Frame(7, 0x61, { 1, 0, 0 }), size));
    EXPECT_EQ(size, 1u);

    std::vector<uint32_t> values { 9 };
    EXPECT_FALSE(ParseCabDumpData(Frame(3, 0x7B, { 33, 0 }), values)); // more than one message may hold
    EXPECT_EQ(values.size(), 1u);
}

TEST(WireWordChecksums, XorOfWords)
{
    const uint16_t words16[] = { 0x1234, 0x00FF };
    EXPECT_EQ(XorChecksum16(words16, 2), 0x12CBu);
    EXPECT_EQ(XorChecksum16(words16, 1), 0x1234u);
    // Null gives 0 even with a count of 2, the same result as words that cancel, so a 0 does not
    // prove that data was read.
    EXPECT_EQ(XorChecksum16(nullptr, 2), 0u);
    const uint32_t words32[] = { 0xDEADBEEF, 0xDEADBEEF };
    EXPECT_EQ(XorChecksum32(words32, 2), 0u);
    EXPECT_EQ(XorChecksum32(words32, 0), 0u);
}
}

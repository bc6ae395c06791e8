/*
 * Tests the conversion between a NAM_MODEL record and its SysEx form: a header with the target,
 * data messages that carry the record as 32-bit words, and an end message with the XOR of those
 * words. Each word travels as five 7-bit groups, lowest first. Most tests pack a sample model,
 * change the bytes and check what the parser makes of them. Two safeguards work together: a
 * checksum in each message, and the XOR word over the whole record. Other tests cover
 * re-addressing a packed model and loading a file for a slot.
 */
#include "NamFixtures.h"
#include "comm/wire/SysExFrame.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <cstring>
#include <limits>
#include <memory>

using namespace LUM_NAM;

namespace
{
// Sets a few numbers that the standard fixture lacks, which would otherwise stay NaN, so the round
// trip also carries ordinary values in those fields.
std::unique_ptr<NAM_MODEL> SampleModel()
{
    auto model = std::make_unique<NAM_MODEL>();
    juce::uint32 code = 0;
    EXPECT_TRUE(ReadNamA2Model(namtest::StandardA2().ToJson(), *model, &code));
    model->metadata.outputLevelDbu = 3.5f;
    model->drive1 = 0.5f;
    model->sens = -1.0f;
    SetNamText(model->metadata.gearType, "amp");
    return model;
}

juce::MemoryBlock Pack(const NAM_MODEL& model, int bank = 0, int slot = 5, int modelByte = 16)
{
    juce::MemoryBlock block;
    PackNamModelBlock(model, bank, slot, modelByte, block);
    return block;
}

bool Parses(const juce::MemoryBlock& block)
{
    auto model = std::make_unique<NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    return ParseNamModelSyx(block, *model, bank, slot);
}

// Index 0 is the header, 1 to 128 are the data messages and 129 is the end. Message 7, for
// example, starts at 14 + 6 * 650 = 3914.
size_t MessageOffset(size_t index)
{
    return index == 0 ? 0 : kNamHeaderMessageSize + (index - 1) * kNamDataMessageSize;
}

juce::MemoryBlock Without(const juce::MemoryBlock& block, size_t offset, size_t length)
{
    juce::MemoryBlock copy(block);
    copy.removeSection(offset, length);
    return copy;
}
}

// A data message has 6 leading bytes, 2 for the word count, 128 words of 5 bytes and 2 closing
// bytes, which makes 650. The whole is 14 + 128 * 650 + 13 = 83227 bytes. The count 128 reads
// 0x00, 0x01 because its low seven bits come first.
TEST(NamSysEx, MessageAndByteCounts)
{
    const auto model = SampleModel();
    std::vector<juce::MidiMessage> messages;
    PackNamModelSysEx(*model, 0, 3, 16, messages);
    ASSERT_EQ(messages.size(), 130u);
    EXPECT_EQ(messages.front().getRawDataSize(), 14);
    EXPECT_EQ(messages.back().getRawDataSize(), 13);
    size_t total = 0;
    for (size_t i = 0; i < messages.size(); ++i)
    {
        const auto* data = messages[i].getRawData();
        total += static_cast<size_t>(messages[i].getRawDataSize());
        EXPECT_TRUE(comm::HasValidChecksum(data, static_cast<size_t>(messages[i].getRawDataSize())));
        if (i > 0 && i < 129)
        {
            EXPECT_EQ(messages[i].getRawDataSize(), 650);
            EXPECT_EQ(data[6], 0x00);
            EXPECT_EQ(data[7], 0x01);
        }
    }
    EXPECT_EQ(total, 83227u);
    EXPECT_EQ(Pack(*model).getSize(), 83227u);
    const auto* header = messages.front().getRawData();
    EXPECT_EQ(header[5], 0x54);
    const uint8_t target[] = { 0, 3, 0, 0, 0, 1 };
    EXPECT_EQ(std::memcmp(header + 6, target, 6), 0);
}

// Slot 200 does not fit in one 7-bit byte, so it tests that the number is split and joined
// correctly. A name of 31 characters fills its field to the last place before the zero.
TEST(NamSysEx, PackThenParseReproducesTheRecord)
{
    auto model = SampleModel();
    SetNamText(model->metadata.name, juce::String::repeatedString("N", 31));
    const auto block = Pack(*model, 0, 200);
    auto parsed = std::make_unique<NAM_MODEL>();
    juce::uint8 bank = 9;
    juce::uint16 slot = 0;
    ASSERT_TRUE(ParseNamModelSyx(block, *parsed, bank, slot));
    EXPECT_EQ(bank, 0);
    EXPECT_EQ(slot, 200);
    EXPECT_EQ(std::memcmp(parsed.get(), model.get(), sizeof(NAM_MODEL)), 0);

    juce::String name;
    ASSERT_TRUE(GetNamModelNameFromSyx(block, name));
    EXPECT_EQ(name, juce::String::repeatedString("N", 31));
}

TEST(NamSysEx, ResetRecordPacksToMarkAndNaNs)
{
    auto model = std::make_unique<NAM_MODEL>();
    ResetNamModel(*model);
    std::vector<juce::MidiMessage> messages;
    PackNamModelSysEx(*model, 127, 0, 16, messages);
    // The NaN words cancel in the XOR: the end carries only the mark.
    const uint8_t end[] = { 0, 0, 0, 0, 6 };
    EXPECT_EQ(std::memcmp(messages.back().getRawData() + 6, end, 5), 0);
}

TEST(NamSysEx, BrokenSequencesAreRefused)
{
    const auto model = SampleModel();
    const auto block = Pack(*model);
    ASSERT_TRUE(Parses(block));

    struct Case
    {
        const char* name;
        juce::MemoryBlock data;
    };
    std::vector<Case> cases;

    auto flipped = block;
    // Byte 100 lies among the packed words, past the first 8 bytes, so only the content and not
    // the framing is damaged.
    static_cast<uint8_t*>(flipped.getData())[MessageOffset(7) + 100] ^= 0x01;
    cases.push_back({ "flipped bit", flipped });

    // The same bit flipped in two bytes of one message keeps its checksum but changes two words unequally.
    auto twice = block;
    // After the 8 leading bytes, offset 100 is group 2 of word 18 and offset 201 is group 3 of
    // word 38. The flips therefore hit bit 15 of one word and bit 22 of the other, and the XOR
    // word no longer matches. In equal group positions they would cancel and go unnoticed.
    static_cast<uint8_t*>(twice.getData())[MessageOffset(7) + 100] ^= 0x02;
    static_cast<uint8_t*>(twice.getData())[MessageOffset(7) + 201] ^= 0x02;
    cases.push_back({ "word changed, checksum kept", twice });

    cases.push_back({ "missing data message", Without(block, MessageOffset(9), kNamDataMessageSize) });
    cases.push_back({ "missing header", Without(block, 0, kNamHeaderMessageSize) });
    cases.push_back({ "missing end", Without(block, block.getSize() - kNamEndMessageSize, kNamEndMessageSize) });

    auto two = block;
    two.append(block.getData(), block.getSize());
    cases.push_back({ "two models", two });
    cases.push_back({ "empty", juce::MemoryBlock() });
    // The cut falls inside data message 8, which spans bytes 4564 to 5213.
    cases.push_back({ "cut short", juce::MemoryBlock(block.getData(), 5000) });

    for (const auto& c : cases)
        EXPECT_FALSE(Parses(c.data)) << c.name;
}

TEST(NamSysEx, OtherSplitsAndLateHeaderParse)
{
    const auto model = SampleModel();
    const auto block = Pack(*model, 0, 1);
    // Rebuild the data as 64 messages of 256 words, with the header moved after the data.
    const auto* bytes = static_cast<const uint8_t*>(block.getData());
    juce::MemoryBlock rebuilt;
    for (size_t k = 0; k < 64; ++k)
    {
        // The count 256 is 0 + 2 * 128, written low seven bits first. The parser must take the
        // length from here and not assume 128 words per message.
        std::vector<uint8_t> body { 0x00, 0x02 };
        for (size_t half = 0; half < 2; ++half)
        {
            // Skips the 6 leading bytes and the 2 count bytes of the packed message, leaving its
            // 640 bytes of words. For k = 63 the halves come from messages 127 and 128, the last
            // two.
            const auto* source = bytes + MessageOffset(1 + 2 * k + half) + 8;
            body.insert(body.end(), source, source + 640);
        }
        juce::MidiMessage message;
        comm::BuildSysExMessage(message, 0x55, body.data(), static_cast<int>(body.size()), 16);
        EXPECT_EQ(message.getRawDataSize(), 1290);
        rebuilt.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
    }
    rebuilt.append(bytes, kNamHeaderMessageSize);
    rebuilt.append(bytes + block.getSize() - kNamEndMessageSize, kNamEndMessageSize);
    auto parsed = std::make_unique<NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    ASSERT_TRUE(ParseNamModelSyx(rebuilt, *parsed, bank, slot));
    EXPECT_EQ(std::memcmp(parsed.get(), model.get(), sizeof(NAM_MODEL)), 0);
}

// Word 7 carries the mark in its top byte. A dump without it still has to be consistent, so both
// the data message and the end message are rebuilt with new checksums. Otherwise the parser would
// refuse it as broken instead of reporting an empty slot.
TEST(NamSysEx, DumpWithoutMarkIsAnEmptySlot)
{
    auto model = SampleModel();
    auto block = Pack(*model);
    // Clear the mark: the septets of word 7 sit in the first data message; rebuild that message.
    std::vector<juce::MidiMessage> messages;
    PackNamModelSysEx(*model, 0, 5, 16, messages);
    std::vector<uint8_t> body(messages[1].getRawData() + 6, messages[1].getRawData() + 648);
    uint32_t word7 = 0;
    // Word 7 starts 7 * 5 = 35 bytes after the two count bytes.
    for (size_t i = 0; i < 5; ++i)
        word7 |= static_cast<uint32_t>(body[2 + 35 + i]) << (7 * i);
    word7 &= 0x00FFFFFFu;
    for (size_t i = 0; i < 5; ++i)
        body[2 + 35 + i] = static_cast<uint8_t>((word7 >> (7 * i)) & 0x7F);
    juce::MidiMessage data;
    comm::BuildSysExMessage(data, 0x55, body.data(), static_cast<int>(body.size()), 16);
    std::vector<uint8_t> endBody(messages.back().getRawData() + 6, messages.back().getRawData() + 11);
    // The fifth group starts at bit 28, so the value 6 covers bits 29 and 30.
    endBody[4] ^= 0x06; // the XOR loses the mark's bits 29 and 30
    juce::MidiMessage end;
    comm::BuildSysExMessage(end, 0x56, endBody.data(), 5, 16);
    messages[1] = data;
    messages.back() = end;
    juce::MemoryBlock rebuilt;
    for (const auto& m : messages)
        rebuilt.append(m.getRawData(), static_cast<size_t>(m.getRawDataSize()));

    auto parsed = std::make_unique<NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    ASSERT_TRUE(ParseNamModelSyx(rebuilt, *parsed, bank, slot));
    EXPECT_EQ(parsed->valid, 0u);
    EXPECT_STREQ(parsed->metadata.name, "<EMPTY>");
}

// A model whose level or amp value is an infinity (a .syx or backup file written by anything) is refused as a
// .nam file with such a value is: it parses to nothing with the reason, is not re-addressed for sending, and a
// bank holding it is not to be sent. NaN, which the device's empty slots and reset records hold, is kept.
TEST(NamSysEx, InfiniteLevelsAreRefusedNaNIsKept)
{
    const float infinity = std::numeric_limits<float>::infinity();
    // Each field function returns a pointer into the record it is given, so one loop can set any
    // of the members.
    const struct
    {
        const char* label;
        float* (*field)(NAM_MODEL&);
        float value;
        bool parses;
    } cases[] = {
        { "gain +inf", [](NAM_MODEL& m) { return &m.metadata.gain; }, infinity, false },
        { "loudness -inf", [](NAM_MODEL& m) { return &m.metadata.loudness; }, -infinity, false },
        { "output level +inf", [](NAM_MODEL& m) { return &m.metadata.outputLevelDbu; }, infinity, false },
        { "master -inf", [](NAM_MODEL& m) { return &m.master; }, -infinity, false },
        { "sensitivity +inf", [](NAM_MODEL& m) { return &m.sens; }, infinity, false },
        { "largest gain", [](NAM_MODEL& m) { return &m.metadata.gain; }, std::numeric_limits<float>::max(), true },
        { "gain NaN", [](NAM_MODEL& m) { return &m.metadata.gain; }, std::numeric_limits<float>::quiet_NaN(), true },
    };
    const auto good = Pack(*SampleModel());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto model = SampleModel();
        *c.field(*model) = c.value;
        // Packing does not refuse an infinity; the check happens when the bytes are parsed or
        // re-addressed.
        const auto block = Pack(*model);
        auto parsed = std::make_unique<NAM_MODEL>();
        juce::uint8 bank = 0;
        juce::uint16 slot = 0;
        juce::uint32 code = 99;
        EXPECT_EQ(ParseNamModelSyx(block, *parsed, bank, slot, &code), c.parses);
        EXPECT_EQ(code, c.parses ? NAM_READ_OK : NAM_READ_LEVELS);

        const auto* bytes = static_cast<const uint8_t*>(block.getData());
        EXPECT_EQ(NamSyxLevelsUsable(bytes, block.getSize()), c.parses);
        juce::MemoryBlock out;
        EXPECT_EQ(RetargetNamModelSyx(bytes, block.getSize(), 0, 3, 16, out), c.parses);
        EXPECT_EQ(out.isEmpty(), !c.parses);

        // The model second in a bank of two.
        auto bank2 = good;
        // A good model comes first, so the check has to go on to the second. ParseNamModelSyx
        // would refuse two models at once, whatever their levels.
        bank2.append(block.getData(), block.getSize());
        EXPECT_EQ(NamSyxLevelsUsable(static_cast<const uint8_t*>(bank2.getData()), bank2.getSize()), c.parses);
    }
    // A reset record, as an empty slot of the device comes, parses as before.
    auto reset = std::make_unique<NAM_MODEL>();
    ResetNamModel(*reset);
    EXPECT_TRUE(Parses(Pack(*reset)));
}

TEST(NamSysEx, RetargetRewritesHeaderAndModelByte)
{
    const auto model = SampleModel();
    const auto block = Pack(*model, 0, 9, 18);
    juce::MemoryBlock out;
    // The result must equal a model packed for bank 127, slot 0 and model byte 16 from the start,
    // although the input was packed for slot 9 with model byte 18. Every message therefore needs
    // its model byte and checksum to be right.
    ASSERT_TRUE(RetargetNamModelSyx(static_cast<const uint8_t*>(block.getData()), block.getSize(), 127, 0, 16, out));
    EXPECT_EQ(out.getSize(), block.getSize());
    auto parsed = std::make_unique<NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 9;
    ASSERT_TRUE(ParseNamModelSyx(out, *parsed, bank, slot));
    EXPECT_EQ(bank, 127);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(Pack(*model, 127, 0, 16), out);

    // A stray byte between two messages, a second header and a lacking header are each refused:
    // the input must be one complete model with nothing in between.
    auto gap = block;
    gap.insert("\x01", 1, kNamHeaderMessageSize);
    auto twoHeaders = block;
    twoHeaders.append(block.getData(), kNamHeaderMessageSize);
    auto noHeader = Without(block, 0, kNamHeaderMessageSize);
    for (const auto* input : { &gap, &twoHeaders, &noHeader })
    {
        // Filled beforehand, so an empty block afterwards proves that the refusal cleared it.
        out.replaceAll("x", 1);
        EXPECT_FALSE(
            RetargetNamModelSyx(static_cast<const uint8_t*>(input->getData()), input->getSize(), 0, 1, 16, out));
        EXPECT_TRUE(out.isEmpty());
    }
}

TEST(NamSysEx, LoadFileNamesAnUnnamedModelAfterTheFile)
{
    testsupport::TempFolder folder;
    auto document = namtest::StandardA2();
    // No name member here, so the name comes from the file: 50 characters cut to 31, which ends in
    // the "L" of the fourth "Long".
    document.metadata = "\"loudness\": -1, \"gain\": 0.1";
    const auto file = folder.child(juce::String::repeatedString("Long Name ", 5) + ".nam");
    file.replaceWithText(document.ToJson());
    juce::MemoryBlock out;
    juce::uint32 code = 9;
    ASSERT_TRUE(LoadNamModelForSlot(file, 127, 16, out, &code));
    EXPECT_EQ(code, 0u);
    juce::String name;
    ASSERT_TRUE(GetNamModelNameFromSyx(out, name));
    EXPECT_EQ(name, juce::String::repeatedString("Long Name ", 5).substring(0, 31));

    // Unlike RetargetNamModelSyx, which empties its output on refusal, a failed load leaves the
    // caller's block as it was.
    juce::MemoryBlock untouched("abc", 3);
    EXPECT_FALSE(LoadNamModelForSlot(folder.child("missing.nam"), 127, 16, untouched, &code));
    EXPECT_EQ(code, 1u);
    EXPECT_EQ(untouched.getSize(), 3u);
}

/*
 * Checks the way a preset image, a run of 16-bit words, is written as SysEx messages and read
 * back. PresetTranslator writes its result image and loads into its source image, so a round trip
 * compares the two. A dump is a header with the word count, data messages and a footer with the
 * checksum. The helpers Header, Data and Footer build these by hand, which lets the failure cases
 * break one rule at a time. Further tests read the preset name from the image, split a dump into
 * messages and compute the image's CRC.
 */
#include <gtest/gtest.h>
#include "effects/presets/ImageWords.h"
#include "effects/presets/PresetDumpMessages.h"
#include "effects/presets/PresetTranslator.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFrameReader.h"
#include <vector>

using namespace effects::presets;

namespace
{
juce::MemoryBlock ImageOfWords(size_t words, uint16_t seed = 7)
{
    juce::MemoryBlock image(words * 2, true);
    // Cut to 16 bits, the first word is 21377 for seed 7. The factor is odd then, so no word
    // repeats within 65536, and chunks that were swapped or lost would show.
    for (size_t i = 0; i < words; ++i)
        WriteWord(image, i, static_cast<uint16_t>(seed * 40503u * (i + 1)));
    return image;
}

juce::MemoryBlock Dump(const juce::MemoryBlock& image, uint8_t model, uint16_t location0 = 3, uint16_t location1 = 5)
{
    PresetTranslator writer;
    writer.SetResultImage(image, model);
    writer.SetDumpLocation(location0, location1);
    juce::MemoryBlock out;
    EXPECT_TRUE(writer.WriteSysEx(out));
    return out;
}

std::vector<ByteSpan> Messages(const juce::MemoryBlock& dump, uint8_t model)
{
    std::vector<ByteSpan> messages;
    PresetDumpScanner scanner(dump.getData(), dump.getSize(), model);
    ByteSpan message;
    while (scanner.Next(message))
        messages.push_back(message);
    return messages;
}

juce::MemoryBlock Join(std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryBlock joined;
    for (const auto& part : parts)
        joined.append(part.getData(), part.getSize());
    return joined;
}

juce::MemoryBlock Message(uint8_t model, uint8_t function, std::vector<uint8_t> body)
{
    juce::MemoryBlock out;
    comm::AppendSysExMessage(out, function, body.data(), body.size(), model);
    return out;
}

// SysEx body bytes carry 7 bits, so the count is split: 300 words become 44 and 2, as 2 * 128 +
// 44. The last byte is fixed at 0, which limits this helper to 16383 words.
juce::MemoryBlock Header(uint8_t model, uint32_t words)
{
    return Message(model, comm::FN_PRESET_HEADER,
                   { 1, 2, static_cast<uint8_t>(words & 0x7F), static_cast<uint8_t>((words >> 7) & 0x7F), 0 });
}

// The count goes into one byte, so at most 127 words fit. A word takes three bytes of 7, 7 and 2
// bits, low part first: 0xFFFF becomes 7F 7F 03.
juce::MemoryBlock Data(uint8_t model, std::vector<uint16_t> words)
{
    std::vector<uint8_t> body { static_cast<uint8_t>(words.size()), 0 };
    for (uint16_t w : words)
    {
        body.push_back(static_cast<uint8_t>(w & 0x7F));
        body.push_back(static_cast<uint8_t>((w >> 7) & 0x7F));
        body.push_back(static_cast<uint8_t>(w >> 14));
    }
    return Message(model, comm::FN_PRESET_DATA, body);
}

// The checksum is the XOR of the image's words, split like a data word. For the words 1, 2 and 3
// it is 0.
juce::MemoryBlock Footer(uint8_t model, uint32_t checksum)
{
    return Message(model, comm::FN_PRESET_FOOTER,
                   { static_cast<uint8_t>(checksum & 0x7F), static_cast<uint8_t>((checksum >> 7) & 0x7F),
                     static_cast<uint8_t>(checksum >> 14) });
}
}

TEST(PresetDump, FullImageOfModel16)
{
    const auto image = ImageOfWords(16384);
    const auto dump = Dump(image, 16, 12, 34);
    const auto messages = Messages(dump, 16);
    // 16384 words make 16 data messages of 1024, plus header and footer.
    ASSERT_EQ(messages.size(), 18u);
    EXPECT_EQ(messages.front().data[5], comm::FN_PRESET_HEADER);
    EXPECT_EQ(messages.front().size, 13u);
    for (size_t i = 1; i <= 16; ++i)
    {
        EXPECT_EQ(messages[i].data[5], comm::FN_PRESET_DATA);
        // Eight bytes of framing, two for the count and 1024 * 3 for the words make 3082.
        EXPECT_EQ(messages[i].size, 3082u);
    }
    EXPECT_EQ(messages.back().data[5], comm::FN_PRESET_FOOTER);
    EXPECT_EQ(messages.back().size, 11u);

    PresetTranslator reader;
    ASSERT_TRUE(reader.LoadSysEx(dump, 16));
    EXPECT_TRUE(reader.GetSourceImage() == image);
    EXPECT_EQ(reader.GetDumpLocation0(), 12);
    EXPECT_EQ(reader.GetDumpLocation1(), 34);
    EXPECT_EQ(reader.GetDataMessageCount(), 16u);

    // Writing the loaded image again gives the same bytes.
    reader.SetResultImage(reader.GetSourceImage(), 16);
    juce::MemoryBlock again;
    ASSERT_TRUE(reader.WriteSysEx(again));
    EXPECT_TRUE(again == dump);
}

TEST(PresetDump, OlderModelsUseSmallMessages)
{
    const auto dump = Dump(ImageOfWords(2048), 3);
    const auto messages = Messages(dump, 3);
    // Model 3 takes 64 words to a message: 2048 / 64 = 32 data messages, plus header and footer.
    // Each has 8 + 2 + 64 * 3 = 202 bytes.
    ASSERT_EQ(messages.size(), 34u);
    EXPECT_EQ(messages.front().size, 12u);
    EXPECT_EQ(messages[1].size, 202u);
}

TEST(PresetDump, ShortLastChunkIsPaddedAndCountsItsWords)
{
    // 1030 is 1024 + 6, so the second data message holds 6 words yet keeps its full length of 3082
    // bytes.
    const auto image = ImageOfWords(1030);
    const auto dump = Dump(image, 16);
    const auto messages = Messages(dump, 16);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2].size, 3082u);
    const comm::SysExFrameReader chunk(messages[2].data, messages[2].size);
    // The count follows the function byte, at offset 6, as two 7-bit parts. It tells the reader
    // where the padding starts, so the image comes back with 1030 words.
    ASSERT_TRUE(chunk.BodyHolds(6, 2));
    EXPECT_EQ(chunk.Septets(6, 2), 6u);
    PresetTranslator reader;
    ASSERT_TRUE(reader.LoadSysEx(dump, 16));
    EXPECT_TRUE(reader.GetSourceImage() == image);
}

TEST(PresetDump, DataMessagesAloneLoad)
{
    PresetTranslator reader;
    // Neither header nor footer is required. 0xFFFF also proves that the top two bits, sent in a
    // third byte, are put back.
    ASSERT_TRUE(reader.LoadSysEx(Join({ Data(16, { 1, 2 }), Data(16, { 0xFFFF }) }), 16));
    EXPECT_EQ(WordCount(reader.GetSourceImage()), 3u);
    EXPECT_EQ(ReadWord(reader.GetSourceImage(), 2), 0xFFFF);
}

TEST(PresetDump, BytesBeforeTheFirstMessageAreSkipped)
{
    // The stray 0xF7 closes no message and must not disturb the search for the first start.
    const uint8_t junk[] = { 1, 2, 3, 0xF7 };
    juce::MemoryBlock input(junk, sizeof(junk));
    input.append(Data(16, { 9 }).getData(), Data(16, { 9 }).getSize());
    PresetTranslator reader;
    EXPECT_TRUE(reader.LoadSysEx(input, 16));
}

struct LoadFailure
{
    const char* name;
    juce::MemoryBlock input;
    PresetError error;
};

TEST(PresetDump, LoadFailuresReportTheirErrorPair)
{
    auto corrupt = Data(16, { 1, 2, 3 });
    // Byte 9 is the middle part of the first word. The frame keeps its length and its checksum
    // byte, so only the checksum test can fail.
    static_cast<uint8_t*>(corrupt.getData())[9] ^= 0x01;
    // The count says 3 words, only 1 is there.
    const auto truncatedData = Message(16, comm::FN_PRESET_DATA, { 3, 0, 1, 0, 0 });

    // A case breaks one rule and keeps the others where it can. "Too many words" announces 1 + 8 *
    // 128 = 1025, one above the limit of 1024. "Word count differs" has a correct XOR, and
    // "checksum differs" has a correct count but 7 in place of 0. A footer without a header is
    // reported as a wrong word count.
    const std::vector<LoadFailure> cases = {
        { "empty input", {}, errors::EmptyInput },
        { "no message of the model", Data(17, { 1 }), errors::NoDataOrWrongModel },
        { "header only", Header(16, 0), errors::NoDataOrWrongModel },
        { "wrong checksum", corrupt, errors::MessageChecksum },
        { "foreign model between two", Join({ Data(16, { 1 }), Data(17, { 2 }), Data(16, { 3 }) }),
          errors::MessageChecksum },
        { "unknown function", Message(16, 0x64, { 0, 0 }), errors::BadMessage },
        { "second header", Join({ Header(16, 1), Header(16, 1) }), errors::SecondHeader },
        { "header too short", Message(16, comm::FN_PRESET_HEADER, { 1, 2, 3 }), errors::BadHeader },
        { "data cut short", truncatedData, errors::BadData },
        { "too many words", Message(16, comm::FN_PRESET_DATA, { 0x01, 0x08 }), errors::BadData },
        { "footer too short", Join({ Data(16, { 1 }), Message(16, comm::FN_PRESET_FOOTER, { 1 }) }),
          errors::BadFooter },
        { "word count differs", Join({ Header(16, 2), Data(16, { 1, 2, 3 }), Footer(16, 1 ^ 2 ^ 3) }),
          errors::WordCountMismatch },
        { "checksum differs", Join({ Header(16, 3), Data(16, { 1, 2, 3 }), Footer(16, 7) }), errors::ImageChecksum },
        { "second footer", Join({ Header(16, 1), Data(16, { 5 }), Footer(16, 5), Footer(16, 5) }),
          errors::SecondFooter },
        { "footer without header", Join({ Data(16, { 5 }), Footer(16, 5) }), errors::WordCountMismatch },
    };
    for (const auto& c : cases)
    {
        PresetTranslator reader;
        EXPECT_FALSE(reader.LoadSysEx(c.input, 16)) << c.name;
        EXPECT_EQ(reader.GetLastError(), c.error) << c.name;
    }
}

// The second message has an unknown function and stops the load, but the two words of the first
// stay in the source image.
TEST(PresetDump, FailedLoadKeepsTheWordsReadSoFar)
{
    PresetTranslator reader;
    EXPECT_FALSE(reader.LoadSysEx(Join({ Data(16, { 1, 2 }), Message(16, 0x12, {}) }), 16));
    EXPECT_EQ(WordCount(reader.GetSourceImage()), 2u);
}

TEST(PresetDump, OldModelsCannotAnnounceMoreWordsThanTheirHeaderHolds)
{
    PresetTranslator writer;
    // Model 3's header is one byte shorter than model 16's and has room for two 7-bit count parts,
    // 16383 at most. 20000 words are refused before anything is written to out.
    writer.SetResultImage(ImageOfWords(20000), 3);
    juce::MemoryBlock out;
    EXPECT_FALSE(writer.WriteSysEx(out));
    EXPECT_EQ(writer.GetLastError(), errors::BadHeader);
    EXPECT_EQ(out.getSize(), 0u);
}

TEST(PresetDump, EmptyResultWritesNothing)
{
    PresetTranslator writer;
    juce::MemoryBlock out;
    // No result image is no error: the call succeeds and leaves out empty.
    EXPECT_TRUE(writer.WriteSysEx(out));
    EXPECT_EQ(out.getSize(), 0u);
}

TEST(PresetName, CurrentModels)
{
    struct Case
    {
        uint16_t marker;
        const char* name;
        const char* expected;
    };
    // The name counts only when the marker word is 0xAA55. Blanks are trimmed, so four spaces give
    // an empty name, while a name with no characters gives "EMPTY". Of 40 characters 31 are kept,
    // and the single byte E9 comes back as the two bytes of UTF-8.
    const Case cases[] = {
        { 0xAA55, "  Clean Lead  ", "Clean Lead" },
        { 0xAA55, "    ", "" },
        { 0xAA55, "", "EMPTY" },
        { 0x1234, "Ignored", "EMPTY" },
        { 0xAA55, "0123456789012345678901234567890123456789", "0123456789012345678901234567890" },
        { 0xAA55, "Caf\xE9", "Caf\xC3\xA9" },
    };
    for (const auto& c : cases)
    {
        // The zeroed image ends a short name by itself. At most 32 bytes are copied in from byte
        // 8, well within the 64.
        juce::MemoryBlock image(64, true);
        WriteWord(image, 1, c.marker);
        std::memcpy(static_cast<uint8_t*>(image.getData()) + 8, c.name, std::min<size_t>(std::strlen(c.name), 32));
        PresetTranslator reader;
        ASSERT_TRUE(reader.LoadSysEx(Dump(image, 16), 16));
        juce::String name;
        reader.ReadPresetName(name);
        EXPECT_EQ(name, juce::String(juce::CharPointer_UTF8(c.expected))) << c.name;
    }
}

TEST(PresetName, OlderModelsSkipMissingCharacters)
{
    juce::MemoryBlock image(68, true);
    const char* text = "AB";
    // Older models store one character to a word from word 2 on, in the low byte: 0x1200 with 'A'
    // still reads as 'A'. Words with 0x00FF or 0 are passed over and do not end the name.
    WriteWord(image, 2, 0x00FF);
    WriteWord(image, 3, static_cast<uint16_t>(0x1200 | text[0]));
    WriteWord(image, 4, 0);
    WriteWord(image, 5, static_cast<uint16_t>(text[1]));
    PresetTranslator reader;
    ASSERT_TRUE(reader.LoadSysEx(Dump(image, 3), 3));
    juce::String name;
    reader.ReadPresetName(name);
    EXPECT_EQ(name, "AB");

    PresetTranslator shortImage;
    // Ten words are too few to hold a name, so the reader answers "EMPTY".
    ASSERT_TRUE(shortImage.LoadSysEx(Dump(ImageOfWords(10), 3), 3));
    juce::String untouched;
    shortImage.ReadPresetName(untouched);
    EXPECT_EQ(untouched, "EMPTY");
}

TEST(PresetDumpScanner, StrayEndByteInsideABodyDoesNotSplit)
{
    auto first = Data(16, { 1 });
    // Without its end byte the first message runs on to the 0xF7 of the second, so the scanner
    // finds one message. With both end bytes in place it finds two.
    static_cast<uint8_t*>(first.getData())[first.getSize() - 1] = 0x00; // no F7 before the next header
    const auto input = Join({ first, Data(16, { 2 }) });
    EXPECT_EQ(Messages(input, 16).size(), 1u);
    EXPECT_EQ(Messages(Join({ Data(16, { 1 }), Data(16, { 2 }) }), 16).size(), 2u);
}

TEST(PresetImageCrc, KnownRegistersOverTheCountedBytesWithTheChecksumWordAsZero)
{
    // "123456789" has "56" where the checksum word sits; the expected registers are CRC-16/XMODEM's over
    // "1234\0\0789" (or over its first bytes) from each starting value.
    const juce::MemoryBlock image("123456789", 9);
    struct Case
    {
        size_t byteCount;
        uint16_t initial;
        uint16_t expected;
    };
    // Three bytes end before the checksum word at offset 4. A count of 100 is cut to the 9 bytes
    // there are, so it gives 0x6106 just as 9 does.
    const Case cases[] = {
        { 9, 0x0000, 0x150A }, { 9, 0xAA55, 0x6106 }, { 9, 0xFFFF, 0x0D78 },
        { 3, 0x0000, 0x9752 }, { 3, 0xAA55, 0x1C45 }, { 100, 0xAA55, 0x6106 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PresetImageCrc(image, c.byteCount, c.initial), c.expected)
            << c.byteCount << " bytes from " << c.initial;
}

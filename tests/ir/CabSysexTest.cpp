#include "IrTestSupport.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "ir/IrResampler.h"
#include "comm/wire/SysExFrame.h"
#include <gtest/gtest.h>
#include <random>

namespace
{
std::vector<uint32_t> RandomWords(size_t count, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint32_t> words(count);
    for (auto& w : words)
        w = random();
    return words;
}

comm::FirmwareVersionInfo Firmware(uint8_t model, uint32_t major)
{
    comm::FirmwareVersionInfo info;
    info.model = model;
    info.major = major;
    return info;
}

void FixChecksum(std::vector<uint8_t>& message)
{
    message[message.size() - 2] = comm::SysExChecksum(message.data(), message.size() - 2);
}

bool Parses(const juce::MemoryBlock& blob, std::vector<uint32_t>* words = nullptr)
{
    juce::MemoryBlock out;
    const bool ok = ir::ParseCabSysex(static_cast<const uint8_t*>(blob.getData()), blob.getSize(), out);
    if (words != nullptr)
        *words = irtest::Words(out);
    return ok;
}

juce::MemoryBlock StandardDump(const std::vector<uint32_t>& words, uint8_t model, int kind = 2, uint16_t slot = 5)
{
    juce::MemoryBlock out;
    const uint16_t info[5] = { 0, 100, 28, 0, 512 };
    EXPECT_TRUE(ir::PackCabSysexData(words.data(), words.size() * 4, kind, slot, Firmware(model, 20), info, out));
    return out;
}

juce::MemoryBlock LumenDump(const std::vector<uint32_t>& words, uint8_t model, uint8_t bank = 6, uint16_t slot = 3)
{
    juce::MemoryBlock out;
    EXPECT_TRUE(ir::PackCabSysexHeader(words.data(), words.size() * 4, model, bank, slot, out));
    return out;
}

TEST(CabSysex, StandardDumpRoundTripsForEveryModelLayout)
{
    const auto image = RandomWords(ir::kStandardImageWords, 1);
    for (uint8_t model : { 3, 6, 7, 8, 10, 16, 17, 18, 20, 21 })
    {
        SCOPED_TRACE(static_cast<int>(model));
        const auto blob = StandardDump(image, model);
        const auto messages = irtest::Messages(blob);
        const size_t capacity = model >= 16 ? 256 : 32;
        ASSERT_EQ(messages.size(), 2 + image.size() / capacity);
        for (size_t i = 1; i + 1 < messages.size(); ++i)
            EXPECT_EQ(messages[i].size(), 8 + 2 + 5 * capacity);
        for (const auto& m : messages)
            EXPECT_EQ(m[4], model);
        std::vector<uint32_t> words;
        ASSERT_TRUE(Parses(blob, &words));
        EXPECT_EQ(words, image);
    }
}

TEST(CabSysex, StandardHeaderCarriesTheLocationInTheModelsLayout)
{
    const auto image = RandomWords(16, 2);
    // Model 16, kind 2: 2048 + slot, low group first; count in two groups.
    auto header = irtest::Messages(StandardDump(image, 16, 2, 5))[0];
    EXPECT_EQ(header[6], (2048 + 5) & 0x7F);
    EXPECT_EQ(header[7], (2048 + 5) >> 7);
    EXPECT_EQ(header[8], 16);
    // Model 7, kind 1 at firmware 20: base = third info number 28, high group first.
    header = irtest::Messages(StandardDump(image, 7, 1, 200))[0];
    EXPECT_EQ(header[6], 228 >> 7);
    EXPECT_EQ(header[7], 228 & 0x7F);
    // Model 16 kind 1: base = second + third info numbers.
    header = irtest::Messages(StandardDump(image, 16, 1, 1))[0];
    EXPECT_EQ(header[6] | (header[7] << 7), 129);
    // Model 3, kind 2: one byte of location (the slot's low 8 bits), then the count.
    header = irtest::Messages(StandardDump(image, 3, 2, 3))[0];
    EXPECT_EQ(header[6], 3);
    EXPECT_EQ(header[7], 16);
    // A model byte without a location scheme writes location 0.
    header = irtest::Messages(StandardDump(image, 10, 2, 3))[0];
    EXPECT_EQ(header[6], 0);
}

TEST(CabSysex, LumenDumpRoundTripsAndUsesTheThirdCountGroup)
{
    const auto image = RandomWords(ir::kLumenImageWords, 3);
    for (uint8_t model : { 7, 16 })
    {
        SCOPED_TRACE(static_cast<int>(model));
        const auto blob = LumenDump(image, model);
        const auto messages = irtest::Messages(blob);
        ASSERT_EQ(messages.size(), 258u);
        EXPECT_EQ(messages[0][6], 6);
        EXPECT_EQ(messages[0][7], 3);
        EXPECT_EQ(messages[0][11], 4) << "65536 needs the third 7-bit group";
        std::vector<uint32_t> words;
        ASSERT_TRUE(Parses(blob, &words));
        EXPECT_EQ(words, image);
    }
}

TEST(CabSysex, CaptureDumpRoundTripsDecipheredForEveryLayout)
{
    const auto key = irtest::HandedKey();
    const auto plain = RandomWords(8192, 4);
    auto sent = plain;
    ir::EncipherBlocks(sent.data(), 8192, irtest::TestKey());
    for (uint8_t model : { 7, 16 })
    {
        SCOPED_TRACE(static_cast<int>(model));
        const auto blob = irtest::CaptureDump(sent, model, 8192);
        juce::MemoryBlock words;
        ASSERT_TRUE(ir::ParseCaptureDumpSysex(static_cast<const uint8_t*>(blob.getData()), blob.getSize(), key, words));
        EXPECT_EQ(irtest::Words(words), plain);
    }
    std::vector<uint32_t> shortSent(sent.begin(), sent.end() - 1);
    const auto shortBlob = irtest::CaptureDump(shortSent, 16, 8191);
    juce::MemoryBlock words;
    EXPECT_FALSE(
        ir::ParseCaptureDumpSysex(static_cast<const uint8_t*>(shortBlob.getData()), shortBlob.getSize(), key, words));
}

TEST(CabSysex, CaptureDumpNeedsTheCipherKey)
{
    const auto blob = irtest::CaptureDump(RandomWords(8192, 5), 16, 8192);
    juce::MemoryBlock words;
    EXPECT_FALSE(
        ir::ParseCaptureDumpSysex(static_cast<const uint8_t*>(blob.getData()), blob.getSize(), std::nullopt, words));
}

struct FailureCase
{
    const char* name;
    void (*damage)(std::vector<std::vector<uint8_t>>& messages);
};

const FailureCase kFailures[] = {
    { "bad checksum", [](auto& m) { m[3][m[3].size() - 2] ^= 0x01; } },
    { "second header", [](auto& m) { m.insert(m.begin() + 2, m[0]); } },
    { "second end", [](auto& m) { m.push_back(m.back()); } },
    { "preset function byte",
      [](auto& m) {
          m[2][5] = comm::FN_PRESET_DATA;
          FixChecksum(m[2]);
      } },
    { "wrong word count",
      [](auto& m) {
          m[0][8] = 0x7F;
          m[0][9] = 0x0F;
          FixChecksum(m[0]);
      } },
    { "end checksum",
      [](auto& m) {
          m.back()[6] ^= 0x01;
          FixChecksum(m.back());
      } },
    { "count past the message",
      [](auto& m) {
          m[1].erase(m[1].end() - 12, m[1].end() - 2);
          FixChecksum(m[1]);
      } },
    { "count above a message's capacity",
      [](auto& m) {
          m[1][6] = 0x01;
          m[1][7] = 0x02;
          FixChecksum(m[1]);
      } },
};

TEST(CabSysex, DamagedDumpsFail)
{
    const auto image = RandomWords(ir::kStandardImageWords, 6);
    const auto messages = irtest::Messages(StandardDump(image, 16));
    for (const auto& failure : kFailures)
    {
        SCOPED_TRACE(failure.name);
        auto damaged = messages;
        failure.damage(damaged);
        EXPECT_FALSE(Parses(irtest::Join(damaged)));
    }
    auto lumen = irtest::Messages(LumenDump(RandomWords(1024, 7), 16));
    lumen[2].erase(lumen[2].end() - 7, lumen[2].end() - 2);
    FixChecksum(lumen[2]);
    EXPECT_FALSE(Parses(irtest::Join(lumen))) << "a data message that announces more words than it carries";
    EXPECT_FALSE(Parses(juce::MemoryBlock()));
}

TEST(CabSysex, HeaderAndEndAreOptional)
{
    const auto image = RandomWords(ir::kStandardImageWords, 8);
    const auto messages = irtest::Messages(StandardDump(image, 16));
    std::vector<uint32_t> words;
    EXPECT_TRUE(Parses(irtest::Join({ messages.begin() + 1, messages.end() - 1 }), &words));
    EXPECT_EQ(words, image);
    EXPECT_TRUE(Parses(irtest::Join({ messages.begin(), messages.end() - 1 })));

    auto announced2047 = messages;
    announced2047[0][8] = 2047 & 0x7F;
    announced2047[0][9] = 2047 >> 7;
    FixChecksum(announced2047[0]);
    EXPECT_FALSE(Parses(irtest::Join(announced2047)));
    EXPECT_TRUE(Parses(irtest::Join({ announced2047.begin(), announced2047.end() - 1 })));
}

TEST(CabSysex, ConvertsForTheTargetModel)
{
    auto image = RandomWords(ir::kStandardImageWords, 9);
    const auto blob = StandardDump(image, 16);
    const uint16_t info[5] = { 0, 100, 28, 0, 512 };
    juce::MemoryBlock out;
    ASSERT_TRUE(ir::ConvertCabSysexForModel(blob, 3, 0x0C05, Firmware(16, 24), info, out));
    auto messages = irtest::Messages(out);
    EXPECT_EQ(messages[0][5], comm::FN_LUMEN_IR_HEADER);
    EXPECT_EQ(messages[0][6], 3);
    EXPECT_EQ(messages[0][7], 5);
    std::vector<uint32_t> words;
    ASSERT_TRUE(Parses(out, &words));
    EXPECT_EQ(words, image);

    ASSERT_TRUE(ir::ConvertCabSysexForModel(blob, 2, 7, Firmware(7, 18), info, out));
    messages = irtest::Messages(out);
    EXPECT_EQ(messages[0][5], comm::FN_CAB_HEADER);
    EXPECT_EQ(messages[0][4], 7);
    EXPECT_EQ(messages.size(), 2u + 64u);

    const auto lumen = LumenDump(image, 16);
    ASSERT_TRUE(ir::ConvertCabSysexForModel(lumen, 2, 0x0805, Firmware(7, 18), info, out));
    messages = irtest::Messages(out);
    EXPECT_EQ(messages[0][5], comm::FN_LUMEN_IR_HEADER);
    EXPECT_EQ(messages[0][6], 2);
    EXPECT_EQ(messages[0][7], 5);
    EXPECT_FALSE(ir::ConvertCabSysexForModel(juce::MemoryBlock("xyz", 3), 2, 7, Firmware(16, 24), info, out));
}

TEST(CabSysex, TellsFullResolutionFiles)
{
    const auto image = RandomWords(64, 10);
    bool full = true;
    const auto standard = StandardDump(image, 16);
    EXPECT_TRUE(ir::IsCabIrFile(static_cast<const uint8_t*>(standard.getData()), standard.getSize(), &full));
    EXPECT_FALSE(full);
    const auto lumen = LumenDump(image, 16);
    EXPECT_TRUE(ir::IsCabIrFile(static_cast<const uint8_t*>(lumen.getData()), lumen.getSize(), &full));
    EXPECT_TRUE(full);

    std::vector<uint8_t> irFile(176, 0);
    irFile[66] = 1; // count 0x10000
    EXPECT_TRUE(ir::IsCabIrFile(irFile.data(), irFile.size(), &full));
    EXPECT_TRUE(full);
    irFile[66] = 0;
    irFile[65] = 0x20;
    EXPECT_TRUE(ir::IsCabIrFile(irFile.data(), irFile.size(), &full));
    EXPECT_FALSE(full);
    EXPECT_FALSE(ir::IsCabIrFile(irFile.data(), 16, &full));
    EXPECT_FALSE(ir::IsCabIrFile(irFile.data(), 5, &full));
}

TEST(CabImport, ReadsStandardVelvetAndCaptureDumps)
{
    ir::IrResampler resampler(irtest::HandedKey());
    std::vector<uint32_t> image(ir::kStandardImageWords, 0);
    ir::SetCabIrName(reinterpret_cast<uint8_t*>(image.data()), "Room");
    reinterpret_cast<uint8_t*>(image.data())[31] = ir::MARKER_STANDARD;
    image[8] = comm::FloatToWord(0.5f);
    image[2047] = comm::FloatToWord(-0.25f);

    ir::IR_IMPORT record;
    resampler.ImportCabSysex(StandardDump(image, 16), record);
    ASSERT_TRUE(record.Ok);
    EXPECT_EQ(record.Name, "Room");
    EXPECT_EQ(record.NativeLength, 2040);
    ASSERT_EQ(record.SampleCount(), 2048u);
    EXPECT_EQ(record.SampleData()[0], 0.5);
    EXPECT_EQ(record.SampleData()[2039], -0.25);
    EXPECT_EQ(record.SampleData()[2040], 0.0);

    reinterpret_cast<uint8_t*>(image.data())[31] = 0x00; // integer samples
    image[8] = 0x40000000u;
    record.Reset();
    resampler.ImportCabSysex(StandardDump(image, 16), record);
    EXPECT_EQ(record.SampleData()[0], 0.5);

    reinterpret_cast<uint8_t*>(image.data())[31] = ir::MARKER_VELVET;
    const auto velvet = StandardDump(image, 16);
    record.Reset();
    resampler.ImportCabSysex(velvet, record);
    EXPECT_FALSE(record.Ok);
    EXPECT_EQ(record.Status, ir::IR_STATUS_VELVET_RAW);
    EXPECT_EQ(record.RawData, velvet);

    record.Reset();
    resampler.ImportCabSysex(juce::MemoryBlock("\xF0\x00\x6E\x2B\x10\x78\x00\xF7", 8), record);
    EXPECT_EQ(record.Status, ir::IR_STATUS_NOT_IR_SYSEX);

    std::vector<uint32_t> plain(8192, comm::FloatToWord(0.125f));
    auto sent = plain;
    ir::EncipherBlocks(sent.data(), 8192, irtest::TestKey());
    record.Reset();
    resampler.ImportCabSysex(irtest::CaptureDump(sent, 16, 8192), record);
    ASSERT_TRUE(record.Ok);
    EXPECT_TRUE(record.IsCapture);
    EXPECT_TRUE(record.Name.isEmpty());
    ASSERT_EQ(record.SampleCount(), 8192u);
    EXPECT_EQ(record.SampleData()[8191], 0.125);
}
}

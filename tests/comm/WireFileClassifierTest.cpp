/*
 * Checks what is worked out from the bytes of a SysEx file and from a device's version data: the
 * kind of file, the split of a bank into single dumps, the device name and firmware text, and
 * whether two models fit together. Small helpers build the messages of one dump for a given model,
 * and Concat joins them into the bytes of a file. The tests then run tables of such files or
 * version numbers through the functions and compare the results, naming the row that failed.
 */
#include "WireDumpFixtures.h"
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/SysExFileClassifier.h"
#include <gtest/gtest.h>

using namespace comm;
using namespace wiretest;

namespace
{
using Messages = std::vector<juce::MidiMessage>;

// The id goes into both the words and the dump itself, so the presets of a test bank can be told
// apart.
Messages Preset(uint8_t model = 16, uint32_t id = 1)
{
    return PresetDump(model, Words(40, static_cast<uint16_t>(id)), id);
}
Messages Cab(uint8_t model = 16)
{
    return IrDump(model, Values(300), false);
}
// Differs from Cab only in the last flag. Both must be classified as a cab, and one of each
// together as a cab bank.
Messages Lumen(uint8_t model = 16)
{
    return IrDump(model, Values(300), true);
}
// The body 1, 2 comes back as the two prefix fields in the split test.
Messages Prefix(uint8_t model = 16)
{
    return { Frame(model, FN_PRESET_PREFIX, { 1, 2 }) };
}
// Header, one data message and footer make one complete model, so two of these in a row must count
// as a bank.
Messages Nam(uint8_t model = 16)
{
    return { Frame(model, FN_NAM_HEADER, { 0 }), Frame(model, FN_NAM_DATA, { 1, 2 }), Frame(model, FN_NAM_FOOTER) };
}
Messages Firmware(uint8_t model = 16)
{
    return { Frame(model, FN_FIRMWARE_HEADER, { 1 }), Frame(model, 0x7E, { 1, 2, 3 }),
             Frame(model, FN_FIRMWARE_FOOTER) };
}

struct FileCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    SysExFileKind kind;
};

// dropAtEnd may not exceed the size: the subtraction is unsigned and would wrap to a huge length.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t dropAtEnd)
{
    bytes.resize(bytes.size() - dropAtEnd);
    return bytes;
}

TEST(WireFileClassifier, KindsOfFiles)
{
    const auto preset = Concat({ Preset() });
    // Mixing counts only within one model. Preset(16) with Cab(16) is no known kind, but
    // Preset(16) with Cab(17) is still a preset, because messages of the second model are left
    // out. In the same way Preset(16) with Preset(17) is a single preset and no bank.
    const std::vector<FileCase> cases = {
        { "empty", {}, SYX_NONE },
        { "foreign maker", Hex("F0 43 10 4C 00 00 7E 00 F7"), SYX_NONE },
        { "preset", preset, SYX_PRESET },
        { "preset bank", Concat({ Preset(16, 1), Preset(16, 2), Preset(16, 3) }), SYX_PRESET_BANK },
        { "prefixed preset", Concat({ Prefix(), Preset() }), SYX_PREFIXED_PRESET },
        { "prefixed bank", Concat({ Prefix(), Preset(16, 1), Prefix(), Preset(16, 2) }), SYX_PREFIXED_PRESET_BANK },
        { "cab", Concat({ Cab() }), SYX_CAB },
        { "full-resolution cab", Concat({ Lumen() }), SYX_CAB },
        { "mixed cab bank", Concat({ Cab(), Lumen() }), SYX_CAB_BANK },
        { "preset plus cab header", Concat({ Preset(), { Frame(16, FN_CAB_HEADER, { 0, 0, 0, 0 }) } }), SYX_NONE },
        { "preset and cab", Concat({ Preset(), Cab() }), SYX_NONE },
        { "firmware", Concat({ Firmware() }), SYX_FIRMWARE },
        { "firmware with a preset header", Concat({ Firmware(), { Preset()[0] } }), SYX_NONE },
        { "nam model", Concat({ Nam() }), SYX_NAM_MODEL },
        { "nam bank", Concat({ Nam(), Nam() }), SYX_NAM_BANK },
        { "older system header", Concat({ { Frame(7, FN_OLD_SYSTEM_HEADER, { 0, 1, 0 }) }, Preset(7) }), SYX_SYSTEM },
        { "model 6 system preset", Concat({ PresetDump(6, Words(10), 1) }), SYX_PRESET },
        { "truncated preset", Cut(preset, 20), SYX_NONE },
        { "truncated header only", Cut(preset, preset.size() - 7), SYX_NONE },
        { "other model counts not", Concat({ Preset(16), Preset(17) }), SYX_PRESET },
        { "second model's cab ignored", Concat({ Preset(16), Cab(17) }), SYX_PRESET },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifySysExFile(c.bytes.data(), c.bytes.size()), c.kind) << c.name;
}

TEST(WireFileClassifier, OlderSystemPresetHeaders)
{
    // A preset header whose field 0 is 6 (models 6 and 7) or 3 (model 3) marks system data.
    auto system6 = Concat({ { Frame(6, FN_PRESET_HEADER, { 6, 0, 0, 0 }), Frame(6, FN_PRESET_FOOTER) } });
    EXPECT_EQ(ClassifySysExFile(system6.data(), system6.size()), SYX_SYSTEM);
    auto system3 = Concat({ { Frame(3, FN_PRESET_HEADER, { 3, 0, 0, 0 }), Frame(3, FN_PRESET_FOOTER) } });
    EXPECT_EQ(ClassifySysExFile(system3.data(), system3.size()), SYX_SYSTEM);
    // Field 0 is 6 here too, yet model 16 stays a preset, so the value has to be read together
    // with the model.
    auto preset16 = Concat({ { Frame(16, FN_PRESET_HEADER, { 6, 0, 0, 0, 0 }), Frame(16, FN_PRESET_FOOTER) } });
    EXPECT_EQ(ClassifySysExFile(preset16.data(), preset16.size()), SYX_PRESET);
}

// An empty block gives an empty vector, since both ends of the range are then the same.
std::vector<uint8_t> BytesOf(const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*>(block.getData());
    return { data, data + block.getSize() };
}

TEST(WireBankSplit, SplitsPresetAndCabBanks)
{
    const auto first = Preset(16, 1);
    const auto second = Preset(16, 2);
    const auto bank = Concat({ Prefix(), first, second });
    PresetPrefix prefix;
    std::vector<juce::MemoryBlock> blocks;
    // The asserts stop the test before blocks[0] and blocks[1] are read from a list that may be
    // too short.
    ASSERT_TRUE(SplitSysExBank(bank.data(), bank.size(), 16, prefix, blocks));
    ASSERT_EQ(blocks.size(), 2u);
    // The prefix message is handed back through its own argument, so the first block must hold the
    // first preset's bytes and nothing ahead of them.
    EXPECT_EQ(BytesOf(blocks[0]), Concat({ first }));
    EXPECT_EQ(BytesOf(blocks[1]), Concat({ second }));
    EXPECT_EQ(prefix.first, 1);
    EXPECT_EQ(prefix.second, 2);

    // blocks still holds the two presets from above. A count of 2 afterwards shows that a split
    // replaces the old contents; adding to them would give 4.
    const auto cabs = Concat({ Cab(), Cab() });
    ASSERT_TRUE(SplitSysExBank(cabs.data(), cabs.size(), 16, prefix, blocks));
    EXPECT_EQ(blocks.size(), 2u);
}

TEST(WireBankSplit, AllOrNothing)
{
    // The first four rows hold at least one whole preset beside the bad part, so an empty result
    // shows that good dumps are given up as well.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> bad = {
        { "acknowledgement", Concat({ Preset(), { Frame(16, FN_STATUS, { 0x77, 0 }) }, Preset() }) },
        { "garbage ahead",
          [] {
              // These two bytes stand before the first 0xF0 and so belong to no message.
              auto b = Hex("01 02");
              const auto p = Concat({ Preset() });
              b.insert(b.end(), p.begin(), p.end());
              return b;
          }() },
        { "data before a header", Concat({ { Frame(16, FN_PRESET_DATA, { 0, 0 }) }, Preset() }) },
        { "last item truncated", Cut(Concat({ Preset(), Preset() }), 10) },
        { "cab data in a preset", Concat({ { Preset()[0], Cab()[1] } }) },
        { "no items", Concat({ Prefix() }) },
        { "empty", {} },
    };
    for (const auto& [name, bytes] : bad)
    {
        PresetPrefix prefix;
        // Starting with one block in the list proves that a failed split clears what the caller
        // passed in.
        std::vector<juce::MemoryBlock> blocks(1);
        EXPECT_FALSE(SplitSysExBank(bytes.data(), bytes.size(), 16, prefix, blocks)) << name;
        EXPECT_TRUE(blocks.empty()) << name;
    }
}

struct NamingCase
{
    uint8_t model;
    uint32_t major;
    uint32_t minor;
    int memorySize; // -1: no information record
    const char* name;
    const char* firmware;
    bool known;
};

TEST(WireDeviceNaming, NamesAndFirmwareTexts)
{
    // In the major number, 0x40 is a flag: 20 | 0x40 is 84 but still reads as 20, with the beta
    // mark added. For model 7 the number also picks a word ahead of the version: 25 reads as 5 and
    // 33 as 3, each with its own word, while 12 stays plain. A model without a known name falls
    // back to its number.
    const std::vector<NamingCase> cases = {
        { 16, 20, 5, 1024, "Kestrel mk II", "20.05", true },
        { 16, 20 | 0x40, 5, 1024, "Kestrel mk II", "20.05 - beta", true },
        { 16, 20, 5, 512, "Kestrel", "20.05", true },
        { 16, 20, 5, -1, "Kestrel", "20.05", true },
        { 7, 25, 4, -1, "Harrier XL", "Vantrel 5.04", true },
        { 7, 33, 0, -1, "Harrier XL", "Kivro 3.00", true },
        { 7, 12, 3, -1, "Harrier XL", "12.03", true },
        { 40, 2, 10, -1, "Device Id 40", "2.10", false },
    };
    for (const auto& c : cases)
    {
        FirmwareVersionInfo version;
        version.model = c.model;
        version.major = c.major;
        version.minor = c.minor;
        // Major 20 and minor 5 give 20.05. The flag is not removed here, so the beta row carries
        // 84.05 and its text must still say 20.05.
        version.version = static_cast<float>(c.minor) / 100.0f + static_cast<float>(c.major);
        DeviceInfoRecord info;
        // The field is unsigned, so -1 would turn into 65535 without the lower limit of 0.
        info.values[4] = static_cast<uint16_t>(std::max(0, c.memorySize));
        juce::String name, firmware;
        // A negative memory size passes no record at all, which differs from a record with size 0.
        // Model 16 is named mk II with 1024 but not with 512 or without a record.
        EXPECT_EQ(DescribeDeviceModel(version, name, firmware, c.memorySize < 0 ? nullptr : &info), c.known) << c.name;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(firmware, c.firmware) << c.name;
    }
}

TEST(WireDeviceNaming, ModelCompatibility)
{
    // One flag runs through all four calls. The pair 16 and 17 leaves it on, so 16 with 16 must
    // switch it off again; a function that left it alone for equal models would fail there.
    bool convert = true;
    EXPECT_TRUE(AreModelsCompatible(16, 17, convert));
    EXPECT_TRUE(convert);
    EXPECT_TRUE(AreModelsCompatible(16, 16, convert));
    EXPECT_FALSE(convert);
    EXPECT_FALSE(AreModelsCompatible(16, 5, convert));
    EXPECT_FALSE(convert);
    EXPECT_TRUE(AreModelsCompatible(9, 9, convert));
    EXPECT_FALSE(convert);
}
}

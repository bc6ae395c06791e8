/*
 * Builds one file out of three preset dumps, spoils it in several ways, and checks which message
 * is reported as damaged. The spoiled bytes come from flipping bits inside one message or from
 * dropping the end of the file. Each variant is a table row with the message and preset numbers
 * expected for it, and one row is used again for the text that reports the damage.
 */
#include "WireDumpFixtures.h"
#include "comm/wire/SysExFileCheck.h"
#include <gtest/gtest.h>

using namespace wiretest;

namespace
{
// The dumps follow one another in id order, so a message's place in the list tells which preset it
// belongs to.
std::vector<juce::MidiMessage> ThreePresets()
{
    std::vector<juce::MidiMessage> all;
    for (uint32_t id = 1; id <= 3; ++id)
        for (auto& message : PresetDump(16, Words(40, static_cast<uint16_t>(id)), id))
            all.push_back(message);
    return all;
}

// Flips a bit of one message's body, in its place among the file's bytes.
std::vector<uint8_t> Damage(std::vector<uint8_t> bytes, size_t messageIndex, size_t byteInMessage, uint8_t bits)
{
    // The message asked for must exist: with an index past the last one, start stays 0 and the
    // flip would land in the first message.
    size_t start = 0;
    // 0xF0 only opens a message, as SysEx data bytes stay below 0x80. The counter moves only on
    // such a byte, so it numbers messages from 0.
    for (size_t seen = 0, i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 0xF0 && seen++ == messageIndex)
        {
            start = i;
            break;
        }
    // Flipping 0x01 changes a value but keeps it within 7 bits, while 0x80 sets the top bit, which
    // a data byte may not have.
    bytes[start + byteInMessage] ^= bits;
    return bytes;
}
}

// A file is checked message by message before anything is sent: the first message that is not whole is named,
// with the dump it belongs to, among the maker's messages of the file.
TEST(WireFileCheck, TheFirstMessageThatIsNotWholeIsNamed)
{
    const auto presets = ThreePresets();
    // The division holds because the three dumps carry 40 words each and so have equally many
    // messages.
    const auto perPreset = static_cast<int>(presets.size() / 3);
    const auto good = Concat({ presets });
    ASSERT_GE(perPreset, 3);
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        int message; // 0: whole
        int item;
    };
    auto cut = good;
    cut.pop_back();
    auto foreign = Hex("F0 43 10 4C 00 00 7E 00 F7");
    foreign.insert(foreign.end(), good.begin(), good.end());
    // Damage counts from 0 and the expected numbers from 1: index perPreset + 1 is the second
    // message of preset 2, reported as perPreset + 2.
    const Case cases[] = {
        { "whole", good, 0, 0 },
        { "another maker's message ahead", foreign, 0, 0 },
        { "a body bit changed in preset 2", Damage(good, (size_t) perPreset + 1, 7, 0x01), perPreset + 2, 2 },
        { "a byte above 7 bits in preset 1", Damage(good, 1, 6, 0x80), 2, 1 },
        { "the last message cut off", cut, 3 * perPreset, 3 },
        { "empty", {}, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto damaged = comm::FindDamagedMessage(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(damaged.message, c.message) << c.name;
        if (c.message == 0)
            continue;
        EXPECT_EQ(damaged.messages, 3 * perPreset) << c.name;
        EXPECT_EQ(damaged.item, c.item) << c.name;
        EXPECT_EQ(damaged.itemWord, "preset") << c.name;
    }
    // Index 2 is the row with the changed bit in preset 2, so the order of the table matters here.
    const auto text = comm::DamagedFileText(comm::FindDamagedMessage(cases[2].bytes.data(), cases[2].bytes.size()));
    EXPECT_TRUE(text.startsWith("The file is damaged: its message " + juce::String(perPreset + 2) + " of "
                                + juce::String(3 * perPreset) + " (in preset 2 of the file) is not whole"))
        << text;
    EXPECT_TRUE(text.contains("Nothing was sent to the Kestrel.")) << text;
}

#include "comm/wire/CommandMessage.h"
#include "setlists/scenes/SceneBlockList.h"
#include "setlists/scenes/SceneMessageEncoding.h"
#include <gtest/gtest.h>

using namespace setlists;

namespace
{
SceneMessage Given(std::uint32_t command, std::uint32_t effectId, std::uint32_t value, std::uint8_t scene)
{
    SceneMessage message;
    message.command = command;
    message.arg1 = effectId;
    message.arg3 = value;
    message.sceneByte = scene;
    return message;
}

SceneMessage Current(std::uint32_t command, std::uint32_t effectId, std::uint32_t value)
{
    SceneMessage message;
    message.command = command;
    message.arg1 = effectId;
    message.arg3 = value;
    return message;
}

std::array<device::GridCell, device::kGridCellCount> CellsOf(std::initializer_list<std::uint16_t> ids)
{
    std::array<device::GridCell, device::kGridCellCount> cells {};
    size_t i = 0;
    for (auto id : ids)
        cells[i++].effectId = id;
    return cells;
}
}

// The current scene's own row sends the current-scene command without payload; any other scene the
// given-scene command with the scene byte.
TEST(SceneMessages, CurrentOrGivenScene)
{
    struct Case
    {
        const char* what;
        SceneOfRow row;
        std::uint32_t scene;
        bool bypass;
        SceneMessage expected;
    };
    const Case cases[] = {
        { "bypass, scene 3 current", { 2, true }, 2, true, Current(18, 58, 1) },
        { "bypass, scene 5 current", { 2, false }, 2, true, Given(89, 58, 1, 2) },
        { "channel, scene 3 current", { 2, true }, 2, false, Current(22, 58, 1) },
        { "channel for another scene from the current row", { 2, true }, 6, false, Given(87, 58, 1, 6) },
    };
    for (const auto& c : cases)
    {
        const auto message = c.bypass ? BypassMessage(c.row, c.scene, 58, 1) : ChannelMessage(c.row, c.scene, 58, 1);
        EXPECT_EQ(message, c.expected) << c.what;
    }
}

// Bypass messages are refused for other models, no block, shunts, the controllers, mixers, analyzers,
// feedback sends and the MIDI block; channel messages have no refusals.
TEST(SceneMessages, BypassRefusals)
{
    struct Case
    {
        std::uint8_t model;
        std::uint32_t effectId;
        bool refused;
    };
    const Case cases[] = {
        { 16, 58, false },   { 16, 70, false },  { 17, 58, true },  { 16, 0, true },   { 16, 0x400, true },
        { 16, 0x43F, true }, { 16, 2, true },    { 16, 126, true }, { 16, 129, true }, { 16, 174, true },
        { 16, 177, true },   { 16, 182, true },  { 16, 185, true }, { 16, 190, true }, { 16, 125, false },
        { 16, 130, false },  { 16, 186, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBypassRefused(c.model, c.effectId), c.refused)
            << "model " << int(c.model) << " effect " << c.effectId;
}

// The wire form: the scene byte or a name field as payload, and command id 0 for models that are no Kestrel.
TEST(SceneMessages, EncodedAsCommandMessages)
{
    struct Case
    {
        const char* what;
        std::uint8_t model;
        SceneMessage message;
        std::vector<std::uint8_t> extra;
        std::uint32_t command;
        std::vector<std::uint8_t> payload;
    };
    const auto spaces = std::vector<std::uint8_t>(32, 0x20);
    const Case cases[] = {
        { "given-scene bypass", 16, Given(89, 58, 1, 2), {}, 89, { 2 } },
        { "current-scene channel on the second model", 17, Current(22, 58, 3), {}, 22, {} },
        { "channel query on another model", 20, ChannelQuery(4, 58), {}, 0, { 4 } },
        { "name field", 16, SceneNameMessage(7), spaces, 43, spaces },
    };
    for (const auto& c : cases)
    {
        comm::SysExCodec codec;
        codec.model = c.model;
        juce::MidiMessage encoded;
        ASSERT_TRUE(EncodeSceneMessage(codec, c.message, encoded, c.extra.data(), c.extra.size())) << c.what;
        comm::CommandRecord record;
        ASSERT_TRUE(comm::DecodeCommandMessage(encoded, record)) << c.what;
        EXPECT_EQ(record.commandId, c.command) << c.what;
        EXPECT_EQ(record.arg1, c.message.arg1) << c.what;
        EXPECT_EQ(record.arg2, c.message.arg2) << c.what;
        EXPECT_EQ(record.arg3, c.message.arg3) << c.what;
        EXPECT_EQ(std::vector<std::uint8_t>(record.payload.begin(), record.payload.begin() + record.payloadLength),
                  c.payload)
            << c.what;
    }
}

// Names go out as 32-byte fields padded with spaces and come back shown only when they start printable.
TEST(SceneMessages, NameFieldsAndShownNames)
{
    const auto longName = SceneNameField(juce::String::repeatedString("abcd", 10));
    EXPECT_EQ(juce::String(reinterpret_cast<const char*>(longName.data()), 32),
              juce::String::repeatedString("abcd", 8));
    const auto shortName = SceneNameField("Riff");
    EXPECT_EQ(juce::String(reinterpret_cast<const char*>(shortName.data()), 32),
              "Riff" + juce::String::repeatedString(" ", 28));
    const auto cleared = SceneNameField({});
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](std::uint8_t b) { return b == 0x20; }));

    EXPECT_EQ(ShownSceneName("  Verse  "), "Verse");
    EXPECT_EQ(ShownSceneName(""), "");
    EXPECT_EQ(ShownSceneName(juce::String::charToString(0x07) + "Bell"), "");
    EXPECT_EQ(ShownSceneName(juce::String::charToString(0x7F) + "Del"), "");
    EXPECT_EQ(ShownSceneName(juce::String::repeatedString("x", 40)).length(), 32);
}

// The scene menu's copy and swap items give the device model's arguments; the column patterns their channels.
TEST(SceneMessages, CopySwapAndPatternArguments)
{
    EXPECT_EQ(SceneCopyArgument(CopyTargetMask(10, 0), 0), 0xFEu << 16);
    EXPECT_EQ(CopyTargetMask(10, 6), 0x80u);
    EXPECT_EQ(CopyTargetMask(10, 7), 0u);
    EXPECT_EQ(SceneCopyArgument(CopyTargetMask(9, 3), 3), (0xFFu << 16) | 3u);
    EXPECT_EQ(SceneCopyArgument(CopyTargetMask(6, 1), 1), (0x20u << 16) | 1u);
    EXPECT_EQ(SceneSwapArgument(106 - 101, 1), (5u << 16) | 1u);

    std::array<std::uint32_t, 8> abcd {}, aabb {}, allC {};
    for (std::uint32_t scene = 0; scene < 8; ++scene)
    {
        abcd[scene] = BulkChannelOfScene(7, scene);
        aabb[scene] = BulkChannelOfScene(8, scene);
        allC[scene] = BulkChannelOfScene(5, scene);
    }
    EXPECT_EQ(abcd, (std::array<std::uint32_t, 8> { 0, 1, 2, 3, 0, 1, 2, 3 }));
    EXPECT_EQ(aabb, (std::array<std::uint32_t, 8> { 0, 0, 1, 1, 2, 2, 3, 3 }));
    EXPECT_EQ(allC, (std::array<std::uint32_t, 8> { 2, 2, 2, 2, 2, 2, 2, 2 }));
}

// A column's bypass parameter comes from its block type; none for no block, shunts and types without one.
TEST(SceneMessages, BypassParameterOfTheBlockType)
{
    EXPECT_NE(BypassParameterOf(58), kNoBypassParameter);
    EXPECT_EQ(BypassParameterOf(0), kNoBypassParameter);
    EXPECT_EQ(BypassParameterOf(0x400), kNoBypassParameter);
}

// The block lists: the preset's blocks in grid order without empty cells and shunts, then the controllers.
TEST(SceneBlockList, GridBlocksThenControllers)
{
    const auto entries = BuildSceneBlockList(CellsOf({ 37, 0, 0x400, 58, 62, 0x43F, 70 }));
    std::vector<std::uint32_t> ids;
    for (const auto& entry : entries)
        ids.push_back(entry.effectId);
    EXPECT_EQ(ids, (std::vector<std::uint32_t> { 37, 58, 62, 70, 2 }));
    EXPECT_EQ(entries.back().name, "Controllers");
    EXPECT_TRUE(entries[1].name.isNotEmpty());
}

// A column keeps its block, else takes its default unless another column shows it, else the first block no
// other column shows, else nothing.
TEST(SceneBlockList, ColumnFallbacks)
{
    const std::vector<std::uint32_t> ids = { 37, 58, 62, 70, 2 };
    struct Case
    {
        const char* what;
        std::vector<std::uint32_t> ids;
        std::array<int, 4> selected;
        int column;
        std::uint32_t preferred, fallback;
        ColumnChoice expected;
    };
    const Case cases[] = {
        { "keeps its block, rows untouched", ids, { 3, -1, -1, -1 }, 0, 70, 58, { 3, false } },
        { "takes its default", ids, { -1, -1, -1, -1 }, 0, 0, 58, { 1, true } },
        { "default shown elsewhere: first free", ids, { -1, 1, -1, -1 }, 0, 0, 58, { 0, true } },
        { "default absent: first free", ids, { 0, 1, -1, -1 }, 2, 0, 118, { 2, true } },
        { "every block shown elsewhere", { 37, 58, 62 }, { 0, 1, 2, -1 }, 3, 0, 118, { -1, true } },
    };
    for (const auto& c : cases)
    {
        const auto choice = ChooseColumnBlock(c.ids, c.selected, c.column, c.preferred, c.fallback);
        EXPECT_EQ(choice.index, c.expected.index) << c.what;
        EXPECT_EQ(choice.bindsRows, c.expected.bindsRows) << c.what;
    }
}

/*
 * Pins the tables and rules that carry block parameters from one model and parameter-set version
 * to another. The first tests cover the lookups: firmware to version, version to version,
 * parameter index to index and list value to value. The later ones send a whole channel through
 * Translate, which calls TranslateBlockParams and returns the target words with a flag for whether
 * the needed tables were given. ModelPair and the index lookups name the target before the source,
 * for models and for versions alike.
 */
#include <gtest/gtest.h>
#include "effects/presets/BlockParamTranslation.h"
#include "effects/presets/ParamIndexTables.h"
#include "effects/presets/ParamSetVersions.h"
#include "effects/presets/ParamValueTables.h"
#include <numeric>

using namespace effects::presets;

TEST(PresetParamSets, VersionOfFirmware)
{
    struct Case
    {
        uint32_t major, minor;
        int model;
        uint16_t version;
    };
    // A major of 0x40 | 20 gives the same 301 as plain 20, so that bit does not count. Firmware
    // older than the first row gives 0, as 1.1 does on model 16, and so does model 19, which has
    // no rows.
    const Case cases[] = {
        { 1, 1, 16, 0 },           { 1, 2, 16, 256 }, { 40, 0, 16, 327 }, { 20, 3, 16, 301 },
        { 0x40 | 20, 3, 16, 301 }, { 4, 0, 17, 262 }, { 4, 1, 17, 268 },  { 0, 99, 18, 0 },
        { 2, 2, 18, 297 },         { 1, 5, 20, 260 }, { 2, 9, 21, 259 },  { 5, 0, 19, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetParamSetVersion(c.major, c.minor, c.model), c.version)
            << c.major << "." << c.minor << " on " << c.model;
}

TEST(PresetParamSets, FirmwareOfVersion)
{
    uint32_t major = 99, minor = 99;
    // The firmware comes from the row that covers the version: 299 gives 20.0, although firmware
    // 20.3 already has version 301.
    GetFirmwareForParamSet(16, 299, major, minor);
    EXPECT_EQ(major, 20u);
    EXPECT_EQ(minor, 0u);
    GetFirmwareForParamSet(17, 400, major, minor);
    EXPECT_EQ(major, 13u);
    EXPECT_EQ(minor, 0u);
    // 99 is a marker that a write would replace. For models 18 and 20 major stays as the caller
    // set it, so a caller must give it a usable value first.
    major = minor = 99;
    GetFirmwareForParamSet(18, 266, major, minor);
    GetFirmwareForParamSet(20, 300, major, minor);
    EXPECT_EQ(major, 99u);
}

TEST(PresetParamSets, TargetVersion)
{
    struct Case
    {
        int source, target;
        uint16_t sourceVersion, expected;
        const char* what;
    };
    // A version below the first row does not give a low target: 100 on model 16 becomes 326 on
    // model 17, while 297 becomes 270. Above the last row the result stays at the top, as 400 on
    // model 18 gives 327.
    const Case cases[] = {
        { 16, 17, 100, 326, "below every model-16 row" },
        { 16, 18, 100, 327, "below every model-16 row" },
        { 16, 17, 297, 270, "" },
        { 17, 16, 266, 293, "" },
        { 18, 16, 298, 297, "" },
        { 18, 16, 400, 327, "above every row" },
    };
    // This call takes the source model first, unlike the index and value lookups, which take the
    // target first.
    for (const auto& c : cases)
        EXPECT_EQ(TargetParamSetVersion(c.source, c.target, c.sourceVersion), c.expected)
            << c.source << "->" << c.target << " version " << c.sourceVersion << " " << c.what;
}

TEST(PresetParamIndex, Mapping)
{
    struct Case
    {
        int target, source;
        uint16_t tv, sv;
        int type, index;
        // No value means that the table is not given; -1 means that the table is known but the
        // target has no such parameter.
        std::optional<int> mapped;
    };
    // A lookup finds the row by the source column and reads the target column, so one table serves
    // both directions. In the modifier table, index 4 becomes 14 towards model 20 and index 10
    // from model 21 becomes 0, while index 5 from model 20 finds no row, because that column
    // starts at 10. Source and target may be the same model, since versions can pick different
    // columns.
    const Case cases[] = {
        { 17, 16, 300, 300, 16, 7, 7 }, // chorus: one column for 16-18
        { 16, 18, 300, 300, 11, 50, 50 }, // cabinet: no table
        { 16, 17, 300, 300, 1, 9, 9 }, // below type 2
        { 20, 16, 300, 300, 3, 4, 14 }, // modifier row r is (r, r, r, r + 10)
        { 16, 21, 300, 300, 3, 10, 0 },
        { 16, 20, 300, 300, 3, 5, -1 },
        { 17, 16, 300, 300, 10, 0, 6 }, // amplifier selector
        { 18, 17, 297, 300, 10, 6, 6 },
        { 18, 18, 298, 297, 10, 6, 10 }, // model 18 changes its amplifier numbering at 298
        { 18, 18, 297, 250, 10, 40, 40 }, // same column
        { 20, 16, 300, 300, 7, 4, 0 }, // compressor rows 0-4 are given
        { 16, 20, 300, 300, 7, 0, 4 },
        { 17, 16, 300, 300, 2, 5, std::nullopt }, // controllers table not given
        { 17, 16, 300, 300, 10, 7, std::nullopt },
        { 19, 16, 300, 300, 16, 7, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapParamIndexKnown(c.target, c.source, c.tv, c.sv, c.type, c.index), c.mapped)
            << c.source << "->" << c.target << " type " << c.type << " index " << c.index;
    // The plain form folds both cases into -1, so a caller that must tell a missing table from a
    // missing parameter needs MapParamIndexKnown.
    EXPECT_EQ(MapParamIndex(17, 16, 300, 300, 2, 5), -1);
}

TEST(PresetParamValues, Lists)
{
    using ListMap = int (*)(int target, int source, int value);
    struct Case
    {
        const char* list;
        ListMap map;
        int target, source, value, expected;
    };
    // -1 means that the target list has no such entry. Equal numbers need not match across models:
    // compressor type 7 of model 16 is 5 on model 17, while type 5 has no counterpart there.
    const Case cases[] = {
        { "compressor type", MapCompressorType, 17, 16, 7, 5 },
        { "compressor type", MapCompressorType, 17, 16, 5, -1 },
        { "compressor type", MapCompressorType, 16, 20, 3, 12 },
        { "compressor mode", MapCompressorMode, 16, 17, 2, 4 },
        { "controller", MapControllerValue, 20, 16, 3, 0 },
        { "multiplexer", MapMultiplexerValue, 18, 16, 10, 9 },
        { "modifier source", MapModifierSource, 17, 16, 12, 14 },
        { "modifier source", MapModifierSource, 20, 16, 30, 25 },
        { "modifier source (only a late row holds 18's value 12)", MapModifierSource, 16, 18, 12, -1 },
        { "modifier source", MapModifierSource, 16, 20, 36, -1 },
        { "modifier source", MapModifierSource, 18, 16, 64, 49 },
        { "cabinet bank", MapCabinetBank, 17, 16, 3, 2 },
        { "multi delay", MapMultiDelayValue, 20, 16, 11, 13 },
        { "multi delay", MapMultiDelayValue, 16, 20, 13, 11 },
        { "pitch", MapPitchValue, 16, 20, 3, 3 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.map(c.target, c.source, c.value), c.expected)
            << c.list << " " << c.source << "->" << c.target << " value " << c.value;

    struct DriveCase
    {
        int target, source, driveType;
        std::pair<int, int> expected;
    };
    // The second number separates source types that share a target type: 38 and 44 both become 34,
    // with 0 and 2. In the case towards model 16 it is -1.
    const DriveCase drives[] = {
        { 20, 16, 38, { 34, 0 } },
        { 20, 16, 44, { 34, 2 } },
        { 20, 16, 10, { 10, 0 } },
        { 16, 20, 62, { 67, -1 } },
    };
    for (const auto& c : drives)
        EXPECT_EQ(MapDriveValue(c.target, c.source, c.driveType), c.expected)
            << c.source << "->" << c.target << " drive " << c.driveType;

    // The two lists shift entries separately, here by 2 and by 1; the cabinet test below applies
    // one after the other.
    EXPECT_EQ(MapMicrophoneFirstList(29), 31);
    EXPECT_EQ(MapMicrophoneSecondList(4), 5);
}

namespace
{
// Translates one channel of `params` words 0, 1, 2, ... unless words are given.
struct Channel
{
    std::vector<uint16_t> source;
    std::vector<uint16_t> target;
    // False when a table or count that the translation needs is not given. A parameter that the
    // target merely lacks does not make it false.
    bool known = false;
};

Channel Translate(ModelPair models, uint32_t effectId, std::vector<uint16_t> source, size_t targetCount,
                  const std::vector<GridEntry>* grid = nullptr)
{
    // The target starts as zeros, so a zero in it may be a word that was not written. The source
    // is moved into the channel first, and the call below must read it there, as the argument is
    // left moved-from.
    Channel channel { std::move(source), std::vector<uint16_t>(targetCount, 0), false };
    channel.known = TranslateBlockParams(models, effectId, channel.source.data(), channel.source.size(),
                                         channel.target.data(), channel.target.size(), grid);
    return channel;
}

// Counts from 1, not 0, so that a target word left at its initial zero cannot pass for a copied
// one.
std::vector<uint16_t> Ramp(size_t count)
{
    std::vector<uint16_t> words(count);
    std::iota(words.begin(), words.end(), uint16_t { 1 });
    return words;
}
}

TEST(PresetBlockParams, ChorusCopiesEveryWordBetween16_17And18)
{
    // Each pair is target, then source. Block 78 is a chorus with 32 words per channel, and models
    // 16 to 18 share one column for it, so the indexes do not move.
    for (auto [t, s] : { std::pair { 16, 17 }, std::pair { 17, 18 }, std::pair { 18, 16 } })
    {
        const auto channel = Translate({ t, s, 300, 300 }, 78, Ramp(32), 32);
        EXPECT_TRUE(channel.known);
        EXPECT_EQ(channel.target, channel.source);
    }
}

TEST(PresetBlockParams, UnknownTablesAreRefused)
{
    EXPECT_FALSE(Translate({ 17, 16, 300, 300 }, 58, Ramp(142), 142).known); // amplifier
    EXPECT_FALSE(Translate({ 16, 17, 300, 300 }, 2, Ramp(178), 178).known); // controllers
    // For block 200 the content decides: a 4 in word 3 needs a list that is not given, while a 2
    // there can be translated. Both calls stay on model 16 and differ from a copy only in the
    // versions.
    std::vector<uint16_t> footController(500, 0);
    footController[3] = 4; // a list entry
    EXPECT_FALSE(Translate({ 16, 16, 327, 300 }, 200, footController, 500).known);
    footController[3] = 2;
    EXPECT_TRUE(Translate({ 16, 16, 327, 300 }, 200, footController, 500).known);
}

TEST(PresetBlockParams, ModifierDetachesFromEffectsOutsideTheNewGrid)
{
    std::vector<uint16_t> words(25, 0);
    words[0] = 5; // source
    words[8] = 78; // chorus 1
    words[9] = 3; // its parameter
    words[10] = 77;
    const std::vector<GridEntry> withChorus { { 78, 0 } };
    const std::vector<GridEntry> withoutChorus { { 82, 0 } };

    // The grid passed is that of the new preset. Chorus 1 is in it, so source, effect and
    // parameter survive.
    const auto kept = Translate({ 16, 18, 300, 300 }, 3, words, 25, &withChorus);
    EXPECT_TRUE(kept.known);
    EXPECT_EQ(kept.target[0], 5);
    EXPECT_EQ(kept.target[8], 78);
    EXPECT_EQ(kept.target[9], 3);
    // The source held 0 in both words, so 0xFFFE is put there by the translation, as in word 139
    // of the amplifier below.
    EXPECT_EQ(kept.target[21], 0xFFFE);
    EXPECT_EQ(kept.target[22], 0xFFFE);

    // Without the chorus in the grid, words 0, 8 and 9 are cleared together, so that no
    // half-attached modifier remains. The other settings, such as word 10, are kept.
    const auto detached = Translate({ 16, 18, 300, 300 }, 3, words, 25, &withoutChorus);
    EXPECT_EQ(detached.target[0], 0);
    EXPECT_EQ(detached.target[8], 0);
    EXPECT_EQ(detached.target[9], 0);
    EXPECT_EQ(detached.target[10], 77);
}

TEST(PresetBlockParams, ModifierDetachCases)
{
    struct Case
    {
        const char* name;
        uint16_t source, effect, parameter;
        bool attached;
    };
    // A modifier needs a source, an effect and a source value that exists on the target. If one is
    // missing it is detached without looking at the effect's parameter count, which is why those
    // rows are known even towards model 17.
    const Case cases[] = {
        { "attached", 5, 78, 3, true },
        { "no source", 0, 78, 3, false },
        { "no effect", 5, 0, 0, false },
        { "source that the target lacks", 48, 78, 3, false },
    };
    for (const auto& c : cases)
    {
        std::vector<uint16_t> words(25, 0);
        words[0] = c.source;
        words[8] = c.effect;
        words[9] = c.parameter;
        const auto channel = Translate({ 17, 16, 300, 300 }, 3, words, 25);
        if (c.attached)
        {
            // Model 17's block counts are not known, so an attached modifier cannot be checked.
            EXPECT_FALSE(channel.known) << c.name;
        }
        else
        {
            EXPECT_TRUE(channel.known) << c.name;
            // The words are unsigned and are added as int, so a sum of 0 means that all three are
            // 0.
            EXPECT_EQ(channel.target[0] + channel.target[8] + channel.target[9], 0) << c.name;
        }
    }
    // On model 16 the chorus has 32 parameters, so 31 is the last valid index. Parameter 3 stays
    // attached, while 32 is one past the end and detaches the modifier. No grid is passed, so only
    // the count decides.
    std::vector<uint16_t> words(25, 0);
    words[0] = 5;
    words[8] = 78;
    words[9] = 3;
    EXPECT_EQ(Translate({ 16, 16, 300, 300 }, 3, words, 25).target[9], 3);
    words[9] = 32;
    EXPECT_EQ(Translate({ 16, 16, 300, 300 }, 3, words, 25).target[8], 0);
}

TEST(PresetBlockParams, PerformanceSlotsForEffectsTheTargetLacksAreCleared)
{
    std::vector<uint16_t> words(350, 0);
    // A slot is spread over three runs of words: slot 0 uses 0, 10 and 20, slot 1 uses 1, 11 and
    // 21. Slot 0 has to be cleared in all three while slot 1 stays in its place and does not move
    // up.
    words[0] = 1;
    words[10] = 60; // a third amplifier: not on model 16
    words[20] = 7;
    words[1] = 1;
    words[11] = 78; // chorus 1
    words[21] = 9;
    const auto channel = Translate({ 16, 18, 300, 300 }, 201, words, 350);
    ASSERT_TRUE(channel.known);
    EXPECT_EQ(channel.target[0], 0);
    EXPECT_EQ(channel.target[10], 0);
    EXPECT_EQ(channel.target[20], 0);
    EXPECT_EQ(channel.target[1], 1);
    EXPECT_EQ(channel.target[11], 78);
    EXPECT_EQ(channel.target[21], 9);
}

TEST(PresetBlockParams, PitchConversionBetweenVersions)
{
    std::vector<uint16_t> words(116, 0);
    words[57] = 0;
    // By the formula below with a factor of 1, log10(10 x 1) x 0.5 x 65534 + 0.5 is 32767.5, cut
    // to 32767. A stored 0 therefore moves to the middle of the range between versions 322 and
    // 323.
    EXPECT_EQ(Translate({ 16, 18, 323, 322 }, 110, words, 116).target[57], 32767);
    words[57] = 65534;
    // log10(10 x 10) x 0.5 x 65534 + 0.5
    EXPECT_EQ(Translate({ 16, 18, 323, 322 }, 110, words, 116).target[57], 65534);
    EXPECT_EQ(Translate({ 16, 18, 323, 323 }, 110, words, 116).target[57], 65534);
}

TEST(PresetBlockParams, CompressorTypeAndMode)
{
    std::vector<uint16_t> words(37, 0);
    words[10] = 7;
    words[5] = 2;
    // The type goes through the list map, 7 to 5. The mode depends on the target version: 2
    // becomes 1 at version 317 but stays 2 at 318.
    const auto toOld17 = Translate({ 17, 16, 317, 300 }, 46, words, 37);
    EXPECT_EQ(toOld17.target[10], 5);
    EXPECT_EQ(toOld17.target[5], 1);
    words[10] = 9; // model 17 lacks it
    // A type without a counterpart falls back to 0 in the block, although the list lookup reports
    // such a gap as -1.
    EXPECT_EQ(Translate({ 17, 16, 318, 300 }, 46, words, 37).target[10], 0);
    EXPECT_EQ(Translate({ 17, 16, 318, 300 }, 46, words, 37).target[5], 2);
}

TEST(PresetBlockParams, CabinetFromModel17To16)
{
    // Apart from word 0, the words set here follow rules of their own, so a plain copy would fail:
    // word 16 goes from 500 to 50, word 26 from 0 to 1, and words 3 and 70 end at 0.
    std::vector<uint16_t> words(106, 0);
    words[0] = 2;
    words[3] = 9;
    words[16] = 500;
    words[70] = 4;
    words[26] = 0;
    words[85] = 30;
    const auto channel = Translate({ 16, 17, 320, 300 }, 62, words, 106);
    ASSERT_TRUE(channel.known);
    EXPECT_EQ(channel.target[0], 2);
    EXPECT_EQ(channel.target[3], 0);
    EXPECT_EQ(channel.target[16], 50);
    EXPECT_EQ(channel.target[70], 0);
    EXPECT_EQ(channel.target[26], 1);
    EXPECT_EQ(channel.target[85], 34); // first list 30 -> 32, then second list 32 -> 34
}

TEST(PresetBlockParams, AmplifierUnsetWordAndVersionFix)
{
    std::vector<uint16_t> words(142, 0);
    words[0] = 50;
    words[68] = 3;
    // Staying on model 16 keeps the amplifier translatable, whereas 16 to 17 is refused above. The
    // step from version 323 to 324 turns the 3 in word 68 into 25; with 324 on both sides it stays
    // 3.
    const auto channel = Translate({ 16, 16, 324, 323 }, 58, words, 142);
    ASSERT_TRUE(channel.known);
    EXPECT_EQ(channel.target[139], 0xFFFE);
    EXPECT_EQ(channel.target[68], 25);
    EXPECT_EQ(Translate({ 16, 16, 324, 324 }, 58, words, 142).target[68], 3);
}

TEST(PresetBlockParams, TranslatedParamCount)
{
    struct Case
    {
        ModelPair models;
        int blockType, paramCount;
        std::optional<int> expected;
    };
    // The modifier grows from 25 to 35 because model 20 places each row ten indexes higher. A
    // count of 0 stays 0, and a block type without a table gives no count at all.
    const Case cases[] = {
        { { 20, 16, 300, 300 }, 3, 25, 35 },
        { { 17, 16, 300, 300 }, 16, 32, 32 },
        { { 17, 16, 300, 300 }, 16, 0, 0 },
        { { 17, 16, 300, 300 }, 10, 142, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslatedParamCount(c.models, c.blockType, c.paramCount), c.expected)
            << "block type " << c.blockType << " count " << c.paramCount;
}

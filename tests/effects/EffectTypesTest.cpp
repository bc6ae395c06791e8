/*
 * Pins the constant tables that tie effect ids, block types, names and parameter names together,
 * along with the lookups over them. An effect id leads to a block type, with ids from 1024 up
 * treated as shunts; names, capabilities and model limits are asked for by effect id, parameter
 * ids by block type and name. Row counts and sample rows catch an entry that is dropped, added or
 * moved.
 */
#include <gtest/gtest.h>

#include "effects/EffectCapabilities.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"
#include "effects/ModelBlockTables.h"
#include "effects/ParamNameTables.h"

using namespace effects;

TEST(EffectTables, RowCounts)
{
    int rows = 0;
    // A row's index must equal its type, so a misplaced row fails even when the total is right.
    // Type -1 ends the table.
    for (; BlockTypeTable[rows].type != -1; ++rows)
        EXPECT_EQ(BlockTypeTable[rows].type, rows);
    EXPECT_EQ(rows, 61);

    int pairs = 0;
    std::uint32_t previousId = 0;
    for (; EffectTypeMap[pairs].blockType != kEffectTypeMapEnd; ++pairs)
    {
        if (pairs > 0)
        {
            // Strictly rising ids rule out duplicates as well as a wrong order.
            EXPECT_GT(EffectTypeMap[pairs].effectId, previousId);
        }
        previousId = EffectTypeMap[pairs].effectId;
    }
    EXPECT_EQ(pairs, 211);
}

TEST(EffectTables, EveryTypeButTheUnnamedOneHasEffectIdsUpToItsInstances)
{
    for (int type = 0; type < kestrel::kBlockTypeCount; ++type)
    {
        int ids = 0;
        for (const EFFECT_TYPE_PAIR* pair = EffectTypeMap; pair->blockType != kEffectTypeMapEnd; ++pair)
            ids += static_cast<int>(pair->blockType) == type ? 1 : 0;
        if (type == kestrel::kBlockTypeUnnamed)
            EXPECT_EQ(ids, 0);
        else
            EXPECT_GE(ids, 1) << "type " << type;
    }
}

TEST(EffectIdToBlockType, Table)
{
    // Ids without an entry, such as 210 and 1023, fall back to type 0. From 1024 up the result is
    // type 6, even past the last named shunt, and the high bits count: 0x10000 + 58 gives 6, not
    // the 10 of id 58.
    const struct
    {
        std::uint32_t effectId;
        int blockType;
    } cases[] = {
        { 0, 0 },   { 1, 1 },   { 3, 3 },    { 34, 3 },   { 37, 41 },  { 41, 45 },   { 46, 7 },
        { 58, 10 }, { 59, 10 }, { 102, 40 }, { 178, 15 }, { 190, 53 }, { 199, 56 },  { 209, 60 },
        { 210, 0 }, { 500, 0 }, { 1023, 0 }, { 1024, 6 }, { 1087, 6 }, { 60000, 6 }, { 0x10000 + 58, 6 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EffectIdToBlockType(c.effectId), c.blockType) << c.effectId;
}

TEST(ShuntIds, BlockTypeRangeAndNamedRange)
{
    // The block type range has no upper end in these rows, while the named range stops at 1087, so
    // 1088 is a shunt without a name. 0x10400 holds 1024 in its low 16 bits and still isn't named:
    // the id is not cut to 16 bits here.
    const struct
    {
        std::uint32_t effectId;
        bool shuntBlock;
        bool named;
    } cases[] = {
        { 0, false, false },  { 1023, false, false }, { 1024, true, true },
        { 1087, true, true }, { 1088, true, false },  { 0x10400, true, false },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsShuntBlockId(c.effectId), c.shuntBlock) << c.effectId;
        EXPECT_EQ(IsNamedShuntId(c.effectId), c.named) << c.effectId;
    }
}

TEST(ShuntIds, FindFreeShuntIdSkipsUsedAndExtraIds)
{
    const juce::Array<juce::uint16> extra { 1025 };
    EXPECT_EQ(FindFreeShuntId(juce::Array<juce::uint16> {}), 1024u);
    // 1024 is in use and 1025 is held by the extra list, which leaves 1026; 46 lies outside the
    // shunt range and has no effect.
    EXPECT_EQ(FindFreeShuntId({ 1024, 46 }, &extra), 1026u);
    juce::Array<juce::uint16> all;
    for (juce::uint16 id = 1024; id < 1088; ++id)
        all.add(id);
    EXPECT_EQ(FindFreeShuntId(all), kNoFreeShuntId);
    // With all 64 ids taken the search fails; freeing just the last one proves that it reaches
    // 1087.
    all.removeFirstMatchingValue(1087);
    EXPECT_EQ(FindFreeShuntId(all), 1087u);
}

TEST(EffectTables, FirstEffectIdFollowsMapOrder)
{
    EXPECT_EQ(FirstEffectIdOfBlockType(41), 37);
    EXPECT_EQ(FirstEffectIdOfBlockType(40), 102);
    EXPECT_EQ(FirstEffectIdOfBlockType(15), 178);
    // Type 3 also covers higher ids such as 34; the lowest one is returned because the map is
    // sorted by id.
    EXPECT_EQ(FirstEffectIdOfBlockType(3), 3);
    EXPECT_EQ(FirstEffectIdOfBlockType(6), 1024);
    // -1 reports a type that has no effect id.
    EXPECT_EQ(FirstEffectIdOfBlockType(27), -1);
}

TEST(GetBlockTypeName, Table)
{
    const struct
    {
        int type;
        const char* expected;
    } cases[] = {
        { 0, "NULL" },          { 10, "Amplifier" },  { 22, "Tremolo / Panner" },
        { 40, "Volume / Pan" }, { 60, "NAM Player" }, { 27, "kept" },
        { 61, "kept" },         { -1, "kept" },
    };
    for (const auto& c : cases)
    {
        // Types without a name, here 27, 61 and -1, must leave the caller's text as it was, so the
        // text is preset to "kept".
        juce::String text = "kept";
        GetBlockTypeName(c.type, text);
        EXPECT_EQ(text, c.expected) << c.type;
    }
}

TEST(GetEffectName, Table)
{
    // In the last row the bits above the low 16 are dropped, so 0x10000 + 58 is named "Amp 1",
    // although EffectIdToBlockType gives type 6 for the same id.
    const struct
    {
        std::uint32_t effectId;
        const char* expected;
    } cases[] = {
        { 0, "NULL" },
        { 2, "Control" },
        { 5, "Modifier 3" },
        { 34, "Modifier 32" },
        { 41, "Input USB" },
        { 58, "Amp 1" },
        { 102, "Volume/Pan 1" },
        { 157, "Multiband Comp. 4" },
        { 190, "MIDI Block" },
        { 209, "NAM Player 4" },
        { 210, "" },
        { 1023, "" },
        { 1024, "Shunt" },
        { 1087, "Shunt" },
        { 1088, "" },
        { 0x10000 + 58, "Amp 1" },
    };
    for (const auto& c : cases)
    {
        // Unlike GetBlockTypeName, this clears the text for an id without a name, so the old
        // content must not survive.
        juce::String text = "stale";
        GetEffectName(c.effectId, text);
        EXPECT_EQ(text, c.expected) << c.effectId;
    }
}

TEST(EffectCapabilities, ChannelsAndBypass)
{
    // The two answers are independent: on model 16, id 2 has channels only and 134 bypass only.
    // The model matters too, as 58 loses both on model 7. Id 210 has no block type yet reports
    // bypass, so a true answer doesn't prove that an effect exists.
    const struct
    {
        std::uint32_t effectId;
        int model;
        bool channels;
        bool bypass;
    } cases[] = {
        { 58, 16, true, true },     { 58, 7, false, false },   { 134, 16, false, true }, { 2, 16, true, false },
        { 1, 16, false, true },     { 37, 16, true, true },    { 126, 16, true, false }, { 174, 16, false, false },
        { 182, 16, false, false },  { 190, 16, false, false }, { 199, 16, false, true }, { 202, 16, true, true },
        { 1024, 16, false, false }, { 0, 16, false, false },   { 210, 16, false, true },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(EffectSupportsChannels(c.effectId, c.model), c.channels) << c.effectId;
        EXPECT_EQ(EffectSupportsBypass(c.effectId, c.model), c.bypass) << c.effectId;
    }
}

TEST(ModelBlockTables, Model16)
{
    const ModelBlockTables& tables = Model16BlockTables();
    EXPECT_EQ(tables.ChannelCount(58), 4);
    EXPECT_EQ(tables.ParamCount(58), 142);
    EXPECT_EQ(tables.ParamCount(199), 6517);
    EXPECT_EQ(tables.BlockTypeOf(1024), 6);
    EXPECT_EQ(tables.ChannelCount(1024), 0);
    EXPECT_EQ(tables.BlockTypeOf(500), 0);

    // Fits applies the model's limits: amps 58 and 59 fit but 60 does not. Block type alone
    // doesn't decide it, since 0 and 500 are both type 0 and only 0 fits. Shunts fit over the same
    // range that has names, 1024 to 1087.
    const struct
    {
        std::uint32_t effectId;
        bool fits;
    } cases[] = {
        { 58, true },   { 59, true },   { 60, false },   { 46, true },   { 49, true }, { 134, true }, { 135, false },
        { 1024, true }, { 1087, true }, { 1088, false }, { 500, false }, { 0, true },  { 3, true },   { 34, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables.Fits(c.effectId), c.fits) << c.effectId;
}

TEST(ParamNameToId, Tables)
{
    // A name is looked up in its own block type's table, so "DISTORT_DRIVE" is 1 under type 10 and
    // -1 under type 6. -1 also answers an unknown type such as 61 and a name in the wrong case.
    const struct
    {
        int blockType;
        const char* name;
        int id;
    } cases[] = {
        { 10, "DISTORT_DRIVE", 1 },
        { 10, "DISTORT_ZEROEQ", 65520 },
        { 11, "CABINET_PICKER1", 65280 },
        { 1, "GLOBAL_TUNER_SOURCE", 100 },
        { 1, "GLOBAL_OFFSET1", 9 },
        { 1, "GLOBAL_METRONOME_CC", 14656 },
        { 2, "CONTROLLERS_SEQ1", 38 },
        { 2, "CONTROLLERS_SEQ32", 69 },
        { 38, "TENTAP_SCENEIGNORE", 47 },
        { 42, "INPUT_BYPASS", 6 },
        { 45, "INPUT_MODE", 9 },
        { 49, "OUTPUT_SCENE8", 25 },
        { 57, "PRESET_FC_SCENE_CS_ALL_OFF", 65522 },
        { 60, "NAMPLAYER_METADATA", 65520 },
        { 4, "TUNER_ANYTHING", -1 },
        { 6, "DISTORT_DRIVE", -1 },
        { 27, "X", -1 },
        { 58, "PERFORM", -1 },
        { 10, "distort_drive", -1 },
        { 61, "DISTORT_DRIVE", -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParamNameToId(c.blockType, c.name), c.id) << c.blockType << " " << c.name;
}

TEST(ParamNameToId, EntryCounts)
{
    const struct
    {
        int blockType;
        int entries;
    } cases[] = {
        { 1, 248 }, { 2, 189 }, { 3, 25 },  { 5, 4 },   { 10, 143 }, { 11, 126 }, { 17, 63 }, { 38, 49 },
        { 41, 10 }, { 45, 10 }, { 46, 26 }, { 51, 27 }, { 56, 29 },  { 57, 51 },  { 58, 0 },  { 60, 17 },
    };
    for (const auto& c : cases)
    {
        const ParamNameEntry* table = ParamNameTableForBlockType(c.blockType);
        // Type 58 has an empty table, not a null one, so the walk to the end marker works for it
        // too and counts 0.
        ASSERT_NE(table, nullptr) << c.blockType;
        int entries = 0;
        while (table[entries].paramId != kParamNameTableEnd)
            ++entries;
        EXPECT_EQ(entries, c.entries) << c.blockType;
    }
    // Compares the pointers: both types use one table, so a change to its names affects both.
    EXPECT_EQ(ParamNameTableForBlockType(41), ParamNameTableForBlockType(45));
}

/*
 * Pins down the tables that turn an effect id into a block type, a channel and parameter count, a
 * display name and an answer on whether it fits a device model. Lookups that find nothing answer
 * with 0 or an empty name, while Fits returns no value where it cannot tell. The cases sit mostly
 * on the edges of id ranges, where a shifted table row would show first.
 */
#include <gtest/gtest.h>
#include "effects/presets/BlockTables.h"
#include "effects/presets/EffectDisplayNames.h"

using namespace effects::presets;

TEST(PresetBlockTables, CountsOfModel16)
{
    EXPECT_EQ(GetBlockChannelCount(16, 58), 4);
    EXPECT_EQ(GetBlockParamCount(16, 58), 142);
    EXPECT_EQ(GetBlockChannelCount(19, 58), 0);
    EXPECT_EQ(GetBlockChannelCount(16, 1024), 0);
    EXPECT_EQ(GetBlockParamCount(16, 3), 25);
    EXPECT_EQ(GetBlockParamCount(16, 500), 0); // no type: type 0
    // Models whose tables are not known answer 0.
    EXPECT_EQ(GetBlockParamCount(17, 58), 0);
}

TEST(PresetBlockTables, BlockTypesOfEffectIds)
{
    // 209 is the last id with a type before a gap up to 1023. From 1024 on the type is 6 without
    // an upper limit, even at 60000, so a type alone does not mean that the id fits a model.
    const std::pair<uint32_t, int> cases[] = { { 0, 0 },   { 37, 41 },  { 102, 40 }, { 178, 15 }, { 209, 60 },
                                               { 210, 0 }, { 1023, 0 }, { 1024, 6 }, { 60000, 6 } };
    for (const auto& [id, type] : cases)
        EXPECT_EQ(effects::presets::EffectIdToBlockType(id), type) << id;
}

TEST(PresetBlockTables, FitTest)
{
    const auto& tables = BlockTableSet::BuiltIn();
    struct Case
    {
        int model;
        uint32_t id;
        // No value means that the answer is unknown, which differs from false.
        std::optional<bool> fits;
    };
    // Ids 58 and 59 fit model 16 and 60 does not; 1024 to 1087 gives 64 ids. Model 17 gets a
    // definite no for 202 but no answer for 58.
    const Case cases[] = {
        { 16, 58, true },         { 16, 59, true },         { 16, 60, false },        { 16, 1024, true },
        { 16, 1087, true },       { 16, 1088, false },      { 16, 134, true },        { 16, 135, false },
        { 17, 202, false },       { 17, 206, false },       { 18, 36, false },        { 20, 58, false },
        { 17, 58, std::nullopt }, { 18, 46, std::nullopt }, { 21, 46, std::nullopt }, { 19, 58, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables.Fits(c.model, c.id), c.fits) << c.model << " " << c.id;
}

TEST(PresetBlockTables, ASuppliedTableAnswersForItsModel)
{
    BlockTableSet tables = BlockTableSet::BuiltIn();
    // Starts from a copy of model 16's table, so only the model number and row 10 differ. Row 10
    // serves ids 58 and 59: with one instance allowed, 59 no longer fits.
    ModelBlockTable model17 = *tables.Find(16);
    model17.model = 17;
    model17.rows[10].maxInstances = 1;
    tables.Set(model17);
    EXPECT_EQ(tables.Fits(17, 58), true);
    EXPECT_EQ(tables.Fits(17, 59), false);
    EXPECT_EQ(tables.ChannelCount(17, 58), 4);
}

TEST(PresetEffectNames, DisplayNames)
{
    const std::pair<uint32_t, const char*> cases[] = {
        { 0, "NULL" },         { 2, "Control" },
        { 3, "Modifier 1" },   { 34, "Modifier 32" },
        { 41, "Input USB" },   { 45, "Output 4" },
        { 58, "Amp 1" },       { 105, "Volume/Pan 4" },
        { 190, "MIDI Block" }, { 201, "Performance" },
        { 1024, "Shunt" },     { 1087, "Shunt" },
        { 1088, "" },          { 210, "" },
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(EffectDisplayName(id), juce::String(name)) << id;
    EXPECT_EQ(DeviceModelDisplayName(16), "Kestrel");
    EXPECT_EQ(DeviceModelDisplayName(17), "Osprey") << "the one device-model name table";
}

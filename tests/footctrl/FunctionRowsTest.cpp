/*
 * Checks which rows of choices the foot controller editor offers for a category and function, and
 * which ring colour a switch ends up with. FillFunctionRows takes what the device has reported in
 * a RowsContext and returns lists in which each text has an id at the same position.
 * LimitChannelRows then edits such a result in place, with the channel count BlockChannelCount
 * finds for a block index, so it runs after the fill and for the same function. The ring colour
 * functions work on plain arrays, and each test builds its own input.
 */
#include "effects/ModelBlockTables.h"
#include "footctrl/editor/FunctionRows.h"
#include <gtest/gtest.h>

namespace
{
using device::FcBand;
using footctrl::FillFunctionRows;
using footctrl::RowsContext;

// Lets a whole list be compared at once, so a missing, extra or reordered entry fails as well as a
// wrong text.
juce::StringArray Texts(std::initializer_list<const char*> texts)
{
    juce::StringArray out;
    for (const auto* text : texts)
        out.add(text);
    return out;
}

TEST(FunctionRows, PresetFunctionsTakeTheirListsFromTheDevice)
{
    RowsContext context;
    context.presetsPerBank = 5;
    context.presetNames = Texts({ "Clean", "Crunch", "Lead" });

    const auto inBank = FillFunctionRows(context, 2, 1); // "Select in Bank"
    ASSERT_TRUE(inBank.functionKnown);
    // Positions in a bank count from one in both text and id, unlike the preset lists below, whose
    // ids start at 0.
    EXPECT_EQ(inBank.values[0].texts, Texts({ "1", "2", "3", "4", "5" }));
    EXPECT_EQ(inBank.values[0].ids.getFirst(), 1);
    EXPECT_EQ(inBank.labels[0], "Preset");

    const auto byNumber = FillFunctionRows(context, 2, 2); // "Toggle by #": both values from the presets
    for (const auto& list : byNumber.values)
    {
        EXPECT_TRUE(list.presets);
        EXPECT_EQ(list.texts, Texts({ "Clean", "Crunch", "Lead" }));
        // The short text is the number alone, and its two trailing spaces are part of the
        // comparison.
        EXPECT_EQ(list.shortTexts, Texts({ "0  ", "1  ", "2  " })) << "numbered from the first preset number";
        EXPECT_EQ(list.ids, juce::Array<int>({ 0, 1, 2 }));
    }
    const auto limits = FillFunctionRows(context, 2, 4); // "Inc / Dec": the limits are presets
    // Row 0 holds the step, so it must not be filled with preset names; only the limits in rows 2
    // and 3 are.
    EXPECT_FALSE(limits.values[0].presets);
    EXPECT_TRUE(limits.values[2].presets);
    EXPECT_TRUE(limits.values[3].presets);

    context.presetsPerBank = 0; // not reported yet: nothing to offer
    EXPECT_TRUE(FillFunctionRows(context, 2, 3).values[1].texts.isEmpty());
}

TEST(FunctionRows, SignedStepsNeverOfferZero)
{
    const auto rows = FillFunctionRows({}, 3, 2); // scene "Inc / Dec"
    // This has to stop the test on failure, because the rows are indexed right after it.
    ASSERT_EQ(rows.values.size(), 4u);
    EXPECT_EQ(rows.values[0].texts, Texts({ "-4", "-3", "-2", "-1", "+1", "+2", "+3", "+4" }));
    EXPECT_FALSE(rows.values[0].ids.contains(0));
    EXPECT_EQ(rows.labels, (std::vector<juce::String> { "Increment/Decrement", "Wrap", "Lower Limit", "Upper Limit" }));
    EXPECT_TRUE(FillFunctionRows({}, 1, 0).values[0].numeric); // a bank is typed
}

TEST(FunctionRows, ScenesAndDisplaysFromTheTables)
{
    const auto rows = FillFunctionRows({}, 3, 0);
    EXPECT_EQ(rows.functions.texts, Texts({ "Select", "Toggle", "Inc / Dec" }));
    EXPECT_EQ(rows.displays.texts, Texts({ "Name", "Number", "Custom" }));
    EXPECT_EQ(rows.values[0].texts, Texts({ "1", "2", "3", "4", "5", "6", "7", "8" }));
    // Scene ids count from one: the third entry has id 3, the number it shows.
    EXPECT_EQ(rows.values[0].ids[2], 3);
}

TEST(FunctionRows, BadCategoryOrFunctionKeepsTheRows)
{
    EXPECT_FALSE(FillFunctionRows({}, 14, 0).categoryKnown);
    EXPECT_FALSE(FillFunctionRows({}, -1, 0).categoryKnown);
    RowsContext older;
    older.band = FcBand::B;
    EXPECT_FALSE(FillFunctionRows(older, 11, 0).categoryKnown); // setlists came with 19.02
    // Scenes have functions 0 to 2, so 3 is the first index past them. The function list is still
    // filled for a known category, but there are no value rows, so functionKnown has to be checked
    // before a value row is indexed.
    const auto pastList = FillFunctionRows({}, 3, 3);
    EXPECT_TRUE(pastList.categoryKnown);
    EXPECT_FALSE(pastList.functionKnown);
    EXPECT_EQ(pastList.functions.texts.size(), 3);
    EXPECT_TRUE(pastList.values.empty());
}

// The first index of the band's list whose block has the channel count.
int IndexWithChannels(FcBand band, int channels)
{
    const auto& ids = device::FcBlockEffectIds(band);
    for (size_t i = 0; i < ids.size(); ++i)
        if (effects::Model16BlockTables().ChannelCount(static_cast<std::uint32_t>(ids[i])) == channels)
            return static_cast<int>(i);
    // No block in the band's list has that count. The caller asserts a non-negative index, so
    // changed tables show up there and not as a wrong channel list.
    return -1;
}

TEST(FunctionRows, ChannelRowsFollowTheChosenBlock)
{
    const int twoChannels = IndexWithChannels(FcBand::E, 2);
    ASSERT_GE(twoChannels, 0);
    auto toggle = FillFunctionRows({}, 4, 2); // "Chan Toggle"
    // The first argument is the function the rows were filled for. It decides which rows hold
    // channels: 1 and 2 for the toggle, 3 and 4 for "Inc / Dec".
    footctrl::LimitChannelRows(2, footctrl::BlockChannelCount(FcBand::E, twoChannels), toggle);
    EXPECT_EQ(toggle.values[1].texts, Texts({ "A", "B" }));
    EXPECT_EQ(toggle.values[2].texts, Texts({ "A", "B" }));

    auto incDec = FillFunctionRows({}, 4, 3);
    footctrl::LimitChannelRows(3, 1, incDec); // one channel still leaves an upper limit
    EXPECT_EQ(incDec.values[3].texts, Texts({ "A" }));
    EXPECT_EQ(incDec.values[4].texts, Texts({ "B" }));
    // Channel ids count from zero, so B is 1 even when it is the first entry of the upper limit's
    // list.
    EXPECT_EQ(incDec.values[4].ids.getFirst(), 1);

    auto select = FillFunctionRows({}, 4, 1);
    // Indexes 500 and -5 are both outside the block list, so the channel count is unknown and the
    // row must keep every channel it was filled with. The copy is needed because the limiting
    // changes the rows themselves.
    const auto before = select.values[1].texts;
    footctrl::LimitChannelRows(1, footctrl::BlockChannelCount(FcBand::E, 500), select);
    footctrl::LimitChannelRows(1, footctrl::BlockChannelCount(FcBand::E, -5), select);
    EXPECT_EQ(select.values[1].texts, before);
}

// Each band's block index is looked up in that band's own list: on 19.09 to 32.06 (102 entries) and 32.07 on
// (104) the entries past "Dyn Dist" and "NAM" name different blocks.
TEST(FunctionRows, ChannelRuleUsesTheTableSetsList)
{
    struct Case
    {
        FcBand band;
        int index;
        int effectId;
    };
    // Index 63 stands for effect 206, 42 or 44 depending on the band, while effect 143 ends both
    // longer lists, at 101 and at 103.
    const Case cases[] = {
        { FcBand::E, 63, 206 },  { FcBand::D, 63, 42 },   { FcBand::C, 63, 44 },
        { FcBand::D, 101, 143 }, { FcBand::E, 103, 143 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(footctrl::BlockChannelCount(c.band, c.index),
                  effects::Model16BlockTables().ChannelCount(static_cast<std::uint32_t>(c.effectId)))
            << static_cast<int>(c.band) << " " << c.index;
    // Valid indexes of this list are 0 to 101, so 102 is the first one refused.
    EXPECT_EQ(footctrl::BlockChannelCount(FcBand::D, 102), -1);
    EXPECT_EQ(footctrl::BlockChannelCount(FcBand::C, 100), -1);
}

TEST(FunctionRows, RingColourResolvesDefault)
{
    int presetColours[24] = {};
    presetColours[2] = 6;
    presetColours[4] = 0;
    // The values all differ, so a result shows which entry was read. Scene, category 3, reads
    // index 2; view, category 10, reads index 7; song section, category 13, reads index 10.
    // Loopers are coloured by function instead, and placeholders by preset.
    int categoryDefaults[11] = { 1, 2, 3, 4, 5, 6, 7, 10, 11, 8, 9 };
    struct Case
    {
        const char* what;
        // tapValue1 counts presets from one and presetOverride from zero, with -1 for no override:
        // value 3 and override 2 both read presetColours[2], which is 6.
        int own, tapCategory, tapFunction, tapValue1, presetOverride, overridingCategory, overridingFunction;
        int expected;
    };
    // An override within 0 to 23 beats the switch's own colour. If its preset colour is 0,
    // Default, the overriding category decides: override 4 with category 4 gives 4. Override 24 is
    // out of range, so own colour 7 stays.
    const Case cases[] = {
        { "placeholder on PP# 3", 0, 9, 0, 3, -1, 0, 0, 6 },
        { "placeholder on a PP# set to Default", 8, 9, 0, 5, -1, 0, 0, 0 },
        { "placeholder past PP# 24", 0, 9, 0, 25, -1, 0, 0, 0 },
        { "none, Default", 0, 0, 0, 0, -1, 0, 0, 12 },
        { "looper Reverse, Default", 0, 8, 2, 0, -1, 0, 0, 2 },
        { "looper past its functions", 0, 8, 6, 0, -1, 0, 0, 12 },
        { "scene, Default", 0, 3, 0, 1, -1, 0, 0, 3 },
        { "view, Default", 0, 10, 0, 1, -1, 0, 0, 10 },
        { "song section, Default", 0, 13, 0, 1, -1, 0, 0, 9 },
        { "own colour", 1, 3, 0, 1, -1, 0, 0, 1 },
        { "override on PP# 3", 1, 3, 0, 1, 2, 0, 0, 6 },
        { "override with Default", 1, 3, 0, 1, 4, 4, 0, 4 },
        { "override by a looper", 1, 3, 0, 1, 4, 8, 1, 4 },
        { "override past 23", 7, 3, 0, 1, 24, 0, 0, 7 },
    };
    for (const auto& c : cases)
    {
        footctrl::RingSources sources;
        sources.ownColour = c.own;
        sources.tapCategory = c.tapCategory;
        sources.tapFunction = c.tapFunction;
        sources.tapValue1 = c.tapValue1;
        sources.presetOverride = c.presetOverride;
        sources.overridingCategory = c.overridingCategory;
        sources.overridingFunction = c.overridingFunction;
        sources.presetColours = presetColours;
        sources.categoryDefaults = categoryDefaults;
        EXPECT_EQ(footctrl::EffectiveRingColour(sources), c.expected) << c.what;
    }
}
}

// A per-preset switch's button: its own colour as it is; Default as its tap category's colour, where a placeholder
// or an unknown category keeps the Default ring.
TEST(FunctionRows, PerPresetRingResolvesDefaultByTheTapCategory)
{
    int categoryDefaults[11] = { 1, 2, 3, 4, 5, 6, 7, 10, 11, 8, 9 };
    struct Case
    {
        const char* what;
        int own, tapCategory, tapFunction, expected;
    };
    // There are two fallbacks: no function, or a looper function past the last, gives 12 (Off),
    // while a placeholder or a category outside the range gives 0. No preset colours are passed
    // in, so a placeholder can't be resolved further here.
    const Case cases[] = {
        { "own colour on a looper", 5, 8, 1, 5 },
        { "looper Play/Stop", 0, 8, 1, 4 },
        { "looper Half Speed", 0, 8, 5, 9 },
        { "looper past its functions", 0, 8, 6, 12 },
        { "none", 0, 0, 0, 12 },
        { "placeholder", 0, 9, 0, 0 },
        { "scene", 0, 3, 0, 3 },
        { "view", 0, 10, 0, 10 },
        { "song section", 0, 13, 0, 9 },
        { "past the categories", 0, 14, 0, 0 },
        { "a negative category", 0, -1, 0, 0 },
        { "Off stays Off", 12, 3, 0, 12 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(footctrl::PerPresetRingColour(c.own, c.tapCategory, c.tapFunction, categoryDefaults), c.expected)
            << c.what;
}

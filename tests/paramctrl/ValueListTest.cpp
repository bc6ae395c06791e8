/*
 * Checks the lists of choices that BuildValueList makes for a block's parameter. A ListCase holds
 * the definition, the inputs and the result; a test adjusts the inputs, calls Build and compares
 * three parallel lists: texts, raw values and labels. The block and parameter numbers choose the
 * rule, such as sorted names, slots, banks, keys or number ranges. Build returning true with an
 * empty list is a valid result, distinct from false.
 */
#include "effects/EffectTypes.h"
#include "paramctrl/values/ValueListRules.h"
#include "paramctrl/values/ValueTextTables.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
juce::uint16 EffectOf(int blockType)
{
    return (juce::uint16) effects::FirstEffectIdOfBlockType(blockType);
}

// The inputs point at this object's own definition. A copy would still point at the original's, so
// use each case in place.
struct ListCase
{
    ValueListDefinition definition;
    ValueListInputs inputs;
    ValueList list;

    ListCase(int blockType, int paramId, juce::StringArray texts = {}, float minimum = 0, float maximum = 0)
    {
        definition.texts = std::move(texts);
        definition.minimum = minimum;
        definition.maximum = maximum;
        inputs.effectId = EffectOf(blockType);
        inputs.paramId = (juce::uint16) paramId;
        inputs.definition = &definition;
        // On by default; a test for other devices turns it off before Build.
        inputs.kestrelDevice = true;
    }
    bool Build() { return BuildValueList(inputs, list); }
};

juce::StringArray NumberedTexts(int count)
{
    juce::StringArray texts;
    for (int i = 0; i < count; ++i)
        texts.add("MODEL " + juce::String(i));
    return texts;
}
}

TEST(ValueList, NaturalSortKeepsTheFirstEqualValue)
{
    // Values are the index plus the minimum of 5, so the two "a" entries are 6 and 9. After
    // sorting, a text is matched to its first equal entry, and both show 6. Natural order puts C9
    // before C10.
    ListCase c(12, 1, { "B", "a", "C10", "C9", "a" }, 5, 9);
    ASSERT_TRUE(c.Build());
    EXPECT_EQ(c.list.texts, juce::StringArray({ "A", "A", "B", "C9", "C10" }));
    EXPECT_EQ(c.list.values, juce::Array<int>({ 6, 6, 5, 8, 7 }));
    EXPECT_EQ(c.list.labels, juce::StringArray({ "1  ", "2  ", "3  ", "4  ", "5  " }));
}

TEST(ValueList, DeviceOrderUsesTheIndex)
{
    // This parameter keeps the given order, and its values are plain indexes: the minimum of 3 is
    // not added.
    ListCase c(12, 43, { "ZED", "ALPHA" }, 3, 4);
    ASSERT_TRUE(c.Build());
    EXPECT_EQ(c.list.texts, juce::StringArray({ "Zed", "Alpha" }));
    EXPECT_EQ(c.list.values, juce::Array<int>({ 0, 1 }));
}

TEST(ValueList, NamSlotsAndScratchEntry)
{
    struct Case
    {
        int texts;
        juce::uint32 slots;
        bool available;
        int wantCount;
        bool wantTemp;
    };
    // The 129th text is the scratch entry. It needs both that text and an available NAM; otherwise
    // the list ends at 128. With no slots the list is empty, though Build still succeeds.
    const Case cases[] = {
        { 129, 128, true, 129, true },
        { 128, 128, true, 128, false },
        { 129, 128, false, 128, false },
        { 129, 0, false, 0, false },
    };
    for (const auto& k : cases)
    {
        ListCase c(60, 0, NumberedTexts(k.texts));
        c.inputs.namSlotCount = k.slots;
        c.inputs.namAvailable = k.available;
        ASSERT_TRUE(c.Build());
        ASSERT_EQ(c.list.texts.size(), k.wantCount) << k.texts << " " << (int) k.slots;
        ASSERT_EQ(c.list.labels.size(), k.wantCount);
        if (k.wantCount == 0)
            continue;
        // Labels are padded to three digits once there are 100 slots or more.
        EXPECT_EQ(c.list.labels[0], k.slots >= 100 ? "001  " : "1  ");
        EXPECT_EQ(c.list.texts[0], "MODEL 0") << "not capitalised";
        EXPECT_EQ(c.list.labels.strings.getLast(), k.wantTemp ? "TEMP  " : "128  ");
        EXPECT_EQ(c.list.values.getLast(), k.wantCount - 1);
    }
}

TEST(ValueList, CabBankFilterRenumbers)
{
    struct Case
    {
        bool user3;
        bool large;
        juce::Array<int> want;
    };
    // Bank 3 needs userCabBank3 and bank 6 needs largeMemory. Values keep the real bank number
    // while labels count on without gaps: for six entries the last value is 7 and the last label
    // is "6".
    const Case cases[] = {
        { false, false, { 0, 1, 2, 4, 5, 7 } },
        { true, false, { 0, 1, 2, 3, 4, 5, 7 } },
        { true, true, { 0, 1, 2, 3, 4, 5, 6, 7 } },
    };
    for (const auto& k : cases)
    {
        ListCase c(11, 2, { "B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7" });
        c.inputs.userCabBank3 = k.user3;
        c.inputs.largeMemory = k.large;
        ASSERT_TRUE(c.Build());
        EXPECT_EQ(c.list.values, k.want);
        ASSERT_EQ(c.list.labels.size(), k.want.size());
        EXPECT_EQ(c.list.labels.strings.getLast(), juce::String(k.want.size()) + "  ");
    }

    ListCase other(11, 5, { "B0", "B1", "B2", "B3" });
    ASSERT_TRUE(other.Build());
    EXPECT_EQ(other.list.values.size(), 4) << "parameters above 3 are not banks";

    ListCase notKestrel(11, 0, { "B0", "B1", "B2", "B3" });
    // On other devices the filter does not apply, so bank 3 stays.
    notKestrel.inputs.kestrelDevice = false;
    ASSERT_TRUE(notKestrel.Build());
    EXPECT_EQ(notKestrel.list.values.size(), 4);
}

// The cab numbers of the Cabinet and IR Player blocks come without value texts; their entries are the names of
// the bank the companion bank parameter holds, the number where no name was read, in slot order.
TEST(ValueList, CabNumbersTakeTheirBanksNames)
{
    struct Case
    {
        int blockType, paramId, bankParam;
    };
    // Each row pairs a cab number parameter with the bank parameter that must be asked for it.
    const Case cases[] = { { 11, 4, 0 }, { 11, 7, 3 }, { 55, 1, 0 }, { 55, 12, 11 } };
    for (const auto& k : cases)
    {
        ListCase c(k.blockType, k.paramId, {}, 0, 1023);
        // Starts at -1, so a callback that is never called fails the check below.
        int askedBankParam = -1;
        c.inputs.channelValue = [&](juce::uint16 paramId) {
            askedBankParam = paramId;
            return 2;
        };
        c.inputs.cabNames = [](int bank) {
            // Any bank but 2 gives "other", which would expose a lookup with the wrong bank.
            return bank == 2 ? juce::StringArray({ "my cab", "<EMPTY>" }) : juce::StringArray({ "other" });
        };
        ASSERT_TRUE(c.Build());
        EXPECT_EQ(askedBankParam, k.bankParam) << k.blockType << "/" << k.paramId;
        ASSERT_EQ(c.list.texts.size(), 1024);
        EXPECT_EQ(c.list.texts[0], "my cab") << "not capitalised";
        EXPECT_EQ(c.list.texts[1], "<EMPTY>");
        // Index 2 has no name and shows its one-based number, while its value stays 2.
        EXPECT_EQ(c.list.texts[2], "3");
        EXPECT_EQ(c.list.values[1023], 1023);
        EXPECT_EQ(c.list.labels[1023], "1024  ");
    }

    ListCase named(11, 4, { "Type 1", "Type 2" }, 0, 1);
    named.inputs.cabNames = [](int) { return juce::StringArray({ "unused" }); };
    ASSERT_TRUE(named.Build());
    EXPECT_EQ(named.list.texts, juce::StringArray({ "Type 1", "Type 2" })) << "value texts of the definition win";

    // With neither callback set, the entries fall back to plain numbers.
    ListCase unread(55, 1, {}, 0, 2);
    ASSERT_TRUE(unread.Build());
    EXPECT_EQ(unread.list.texts, juce::StringArray({ "1", "2", "3" }));
}

TEST(ValueList, PitchKeyNames)
{
    struct Case
    {
        int key;
        juce::StringArray texts;
        juce::Array<int> values;
    };
    // The key plus the offset gives the note. With key 10, -2 gives 8, "G#", and +2 gives 12,
    // which wraps round to "C". With key 0, the offsets -2 and -1 fall below the first note and
    // are left out.
    const Case cases[] = {
        { 10, { "G#", "A", "A#", "B", "C" }, { -2, -1, 0, 1, 2 } },
        { 0, { "C", "C#", "D" }, { 0, 1, 2 } },
    };
    for (const auto& k : cases)
    {
        ListCase c(23, 64, {}, -2, 2);
        // Any parameter but 107 returns -99, so reading the key from the wrong one would not go
        // unnoticed.
        c.inputs.channelValue = [key = k.key](juce::uint16 id) { return id == 107 ? key : -99; };
        ASSERT_TRUE(c.Build());
        EXPECT_EQ(c.list.texts, k.texts) << k.key;
        EXPECT_EQ(c.list.values, k.values) << k.key;
    }

    ListCase keys(23, 107);
    ASSERT_TRUE(keys.Build());
    EXPECT_EQ(keys.list.texts.size(), 12);
    EXPECT_EQ(keys.list.texts[11], "B");
}

TEST(ValueList, SpecialLists)
{
    struct Case
    {
        int block;
        int param;
        float min;
        float max;
        float scale;
        juce::StringArray texts;
        juce::Array<int> values;
    };
    // Fixed lists ignore the range, as the zeros show. A scale of 10 changes the text and not the
    // value, so raw 1 reads "10"; a scale of 0 leaves numbers unscaled. The "Off" list skips 1, so
    // there a value is not its index. A maximum below the minimum gives an empty list.
    const Case cases[] = {
        { 1, 774, 0, 0, 0, { "As Saved", "1", "2", "3", "4", "5", "6", "7", "8" }, { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
        { 1, 72, 0, 0, 0, { "0", "1" }, { 0, 1 } },
        { 1, 3602, -2, 1, 0, { "-2", "-1", "0", "1" }, { -2, -1, 0, 1 } },
        { 2,
          65530,
          0,
          0,
          0,
          { "Off", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16" },
          { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 } },
        { 3, 17, 0, 4, 0, { "All", "Chan A", "Chan B", "Chan C", "Chan D" }, { 0, 1, 2, 3, 4 } },
        { 12, 19, 1, 3, 10, { "10", "20", "30" }, { 1, 2, 3 } },
        { 14, 59, 0, 2, 0, { "1", "2", "3" }, { 0, 1, 2 } },
        { 53, 5, 0, 0, 0, { "--", "CC", "PC" }, { 0, 1, 2 } },
        { 53, 300, 0, 0, 0, {}, {} },
        { 12, 19, 3, 1, 0, {}, {} },
    };
    for (const auto& k : cases)
    {
        ListCase c(k.block, k.param, {}, k.min, k.max);
        c.definition.scale = k.scale;
        ASSERT_TRUE(c.Build()) << k.block << "/" << k.param;
        EXPECT_EQ(c.list.texts, k.texts) << k.block << "/" << k.param;
        EXPECT_EQ(c.list.values, k.values) << k.block << "/" << k.param;
        EXPECT_EQ(c.list.labels.size(), k.texts.size());
    }

    ListCase midi(53, 64);
    ASSERT_TRUE(midi.Build());
    EXPECT_EQ(midi.list.texts.size(), 16);
    EXPECT_EQ(midi.list.values.getLast(), 15);
}

TEST(ValueList, ControllerSources)
{
    const auto names = ControllerSourceNames();
    // The count is 163: indexes 0 to 127 are the CC numbers, "None" is 128, and the last is 162.
    ASSERT_EQ(names.size(), kControllerSourceCount);
    EXPECT_EQ(names[127], "CC #127");
    EXPECT_EQ(names[128], "None");
    EXPECT_EQ(names[131], "FC 1 Pedal 1");
    EXPECT_EQ(names[162], "FC 4 Sw 4");

    ListCase c(1, 200);
    ASSERT_TRUE(c.Build());
    EXPECT_EQ(c.list.texts, names) << "kept as written";
    EXPECT_EQ(c.list.values.getLast(), 162);
}

TEST(ValueList, MissingDefinition)
{
    struct Case
    {
        int block;
        int param;
        bool result;
        int count;
    };
    // Fixed lists work without a definition. Lists that need its texts or raw range fail, while
    // the scaled range is taken as 0 to 0 and has one entry.
    const Case cases[] = {
        { 12, 1, false, 0 }, // definition list
        { 12, 19, false, 0 }, // raw range needs the definition
        { 1, 127, false, 0 }, { 1, 3602, true, 1 }, // a scaled range of 0 to 0
        { 53, 0, true, 3 },   { 23, 107, true, 12 },
    };
    for (const auto& k : cases)
    {
        ListCase c(k.block, k.param);
        c.inputs.definition = nullptr;
        EXPECT_EQ(c.Build(), k.result) << k.block << "/" << k.param;
        EXPECT_EQ(c.list.texts.size(), k.count);
    }
}

TEST(ValueList, GlobalImpulseResponseMode)
{
    ListCase c(1, 127);
    // A value of 2 in parameter 37 cuts the list to two entries; without a callback all three are
    // offered.
    c.inputs.channelValue = [](juce::uint16 id) { return id == 37 ? 2 : 0; };
    ASSERT_TRUE(c.Build());
    EXPECT_EQ(c.list.texts, juce::StringArray({ "None", "Auto-Trim" }));

    ListCase full(1, 127);
    ASSERT_TRUE(full.Build());
    EXPECT_EQ(full.list.texts.size(), 3);
}

TEST(ValueList, TypeSelectorAndFixedOrder)
{
    // Parameter 0 is sorted and keeps its capitals. Parameter 3 of the same block does the
    // reverse: the order stays and words are capitalised, though "AB" is left as it is.
    ListCase chorusType(16, 0, { "ZZ TOP", "AB TEST" });
    ASSERT_TRUE(chorusType.Build());
    EXPECT_EQ(chorusType.list.texts, juce::StringArray({ "AB TEST", "ZZ TOP" })) << "sorted, not capitalised";

    ListCase chorusFixed(16, 3, { "ZZ TOP", "AB TEST" });
    ASSERT_TRUE(chorusFixed.Build());
    EXPECT_EQ(chorusFixed.list.texts, juce::StringArray({ "Zz Top", "AB Test" }));
}

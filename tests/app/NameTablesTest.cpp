/*
 * These tests pin the built-in tables that turn ids into texts, and the lookup that reads them. A
 * table is a plain array closed by a marker row, and GetIdText searches it and answers with an
 * empty string when it finds no text. The row counts, the order of ids and a choice of telling
 * rows are checked, so that a lost, doubled or shifted row shows up. The model attribute tables
 * end with a marker of their own.
 */
#include <gtest/gtest.h>
#include "app/LanguageTables.h"
#include "app/StartupNameTables.h"

using app::GetIdText;

// No table, a table with only its marker, a null text, an empty text and an unknown id all give
// "". Of two rows with one id the first wins. The marker's own id is not found even though its row
// carries a text, so the search must stop before comparing that row.
TEST(IdTextTable, LookupRules)
{
    const app::IdTextEntry duplicates[] = {
        { 5, "first" }, { 5, "second" }, { 6, nullptr }, { 7, "" }, { app::kIdTextEndMarker, "marker" }
    };
    const app::IdTextEntry onlyMarker[] = { { app::kIdTextEndMarker, "marker" } };

    EXPECT_EQ(GetIdText(nullptr, 1), "");
    EXPECT_EQ(GetIdText(onlyMarker, 1), "");
    EXPECT_EQ(GetIdText(duplicates, 5), "first");
    EXPECT_EQ(GetIdText(duplicates, 6), "");
    EXPECT_EQ(GetIdText(duplicates, 7), "");
    EXPECT_EQ(GetIdText(duplicates, 8), "");
    EXPECT_EQ(GetIdText(duplicates, app::kIdTextEndMarker), "");
}

// A lone 0xE9 is not valid UTF-8. Read byte by byte, "A\xE9" gives two characters, the second with
// code 0xE9.
TEST(IdTextTable, EachByteIsOneCharacter)
{
    const app::IdTextEntry table[] = { { 1, "A\xE9" }, { app::kIdTextEndMarker, nullptr } };
    const auto text = GetIdText(table, 1);
    ASSERT_EQ(text.length(), 2);
    EXPECT_EQ(text[1], static_cast<juce::juce_wchar>(0xE9));
}

// The count constants serve as loop bounds in the next test, so they must agree with the rows that
// are really there.
TEST(StartupNameTables, RowCounts)
{
    EXPECT_EQ(app::CountIdTextEntries(app::BlockTypeNameTable), app::kBlockTypeNameCount);
    EXPECT_EQ(app::CountIdTextEntries(app::EffectIdNameTable), app::kEffectNameCount);
    EXPECT_EQ(app::CountIdTextEntries(app::EffectDisplayNameTable), app::kEffectNameCount);
    EXPECT_EQ(app::CountIdTextEntries(app::NamedLayoutTable), app::kNamedLayoutCount);
    EXPECT_EQ(app::CountIdTextEntries(app::LanguageKeyTable), app::kLanguageStringCount);
    EXPECT_EQ(app::CountIdTextEntries(app::LanguageDefaultTextTable), app::kLanguageStringCount);
    EXPECT_EQ(app::CountIdTextEntries(app::LanguageFileNameTable), 1);
}

TEST(StartupNameTables, NumbersRunInOrder)
{
    // Row i holds id i + 1 here, so these ids start at 1 and have no gaps.
    for (int i = 0; i < app::kBlockTypeNameCount; ++i)
        EXPECT_EQ(app::BlockTypeNameTable[i].id, static_cast<juce::uint32>(i + 1));
    for (int i = 0; i < app::kNamedLayoutCount; ++i)
        EXPECT_EQ(app::NamedLayoutTable[i].id, static_cast<juce::uint32>(i + 1));
    // The two effect tables must list the same ids row for row, since one gives the identifier and
    // the other the shown name of the same effect.
    for (int i = 0; i < app::kEffectNameCount; ++i)
        EXPECT_EQ(app::EffectIdNameTable[i].id, app::EffectDisplayNameTable[i].id);
    // Effect ids may have gaps, such as the one before 1024, but must rise strictly. That also
    // rules out duplicates, whose later rows a lookup would never reach.
    for (int i = 0; i + 1 < app::kEffectNameCount; ++i)
        EXPECT_LT(app::EffectIdNameTable[i].id, app::EffectIdNameTable[i + 1].id);
}

// One expected lookup; the table is part of the case because the same id means different things in
// different tables.
struct NameCase
{
    const app::IdTextEntry* table;
    juce::uint32 id;
    const char* expected;
};

TEST(StartupNameTables, TellingRows)
{
    // The rows sit at the ends of runs and next to gaps, where a shift by one shows. Modifier n
    // has id n + 2, so 3 is the first and 34 the thirty-second. Ids 210 and 1023 lie in the gap
    // between the last player and the shunt and must give "". Id 41 is "Input USB" among the
    // effects but "Input1/Instr" among the block types.
    const NameCase cases[] = {
        { app::EffectDisplayNameTable, 0, "NULL" },
        { app::EffectDisplayNameTable, 3, "Modifier 1" },
        { app::EffectDisplayNameTable, 34, "Modifier 32" },
        { app::EffectDisplayNameTable, 41, "Input USB" },
        { app::EffectDisplayNameTable, 154, "Multiband Comp. 1" },
        { app::EffectDisplayNameTable, 209, "NAM Player 4" },
        { app::EffectDisplayNameTable, 210, "" },
        { app::EffectDisplayNameTable, 1023, "" },
        { app::EffectDisplayNameTable, 1024, "Shunt" },
        { app::EffectIdNameTable, 3, "ID_MODIFIER1" },
        { app::EffectIdNameTable, 34, "ID_MODIFIER32" },
        { app::EffectIdNameTable, 41, "ID_INPUT5" },
        { app::EffectIdNameTable, 49, "ID_COMP4" },
        { app::EffectIdNameTable, 200, "ID_PRESET_FC" },
        { app::EffectIdNameTable, 1024, "ID_SHUNT" },
        { app::BlockTypeNameTable, 41, "Input1/Instr" },
        { app::BlockTypeNameTable, 42, "Input" },
        { app::BlockTypeNameTable, 45, "Input" },
        { app::BlockTypeNameTable, 46, "Output" },
        { app::BlockTypeNameTable, 49, "Output" },
        { app::BlockTypeNameTable, 60, "NAMPlayer" },
        { app::NamedLayoutTable, 4, "LAYOUT_MIXER2_XTRA" },
        { app::NamedLayoutTable, 14, "SEQUENCER_DIALOG" },
        { app::LanguageKeyTable, 4, "PROMPT_REPLACE_PRESET_TITLE" },
        { app::LanguageKeyTable, 126, "PROMPT_BYPASS_MODIFIER_WARNING" },
        { app::LanguageDefaultTextTable, 4, "Confirm Save To" },
        { app::LanguageDefaultTextTable, 8, "OK" },
        { app::LanguageFileNameTable, 1, "english.laxml" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetIdText(c.table, c.id), c.expected) << "id " << c.id;
}

// Each table's marker row must come directly after its data, at index 1 and index 3, because a
// reader has no other sign of the end.
TEST(StartupNameTables, ModelAttributeRows)
{
    const auto& single = app::SingleModelAttributeTable;
    EXPECT_EQ(single[0].model, 16u);
    EXPECT_EQ(single[0].first, 3u);
    EXPECT_EQ(single[0].second, 2u);
    EXPECT_EQ(single[1].model, app::kModelAttributeEndMarker);

    const auto& three = app::ThreeModelAttributeTable;
    EXPECT_EQ(three[0].model, 16u);
    EXPECT_EQ(three[1].model, 17u);
    EXPECT_EQ(three[2].model, 18u);
    EXPECT_EQ(three[2].third, 1u);
    EXPECT_EQ(three[3].model, app::kModelAttributeEndMarker);
}

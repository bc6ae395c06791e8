/*
 * Follows presets of models 16, 17 and 18, and of the compact models 20 and 21, through
 * PresetTranslatorNexo. A typical test fills a body, seals it with MakeNexoImage, loads it as a
 * dump, translates it and compares the decoded result and the log lines. Grids are stored column
 * by column: 14 columns of 6 cells on models 16 and 18, 12 columns of 4 on model 17. A placed
 * block that the target cannot take leaves a shunt, a cell with an id from 0x400 up, and loses its
 * record.
 */
#include <gtest/gtest.h>
#include "PresetTestImages.h"
#include "support/TempFolder.h"
#include "effects/presets/HuffmanCoding.h"
#include "effects/presets/ImageWords.h"
#include "effects/presets/PresetTranslatorNexo.h"

using namespace effects::presets;
using presettest::DecodeNexoImage;
using presettest::EmptyBody;
using presettest::LoadThroughDump;
using presettest::LogLines;
using presettest::MakeNexoImage;
using presettest::MakeRecord;

namespace
{
constexpr uint16_t kChorus1 = 78, kChorus2 = 79, kFlanger1 = 82, kDistortion1 = 202, kAmp1 = 58;

// Model 17 with this device's ids and counts, for the paths that need a known model-17 table.
BlockTableSet TablesWithModel17(int paramCountOfChorus = 32)
{
    BlockTableSet tables = BlockTableSet::BuiltIn();
    // Works on a copy of the model-16 table, so the built-in set stays as it is for other tests.
    ModelBlockTable model17 = *tables.Find(16);
    model17.model = 17;
    // The present types still come from the real model-17 entry, so blocks which that model lacks
    // are dropped even with the borrowed counts.
    model17.presentTypes = BlockTableSet::BuiltIn().Find(17)->presentTypes;
    // Rows are indexed by block type, and 16 is the chorus. A larger count makes the block use
    // more of the parameter space.
    model17.rows[16].paramCount = paramCountOfChorus;
    tables.Set(model17);
    return tables;
}

// Gives each test its own temporary folder, so the log holds only lines from that test's
// translators.
class PresetTranslatorNexoTest : public ::testing::Test
{
protected:
    juce::File LogFile() const { return m_folder.child("preset_translator.log"); }
    juce::String LogFolder() const { return m_folder.get().getFullPathName(); }

    testsupport::TempFolder m_folder;
};
}

TEST_F(PresetTranslatorNexoTest, Model17ToModel16PlacesTheSmallGridTopLeft)
{
    PresetBody body = EmptyBody(48);
    // Every third cell is a shunt numbered 0x420 + i, and each cell gets its own word, empty ones
    // too, so a cell that lands in the wrong place is noticed.
    for (size_t i = 0; i < 48; ++i)
        body.grid[i] = { static_cast<uint16_t>(i % 3 == 0 ? 0x420 + i : 0), static_cast<uint16_t>(i + 1) };
    // Cells 5 and 47 are not multiples of 3, so the two blocks replace empty cells and no shunt is
    // lost.
    body.grid[5] = { kChorus1, 0x55 };
    body.grid[47] = { kFlanger1, 0x77 };
    body.records = { MakeRecord(1, 4, 1), MakeRecord(kChorus1, 32, 4), MakeRecord(kFlanger1, 33, 4),
                     MakeRecord(kChorus2, 32, 4) };

    PresetTranslatorNexo translator(LogFolder());
    LoadThroughDump(translator, MakeNexoImage(17, 300, "Lead", body), 17);
    ASSERT_TRUE(translator.TranslateToModel(16));
    EXPECT_EQ(translator.GetResultModel(), 16);

    const auto& result = translator.GetResultImage();
    ASSERT_EQ(result.getSize(), 32768u);
    EXPECT_EQ(ReadWord(result, 1), 0xAA55);
    EXPECT_EQ(ReadWord(result, 2), PresetImageCrc(result, 32768, 0xAA55));
    EXPECT_EQ(std::string(static_cast<const char*>(result.getData()) + 8), "Lead");

    const PresetBody out = DecodeNexoImage(result, 84);
    EXPECT_EQ(out.value, body.value);
    EXPECT_EQ(out.block, body.block);
    // Shunts are numbered afresh from 0x400 in cell order and keep their cell words: 0x420 in cell
    // 0 becomes 0x400, and 0x423 in cell 3 becomes 0x401.
    uint16_t nextShunt = 0x400;
    size_t source = 0;
    for (int column = 0; column < 14; ++column)
    {
        for (int row = 0; row < 6; ++row)
        {
            // The source index advances only inside the small grid. Source cell 4 (column 1, row
            // 0) is expected at 1 x 6 + 0 = 6, and cell 47 (column 11, row 3) at 69.
            const GridEntry cell = out.grid[static_cast<size_t>(column * 6 + row)];
            if (column >= 12 || row >= 4)
            {
                EXPECT_EQ(cell, GridEntry {}) << column << "," << row;
                continue;
            }
            const GridEntry from = body.grid[source++];
            if (from.effectId >= 0x400)
                EXPECT_EQ(cell, (GridEntry { nextShunt++, from.cellWord }));
            else
                EXPECT_EQ(cell, from);
        }
    }
    // Global blocks stay; a block without a cell is dropped.
    ASSERT_EQ(out.records.size(), 3u);
    EXPECT_EQ(out.records[0].effectId, 1);
    EXPECT_EQ(out.records[1].effectId, kChorus1);
    EXPECT_EQ(out.records[1].params, body.records[1].params);
    EXPECT_EQ(out.records[2].effectId, kFlanger1);

    // Only the title line appears, so dropping the Chorus 2 record, which has no cell, is not
    // reported.
    EXPECT_EQ(LogLines(LogFile()), juce::StringArray("Translating Osprey preset: Lead"));
}

TEST_F(PresetTranslatorNexoTest, BlocksThatModel16LacksBecomeShunts)
{
    PresetBody body = EmptyBody(84);
    body.grid[0] = { 0x401, 9 };
    body.grid[1] = { 60, 1 }; // a third amplifier
    body.grid[2] = { kChorus1, 2 };
    body.records = { MakeRecord(60, 142, 4), MakeRecord(kChorus1, 32, 4) };

    PresetTranslatorNexo translator(LogFolder());
    LoadThroughDump(translator, MakeNexoImage(18, 300, "X", body), 18);
    ASSERT_TRUE(translator.TranslateToModel(16));
    const PresetBody out = DecodeNexoImage(translator.GetResultImage(), 84);
    // Numbering follows cell order across old and new shunts: the existing 0x401 becomes 0x400,
    // and the removed amplifier gets 0x401. Both keep their cell words, 9 and 1.
    EXPECT_EQ(out.grid[0], (GridEntry { 0x400, 9 }));
    EXPECT_EQ(out.grid[1], (GridEntry { 0x401, 1 }));
    EXPECT_EQ(out.grid[2], (GridEntry { kChorus1, 2 }));
    ASSERT_EQ(out.records.size(), 1u);
    EXPECT_EQ(out.records[0].effectId, kChorus1);
    EXPECT_EQ(LogLines(LogFile())[1], "- Removing Amp 3: not compatible with device.");
}

TEST_F(PresetTranslatorNexoTest, BlocksWhoseTablesAreMissingAreRefused)
{
    PresetBody body = EmptyBody(84);
    body.grid[0] = { kAmp1, 1 };
    body.grid[1] = { kChorus1, 2 };
    body.records = { MakeRecord(2, 178, 4), MakeRecord(kAmp1, 142, 4), MakeRecord(kChorus1, 32, 4) };

    PresetTranslatorNexo translator(LogFolder());
    LoadThroughDump(translator, MakeNexoImage(18, 300, "X", body), 18);
    ASSERT_TRUE(translator.TranslateToModel(16));
    const PresetBody out = DecodeNexoImage(translator.GetResultImage(), 84);
    EXPECT_EQ(out.grid[0], (GridEntry { 0x400, 1 }));
    ASSERT_EQ(out.records.size(), 1u);
    EXPECT_EQ(out.records[0].effectId, kChorus1);
    // Block 2 is first among the records but last in the log, so blocks in the grid are judged
    // before those without a cell. Having no cell, it leaves no shunt behind.
    const juce::StringArray expected { "Translating Osprey Mini preset: X",
                                       "- Removing Amp 1: not compatible with device.",
                                       "- Removing Control: not compatible with device." };
    EXPECT_EQ(LogLines(LogFile()), expected);
}

TEST_F(PresetTranslatorNexoTest, Model18ToModel17DropsWhatModel17Lacks)
{
    PresetBody body = EmptyBody(84);
    body.grid[0] = { kDistortion1, 4 };
    body.grid[1] = { kChorus1, 5 };
    body.records = { MakeRecord(kDistortion1, 14, 4), MakeRecord(kChorus1, 32, 4) };

    const BlockTableSet tables = TablesWithModel17();
    PresetTranslatorNexo translator(LogFolder(), tables);
    LoadThroughDump(translator, MakeNexoImage(18, 300, "Crunch", body), 18);
    ASSERT_TRUE(translator.TranslateToModel(17));
    EXPECT_EQ(translator.GetResultImage().getSize(), 16384u);
    const PresetBody out = DecodeNexoImage(translator.GetResultImage(), 48);
    // Both cells are in column 0, rows 0 and 1, so they have the same index in the 84-cell and the
    // 48-cell grid. The removed block still holds its place as a shunt.
    EXPECT_EQ(out.grid[0], (GridEntry { 0x400, 4 }));
    EXPECT_EQ(out.grid[1], (GridEntry { kChorus1, 5 }));
    ASSERT_EQ(out.records.size(), 1u);
    EXPECT_EQ(out.records[0].effectId, kChorus1);
    EXPECT_EQ(LogLines(LogFile())[1], "- Removing Dynamic Distortion 1: not compatible with device.");
}

TEST_F(PresetTranslatorNexoTest, TowardsModel17TheOuterCellsMoveIntoFreeCells)
{
    PresetBody body = EmptyBody(84);
    body.grid[0] = { kChorus1, 1 };
    body.grid[4] = { kFlanger1, 7 }; // row 4: outside the small grid
    body.grid[12 * 6 + 1] = { 0x400, 3 }; // column 12: shunts of the second pass are dropped
    body.records = { MakeRecord(kChorus1, 32, 4), MakeRecord(kFlanger1, 33, 4) };

    const BlockTableSet tables = TablesWithModel17();
    PresetTranslatorNexo translator(LogFolder(), tables);
    LoadThroughDump(translator, MakeNexoImage(16, 100, "P", body), 16);
    ASSERT_TRUE(translator.TranslateToModel(17));
    EXPECT_EQ(ReadWord(translator.GetResultImage(), 0), 326); // below every model-16 row
    const PresetBody out = DecodeNexoImage(translator.GetResultImage(), 48);
    EXPECT_EQ(out.grid[0], (GridEntry { kChorus1, 1 }));
    // Cell 1 is the first free cell in column order. A block moved there gets cell word 0, not its
    // old 7.
    EXPECT_EQ(out.grid[1], (GridEntry { kFlanger1, 0 }));
    // Cell 1 x 4 and the rest stay empty, which also shows that the shunt from column 12 was not
    // moved in.
    for (size_t i = 2; i < 48; ++i)
        EXPECT_EQ(out.grid[i], GridEntry {});
    EXPECT_EQ(out.records.size(), 2u);
}

TEST_F(PresetTranslatorNexoTest, ParameterSpaceRefusesLargeBlocks)
{
    PresetBody body = EmptyBody(84);
    body.grid[0] = { kChorus1, 1 };
    body.grid[6] = { kChorus2, 2 };
    body.records = { MakeRecord(kChorus1, 32, 4), MakeRecord(kChorus2, 32, 4) };

    // Model 17's budget is 8192 words, 4418 of them taken from the start; each chorus here takes 23 + 4 x 600.
    const BlockTableSet tables = TablesWithModel17(600);
    PresetTranslatorNexo translator(LogFolder(), tables);
    LoadThroughDump(translator, MakeNexoImage(16, 300, "P", body), 16);
    ASSERT_TRUE(translator.TranslateToModel(17));
    const PresetBody out = DecodeNexoImage(translator.GetResultImage(), 48);
    // 8192 - 4418 leaves 3774 words. The first chorus takes 23 + 2400 = 2423 of them, and the
    // remaining 1351 are too few for the second, so grid order decides which one stays.
    EXPECT_EQ(out.grid[0], (GridEntry { kChorus1, 1 }));
    // Column 1, row 0 is cell 6 in the large grid and cell 4 in the small one.
    EXPECT_EQ(out.grid[4], (GridEntry { 0x400, 2 }));
    EXPECT_EQ(LogLines(LogFile())[1], "- Removing Chorus 2: effect exceeds parameter space.");
}

TEST_F(PresetTranslatorNexoTest, DamagedSourcesAreRefused)
{
    PresetBody body = EmptyBody(48);
    body.records = { MakeRecord(kChorus1, 32, 4) };
    const auto good = MakeNexoImage(17, 300, "P", body);

    auto badChecksum = good;
    // Flipping one bit guarantees a wrong checksum while the rest of the image stays valid.
    WriteWord(badChecksum, 2, static_cast<uint16_t>(ReadWord(good, 2) ^ 1));
    PresetTranslatorNexo translator(LogFolder());
    // Loading does not check the seal, so the refusal comes from the translation.
    LoadThroughDump(translator, badChecksum, 17);
    EXPECT_FALSE(translator.TranslateToModel(16));
    // A failed translation leaves model 0 and an empty image, so no partial result can be picked
    // up.
    EXPECT_EQ(translator.GetResultModel(), 0);
    EXPECT_EQ(translator.GetResultImage().getSize(), 0u);

    // Takes the first 16000 of the 16384 bytes a model-17 image has.
    juce::MemoryBlock shortImage(good.getData(), 16000);
    PresetTranslatorNexo shortTranslator(LogFolder());
    LoadThroughDump(shortTranslator, shortImage, 17);
    EXPECT_FALSE(shortTranslator.TranslateToModel(16));

    // A sealed image whose record claims more words than the body holds.
    auto damaged = good;
    const size_t decoded = ReadWord(good, 36);
    // Ten bytes fewer are announced than were coded, so the last record runs past the end of the
    // body.
    WriteWord(damaged, 36, static_cast<uint16_t>(decoded - 10));
    // The changed size needs a new seal; otherwise the checksum would stop the translation before
    // the body is parsed.
    WriteWord(damaged, 2, PresetImageCrc(damaged, 16384, 0xAA55));
    PresetTranslatorNexo damagedTranslator(LogFolder());
    LoadThroughDump(damagedTranslator, damaged, 17);
    EXPECT_FALSE(damagedTranslator.TranslateToModel(16));
    EXPECT_EQ(damagedTranslator.GetLastError(), errors::CodedBodyMalformed);
}

TEST_F(PresetTranslatorNexoTest, TheSameSourceTranslatesTwice)
{
    PresetTranslatorNexo translator(LogFolder());
    LoadThroughDump(translator, MakeNexoImage(17, 300, "P", EmptyBody(48)), 17);
    ASSERT_TRUE(translator.TranslateToModel(16));
    // A copy, not a reference, because the second translation writes to the same result image.
    // Equal results show that translating does not alter the loaded source.
    const auto first = translator.GetResultImage();
    ASSERT_TRUE(translator.TranslateToModel(16));
    EXPECT_TRUE(translator.GetResultImage() == first);
}

TEST_F(PresetTranslatorNexoTest, OwnModelAndCompactModelsCopy)
{
    const auto image = MakeNexoImage(16, 300, "P", EmptyBody(84));
    PresetTranslatorNexo translator(LogFolder());
    LoadThroughDump(translator, image, 16);
    ASSERT_TRUE(translator.TranslateToModel(16));
    EXPECT_TRUE(translator.GetResultImage() == image);
    // A copy to the same model writes no log, so the file is not even created.
    EXPECT_FALSE(LogFile().exists());

    juce::MemoryBlock compact(8192, true);
    // This image has no seal and no coded body, only one marked word, and is still accepted, since
    // compact models are copied as they are. The result keeps the source's model, 20, although 21
    // was asked for.
    WriteWord(compact, 5, 77);
    PresetTranslatorNexo compactTranslator(LogFolder());
    LoadThroughDump(compactTranslator, compact, 20);
    ASSERT_TRUE(compactTranslator.TranslateToModel(21));
    EXPECT_EQ(compactTranslator.GetResultModel(), 20);
    EXPECT_FALSE(compactTranslator.TranslateToModel(16));
    EXPECT_EQ(compactTranslator.GetLastError(), errors::UnsupportedConversion);

    // The refusal holds in the other direction too, and a translator that has just succeeded then
    // reports the new error.
    EXPECT_FALSE(translator.TranslateToModel(20));
    EXPECT_EQ(translator.GetLastError(), errors::UnsupportedConversion);
}

TEST_F(PresetTranslatorNexoTest, EmptyPresetsOfTheGeneration)
{
    PresetTranslatorNexo translator(LogFolder());
    // One translator serves all models, so each CreateEmpty has to replace both the image and the
    // model left by the one before.
    for (auto [model, bytes] :
         { std::pair { 16, 32768u }, std::pair { 17, 16384u }, std::pair { 18, 16384u }, std::pair { 21, 8192u } })
    {
        ASSERT_TRUE(translator.CreateEmpty(model));
        EXPECT_EQ(translator.GetSourceImage().getSize(), bytes);
        EXPECT_EQ(translator.GetSourceModel(), model);
        EXPECT_EQ(ReadWord(translator.GetSourceImage(), 100), 0xFFFF);
    }
    // Models of the older generation are still handled: 6 gives a model-3 image here too.
    ASSERT_TRUE(translator.CreateEmpty(6));
    EXPECT_EQ(translator.GetSourceModel(), 3);
}

TEST_F(PresetTranslatorNexoTest, CollectBlockRefs)
{
    PresetBody body = EmptyBody(84);
    body.grid[3] = { kChorus1, 0x21 };
    PresetTranslatorNexo translator(LogFolder());
    LoadThroughDump(translator, MakeNexoImage(16, 300, "P", body), 16);
    std::vector<GridEntry> refs;
    ASSERT_TRUE(translator.CollectBlockRefs(refs));
    // One entry per cell, empty cells included, so the position in the list is the grid index.
    ASSERT_EQ(refs.size(), 84u);
    EXPECT_EQ(refs[3], (GridEntry { kChorus1, 0x21 }));

    auto broken = MakeNexoImage(16, 300, "P", body);
    WriteWord(broken, 2, 0);
    LoadThroughDump(translator, broken, 16);
    // The list still holds 84 entries from the first call and must be emptied for the last check
    // to mean anything.
    refs.clear();
    // A broken seal gives true with nothing collected, so true alone does not promise any entries.
    // The base class below returns false instead.
    EXPECT_TRUE(translator.CollectBlockRefs(refs));
    EXPECT_TRUE(refs.empty());

    PresetTranslator plain;
    EXPECT_FALSE(plain.CollectBlockRefs(refs));
}

TEST_F(PresetTranslatorNexoTest, CollectBlockRefsFindsTheNamSlotsOfCompactModels)
{
    // Decoded body: list from word 162: a record of effect 50 with 2 x 1 words, then the NAM player.
    std::vector<uint16_t> words(162, 0);
    // A record is the effect id, four further words, the two counts and then count x count words,
    // here 2 x 1. The reader has to step over these nine words to reach the next id.
    for (uint16_t w : { 50, 0, 0, 0, 0, 2, 1, 9, 9 })
        words.push_back(w);
    for (uint16_t w : { 206, 0, 0, 0, 0, 4, 5 })
        words.push_back(w);
    // The counts 4 and 5 announce 20 words. Numbering them from 1000 lets the expected values show
    // which positions were read.
    for (uint16_t i = 0; i < 20; ++i)
        words.push_back(static_cast<uint16_t>(1000 + i));
    // A zero where the next effect id would stand ends the list.
    words.push_back(0);

    std::vector<uint8_t> bytes;
    for (uint16_t w : words)
    {
        // Words are stored low byte first.
        bytes.push_back(static_cast<uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    juce::MemoryBlock image(8192, true);
    auto* data = static_cast<uint8_t*>(image.getData());
    const auto coded = HuffmanEncode(bytes.data(), bytes.size(), data + 76, 8192 - 76);
    ASSERT_TRUE(coded.has_value());
    WriteWord(image, 1, 0xAA55);
    // The header is laid out as in MakeNexoImage, but written by hand because this body is a plain
    // word list without a grid. 199 words make 398 decoded bytes.
    WriteWord(image, 36, static_cast<uint16_t>(bytes.size()));
    WriteWord(image, 37, static_cast<uint16_t>(*coded));
    WriteWord(image, 2, PresetImageCrc(image, 8192, 0xAA55));

    PresetTranslatorNexo translator(LogFolder());
    LoadThroughDump(translator, image, 20);
    std::vector<GridEntry> refs;
    ASSERT_TRUE(translator.CollectBlockRefs(refs));
    // These are words 15 to 18 of the player's 20, the first four of its last group of five. The
    // record of effect 50 contributes nothing.
    const std::vector<GridEntry> expected { { 1015, 0 }, { 1016, 0 }, { 1017, 0 }, { 1018, 0 } };
    EXPECT_EQ(refs, expected);
}

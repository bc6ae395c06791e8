/*
 * Tests the reading of a NAM A2 document, given as text, bytes or a file, into the fixed-size
 * NAM_MODEL record. The tests build JSON from the namtest fixtures, pass it to the reader and
 * compare the result code, the record and its hash with values the fixtures derive on their own.
 * Where a code variable is preset to 99, the check also proves that the reader wrote it. Whole
 * records are compared byte by byte, because unset numbers are NaN and a NaN never equals itself.
 */
#include "NamFixtures.h"
#include "app/Utf8Text.h"
#include "nam/NamFileReader.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <juce_cryptography/juce_cryptography.h>
#include <cmath>
#include <cstring>
#include <memory>

using namespace LUM_NAM;

namespace
{
// The record lives on the heap since it takes over 56,000 bytes. The code starts at 99, which no
// test expects, so a read that left it alone would show.
std::unique_ptr<NAM_MODEL> Read(const juce::String& text, juce::uint32& code, bool& ok)
{
    auto model = std::make_unique<NAM_MODEL>();
    code = 99;
    ok = ReadNamA2Model(text, *model, &code);
    return model;
}

juce::String Hex(const uint8_t* bytes, size_t count)
{
    return juce::String::toHexString(bytes, static_cast<int>(count), 0);
}

// Compares bytes with a freshly reset record. The reset leaves number fields at NaN, so comparing
// field by field with == would fail even for identical records.
bool IsReset(const NAM_MODEL& model)
{
    auto reset = std::make_unique<NAM_MODEL>();
    ResetNamModel(*reset);
    return std::memcmp(reset.get(), &model, sizeof(NAM_MODEL)) == 0;
}

// Goes through double before narrowing to float, as AppendContent in the fixtures does, so a test
// can expect exact equality with a stored weight.
float Token(const juce::String& token)
{
    return static_cast<float>(token.getDoubleValue());
}
}

TEST(NamRecords, SizeFollowsTheDefinition)
{
    EXPECT_EQ(kNamMetadataSize, 272u);
    EXPECT_EQ(kNamModelSize, 56448u);
}

// A text field holds 31 characters and a terminating zero. The accented letter takes two UTF-8
// bytes but gives one question mark, so replacement works per character, not per byte.
TEST(NamRecords, TextsAreCutAndNonAsciiBecomesQuestionMark)
{
    auto model = std::make_unique<NAM_MODEL>();
    ResetNamModel(*model);
    SetNamText(model->metadata.name, juce::String::fromUTF8("Cr\xc3\xa8me"));
    EXPECT_STREQ(model->metadata.name, "Cr?me");
    SetNamText(model->metadata.name, juce::String::repeatedString("x", 40));
    EXPECT_EQ(std::strlen(model->metadata.name), 31u);
    EXPECT_EQ(model->metadata.name[31], 0);
    EXPECT_TRUE(std::isnan(model->drive1) && std::isnan(model->metadata.gain));
}

// Every row of the edge-case table, written as a file by the fixture generator and read back from disk.
TEST(NamFileReader, EdgeCaseTable)
{
    // The rows go to disk first, so each read covers loading and decoding as well as parsing.
    // EdgeCaseRows builds equal rows on each call, so the names and expectations below match the
    // written files.
    testsupport::TempFolder folder;
    namtest::WriteFixtures(folder.get());
    for (const auto& row : namtest::EdgeCaseRows())
    {
        SCOPED_TRACE(row.fileName);
        juce::uint32 code = 0;
        bool ok = false;
        const auto model = Read(folder.child(row.fileName).loadFileAsString(), code, ok);
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(ok, row.code == 0);
        // Read for a listing, a document without "weights_hash" keeps a zero hash; all else reads alike.
        juce::MemoryBlock bytes;
        ASSERT_TRUE(folder.child(row.fileName).loadFileAsData(bytes));
        auto listed = std::make_unique<NAM_MODEL>();
        juce::uint32 listedCode = 99;
        bool hashLeft = false;
        EXPECT_EQ(ReadNamA2ModelLeavingHash(bytes, *listed, &listedCode, hashLeft), ok);
        EXPECT_EQ(listedCode, row.code);
        if (ok)
        {
            // The hash is reported as left for each accepted row except those with a given one.
            // That includes a document whose "weights_hash" is too short to be used.
            EXPECT_EQ(hashLeft, row.hash != namtest::HashKind::Given);
            if (hashLeft)
            {
                EXPECT_EQ(Hex(listed->metadata.weightsHash, 32), juce::String::repeatedString("0", 64));
                // With the hash filled in, one memcmp covers all the other fields of the two
                // records.
                std::memcpy(listed->metadata.weightsHash, model->metadata.weightsHash, 32);
            }
            EXPECT_EQ(std::memcmp(listed.get(), model.get(), sizeof(NAM_MODEL)), 0);
        }
        if (!ok)
        {
            // A refusal must leave a reset record, with nothing of a half-read document in it. The
            // row's hash kind is not looked at here.
            EXPECT_TRUE(IsReset(*model));
            continue;
        }
        EXPECT_EQ(model->valid, 1u);
        // Stays all zero for HashKind::Zero. An accepted document can still get no hash, for
        // example when two submodels share a max_value.
        std::array<uint8_t, 32> expected {};
        if (row.hash == namtest::HashKind::Computed)
        {
            expected = namtest::ContentHash(row.document.root);
        }
        else if (row.hash == namtest::HashKind::Given)
        {
            ASSERT_TRUE(ParseNamWeightsHash(row.document.weightsHash.toLowerCase(), expected.data()));
        }
        EXPECT_EQ(Hex(model->metadata.weightsHash, 32), Hex(expected.data(), 32));
    }
}

// Two separate routes must agree: the reader walks the parsed JSON, while ContentStream builds the
// bytes from the fixture's nodes. The tag is the stream's name, a colon and the digest in hex.
TEST(NamFileReader, ComputedTagIsTheSha256OfTheContentStream)
{
    const auto document = namtest::StandardA2();
    const auto stream = namtest::ContentStream(document.root);
    EXPECT_EQ(ComputeNamContentTag(juce::JSON::parse(document.ToJson())),
              "nam-content-v1:" + juce::SHA256(stream.data(), stream.size()).toHexString());
}

// As floats the two zeros differ in the sign bit, 0x00000000 against 0x80000000, so hashing the
// raw bits would give two tags to models with equal weights.
TEST(NamFileReader, NegativeZeroHashesLikeZero)
{
    auto plus = namtest::StandardA2();
    plus.root.submodels[1].second.weights[3] = "0.0";
    auto minus = plus;
    minus.root.submodels[1].second.weights[3] = "-0.0";
    EXPECT_EQ(ComputeNamContentTag(juce::JSON::parse(plus.ToJson())),
              ComputeNamContentTag(juce::JSON::parse(minus.ToJson())));
}

// Submodels are ordered by max_value, with ties kept in document order; the first becomes the
// small model and the last the large one. In "three" the values 0.5, 0.25, 0.25 carry seeds 4, 5,
// 6 and order as 5, 6, 4, so small is 5 and large is 4.
TEST(NamFileReader, PicksSmallestFirstAndLargestLast)
{
    struct Case
    {
        const char* name;
        namtest::NamDocument document;
        int smallSeed;
        int largeSeed;
    };
    auto three = namtest::StandardA2();
    three.root.submodels = { { "0.5", namtest::LeafNode(12146, 4) },
                             { "0.25", namtest::LeafNode(1871, 5) },
                             { "0.25", namtest::LeafNode(1871, 6) } };
    auto two = namtest::StandardA2();
    two.root.submodels = { { "1.0", namtest::LeafNode(12146, 7) }, { "1.0", namtest::LeafNode(12146, 8) } };
    // A max_value of 0 counts as a real value and sorts before 0.3, so the second submodel, seed
    // 21, becomes the small one.
    auto missing = namtest::StandardA2();
    missing.root.submodels = { { "0.3", namtest::LeafNode(12146, 20) } };
    missing.root.submodels.push_back({ "0", namtest::LeafNode(12146, 21) });
    for (const auto& [name, document, smallSeed, largeSeed] :
         { Case { "three", three, 5, 4 }, Case { "two", two, 7, 8 }, Case { "zero", missing, 21, 20 } })
    {
        SCOPED_TRACE(name);
        juce::uint32 code = 0;
        bool ok = false;
        const auto model = Read(document.ToJson(), code, ok);
        ASSERT_TRUE(ok);
        // A token depends on its index and seed alone, so 101 tokens are enough to get the one at
        // index 100. Index 12145 is the last large weight, so a copy that stops early would show.
        EXPECT_EQ(model->smallWeights[100], Token(namtest::Weights(101, smallSeed)[100]));
        EXPECT_EQ(model->largeWeights[12145], Token(namtest::Weights(12146, largeSeed)[12145]));
    }
}

// An empty name stays empty, an integer is taken where a float is stored, and a number the
// document lacks stays NaN. Bass and channel sit inside the document's metadata but land outside
// the record's metadata block.
TEST(NamFileReader, MetadataTextsAndNumbers)
{
    auto document = namtest::StandardA2();
    document.metadata = "\"name\": \"\", \"modeled_by\": \"Someone\", \"gear_type\": \"amp_cab\", \"loudness\": -12, "
                        "\"gain\": 0.25, \"input_level_dbu\": 12.5, \"bass\": 4, \"channel\": \"crunch\", "
                        "\"trainer\": \""
                        + juce::String::repeatedString("t", 40) + "\"";
    juce::uint32 code = 0;
    bool ok = false;
    const auto model = Read(document.ToJson(), code, ok);
    ASSERT_TRUE(ok);
    EXPECT_STREQ(model->metadata.name, "");
    EXPECT_STREQ(model->metadata.modeledBy, "Someone");
    EXPECT_STREQ(model->metadata.gearType, "amp_cab");
    EXPECT_STREQ(model->channel, "crunch");
    EXPECT_EQ(std::strlen(model->metadata.trainer), 31u);
    EXPECT_EQ(model->metadata.loudness, -12.0f);
    EXPECT_EQ(model->metadata.inputLevelDbu, 12.5f);
    EXPECT_TRUE(std::isnan(model->metadata.outputLevelDbu));
    EXPECT_EQ(model->bass, 4.0f);
    EXPECT_TRUE(std::isnan(model->drive1) && std::isnan(model->sens));
}

// Older A2 containers carry no top-level metadata; each submodel's model has its own, and the largest
// submodel's stands for the file.
TEST(NamFileReader, MetadataOfTheLargestSubmodelWhenTheTopLevelLacksLevels)
{
    // The top-level block counts only if it has both loudness and gain as numbers; otherwise the
    // block of the submodel with the highest max_value is used. The two are not merged: a top
    // level with name "Top" and gain 0.6 but no loudness gives "Large" and 0.75.
    const juce::String small = "\"name\": \"Small\", \"modeled_by\": \"S\", \"loudness\": -30, \"gain\": 0.1";
    const juce::String large = "\"name\": \"Large\", \"modeled_by\": \"L\", \"loudness\": -14.5, \"gain\": 0.75, "
                               "\"gear_make\": \"Maker\", \"input_level_dbu\": 9";
    struct Case
    {
        const char* name;
        bool topLevel;
        juce::String topMetadata;
        juce::String smallMetadata;
        juce::String largeMetadata;
        juce::uint32 code;
        const char* modelName; // expected on success
        float loudness;
        float gain;
    };
    const Case cases[] = {
        { "top level present", true, "\"name\": \"Top\", \"loudness\": -18.5, \"gain\": 0.6", small, large, 0, "Top",
          -18.5f, 0.6f },
        { "top level absent, both submodels carry metadata", false, {}, small, large, 0, "Large", -14.5f, 0.75f },
        { "top level without loudness", true, "\"name\": \"Top\", \"gain\": 0.6", small, large, 0, "Large", -14.5f,
          0.75f },
        { "top level with a null gain", true, "\"name\": \"Top\", \"loudness\": -1, \"gain\": null", small, large, 0,
          "Large", -14.5f, 0.75f },
        { "top level empty, only the small submodel has levels", true, {}, small, {}, 1, "", 0, 0 },
        { "largest submodel without gain", false, {}, small, "\"name\": \"Large\", \"loudness\": -14.5", 1, "", 0, 0 },
        { "neither has metadata", false, {}, {}, {}, 1, "", 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto document = namtest::StandardA2();
        document.hasMetadata = c.topLevel;
        document.metadata = c.topMetadata;
        // StandardA2 puts max_value 0.5 at index 0 and 1.0 at index 1, so index 1 is the largest.
        // Levels found only in the small submodel do not help: that case ends in code 1.
        document.root.submodels[0].second.metadata = c.smallMetadata;
        document.root.submodels[1].second.metadata = c.largeMetadata;
        // The record holds an earlier model, so a refusal shows that it resets it.
        juce::uint32 code = 99;
        auto model = std::make_unique<NAM_MODEL>();
        ASSERT_TRUE(ReadNamA2Model(namtest::StandardA2().ToJson(), *model, &code));
        const bool ok = ReadNamA2Model(document.ToJson(), *model, &code);
        EXPECT_EQ(code, c.code);
        if (c.code != 0)
        {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(IsReset(*model));
            continue;
        }
        ASSERT_TRUE(ok);
        EXPECT_STREQ(model->metadata.name, c.modelName);
        EXPECT_EQ(model->metadata.loudness, c.loudness);
        EXPECT_EQ(model->metadata.gain, c.gain);
        EXPECT_EQ(model->largeWeights[12145], Token(namtest::Weights(12146, 2)[12145]));
        if (juce::String(c.modelName) == "Large")
        {
            EXPECT_STREQ(model->metadata.modeledBy, "L");
            EXPECT_STREQ(model->metadata.gearMake, "Maker");
            EXPECT_EQ(model->metadata.inputLevelDbu, 9.0f);
        }
    }
}

TEST(NamFileReader, FilesAndBytesPassTheTextDoor)
{
    testsupport::TempFolder temp;
    const auto good = temp.child("good.nam");
    ASSERT_TRUE(good.replaceWithText(namtest::StandardA2().ToJson()));
    auto model = std::make_unique<NAM_MODEL>();
    juce::uint32 code = 99;
    EXPECT_TRUE(ReadNamA2File(good, *model, &code));
    EXPECT_EQ(code, 0u);

    // A long text that ends in a lone lead byte after a colon: JUCE's parser would skip past its end.
    const auto text = namtest::StandardA2().ToJson().dropLastCharacters(1) + ", \"x\": ";
    // The byte count leaves out the terminating zero, so the appended 0xEC, which opens a
    // three-byte UTF-8 sequence, is the very last byte.
    juce::MemoryBlock bytes(text.toRawUTF8(), text.getNumBytesAsUTF8());
    bytes.append("\xEC", 1);
    EXPECT_FALSE(ReadNamA2Model(bytes, *model, &code));
    EXPECT_EQ(code, 1u);
    EXPECT_TRUE(IsReset(*model));
    const auto cutOff = temp.child("cut.nam");
    ASSERT_TRUE(cutOff.replaceWithData(bytes.getData(), bytes.getSize()));
    code = 99;
    EXPECT_FALSE(ReadNamA2File(cutOff, *model, &code));
    EXPECT_EQ(code, 1u);

    code = 99;
    EXPECT_FALSE(ReadNamA2File(temp.child("missing.nam"), *model, &code));
    EXPECT_EQ(code, 1u);

    // Bytes that the door passes unchanged are read where they lie; they must read as the door's text does,
    // and so must bytes it changes.
    auto named = namtest::StandardA2();
    named.metadata = "\"name\": \"@\", \"loudness\": -18.5, \"gain\": 0.6";
    const auto document = named.ToJson().toStdString();
    const auto at = document.find('@');
    // 0xFF never occurs in valid UTF-8, so the door has to change that text. The last case passes
    // its length explicitly, since a plain literal would end at the zero byte and lose what
    // follows.
    const struct
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        { "plain", document },
        { "two-byte letter", document.substr(0, at) + "\xC3\xA9" + document.substr(at + 1) },
        { "invalid byte", document.substr(0, at) + "\xFF" + document.substr(at + 1) },
        { "zero byte after the document", document + std::string("\0\xFF", 2) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto asBytes = std::make_unique<NAM_MODEL>();
        auto asText = std::make_unique<NAM_MODEL>();
        // The start values differ, so two codes that were both left unwritten could not compare as
        // equal.
        juce::uint32 bytesCode = 99, textCode = 98;
        EXPECT_TRUE(ReadNamA2Model(juce::MemoryBlock(c.bytes.data(), c.bytes.size()), *asBytes, &bytesCode));
        EXPECT_TRUE(ReadNamA2Model(app::TextFromUtf8(c.bytes.data(), c.bytes.size()), *asText, &textCode));
        EXPECT_EQ(bytesCode, textCode);
        EXPECT_EQ(std::memcmp(asBytes.get(), asText.get(), sizeof(NAM_MODEL)), 0);
    }
}

TEST(NamFileReader, WeightsHashTexts)
{
    const juce::String digits = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    uint8_t hash[32] = {};
    // A prefix that ends in a colon is skipped, even one with a colon inside it, and upper-case
    // digits give the same bytes.
    for (const auto& text : { digits, "sha256:" + digits, "a:b:" + digits.toUpperCase() })
    {
        std::memset(hash, 0, sizeof(hash));
        EXPECT_TRUE(ParseNamWeightsHash(text, hash)) << text;
        EXPECT_EQ(hash[1], 0x11);
        EXPECT_EQ(hash[31], 0xFF);
    }
    // Texts of 63 and 65 digits and a letter that is no hex digit are refused. The 7 that remains
    // shows that a refusal leaves the first output byte alone.
    for (const auto& text :
         { digits.dropLastCharacters(1), digits + "0", digits.replaceCharacter('a', 'g'), juce::String() })
    {
        std::memset(hash, 7, sizeof(hash));
        EXPECT_FALSE(ParseNamWeightsHash(text, hash)) << text;
        EXPECT_EQ(hash[0], 7);
    }
}

// Input past what JUCE's parser handles safely is refused before it is parsed.
TEST(NamFileReader, ParserLimits)
{
    juce::uint32 code = 0;
    bool ok = true;
    // Each nested bracket costs a recursive parser a stack frame, so 100000 of them could exhaust
    // the stack.
    Read(juce::String::repeatedString("[", 100000), code, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(code, 1u);

    auto document = namtest::StandardA2();
    // An integer part of 25 digits is refused although it is valid JSON, and so is the ten-digit
    // exponent after it.
    document.root.submodels[1].second.weights[5] = "1234567890123456789012345";
    Read(document.ToJson(), code, ok);
    EXPECT_EQ(code, 1u);
    document.root.submodels[1].second.weights[5] = "1e-1234567890";
    Read(document.ToJson(), code, ok);
    EXPECT_EQ(code, 1u);
    // The same 25 digits pass when they follow the decimal point, and leading zeros in a short
    // exponent do no harm.
    document.root.submodels[1].second.weights[5] = "-0.1234567890123456789012345e-005";
    Read(document.ToJson(), code, ok);
    EXPECT_EQ(code, 0u) << "a long fraction is no integer part";
}

TEST(NamFileReader, NotA2Message)
{
    EXPECT_EQ(ReportNotNamA2Model(juce::File("/tmp/My Amp.nam")),
              "\"My Amp.nam\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.");
}

// The code picks the message. The caller's own text is used for NAM_READ_UNUSABLE, while the other
// two codes ignore it.
TEST(NamFileReader, RefusalsNameTheFileAndTheirCause)
{
    const juce::File file("/tmp/My Amp.nam");
    EXPECT_EQ(ReportNamRefusal(file, NAM_READ_NOT_A2, "other"), ReportNotNamA2Model(file));
    EXPECT_EQ(ReportNamRefusal(file, NAM_READ_LEVELS, "other"), ReportNamLevelsOutOfRange(file));
    EXPECT_EQ(ReportNamRefusal(file, NAM_READ_UNUSABLE, "other"), "other");
    const auto levels = ReportNamLevelsOutOfRange(file);
    EXPECT_TRUE(levels.startsWith("\"My Amp.nam\" cannot be used")) << levels;
    EXPECT_TRUE(levels.contains("loudness") && levels.contains("gain")) << levels;
}

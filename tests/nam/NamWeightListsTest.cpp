#include "NamFixtures.h"
#include "app/GuardedJson.h"
#include "app/Utf8Text.h"
#include "nam/NamFileReader.h"
#include "nam/NamWeightLists.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

using namespace LUM_NAM;

namespace
{
// The double JUCE's parser reads for one token, through the program's JSON door.
bool ParsedByJuce(const juce::String& token, double& value)
{
    const auto list = app::ParseJson("[" + token + "]");
    if (list.size() != 1 || !(list[0].isInt() || list[0].isInt64() || list[0].isDouble()))
        return false;
    value = list[0];
    return true;
}

std::uint64_t Bits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Reads text with its lists read ahead and with the whole text through JUCE's parser; both must agree in
// result, code and every byte of the record.
void ExpectSameReads(const juce::String& label, const juce::String& text)
{
    SCOPED_TRACE(label.toStdString());
    auto ahead = std::make_unique<NAM_MODEL>();
    auto whole = std::make_unique<NAM_MODEL>();
    juce::uint32 aheadCode = 99, wholeCode = 98;
    const bool aheadOk = ReadNamA2Model(text, *ahead, &aheadCode);
    const bool wholeOk = ReadNamA2Document(app::ParseJson(text), *whole, &wholeCode);
    EXPECT_EQ(aheadOk, wholeOk);
    EXPECT_EQ(aheadCode, wholeCode);
    EXPECT_EQ(std::memcmp(ahead.get(), whole.get(), sizeof(NAM_MODEL)), 0);
}

size_t ListsReadAhead(const juce::String& text)
{
    const char* raw = text.toRawUTF8();
    return ReadAheadWeightLists(raw, std::strlen(raw)).lists.size();
}
}

TEST(NamWeightLists, NumbersReadToTheSameDoubleAsJuceReadsThem)
{
    // Whole numbers in and out of 32 bits, signed zeros, exponents at the edges of a double and a float, more
    // significant digits than JUCE keeps, mantissas just past 53 bits, 17-digit weights as a trainer writes them,
    // written exponents at JUCE's own limits, past which it gives zero or infinity by itself, and short decimals at
    // the edges of 18 digits in all and of a 53-bit mantissa.
    const auto edges = juce::StringArray::fromTokens(
        "0 -0 7 -7 007 2147483647 2147483648 -2147483649 123456789012345678 -999999999999999999 0.0 -0.0 0.1 -0.5 "
        "1.5e3 1E-3 2e+2 1e0 5e-324 1e-400 1e400 -1e400 1.7976931348623157e308 9007199254740993.0 "
        "9007199254740993e-2 0.000000000000000000012345 123456789012345678.9 1.234567890123456789 "
        "12345678901234567e-30 00000000000000000.5 3.4028235e38 3.4028236e38 1e22 1e23 4.35e-22 100e-309 "
        "0.12345678901234567 -0.012345678901234567 0.5e-308 2.2250738585072011e-308 4.9406564584124654e-308 "
        "1.7976931348623159e308 9.9999999999999999e308 12345678901234567e292 1.2345678901234567e-309 "
        "0.9007199254740992 -0.9007199254740993 900719925474099.2 1234567.1234567 -0.000000000000000001 "
        "0.00000000000000001 12345678901234567.8 1.00000000000000000",
        false);
    std::vector<juce::String> tokens(edges.begin(), edges.end());
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i)
    {
        char text[40];
        // Fixed-point texts keep within the door's 18 whole digits.
        const int exponent = i % 3 == 2 ? i % 25 - 12 : i % 41 - 20;
        const double value = spread(random) * std::pow(10.0, static_cast<double>(exponent));
        std::snprintf(text, sizeof(text), i % 3 == 0 ? "%.17g" : (i % 3 == 1 ? "%.9g" : "%.6f"), value);
        tokens.emplace_back(text);
    }
    for (const auto& token : tokens)
    {
        SCOPED_TRACE(token.toStdString());
        // As in a list: the number ends before the end of the text.
        const auto listed = token + "]";
        const char* raw = listed.toRawUTF8();
        const char* at = raw;
        double read = 0.0, parsed = 0.0;
        ASSERT_TRUE(ParsedByJuce(token, parsed));
        ASSERT_TRUE(ReadPlainJsonNumber(at, raw + std::strlen(raw), read));
        EXPECT_EQ(at, raw + token.getNumBytesAsUTF8());
        EXPECT_EQ(Bits(read), Bits(parsed));
    }

    // Tokens of any other form, and digit runs the door refuses, are left to the parser.
    for (const char* token :
         { "1.", ".5", "1e", "1e+", "-", "+1", "-.5", "1234567890123456789", "1e1234567890", "nan", "- 1" })
    {
        SCOPED_TRACE(token);
        const char* at = token;
        double value = 0.0;
        EXPECT_FALSE(ReadPlainJsonNumber(at, token + std::strlen(token), value));
        EXPECT_EQ(at, token);
    }
}

// Each form a weight list may take, read ahead into the single-precision weights the model keeps: each must be
// the double JUCE's parser reads for the same list, rounded to single precision, and a model whose first weights
// are these must read alike both ways, a refusal included.
TEST(NamWeightLists, WeightFormsReadToTheParsersDoublesRoundedToSinglePrecision)
{
    struct Case
    {
        const char* list;
        bool readAhead;
    };
    const Case cases[] = {
        { "[1e-3, 1E+2, -2.5e-7, 7e0, 1.5E3]", true },
        { "[-0, -0.0, -0e5, 0.0e-0]", true },
        { "[+0.5]", false },
        // Past 18 digits JUCE drops the rest; past 2^53 the mantissa is not exact in a double.
        { "[0.12345678901234567890123, 123456789012345678.9, 9007199254740993.5]", true },
        // Fraction runs ending before, on and after each eight-byte word.
        { "[0.1234567, 0.12345678, 0.123456789, 0.1234567890123456, -0.012345678901234567]", true },
        // The smallest single-precision values, and where a double's rounding first decides a single's.
        { "[1e-45, 1.4e-45, 7e-46, 7.006492321624085e-46, 1.1754942e-38, 1e-320]", true },
        { "[3.4028235e38, 3.40282356779733661637539395458142568448e38]", true },
        { "[3.5e38]", true },
        { "[1.00000005960464477539062500001, 1.000000059604644775390625]", true },
        { "[nan]", false },
        { "[NaN]", false },
        { "[inf]", false },
        { "[-Infinity]", false },
        { "[ 0.5 ,\t-0.25\r\n, 1e1 ]", true },
        { "[0.5,,0.25]", false },
        { "[,0.5]", false },
        { "[0.5,]", false },
        { "[0.5 0.25]", false },
        { "[0.5\xc3\xa9]", false },
        { "[0.5, \"0.25\"]", false },
    };
    const auto standard = namtest::StandardA2().ToJson();
    for (const auto& [list, readAhead] : cases)
    {
        SCOPED_TRACE(list);
        const auto document = juce::String("{\"weights\": ") + juce::String::fromUTF8(list) + "}";
        const char* raw = document.toRawUTF8();
        const auto lists = ReadAheadWeightLists(raw, std::strlen(raw));
        ASSERT_EQ(lists.lists.size(), readAhead ? 1u : 0u);
        if (readAhead)
        {
            const auto parsed = app::ParseJson(juce::String::fromUTF8(list));
            ASSERT_EQ(static_cast<int>(lists.lists[0].size()), parsed.size());
            for (int i = 0; i < parsed.size(); ++i)
            {
                const float single = static_cast<float>(static_cast<double>(parsed[i]));
                std::uint32_t expected = 0, read = 0;
                std::memcpy(&expected, &single, sizeof(expected));
                std::memcpy(&read, &lists.lists[0][static_cast<size_t>(i)], sizeof(read));
                EXPECT_EQ(read, expected) << "element " << i;
            }
        }
        const juce::String elements = juce::String::fromUTF8(list + 1).dropLastCharacters(1);
        ExpectSameReads(list, standard.replaceFirstOccurrenceOf("\"weights\": [", "\"weights\": [" + elements + ", "));
    }
}

// Digits are taken eight at a time where eight remain: every run length, with a stray byte at each place of an
// eight-byte window, with the number flush against the end of the bytes (held in a buffer of exactly that
// size, so a read past it is caught under the address sanitizer) and with a list's worth of bytes after it, where
// a weight's two words of digits are read at once.
TEST(NamWeightLists, DigitRunsOfEveryLengthEndWhereTheyEnd)
{
    const std::string digits = "98765432109876543210";
    for (size_t length = 1; length <= 17; ++length)
        for (const char* shape : { "%s", "0.%s", "-0.%s", "0.0%s", "-%s.5", "1.%se-3", "0.%se-3", "0.%sE5" })
            for (const std::string after :
                 { "", "]", ",", " ", "/", ":", "\x80", "x1234567", ", 0.25, 0.5, 0.75]", "\x80 0.25, 0.5, 0.75]" })
            {
                char token[64];
                std::snprintf(token, sizeof(token), shape, digits.substr(0, length).c_str());
                const std::string text = std::string(token) + after;
                SCOPED_TRACE(text);
                const std::vector<char> bytes(text.begin(), text.end());
                const char* at = bytes.data();
                double read = 0.0, parsed = 0.0;
                ASSERT_TRUE(ParsedByJuce(token, parsed));
                const bool ok = ReadPlainJsonNumber(at, bytes.data() + bytes.size(), read);
                // Past 2^53 the value is JUCE's to give, which needs a byte after the number.
                if (!ok)
                {
                    EXPECT_TRUE(after.empty() && length >= 15);
                    continue;
                }
                EXPECT_EQ(at, bytes.data() + std::strlen(token));
                EXPECT_EQ(Bits(read), Bits(parsed));
            }
}

TEST(NamWeightLists, ReadsAheadOnlyWhatTheWholeParserWouldReadAlike)
{
    const auto standard = namtest::StandardA2().ToJson();
    EXPECT_EQ(ListsReadAhead(standard), 2u);
    ExpectSameReads("standard", standard);

    const auto replaced = [&standard](const char* from, const juce::String& to) {
        return standard.replaceFirstOccurrenceOf(from, to);
    };
    // A member nested so that its list is the deepest level the door takes, and one level deeper.
    const auto withDeepMember = [&standard](int levels) {
        return standard.dropLastCharacters(1) + ", \"deep\": " + juce::String::repeatedString("[", levels)
               + "{\"weights\": [1]}" + juce::String::repeatedString("]", levels) + "}";
    };
    struct Case
    {
        const char* name;
        juce::String text;
        size_t readAhead;
    };
    const Case cases[] = {
        { "marker lead in a string", replaced("\"Fixture Amp\"", "\"Fixture\x01 Amp\""), 0 },
        { "escaped marker lead", replaced("\"Fixture Amp\"", "\"Fixture\\u0001 Amp\""), 0 },
        { "a marker given as weights", "{\"weights\": \"\\u00010\", \"architecture\": \"SlimmableContainer\"}", 0 },
        { "a hexadecimal element", replaced("\"weights\": [", "\"weights\": [0x10, "), 1 },
        { "string element", replaced("\"weights\": [", "\"weights\": [\"0.5\", "), 1 },
        { "boolean element", replaced("\"weights\": [", "\"weights\": [true, "), 1 },
        { "trailing comma", standard.replaceFirstOccurrenceOf("]}", ",]}"), 1 },
        { "spaces everywhere", replaced("\"weights\": [", "\"weights\"\r\n :\t[ 1 ,\n"), 2 },
        { "weights as a value", "[\"weights\": [1, 2]]", 1 },
        { "a number the door refuses", replaced("\"weights\": [", "\"weights\": [1e1234567890, "), 1 },
        { "a dropped digit", replaced("\"weights\": [", "\"weights\": [0.0000000000000000001234, "), 2 },
        { "a second weights key", replaced("\"weights\": [", "\"weights\": [1], \"weights\": ["), 3 },
        { "cut off in a list", standard.substring(0, standard.length() / 2), 1 },
        { "deepest list the door takes", withDeepMember(125), 3 },
        { "one level too deep", withDeepMember(126), 2 },
    };
    for (const auto& [name, text, readAhead] : cases)
    {
        EXPECT_EQ(ListsReadAhead(text), readAhead) << name;
        ExpectSameReads(name, text);
    }

    for (const auto& row : namtest::EdgeCaseRows())
        ExpectSameReads(row.fileName, row.text);
    for (const auto& file : testsupport::sourceRoot()
                                .getChildFile("fuzz/nam/corpus/nam_reader")
                                .findChildFiles(juce::File::findFiles, false))
    {
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        ExpectSameReads(file.getFileName(), app::TextFromUtf8(bytes.getData(), bytes.getSize()));
    }
}

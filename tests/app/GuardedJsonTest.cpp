/*
 * Checks which texts app::ParseJson accepts and that everything it refuses comes back as a void
 * value. The small builders make long lists and deep nesting, and ParseBytes hands over pointer
 * and size, so zero bytes and broken UTF-8 reach the parser unchanged. The tests cover broken
 * endings, a table of limits, the size limit and the overloads for strings and memory blocks.
 */
#include <gtest/gtest.h>
#include "app/GuardedJson.h"
#include <string>

namespace
{
juce::var ParseBytes(const std::string& bytes)
{
    return app::ParseJson(bytes.data(), bytes.size());
}

// "1,1,...,1" with count elements, like the weights of a model file.
std::string OnesList(int count)
{
    std::string list = "1";
    for (int i = 1; i < count; ++i)
        list += ",1";
    return list;
}

// A depth of 2 gives "[[]]".
std::string NestedArrays(int depth)
{
    return std::string((size_t) depth, '[') + std::string((size_t) depth, ']');
}
}

// JUCE's whitespace skip steps over a lone lead byte by its declared length; through the door such a text
// ends in U+FFFD and fails to parse without reading past the end.
TEST(GuardedJson, TextsEndingInALoneLeadByteFailCleanly)
{
    // Runs through the 51 bytes that can start a multi-byte UTF-8 sequence.
    for (int lead = 0xC2; lead <= 0xF4; ++lead)
    {
        SCOPED_TRACE(lead);
        const std::string tail(1, (char) lead);
        EXPECT_TRUE(ParseBytes("{\"weights\": [" + OnesList(3000) + "], \"a\": " + tail).isVoid());
        EXPECT_TRUE(ParseBytes("[\"x" + tail).isVoid());
        // Here a quote follows the lead byte. It must survive as the end of the string, so only
        // the one byte is replaced and the document still parses.
        const auto inside = ParseBytes("{\"a\": \"x" + tail + "\"}");
        ASSERT_TRUE(inside.isObject());
        EXPECT_EQ(inside["a"].toString(), juce::String::fromUTF8("x\xEF\xBF\xBD"));
    }
}

TEST(GuardedJson, ParsesOnlyDocumentsWithinTheLimits)
{
    // Integers are limited by digits, not by value: 1234567890123456789 would fit in 64 signed
    // bits but has 19 digits and is refused, while any 18 digits fit. Digits of a fraction and
    // digits inside strings do not count. Texts with a zero byte are given an explicit length,
    // since a plain literal would end there.
    const struct
    {
        const char* name;
        std::string text;
        bool parsed;
    } cases[] = {
        { "object", "{\"a\": [1, 2.5, -3e2, true, null, \"\\u00e9\"]}", true },
        { "array", "[1, 2]", true },
        { "top-level string", "\"text\"", false },
        { "top-level number", "12", false },
        { "not JSON", "not json", false },
        { "empty", "", false },
        { "cut off", "{\"a\": [1, 2", false },
        { "invalid bytes in a string", "{\"a\": \"\xC0\xAF\xED\xA0\x80\"}", true },
        { "text after a zero byte is ignored", std::string("{\"a\": 1}\0{", 10), true },
        { "nesting at the limit", NestedArrays(app::kMaxJsonDepth), true },
        { "nesting past the limit", NestedArrays(app::kMaxJsonDepth + 1), false },
        { "brackets inside strings do not nest", "[\"" + std::string(1000, '[') + "\"]", true },
        { "integer of 18 digits", "[123456789012345678]", true },
        { "integer of 19 digits", "[1234567890123456789]", false },
        { "integer part of 19 digits", "[1234567890123456789.5]", false },
        { "exponent of 9 digits", "[1e-123456789]", true },
        { "exponent of 10 digits", "[1E+1234567890]", false },
        { "long fraction", "[0.12345678901234567890123456789]", true },
        { "long digit run inside a string", "[\"12345678901234567890123\"]", true },
        { "minus at the end", "{\"a\": [1, -", false },
        { "minus before a zero byte", std::string("{\"a\": [1, -\0 1]}", 16), false },
        { "minus before a space", "[1, - 1]", false },
        { "minus inside a string", "[\"-\", -1, 1e-5]", true },
        { "empty property name", "{\"\": 1}", false },
        { "empty property name after another", "[{\"a\": \"\", \"\" \n: 2}]", false },
        { "empty property name at the end", "{\"\"", false },
        { "empty strings as values and in arrays", "{\"a\": \"\", \"b\": [\"\", \":\"], \"\\\"\": \"\"}", true },
        { "an empty string then a colon inside a string", "[\"\", \":\"]", true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto document = ParseBytes(c.text);
        // Only an object or an array counts as a document, so a top-level string or number is
        // refused although it is valid JSON.
        EXPECT_EQ(document.isObject() || document.isArray(), c.parsed);
        if (!c.parsed)
        {
            EXPECT_TRUE(document.isVoid());
        }
    }
}

TEST(GuardedJson, SizeLimit)
{
    // The two brackets and the spaces make exactly kMaxJsonBytes, which is still accepted; the one
    // space inserted below goes past it.
    std::string text = "[" + std::string(app::kMaxJsonBytes - 2, ' ') + "]";
    EXPECT_TRUE(ParseBytes(text).isArray());
    text.insert(1, " ");
    EXPECT_TRUE(ParseBytes(text).isVoid());
    EXPECT_TRUE(app::ParseJson(nullptr, 4).isVoid());
}

// A juce::String may hold raw bytes; its text passes the door again before it is parsed.
TEST(GuardedJson, StringsAndBlocksPassTheDoor)
{
    const char raw[] = "{\"a\": \"\xC0\xAF\"}";
    // This constructor takes the bytes as they are, so the string really holds invalid UTF-8 when
    // ParseJson receives it.
    const juce::String unchecked { juce::CharPointer_UTF8(raw) };
    const auto fromString = app::ParseJson(unchecked);
    ASSERT_TRUE(fromString.isObject());
    EXPECT_EQ(fromString["a"].toString(), juce::String::fromUTF8("\xEF\xBF\xBD\xEF\xBF\xBD"));
    // One is taken off the size to leave out the literal's closing zero byte.
    const auto fromBlock = app::ParseJson(juce::MemoryBlock(raw, sizeof(raw) - 1));
    EXPECT_EQ(fromBlock["a"].toString(), fromString["a"].toString());
}

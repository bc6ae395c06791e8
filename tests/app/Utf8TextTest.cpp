/*
 * Checks the conversion of arbitrary bytes into text that is valid UTF-8, and the quick test that
 * tells whether the conversion would change anything. The conversion is pinned by written-out
 * results; the quick test is then compared with what the conversion really does to the same bytes,
 * so the two must agree.
 */
#include <gtest/gtest.h>
#include "app/Utf8Text.h"
#include <string>
#include <vector>

namespace
{
// U+FFFD in UTF-8, three bytes long, so a replaced byte makes the text longer.
const std::string kReplacementChar = "\xEF\xBF\xBD";

std::string DoorBytes(const std::string& bytes)
{
    const auto text = app::TextFromUtf8(bytes.data(), bytes.size());
    return text.toStdString();
}

bool IsValidUtf8(const std::string& bytes)
{
    return juce::CharPointer_UTF8::isValidString(bytes.data(), (int) bytes.size());
}
}

// C2 to F4 are the bytes that can begin a multi-byte sequence. Here the promised continuation
// bytes lie beyond the end, where the conversion must not look for them.
TEST(Utf8Text, EveryLoneLeadByteAtTheEndBecomesOneReplacement)
{
    for (int lead = 0xC2; lead <= 0xF4; ++lead)
    {
        SCOPED_TRACE(lead);
        const std::string text = std::string(300, 'a') + "\": " + std::string(1, (char) lead);
        const auto result = DoorBytes(text);
        EXPECT_TRUE(IsValidUtf8(result));
        EXPECT_EQ(result, text.substr(0, text.size() - 1) + kReplacementChar);
    }
}

// A cut-off but so far valid start gives one replacement: E2 82 before x becomes one. Bytes that
// cannot belong together are replaced singly: 80 may not follow E0, so E0 80 AF becomes three. A
// zero byte ends the text.
TEST(Utf8Text, InvalidSequencesAreReplacedAndValidOnesKept)
{
    const struct
    {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        { "ASCII", "plain text", "plain text" },
        { "two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB8", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB8" },
        { "lone continuation byte", "a\x80z", "a" + kReplacementChar + "z" },
        { "overlong slash", "a\xC0\xAFz", "a" + kReplacementChar + kReplacementChar + "z" },
        { "overlong three-byte form", "\xE0\x80\xAF", kReplacementChar + kReplacementChar + kReplacementChar },
        { "surrogate", "\xED\xA0\x80", kReplacementChar + kReplacementChar + kReplacementChar },
        { "past U+10FFFF", "\xF4\x90\x80\x80",
          kReplacementChar + kReplacementChar + kReplacementChar + kReplacementChar },
        { "bytes F5 to FF", "\xF5\xFE\xFF", kReplacementChar + kReplacementChar + kReplacementChar },
        { "sequence cut off before ASCII", "\xE2\x82x", kReplacementChar + "x" },
        { "four-byte sequence cut off at the end", "ab\xF0\x9F\x8E", "ab" + kReplacementChar },
        { "text ends at a zero byte", std::string("ok\0\xC3", 4), "ok" },
        { "empty", "", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto result = DoorBytes(c.bytes);
        EXPECT_EQ(result, c.text);
        EXPECT_TRUE(IsValidUtf8(result));
        EXPECT_EQ(DoorBytes(result), result) << "valid text passes the door unchanged";
        EXPECT_EQ(app::PassesTextDoorUnchanged(c.bytes.data(), c.bytes.size()), result == c.bytes);
    }
    EXPECT_TRUE(app::TextFromUtf8(nullptr, 4).isEmpty());
}

// The check takes sixteen, then eight ASCII bytes at a time: a zero, a non-ASCII sequence valid or not, at every
// place of two sixteen-byte steps, of a word and of the bytes after the last whole word, must be seen exactly as
// the door sees it.
TEST(Utf8Text, PassesUnchangedExactlyWhenTheDoorChangesNothing)
{
    const std::string strays[] = { std::string(1, '\0'), "\x7F", "\x01",         "\x80",
                                   "\xC3\xA9",           "\xC3", "\xED\xA0\x80", "\xF0\x9F\x8E\xB8",
                                   "\xF0\x9F\x8E",       "\xFF" };
    for (const auto& stray : strays)
        for (size_t place = 0; place <= 43; ++place)
        {
            // With a one-byte stray the text has 44 bytes: two steps of sixteen, one of eight and
            // four left over.
            const auto bytes = std::string(place, 'a') + stray + std::string(43 - place, 'b');
            SCOPED_TRACE(testing::PrintToString(bytes));
            // Holds exactly these bytes, without the terminating zero that a std::string keeps
            // behind its text and that could hide a read past the end.
            const std::vector<char> exact(bytes.begin(), bytes.end());
            EXPECT_EQ(app::PassesTextDoorUnchanged(exact.data(), exact.size()), DoorBytes(bytes) == bytes);
        }
}

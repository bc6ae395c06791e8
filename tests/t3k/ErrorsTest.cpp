/*
 * Checks the texts shown for failed requests, how an error is read from a reply's body, and how
 * form fields are encoded.
 */
#include "t3k/Client.h"
#include "t3k/Errors.h"
#include <gtest/gtest.h>
#include <cstring>

namespace
{
TEST(Errors, DescribeError)
{
    // Status 0 means no answer arrived, and a given message then stands alone. 401 and 429 have
    // fixed texts that ignore the message; the 503 rows name the operation, or "Request" without
    // one.
    const struct
    {
        int status;
        const char* message;
        const char* operation;
        const char* expected;
    } cases[] = {
        { 0, "", "Search", "Could not reach TONE3000." },
        { 0, "Could not reach api.example", "Search", "Could not reach api.example" },
        { 401, "x", "Search", "Your TONE3000 session has ended. Connect again." },
        { 429, "", "", "Too many requests. Wait a moment and try again." },
        { 503, "busy", "Search", "Search failed (HTTP 503): busy" },
        { 503, "", "", "Request failed (HTTP 503)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(t3k::describeError(c.status, c.message, c.operation), c.expected);
}

// A description that is present wins even when empty; a null one falls back to the error code.
TEST(Errors, ParseErrorBody)
{
    const struct
    {
        const char* body;
        const char* expected;
    } cases[] = {
        { "{\"error\":\"invalid_grant\"}", "invalid_grant" },
        { "{\"error\":\"e\",\"error_description\":\"Longer\"}", "Longer" },
        { "{\"error\":\"e\",\"error_description\":\"\"}", "" },
        { "{\"error\":\"e\",\"error_description\":null}", "e" },
        { "not json", "" },
        { "", "" },
        { "[1]", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(t3k::parseErrorBody(c.body, strlen(c.body)), c.expected) << c.body;

    // A parser that recursed for each of these 100000 brackets could exhaust the stack.
    const std::string deep(100000, '[');
    EXPECT_TRUE(t3k::parseJson(deep.data(), deep.size()).isVoid()) << "deep nesting is refused, not recursed";
}

TEST(Errors, FormEncode)
{
    // Escaping works on UTF-8 bytes, so the accented letter becomes two escapes, and a space
    // becomes %20, not a plus.
    EXPECT_EQ(t3k::Client::formEncode({ { "grant_type", "refresh_token" },
                                        { "a b", juce::String(juce::CharPointer_UTF8("x+y/z(1)~\xc3\xa9")) } }),
              "grant_type=refresh_token&a%20b=x%2By%2Fz(1)~%C3%A9");
}
}

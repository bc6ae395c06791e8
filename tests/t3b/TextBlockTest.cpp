/*
 * Lays out one text with two links under different line breaks and checks that each link still
 * yields its own address from the block's text.
 */
#include "t3b/Look.h"
#include "t3b/TextBlock.h"
#include <gtest/gtest.h>

namespace t3b
{
// The addresses a description shows are the ones a click opens, whichever line breaks the service's text uses.
TEST(TextBlock, LinksKeepTheirAddressAfterEveryKindOfLineBreak)
{
    const struct
    {
        const char* breaks;
        const char* text;
    } cases[] = {
        { "LF", "Intro\nSee https://a.example/x and\nhttps://b.example/y." },
        { "CR LF", "Intro\r\nSee https://a.example/x and\r\nhttps://b.example/y." },
        { "CR", "Intro\rSee https://a.example/x and\rhttps://b.example/y." },
        { "CR LF with an empty paragraph", "Intro\r\n\r\nSee https://a.example/x and\r\n\r\nhttps://b.example/y." },
        { "mixed", "Intro\r\n\nSee https://a.example/x and\r\rhttps://b.example/y." },
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.breaks);
        TextBlock block;
        TextBlock::Options options;
        options.font = UiFont(Plain, 15.0f);
        options.maxWidth = 400.0f;
        options.detectLinks = true;
        block.Layout(row.text, options);
        // Stops the row here, because the two lines below index the links.
        ASSERT_EQ(block.Links().size(), 2u);
        // The link is read against the block's own text, not row.text. In the CR LF row the first
        // address starts at 11 in the input but at 10 if a break counts as one character, so
        // mixing the two would cut it wrongly.
        EXPECT_EQ(block.Links()[0].Text(block.GetText()), "https://a.example/x");
        EXPECT_EQ(block.Links()[1].Text(block.GetText()), "https://b.example/y");
    }
}
}

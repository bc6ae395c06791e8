#include "transfer/SheetMarkup.h"
#include <gtest/gtest.h>

using namespace transfer;

namespace
{
SheetBlockText Paragraph(const char* text, bool action = false)
{
    return { SheetBlockKind::Paragraph, text, action };
}

SheetBlockText Heading(const char* text)
{
    return { SheetBlockKind::Heading, text, false };
}

// Every character is 10 wide, a space 5.
float TenPerCharacter(const juce::String& word, bool)
{
    return word == " " ? 5.0f : 10.0f * static_cast<float>(word.length());
}
}

TEST(SheetMarkup, MessagesBecomeBlocks)
{
    struct Case
    {
        const char* title;
        const char* message;
        std::vector<SheetBlockText> blocks;
    };
    const Case cases[] = {
        { "Corvane", "Hello", { Paragraph("Hello") } },
        { "corvane", "Hello", { Heading("CORVANE"), Paragraph("Hello") } },
        { "pAkRuN", "", {} },
        { "", "One\n\n\n\nTwo", { Paragraph("One"), Paragraph("Two") } },
        { "", "One\nline two", { Paragraph("One\nline two") } },
        { "", "[[heading]]Transfer Complete\n\nBody", { Heading("Transfer Complete"), Paragraph("Body") } },
        { "", "[[action]]Reboot it.", { Paragraph("Reboot it.", true) } },
        { "", "[[ACTION]]Reboot it.", { Paragraph("[[ACTION]]Reboot it.") } },
        { "", "WARNING!!:\nDo not unplug.", { Paragraph("**Warning:** Do not unplug.") } },
        { "", "Important\n\nKeep it on.", { Paragraph("**Important:** Keep it on.") } },
        { "", "IMPORTANT: keep it on.", { Paragraph("**IMPORTANT:** keep it on.") } },
        { "", "\r\nA\r\n\r\nB\r\n", { Paragraph("A"), Paragraph("B") } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSheetContent(c.title, c.message), c.blocks) << c.title << " / " << c.message;
}

TEST(SheetMarkup, WrapsStyledWords)
{
    // Bold, highlight and an unclosed "**" that makes the rest bold.
    auto lines = WrapSheetText("a **bold** {{hi}} **rest of", false, 1000.0f, TenPerCharacter);
    ASSERT_EQ(lines.size(), 1u);
    const auto& line = lines[0];
    ASSERT_EQ(line.size(), 5u);
    EXPECT_FALSE(line[0].bold);
    EXPECT_TRUE(line[1].bold);
    EXPECT_EQ(line[1].text, "bold");
    EXPECT_EQ(line[1].x, 15);
    EXPECT_TRUE(line[2].highlight);
    EXPECT_FALSE(line[2].bold);
    EXPECT_TRUE(line[3].bold && line[4].bold);

    // Wrapping at 60: "aaa bbb" fits (65 > 60 does not), a long word stays alone, "\n" breaks.
    lines = WrapSheetText("aa bb cc\nverylongwordhere x", false, 60.0f, TenPerCharacter);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(lines[1][0].x, 0);
    EXPECT_EQ(lines[2][0].text, "verylongwordhere");
    EXPECT_EQ(lines[3][0].text, "x");

    // A heading is bold throughout; an empty text still gives one line.
    lines = WrapSheetText("Done", true, 100.0f, TenPerCharacter);
    EXPECT_TRUE(lines[0][0].bold);
    EXPECT_EQ(WrapSheetText("", false, 100.0f, TenPerCharacter).size(), 1u);
}

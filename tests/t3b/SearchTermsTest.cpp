/*
 * Checks the helpers behind a comma-separated search field with small tables of input and expected
 * output. They split the text into terms, find the piece being typed, write a chosen suggestion
 * back in its place and join the text of a suggestion item. The shared rule is that a comma inside
 * closed double quotes belongs to its term.
 */
#include "t3b/SearchTerms.h"
#include <gtest/gtest.h>

namespace searchtermstest
{
TEST(SearchTerms, SplitTermsCutsOutsideQuotesTrimsAndDropsRepeats)
{
    // Repeats are found without regard to case and the first spelling stays, so "Marsh,vox
    // ,VOX,marsh" gives "Marsh" and "vox". The bytes c2 a0 are a no-break space, trimmed like an
    // ordinary one.
    const struct
    {
        const char* text;
        juce::StringArray terms;
    } cases[] = {
        { "rock, \"Smith, John\", Rock,  ,", { "rock", "\"Smith, John\"" } },
        { "", {} },
        { " , ,", {} },
        { "Marsh,vox ,VOX,marsh", { "Marsh", "vox" } },
        { "\"open, quote", { "\"open, quote" } },
        { "a\xc2\xa0,\tb", { "a", "b" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(t3b::SplitTerms(juce::String::fromUTF8(c.text)), c.terms) << c.text;
}

TEST(SearchTerms, CurrentTermIsTheTrimmedUnquotedLastPiece)
{
    // An unclosed quote does not protect its comma here: "Smith, Jo after an open quote gives
    // "Jo", while SplitTerms keeps such text as one term.
    const struct
    {
        const char* text;
        const char* term;
    } cases[] = {
        { "Alpha,  Mar ", "Mar" },
        { "\"Mar", "Mar" },
        { "  Alpha Beta ", "Alpha Beta" },
        { "\"Smith, Jo", "Jo" },
        { "a, 'Vox'", "Vox" },
        { "a, \" Vox \"", "Vox" },
        { "a,", "" },
        { "\"", "" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(t3b::CurrentTerm(c.text), c.term) << c.text;
}

TEST(SearchTerms, AChoiceIsWrittenAfterThePrefixQuotedWhenItHoldsAComma)
{
    // A stray leading quote in the choice is dropped before quoting, so it is not doubled.
    const struct
    {
        const char* field;
        const char* chosen;
        const char* result;
    } cases[] = {
        { "Alpha, Mar", "Marble", "Alpha, Marble" },
        { "Alpha, Mar", "Smith, John", "Alpha, \"Smith, John\"" },
        { "Alpha,Mar", "\"Smith, John", "Alpha, \"Smith, John\"" },
        { "mar", "Marble", "Marble" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(t3b::TextWithChoice(c.field, c.chosen), c.result) << c.field;
}

TEST(SearchTerms, ExistingTermsAndItemTexts)
{
    // The piece after the last comma is still being typed, so it is left out; with no comma
    // nothing remains.
    EXPECT_EQ(t3b::TermsBeforeLastComma("rock, \"a, b\", ro"), juce::StringArray("rock", "\"a, b\""));
    EXPECT_TRUE(t3b::TermsBeforeLastComma("rock").isEmpty());
    EXPECT_EQ(t3b::SuggestionItemText({ "Marsh", "9 tones" }), "Marsh   9 tones");
    EXPECT_EQ(t3b::SuggestionItemText({ "ana", "" }), "ana");
}
}

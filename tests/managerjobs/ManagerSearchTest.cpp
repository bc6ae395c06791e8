/*
 * Tests the manager's search: which rows match a text, how the count is worded, and how stepping
 * moves between matches. FindMatches yields row indices in ascending order, and StepMatch moves
 * relative to the selected row, which need not be a match itself.
 */
#include "managerjobs/ManagerSearch.h"
#include <gtest/gtest.h>

using namespace managerjobs;

namespace
{
std::vector<ManagerEntry> Entries()
{
    std::vector<ManagerEntry> entries(5);
    const char* names[] = { "Clean", "Crunch Lead", "<EMPTY>", "lead 2", "Plexi" };
    for (size_t i = 0; i < entries.size(); ++i)
    {
        entries[i].name = names[i];
        entries[i].numberText = juce::String(100 + i) + " ";
    }
    entries[4].gearType = "amp";
    return entries;
}
}

TEST(ManagerSearch, MatchesNamesNumbersAndGearTypes)
{
    struct Case
    {
        const char* text;
        bool numbersToo, namTab;
        juce::Array<int> expected;
    };
    // "102" is the number text of row 2 and "amp" the gear type of row 4, so each is found only
    // with its own flag set. An empty text matches nothing, even with both flags on.
    const Case cases[] = {
        { "LEAD", false, false, { 1, 3 } }, { "", true, true, {} },      { "102", false, false, {} },
        { "102", true, false, { 2 } },      { "amp", false, false, {} }, { "amp", false, true, { 4 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindMatches(Entries(), c.text, c.numbersToo, c.namTab), c.expected) << c.text;
}

TEST(ManagerSearch, StatusTextCountsMatchesOnlyWhileTheFieldHoldsText)
{
    EXPECT_EQ(MatchStatusText(1, false), "1 matching item");
    EXPECT_EQ(MatchStatusText(0, false), "0 matching items");
    EXPECT_EQ(MatchStatusText(7, false), "7 matching items");
    EXPECT_EQ(MatchStatusText(3, true), "");
}

TEST(ManagerSearch, StepsStopAtTheEndsWithoutWrapping)
{
    const juce::Array<int> matches { 3, 8, 20 };
    struct Case
    {
        int selected;
        bool forward;
        int expected;
    };
    // A selected row of -1 means none, so stepping starts at the first or last match. From row 10,
    // which is no match, the neighbours are 20 and 8. A result of -1 means there is nowhere to go.
    const Case cases[] = { { -1, true, 3 },  { -1, false, 20 }, { 3, true, 8 },   { 8, false, 3 },
                           { 20, true, -1 }, { 3, false, -1 },  { 10, true, 20 }, { 10, false, 8 } };
    for (const auto& c : cases)
        EXPECT_EQ(StepMatch(matches, c.selected, c.forward), c.expected) << c.selected << " " << c.forward;
    EXPECT_EQ(StepMatch({}, -1, true), -1);
}

/*
 * Checks that scratchpad index and command number map both ways at the edges of two ranges, 2217
 * to 2220 and 2497 to 2508.
 */
#include "managerjobs/ScratchpadCommands.h"
#include <gtest/gtest.h>

using namespace managerjobs;

TEST(ScratchpadCommands, EachScratchpadHasItsCommand)
{
    const struct
    {
        int index;
        int command;
    } cases[] = { { 0, 2217 }, { 3, 2220 }, { 4, 2497 }, { 6, 2499 }, { 15, 2508 }, { 16, 0 }, { -1, 0 } };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CommandOfScratchpad(c.index), c.command) << c.index;
        if (c.command != 0)
        {
            EXPECT_EQ(ScratchpadOfCommand(c.command), c.index);
        }
    }
    // Numbers just outside either range give -1 rather than 0, because 0 is a valid index.
    for (const int other : { 2216, 2221, 2496, 2509 })
        EXPECT_EQ(ScratchpadOfCommand(other), -1) << other;
}

#pragma once

namespace managerjobs
{
// The commands "Scratchpad 1" to "Scratchpad 16" that pick the cab scratchpad auditions go to: 2217 to 2220, then
// 2497 to 2508.
constexpr int kScratchpadCount = 16;

// The scratchpad (0 to 15) a command picks; -1 for another command.
constexpr int ScratchpadOfCommand(int id)
{
    if (id >= 2217 && id <= 2220)
        return id - 2217;
    if (id >= 2497 && id <= 2508)
        return id - 2497 + 4;
    return -1;
}

// The command that picks the scratchpad (0 to 15); 0 for none.
constexpr int CommandOfScratchpad(int index)
{
    if (index >= 0 && index < 4)
        return 2217 + index;
    if (index >= 4 && index < kScratchpadCount)
        return 2497 + index - 4;
    return 0;
}
}

#pragma once
#include "app/AppCommandIds.h"

namespace managerjobs
{
// The commands "Scratchpad 1" to "Scratchpad 16" that pick the cab scratchpad auditions go to: 1 to 4 in one run
// of ids, 5 to 16 in another.
constexpr int kScratchpadCount = 16;

// The scratchpad (0 to 15) a command picks; -1 for another command.
constexpr int ScratchpadOfCommand(int id)
{
    if (id >= app::cmd::kScratchpad1 && id <= app::cmd::kScratchpad4)
        return id - app::cmd::kScratchpad1;
    if (id >= app::cmd::kScratchpad5 && id <= app::cmd::kScratchpad16)
        return id - app::cmd::kScratchpad5 + 4;
    return -1;
}

// The command that picks the scratchpad (0 to 15); 0 for none.
constexpr int CommandOfScratchpad(int index)
{
    if (index >= 0 && index < 4)
        return app::cmd::kScratchpad1 + index;
    if (index >= 4 && index < kScratchpadCount)
        return app::cmd::kScratchpad5 + index - 4;
    return 0;
}
}

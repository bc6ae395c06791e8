#include "comm/engine/TransactionDump.h"

namespace comm
{
CompletedDump CompletedDumpOf(const SysExTransaction& transaction)
{
    CompletedDump dump;
    dump.request = transaction.request;
    dump.expectedReplies = transaction.GetExpectedReplies();
    const int count = transaction.GetReplyCount();
    for (int i = 0; i < count; ++i)
    {
        juce::MidiMessage reply;
        if (transaction.GetReply(i, reply))
            dump.replies.push_back(reply);
    }
    return dump;
}
}

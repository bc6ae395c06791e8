/*
 * Turns the replies of one finished block request into a single image, going through them by
 * index: the header supplies the id and flags, data messages append their values in turn, and the
 * footer contributes nothing.
 */
#include "comm/engine/BlockDumpCollector.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFunction.h"

namespace comm
{
bool CollectBlockDump(const SysExTransaction& transaction, BlockDumpImage& image)
{
    const int count = transaction.GetReplyCount();
    if (transaction.GetRequestFunction() != FN_BLOCK_REQUEST || count != transaction.GetExpectedReplies())
        return false;

    // Filled aside and moved into image after the last check, because a later reply can still fail
    // once earlier ones have been read.
    BlockDumpImage collected;
    BlockDumpHeader header;
    bool haveHeader = false;
    for (int i = 0; i < count; ++i)
    {
        juce::MidiMessage reply;
        if (! transaction.GetReply(i, reply) || reply.getRawDataSize() < 6)
            return false;
        const auto function = reply.getRawData()[5];
        if (function == FN_BLOCK_HEADER)
        {
            if (! ParseBlockDumpHeader(reply, header))
                return false;
            haveHeader = true;
            collected.blockId = header.blockId;
            collected.flagBit0 = header.flagBit0;
            collected.flagBit1 = header.flagBit1;
            collected.flagBit2 = header.flagBit2;
            collected.flagValue = header.flagValue;
        }
        else if (function == FN_BLOCK_DATA)
        {
            std::vector<uint16_t> values;
            if (! ParseBlockDumpData(reply, values))
                return false;
            collected.values.insert(collected.values.end(), values.begin(), values.end());
        }
        else if (function != FN_BLOCK_FOOTER)
            return false;
    }
    // A header announcing 256 values, followed by data messages of 128 and 64, leaves 192
    // collected and is refused.
    if (! haveHeader || header.valueCount != collected.values.size())
        return false;
    image = std::move(collected);
    return true;
}
}

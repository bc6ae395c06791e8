#include "transfer/SendProgress.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include <algorithm>

namespace transfer
{
namespace
{
constexpr int kFunctionByte = 5;

bool IsFooter(juce::uint8 function)
{
    switch (function)
    {
        case comm::FN_PRESET_FOOTER:
        case comm::FN_CAB_FOOTER:
        case comm::FN_NAM_FOOTER:
        case comm::FN_LUMEN_IR_FOOTER:
        case comm::FN_BLOCK_FOOTER:
        case comm::FN_SYSTEM_FOOTER: return true;
        default: return false;
    }
}
}

std::vector<juce::uint32> ItemEnds(const juce::MemoryBlock& data)
{
    std::vector<juce::uint32> ends;
    const auto* bytes = static_cast<const juce::uint8*>(data.getData());
    const size_t size = data.getSize();
    juce::uint32 messages = 0;
    size_t start = 0;
    for (size_t i = 0; i < size; ++i)
    {
        if (bytes[i] == comm::kSysExStart)
            start = i;
        else if (bytes[i] == comm::kSysExEnd)
        {
            ++messages;
            if (i > start + kFunctionByte && IsFooter(bytes[start + kFunctionByte]))
                ends.push_back(messages);
        }
    }
    return ends;
}

int CountWrittenItems(const std::vector<juce::uint32>& itemEnds, juce::uint32 acceptedMessages)
{
    return static_cast<int>(std::count_if(itemEnds.begin(), itemEnds.end(),
                                          [acceptedMessages](juce::uint32 end) { return end <= acceptedMessages; }));
}

juce::String CutShortText(int written, int total, const juce::String& itemWords)
{
    auto text = juce::String(written) + " of " + juce::String(total) + " " + itemWords + " were written before the "
                + "transfer stopped.";
    if (written > 0)
        text << " The bank on the device now holds the first " << written << " from the file and its earlier "
             << itemWords << " after them.";
    text << "\nOnce the device answers again, press Begin to send the whole file again.";
    return text;
}
}

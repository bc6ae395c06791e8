#include "comm/wire/SysExFileCheck.h"
#include "comm/wire/SysExFrame.h"

namespace comm
{
namespace
{
constexpr size_t kFunctionOffset = 5;

// The kind of dump a header message begins; empty for any other message.
juce::String HeaderWord(uint8_t function)
{
    switch (function)
    {
        case FN_PRESET_HEADER: return "preset";
        case FN_CAB_HEADER:
        case FN_LUMEN_IR_HEADER: return "cab";
        case FN_NAM_HEADER: return "NAM model";
        case FN_BLOCK_HEADER: return "block";
        case FN_SYSTEM_HEADER:
        case FN_OLD_SYSTEM_HEADER: return "system dump";
        case FN_FIRMWARE_HEADER: return "firmware";
        default: return {};
    }
}

// A whole message of the maker from start to end (its F7), every body byte 7 bits, its checksum right.
bool IsWhole(const uint8_t* message, size_t length)
{
    if (length < static_cast<size_t>(kSysExFrameOverhead) || message[length - 1] != kSysExEnd)
        return false;
    for (size_t i = 1; i + 1 < length; ++i)
        if (message[i] >= 0x80)
            return false;
    return HasValidChecksum(message, length);
}
}

DamagedMessage FindDamagedMessage(const uint8_t* data, size_t size)
{
    DamagedMessage result;
    juce::String word;
    int items = 0;
    size_t i = 0;
    while (data != nullptr && i < size)
    {
        if (data[i] != kSysExStart)
        {
            ++i;
            continue;
        }
        // The message runs to its F7, or is cut off by the next F0 or the file's end.
        size_t end = i + 1;
        while (end < size && data[end] != kSysExEnd && data[end] != kSysExStart)
            ++end;
        const size_t length = (end < size && data[end] == kSysExEnd ? end + 1 : end) - i;
        if (HasMakerHeader(data + i, length))
        {
            ++result.messages;
            if (length > kFunctionOffset)
            {
                const auto header = HeaderWord(data[i + kFunctionOffset]);
                if (header.isNotEmpty())
                {
                    word = header;
                    ++items;
                }
            }
            if (!result.Found() && !IsWhole(data + i, length))
            {
                result.message = result.messages;
                result.item = items;
                result.itemWord = word;
            }
        }
        i += length;
    }
    return result;
}

juce::String DamagedFileText(const DamagedMessage& damaged)
{
    auto where = "message " + juce::String(damaged.message) + " of " + juce::String(damaged.messages);
    if (damaged.itemWord.isNotEmpty())
        where << " (in " << damaged.itemWord << " " << damaged.item << " of the file)";
    return "The file is damaged: its " + where + " is not whole, a byte of it changed or missing. Nothing was sent "
           + "to the Kestrel.\nChoose a good copy of the file.";
}
}

/*
 * Checks the replies to one capture request and turns capture data into samples.
 * WalkCaptureReplies goes by each message's function byte and, on meeting a dump or capture-data
 * header, hands the whole reply list to a checker. The words it gives back are still enciphered;
 * CaptureSamplesOf deciphers them in a second step, once the caller knows how many to expect.
 */
#include "ircapturejobs/CaptureReplyWalk.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFunction.h"
#include "ir/CabSysex.h"
#include "ir/CaptureCipher.h"
#include <cstring>

namespace ircapturejobs
{
namespace
{
constexpr size_t kFunctionByte = 5;
constexpr int kChecksumOffset = 6;
constexpr int kChecksumGroups = 5;

// A message too short to have a function byte reads as 0, which WalkCaptureReplies passes over but
// WalkCaptureData refuses.
uint8_t FunctionOf(const juce::MidiMessage& message)
{
    const auto size = static_cast<size_t>(message.getRawDataSize());
    return size > kFunctionByte ? message.getRawData()[kFunctionByte] : 0;
}

// Bytes 6 to 10 as five 7-bit groups, lowest first; 0 for a shorter message.
uint32_t EndChecksumOf(const juce::MidiMessage& message)
{
    if (message.getRawDataSize() < kChecksumOffset + kChecksumGroups)
        return 0;
    const auto* data = message.getRawData();
    uint32_t value = 0;
    // Bytes 01 02 00 00 00 give 1 + 2 x 128 = 257. Five groups make 35 bits, so the top three bits
    // of the last group fall away.
    for (int i = 0; i < kChecksumGroups; ++i)
        value |= static_cast<uint32_t>(data[kChecksumOffset + i] & 0x7F) << (7 * i);
    return value;
}

// The parser takes a dump as one run of bytes, so the messages are joined first. Just the verdict
// is used; the parsed words are dropped.
bool WholeDumpParses(const std::vector<juce::MidiMessage>& replies)
{
    juce::MemoryBlock bytes;
    for (const auto& reply : replies)
        bytes.append(reply.getRawData(), static_cast<size_t>(reply.getRawDataSize()));
    juce::MemoryBlock words;
    return ir::ParseCabSysex(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), words);
}

bool WalkCaptureData(const std::vector<juce::MidiMessage>& replies, std::vector<uint32_t>& words)
{
    words.clear();
    uint32_t checksum = 0;
    for (const auto& reply : replies)
    {
        switch (FunctionOf(reply))
        {
            case comm::FN_STATUS: break;
            case comm::FN_IR_CAPTURE_HEADER:
            {
                comm::IrCaptureHeader header;
                if (!comm::ParseIrCaptureHeader(reply, header))
                    return false;
                // A further header starts the run again, so the checksum is compared with the
                // words after the last header.
                words.clear();
                break;
            }
            case comm::FN_IR_CAPTURE_DATA:
            {
                std::vector<uint32_t> values;
                if (!comm::ParseIrCaptureData(reply, values))
                    return false;
                words.insert(words.end(), values.begin(), values.end());
                break;
            }
            case comm::FN_IR_CAPTURE_FOOTER: checksum = EndChecksumOf(reply); break;
            default: return false;
        }
    }
    // Words 5 and 3, for example, XOR to 6, which the end message must then carry.
    uint32_t sum = 0;
    for (const auto word : words)
        sum ^= word;
    return sum == checksum;
}
}

// A failure anywhere gives nothing back: capture data walked before a later bad message is not handed out.
CaptureReplies WalkCaptureReplies(const std::vector<juce::MidiMessage>& replies)
{
    CaptureReplies result;
    for (const auto& reply : replies)
    {
        switch (FunctionOf(reply))
        {
            case comm::FN_LUMEN_IR_HEADER:
            case comm::FN_CAB_HEADER:
                if (!WholeDumpParses(replies))
                    return {};
                break;
            case comm::FN_STATUS:
            {
                comm::StatusReply status;
                if (!comm::ParseStatusReply(reply, status))
                    return {};
                result.status = status.result;
                break;
            }
            case comm::FN_IR_CAPTURE_HEADER:
                if (!WalkCaptureData(replies, result.words))
                    return {};
                result.hasCaptureData = true;
                break;
            default: break;
        }
    }
    result.ok = true;
    return result;
}

// The words are taken by value because deciphering works in place; the caller's copy stays
// enciphered.
std::vector<double> CaptureSamplesOf(std::vector<uint32_t> words, uint32_t wordCount, const ir::CaptureKey& key)
{
    if (words.size() != wordCount || !ir::DecipherCaptureBlocks(words.data(), wordCount, key))
        return {};
    std::vector<double> samples(words.size());
    for (size_t i = 0; i < words.size(); ++i)
    {
        float value = 0.0f;
        // The word's bits are the float, so they are copied, not converted: 0x3F800000 becomes
        // 1.0.
        std::memcpy(&value, &words[i], sizeof(value));
        samples[i] = static_cast<double>(value);
    }
    return samples;
}
}

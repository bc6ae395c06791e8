/*
 * Decides whether an incoming message answers the transaction in flight and how many replies that
 * transaction should then expect. MatchReply filters out what is no frame or has a bad checksum,
 * then hands messages with the maker header and a current model to MatchCurrentHeader and the rest
 * to MatchOlderHeader. Both compare the reply's function f with the request's function r; a
 * default ReplyDecision means no match. The transaction is only read here, so the caller has to
 * apply each decision before the next message is matched, because later counts build on
 * repliesHeld and expectedReplies.
 */
#include "comm/wire/ReplyMatching.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/DumpRequests.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFrameReader.h"
#include "comm/wire/SysExFunction.h"
#include <initializer_list>

namespace comm
{
namespace
{
bool OneOf(uint8_t value, std::initializer_list<uint8_t> set)
{
    for (uint8_t candidate : set)
        if (candidate == value)
            return true;
    return false;
}

int CeilDiv(uint32_t value, uint32_t unit)
{
    // Widened to 64 bits so that the sum cannot wrap. With a unit of 1024, 1025 gives 2 and 0
    // gives 0; the unit must not be 0.
    return static_cast<int>((static_cast<uint64_t>(value) + unit - 1) / unit);
}

bool IsCurrentHeaderMessage(const SysExFrameReader& frame)
{
    return HasMakerHeader(frame.Data(), frame.Size()) && IsCurrentModel(frame.Model());
}

ReplyDecision Attach()
{
    // Accepts the message and leaves the expected count as it is.
    return { true, false, 0 };
}

// The count is the new total for the whole transaction, not what is still to come; -1 leaves it
// open.
ReplyDecision AttachAndExpect(int count)
{
    return { true, true, count };
}

// Requests answered by a multi-message dump whose count a header sets.
bool IsDumpRequest(uint8_t function)
{
    return OneOf(function, { FN_PRESET_REQUEST, FN_CAB_REQUEST, FN_LUMEN_IR_REQUEST, FN_NAM_REQUEST, FN_BLOCK_REQUEST,
                             FN_IR_CAPTURE_REQUEST, FN_SYSTEM_REQUEST, FN_CAB_ALT_REQUEST });
}

// A dump header: its count covers the replies already attached, itself, the data and the footer.
ReplyDecision HeaderReply(bool parsed, const InFlightTransaction& t, int dataMessages)
{
    // With 1 reply held and 3 data messages announced the total is 1 + 3 + 2 = 6. A header that
    // does not parse is still attached, but changes no count.
    return parsed ? AttachAndExpect(t.repliesHeld + dataMessages + 2) : Attach();
}

ReplyDecision MatchCurrentHeader(const juce::MidiMessage& message, const SysExFrameReader& frame,
                                 const InFlightTransaction& t, uint8_t r)
{
    const uint8_t f = frame.Function();
    switch (f)
    {
        case FN_COMMAND:
        {
            const int id = CommandIdOf(message);
            // The ids must agree as well as the functions; id >= 0 keeps two negative ids from
            // counting as a match.
            return r == FN_COMMAND && id >= 0 && id == CommandIdOf(t.request) ? Attach() : ReplyDecision();
        }
        case 0x04:
        case FN_FIRMWARE_VERSION:
        case FN_INFO: return r == f ? Attach() : ReplyDecision();
        case FN_SYSTEM_HEADER:
        case FN_SYSTEM_DATA:
        case FN_SYSTEM_FOOTER:
        {
            if (r != FN_SYSTEM_REQUEST)
                return {};
            uint32_t size = 0;
            if (f != FN_SYSTEM_HEADER)
                return Attach();
            const bool parsed = ParseSystemDumpHeader(message, size);
            // A size of 2049 needs 3 data messages, so with nothing held yet the total is 5.
            return HeaderReply(parsed, t, CeilDiv(size, 1024));
        }
        case FN_NAM_HEADER:
        case FN_NAM_DATA:
        case FN_NAM_FOOTER:
            if (r != FN_NAM_REQUEST)
                return {};
            if (f == FN_NAM_HEADER)
                return AttachAndExpect(-1);
            if (f == FN_NAM_FOOTER)
                return AttachAndExpect(t.repliesHeld + 1);
            return Attach();
        case FN_LUMEN_IR_HEADER:
        case FN_LUMEN_IR_DATA:
        case FN_LUMEN_IR_FOOTER:
        {
            // An IR capture request can be answered with this dump kind too.
            if (r != FN_LUMEN_IR_REQUEST && r != FN_IR_CAPTURE_REQUEST)
                return {};
            if (f != FN_LUMEN_IR_HEADER)
                return Attach();
            LumenIrHeader header;
            const bool parsed = ParseLumenIrHeader(message, header);
            return HeaderReply(parsed, t, CeilDiv(header.valueCount, 256));
        }
        case FN_STATUS:
        {
            StatusReply status;
            // A status names the function it acknowledges, so one meant for another request is
            // refused. The count is raised only from 2 up, which leaves an open count of -1 and a
            // single expected reply unchanged; 5 becomes 6.
            if (!ParseStatusReply(message, status) || status.function != r)
                return {};
            // An acknowledgement inside a dump is one reply more than the dump's own messages.
            if (IsDumpRequest(r) && t.expectedReplies >= 2)
                return AttachAndExpect(t.expectedReplies + 1);
            return Attach();
        }
        case FN_IR_CAPTURE_HEADER:
        case FN_IR_CAPTURE_DATA:
        case FN_IR_CAPTURE_FOOTER:
        {
            if (r != FN_IR_CAPTURE_REQUEST)
                return {};
            if (f != FN_IR_CAPTURE_HEADER)
                return Attach();
            IrCaptureHeader header;
            const bool parsed = ParseIrCaptureHeader(message, header);
            // 256 is the most values one such data message may hold for a current model, as
            // MaxIrCaptureValuesPerMessage states.
            return HeaderReply(parsed, t, CeilDiv(header.valueCount, 256));
        }
        case FN_BLOCK_HEADER:
        case FN_BLOCK_DATA:
        case FN_BLOCK_FOOTER:
        {
            if (r != FN_BLOCK_REQUEST)
                return {};
            if (f != FN_BLOCK_HEADER)
                return Attach();
            BlockDumpHeader header;
            const bool parsed = ParseBlockDumpHeader(message, header);
            return HeaderReply(parsed, t, CeilDiv(header.valueCount, 256));
        }
        case FN_PRESET_HEADER:
        case FN_PRESET_DATA:
        case FN_PRESET_FOOTER:
        {
            if (r != FN_PRESET_REQUEST)
                return {};
            if (f != FN_PRESET_HEADER)
                return Attach();
            PresetDumpHeader header;
            const bool parsed = ParsePresetDumpHeader(message, header);
            return HeaderReply(parsed, t, CeilDiv(header.wordCount, 1024));
        }
        case FN_CAB_HEADER:
        case FN_CAB_DATA:
        case FN_CAB_FOOTER:
        {
            // Three different requests can bring cab messages, so the request function alone does
            // not tell which dump kind follows.
            if (!OneOf(r, { FN_CAB_REQUEST, FN_IR_CAPTURE_REQUEST, FN_CAB_ALT_REQUEST }))
                return {};
            if (f != FN_CAB_HEADER)
                return Attach();
            CabDumpHeader header;
            const bool parsed = ParseCabDumpHeader(message, header);
            return HeaderReply(parsed, t, CeilDiv(header.valueCount, 256));
        }
        default: return {};
    }
}

// Total replies after a preset prefix: the preset dump, a fixed number for each set bit among the
// low four of byte 6, and the prefix itself. For model 16 and byte 0x05 that is 18 + 10 * 2 + 1 =
// 39. The caller must make sure byte 6 exists, as it is read raw.
int OlderPrefixCount(const juce::MidiMessage& message, uint8_t currentModel)
{
    const int presetCount = PresetDumpReplyCount(currentModel);
    // Without a known preset count no total can be formed, so it stays open.
    if (presetCount < 0)
        return -1;
    const int perItem = (currentModel >= 16 && currentModel <= 18) ? 10 : 66;
    int bits = 0;
    for (int bit = 0; bit < 4; ++bit)
        bits += (message.getRawData()[6] >> bit) & 1;
    return presetCount + perItem * bits + 1;
}

// currentModel comes from the caller of MatchReply, not from the message, and matters only for the
// prefix count.
ReplyDecision MatchOlderHeader(const juce::MidiMessage& message, const SysExFrameReader& frame, uint8_t r,
                               uint8_t currentModel)
{
    const uint8_t f = frame.Function();
    const auto when = [](bool matches) { return matches ? Attach() : ReplyDecision(); };
    switch (f)
    {
        case FN_COMMAND:
        case FN_FIRMWARE_VERSION:
        case 0x0E:
        case 0x0F:
        case 0x11:
        case FN_TUNER_STATE:
        case 0x13:
        case 0x14:
        case 0x15:
        case 0x16:
        case 0x17:
        case 0x18:
        case FN_LUMEN_IR_REQUEST:
        case FN_NAM_REQUEST:
        case 0x20:
        case 0x23:
        case 0x28:
        case 0x2A:
        case 0x2F:
        case 0x30:
        case 0x31:
        case 0x35:
        case 0x36:
        case 0x38:
        case 0x39:
        case 0x3A:
        case FN_CAB_ALT_REQUEST:
        case 0x45:
        case FN_INFO:
        // These functions answer only a request that carries the same function.
        case 0x48: return when(r == f);
        case 0x02: return when(OneOf(r, { 0x02, 0x2E }));
        case 0x07: return when(OneOf(r, { 0x07, 0x3B }));
        case 0x29: return when(OneOf(r, { 0x0E, 0x29 }));
        case 0x2C: return when(OneOf(r, { 0x2B, 0x2C }));
        case 0x32:
            if (!OneOf(r, { FN_COMMAND, FN_TUNER_STATE, 0x2B }))
                return {};
            // The announced number sits in bytes 7 and 8; 10 gives a total of 12.
            return AttachAndExpect(static_cast<int>(frame.Septets(7, 2)) + 2);
        case 0x33: return when(OneOf(r, { FN_COMMAND, FN_TUNER_STATE, 0x2B }));
        case FN_PRESET_PREFIX:
        {
            if (r != FN_PRESET_PREFIX)
                return {};
            PresetPrefix prefix;
            // ParseStatusF succeeds even without byte 6, so its presence is tested here before
            // OlderPrefixCount reads it.
            if (!ParseStatusF(message, prefix) || !frame.BodyHolds(6, 1))
                return Attach();
            return AttachAndExpect(OlderPrefixCount(message, currentModel));
        }
        case FN_OLD_SYSTEM_HEADER:
        case FN_OLD_SYSTEM_DATA:
        case FN_OLD_SYSTEM_FOOTER:
        {
            if (r != FN_SYSTEM_REQUEST)
                return {};
            uint32_t size = 0;
            if (f == FN_OLD_SYSTEM_HEADER && ParseSystemDumpHeader(message, size))
                return AttachAndExpect(static_cast<int>(size / 64) + 2);
            return Attach();
        }
        case FN_STATUS:
        {
            StatusReply status;
            if (!ParseStatusReply(message, status) || status.function != r)
                return {};
            // An acknowledgement of a block request makes this one reply the whole expected count.
            return r == FN_BLOCK_REQUEST ? AttachAndExpect(1) : Attach();
        }
        case FN_IR_CAPTURE_HEADER:
        case FN_IR_CAPTURE_DATA:
        // Headers of this kind set no count on this path, so the one the transaction already has
        // stays in force.
        case FN_IR_CAPTURE_FOOTER: return when(r == FN_IR_CAPTURE_REQUEST);
        case FN_BLOCK_HEADER:
        case FN_BLOCK_DATA:
        case FN_BLOCK_FOOTER:
        {
            if (r != FN_BLOCK_REQUEST)
                return {};
            BlockDumpHeader header;
            if (f == FN_BLOCK_HEADER && ParseBlockDumpHeader(message, header))
                return AttachAndExpect(header.valueCount / 64 + 3);
            return Attach();
        }
        case FN_PRESET_HEADER:
        case FN_PRESET_DATA:
        // Preset messages also follow a prefix request, whose total from OlderPrefixCount already
        // includes them.
        case FN_PRESET_FOOTER: return when(OneOf(r, { FN_PRESET_REQUEST, FN_PRESET_PREFIX, FN_NAM_REQUEST }));
        case FN_CAB_HEADER:
        case FN_CAB_DATA:
        case FN_CAB_FOOTER:
            return when(OneOf(r, { FN_CAB_REQUEST, FN_IR_CAPTURE_REQUEST, FN_CAB_ALT_REQUEST, FN_PRESET_PREFIX }));
        default: return {};
    }
}
}

uint8_t RequestFunctionOf(const juce::MidiMessage& request)
{
    const SysExFrameReader frame(request);
    // A request that is no frame yields 0 instead of a byte read from it.
    return frame.IsFrame() ? frame.Function() : 0;
}

ReplyDecision MatchReply(const juce::MidiMessage& message, const InFlightTransaction* inFlight, uint8_t currentModel)
{
    const SysExFrameReader frame(message);
    // Without a transaction in flight there is nothing to answer, so the message is left
    // unmatched.
    if (!frame.IsFrame() || inFlight == nullptr)
        return {};

    const uint8_t r = RequestFunctionOf(inFlight->request);
    if (IsCurrentHeaderMessage(frame))
    {
        // On this path a valid checksum is required for every function, before any field is used.
        if (!HasValidChecksum(frame.Data(), frame.Size()))
            return {};
        return MatchCurrentHeader(message, frame, *inFlight, r);
    }

    const uint8_t f = frame.Function();
    // Three functions are let through here even when the checksum does not hold.
    if (!HasValidChecksum(frame.Data(), frame.Size()) && !OneOf(f, { 0x0D, 0x0E, 0x10 }))
        return {};
    // Function 0 and those above the last known reply are refused before the switch.
    if (f == 0 || f > kLastReplyFunction)
        return {};
    return MatchOlderHeader(message, frame, r, currentModel);
}
}

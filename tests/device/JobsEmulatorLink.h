/*
 * Lets a job routine run synchronously against an emulated Kestrel, with no worker thread or
 * engine between them. Command logs each request, may discard it, and otherwise passes it through
 * the codec in both directions. QueryCurrentState and QueryBlockState are built on Command, so
 * their requests show up in the log and count towards the exit limit. ReadBlockDump and
 * SendMultiMessageAndWait hand their bytes straight to the emulator and leave that log untouched.
 * The emulator is held by reference and has to outlive the link.
 */
#pragma once
#include "comm/wire/CommandMessage.h"
#include "comm/wire/DumpRequests.h"
#include "comm/wire/SysExStreamSplitter.h"
#include "device/jobs/JobLink.h"
#include "emulator/KestrelEmulator.h"
#include <functional>

namespace jobstest
{
// One command a job sent.
struct Sent
{
    uint32_t commandId = 0;
    uint32_t arg1 = 0;
    uint32_t arg2 = 0;
    uint32_t arg3 = 0;
    std::vector<uint8_t> payload;
};

// A worker's link straight to an in-process emulated Kestrel: every request is encoded with the editor's
// codec, answered by the emulator and decoded again, and every command is logged.
class EmulatorLink : public device::jobs::JobLink
{
public:
    explicit EmulatorLink(emulator::KestrelEmulator& device) : m_device(device) {}

    // A command for which this returns true gets no reply.
    std::function<bool(const Sent&)> dropReply;
    // The worker is told to exit once this many commands have gone out (negative: never).
    int exitAfterCommands = -1;
    bool layoutLinkView = true;
    juce::StringArray progress;
    std::vector<Sent> sent;
    std::vector<juce::MemoryBlock> multiMessageSends;

    bool ShouldExit() const override
    {
        // Dropped commands count too. With 0 the exit is requested before anything is sent; with 3
        // it is requested once the third command is logged. Command itself does not look at this,
        // so a job that ignores the request can go on sending.
        return exitAfterCommands >= 0 && static_cast<int>(sent.size()) >= exitAfterCommands;
    }
    void SetProgressText(const juce::String& text) override { progress.add(text); }
    uint8_t ModelByte() const override { return 16; }
    bool IsLayoutLinkViewSupported() const override { return layoutLinkView; }
    bool MayCarryModifier(uint16_t, uint32_t) const override { return true; }

    device::jobs::CommandReply Command(uint32_t commandId, uint32_t arg1, uint32_t arg2, uint32_t arg3,
                                       const std::vector<uint8_t>& payload = {}) override
    {
        sent.push_back({ commandId, arg1, arg2, arg3, payload });
        device::jobs::CommandReply reply;
        // The command is logged before the predicate is asked, so the predicate may inspect it and
        // tests still find it in the log. A dropped command does not reach the emulator, so it
        // changes no device state either.
        if (dropReply && dropReply(sent.back()))
            return reply;
        comm::SysExCodec codec;
        codec.model = 16;
        comm::CommandRecord record;
        record.commandId = commandId;
        record.arg1 = arg1;
        record.arg2 = arg2;
        record.arg3 = arg3;
        record.payloadLength = static_cast<uint32_t>(payload.size());
        std::copy(payload.begin(), payload.end(), record.payload.begin());
        juce::MidiMessage message;
        comm::EncodeCommandMessage(codec, message, record);
        const auto replies = m_device.Respond(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
        comm::CommandRecord decoded;
        // Anything other than a single decodable message counts as silence: the caller gets the
        // same default reply as for a dropped command.
        if (replies.size() != 1
            || !comm::DecodeCommandMessage(juce::MidiMessage(replies[0].data(), static_cast<int>(replies[0].size())),
                                           decoded))
            return reply;
        reply.completed = true;
        reply.status = decoded.status;
        reply.arg3 = decoded.arg3;
        // Just the first payloadLength bytes belong to the reply. Copying no more keeps
        // payload.size() exact, which QueryBlockState relies on.
        reply.payload.assign(decoded.payload.begin(), decoded.payload.begin() + decoded.payloadLength);
        return reply;
    }

    // A request made after the exit request is withdrawn unanswered, as the worker's wait does.
    bool QueryCurrentState(bool, device::PresetStateBlock& out) override
    {
        if (ShouldExit())
            return false;
        const auto reply = Command(46, 0, 0, 0);
        return reply.Ok() && device::PresetStateBlock::Parse(reply.payload.data(), reply.payload.size(), out);
    }

    // Like the worker's routines, the block reads look at the exit request first.
    bool QueryBlockState(uint16_t effectId, device::BlockStateRecord& out) override
    {
        if (ShouldExit())
            return false;
        const auto reply = Command(1, effectId, 0, 0);
        // The sizes must match exactly because the copy below fills a buffer of the record's own
        // size. On failure the caller's record is left unchanged.
        if (!reply.Ok() || reply.payload.size() != out.bytes.size())
            return false;
        std::copy(reply.payload.begin(), reply.payload.end(), out.bytes.begin());
        return true;
    }

    bool ReadBlockDump(uint16_t effectId, juce::MemoryBlock& bytes) override
    {
        if (ShouldExit())
            return false;
        const auto request = comm::RequestBlockDump(ModelByte(), effectId).request;
        const auto replies = m_device.Respond(request.getRawData(), static_cast<size_t>(request.getRawDataSize()));
        // A dump takes at least two messages, so a lone one is treated as a refusal. The caller's
        // block is reset after this check, and a failed read therefore keeps its old contents.
        if (replies.size() < 2 || replies.front()[5] != 0x74)
            return false;
        bytes.reset();
        for (const auto& reply : replies)
            bytes.append(reply.data(), reply.size());
        return true;
    }

    bool SendMultiMessageAndWait(const juce::MemoryBlock& bytes) override
    {
        // The stream is recorded whole before it is split, so a send that fails part-way is still
        // seen by the test.
        multiMessageSends.push_back(bytes);
        std::vector<juce::MemoryBlock> messages;
        comm::SplitSysExStream(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), comm::kAnyFunction, 16,
                               messages);
        for (const auto& message : messages)
        {
            // Messages go out one by one, and each needs a single answer with zero at index 7. The
            // first other answer ends the send; messages delivered before it have already acted on
            // the emulator.
            const auto ack = m_device.Respond(static_cast<const uint8_t*>(message.getData()), message.getSize());
            if (ack.size() != 1 || ack[0].size() < 8 || ack[0][7] != 0)
                return false;
        }
        // A stream in which the splitter finds no message counts as a failed send.
        return !messages.empty();
    }

    // The parameter ids of the logged commands with this id, in order.
    std::vector<uint32_t> ParamsOf(uint32_t commandId) const
    {
        // There is one entry per matching command, dropped ones included, so the size also serves
        // as a count for commands whose arg2 is of no interest.
        std::vector<uint32_t> ids;
        for (const auto& s : sent)
            if (s.commandId == commandId)
                ids.push_back(s.arg2);
        return ids;
    }

    std::vector<uint32_t> CommandIds() const
    {
        std::vector<uint32_t> ids;
        for (const auto& s : sent)
            ids.push_back(s.commandId);
        return ids;
    }

private:
    emulator::KestrelEmulator& m_device;
};
}

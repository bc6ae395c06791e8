/*
 * Puts the worker's device requests on top of m_requests, which carries out the transactions.
 * Simple commands fill a record through a callback and find the decoded answer in the shared
 * m_codec.reply, so it must be read before the next request. The current state is also kept in
 * m_state under m_stateLock, while requests shared with the editing jobs pass through a
 * WorkerJobLink to the jobs' routines. Dump requests collect their replies inside the completion
 * callback.
 */
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/TransactionDump.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpRequests.h"
#include "device/worker/BlockStatePayload.h"
#include "device/jobs/JobRequests.h"
#include "device/worker/DeviceManagerThread.h"
#include "device/worker/WorkerJobLink.h"
#include <cstring>

namespace device
{
using comm::SysExTransaction;

namespace
{
constexpr int kBlockDumpAttempts = 3;
}

juce::uint32 DeviceManagerThread::ModelCommandId(juce::uint32 id) const
{
    return m_requests.ModelCommandId(id);
}

int DeviceManagerThread::WaitForReply(SysExTransaction* transaction)
{
    return m_requests.WaitForReply(transaction);
}

int DeviceManagerThread::SendOutgoing(const std::function<void(const SysExTransaction&)>& onComplete)
{
    // Takes no record: callers such as ReadNamModelNames fill m_codec.outgoing first.
    return m_requests.SendOutgoing(kRequestTimeoutMs, onComplete);
}

bool DeviceManagerThread::RequestReply(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill,
                                       juce::MidiMessage& reply)
{
    return m_requests.RequestReply(commandId, fill, reply);
}

bool DeviceManagerThread::RequestCommand(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill)
{
    return m_requests.RequestCommand(commandId, fill);
}

bool DeviceManagerThread::QueryCurrentState(bool force)
{
    // The lock spans the request, so another thread that takes it sees either the earlier block or
    // the finished one, not a half-filled buffer.
    const juce::ScopedLock lock(m_stateLock);
    if (force)
        m_stateHeld = false;
    else if (m_stateHeld)
        return true;
    // Clearing first keeps an old preset's bytes out: a failed request leaves zeros and a false
    // m_stateHeld, and a short reply leaves zeros behind its data.
    m_state.fill(0);
    if (RequestCommand(comm::CommandIds::kCurrentState, {}))
    {
        const auto& reply = m_codec.reply;
        // Copies the smaller of the two lengths, so a long reply cannot run past m_state.
        std::memcpy(m_state.data(), reply.payload.data(), juce::jmin((size_t) reply.payloadLength, m_state.size()));
        m_stateHeld = true;
    }
    return m_stateHeld;
}

bool DeviceManagerThread::RequestBlockStateOnce(juce::uint32 effectId, BlockStateRecord& out)
{
    if (!RequestCommand(comm::CommandIds::kBlockState, [effectId](comm::CommandRecord& r) { r.arg1 = effectId; }))
        return false;
    ConvertBlockStatePayload(m_codec.reply.payload.data(), m_codec.reply.payloadLength, out);
    return true;
}

bool DeviceManagerThread::QueryBlockState(juce::uint32 effectId, BlockStateRecord& out)
{
    if (threadShouldExit())
        return false;
    if (RequestBlockStateOnce(effectId, out))
        return true;
    // One retry, so at most two requests; the exit test between them keeps a stopping worker from
    // waiting on a second one.
    return !threadShouldExit() && RequestBlockStateOnce(effectId, out);
}

bool DeviceManagerThread::ChangePreset(juce::uint32 preset)
{
    return m_requests.ChangePreset(preset);
}

bool DeviceManagerThread::QueryBlockChannel(juce::uint32 effectId, juce::uint32& channel)
{
    if (!RequestCommand(comm::CommandIds::kQueryChannel, [effectId](comm::CommandRecord& r) { r.arg1 = effectId; }))
        return false;
    // The channel comes back in arg3, the same field SetBlockChannel sends it in; a failed request
    // leaves the caller's value alone.
    channel = m_codec.reply.arg3;
    return true;
}

bool DeviceManagerThread::SetBlockChannel(juce::uint32 effectId, juce::uint32 channel)
{
    return RequestCommand(comm::CommandIds::kSetChannel, [=](comm::CommandRecord& r) {
        r.arg1 = effectId;
        r.arg3 = channel;
    });
}

bool DeviceManagerThread::SavePreset(juce::uint32 preset)
{
    return m_requests.SavePreset(preset);
}

// The requests the editing jobs share are made once, by the jobs' routines over this worker.
bool DeviceManagerThread::SendCommand(juce::uint32 arg1, juce::uint32 arg2, juce::uint32 command, float value)
{
    // The link is made for this one call and lends the jobs' routine this worker's requests.
    WorkerJobLink link(*this);
    return jobs::SendCommand(link, arg1, arg2, command, value);
}

bool DeviceManagerThread::GetLayoutValue(juce::uint32 arg1, juce::uint32 arg2, juce::uint32& value)
{
    WorkerJobLink link(*this);
    return jobs::GetLayoutValue(link, arg1, arg2, value);
}

bool DeviceManagerThread::GetParamValue(juce::uint32 effectId, juce::uint32 paramId, float& value, juce::String& text)
{
    WorkerJobLink link(*this);
    return jobs::GetParamValue(link, effectId, paramId, value, text);
}

std::vector<jobs::CommandReply> DeviceManagerThread::ExchangeCommands(const std::vector<comm::CommandRecord>& records)
{
    return m_requests.ExchangeCommands(records, kRequestTimeoutMs);
}

void DeviceManagerThread::SetSceneName(juce::uint32 scene, const juce::String& name)
{
    WorkerJobLink link(*this);
    jobs::SetSceneName(link, scene, name);
}

bool DeviceManagerThread::GetModifierId(juce::uint32 effectId, juce::uint32 paramId, juce::uint32& id)
{
    WorkerJobLink link(*this);
    return jobs::GetModifierId(link, effectId, paramId, id);
}

bool DeviceManagerThread::ReadBlockDump(juce::uint16 effectId, comm::BlockDumpImage& header, juce::MemoryBlock* buffer)
{
    for (int attempt = 0; attempt < kBlockDumpAttempts && !threadShouldExit(); ++attempt)
    {
        header = {};
        header.blockId = effectId;
        const auto dumpRequest = comm::RequestBlockDump(Facts().model, effectId);
        bool parsed = false;
        m_requests.Transact(dumpRequest.request, dumpRequest.expectedReplies, kRequestTimeoutMs,
                            [&](const SysExTransaction& transaction) {
                                const auto dump = comm::CompletedDumpOf(transaction);
                                parsed = comm::ParseBlockDump(dump, header);
                                // Replies are collected only from a dump that parsed, so failed
                                // attempts add nothing to buffer; a null buffer asks for the
                                // header alone.
                                if (parsed && buffer != nullptr)
                                    transaction.CollectReplies(*buffer);
                            });
        // Success means a dump that parsed; no dump and a bad dump both lead to another attempt,
        // up to three in all.
        if (parsed)
            return true;
    }
    return false;
}

bool DeviceManagerThread::RequestDump(const comm::DumpRequest& request, juce::uint32 timeoutMs,
                                      comm::CompletedDump& dump, juce::MemoryBlock& bytes)
{
    // Both outputs are emptied before the request, so a failure cannot pass off the results of an
    // earlier call.
    dump = {};
    bytes.reset();
    const int state = m_requests.Transact(request.request, request.expectedReplies, timeoutMs,
                                          [&](const SysExTransaction& transaction) {
                                              dump = comm::CompletedDumpOf(transaction);
                                              transaction.CollectReplies(bytes);
                                          });
    // Judges the transaction only; whether the dump's content parses is left to the caller.
    return state == SysExTransaction::Complete;
}

bool DeviceManagerThread::SendMultiMessageAndWait(const juce::MemoryBlock& bytes)
{
    return m_requests.SendMultiMessageAndWait(bytes);
}
}

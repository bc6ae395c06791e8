#include "comm/engine/MidiProcessing.h"
#include "comm/wire/CommandIds.h"
#include "comm/engine/SysExMultiMsgTimer.h"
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
constexpr int kSenderPollMs = 1;

bool IsFinalSenderState(juce::uint32 state)
{
    return state >= comm::SysExMultiMsgTimer::Stopped && state <= comm::SysExMultiMsgTimer::TransactionFailed;
}
}

juce::uint32 DeviceManagerThread::ModelCommandId(juce::uint32 id) const
{
    return m_codec.model >= 16 && m_codec.model <= 18 ? id : 0;
}

int DeviceManagerThread::WaitForReply(SysExTransaction* transaction)
{
    if (transaction == nullptr)
        return SysExTransaction::Pending;
    bool cancelAsked = false;
    for (;;)
    {
        const int state = transaction->GetState();
        if (state == SysExTransaction::Failed)
        {
            DBG("\tDeviceManagerThread: Message timed out. Recvd " << transaction->GetReplyCount() << ", expected "
                                                                   << transaction->GetExpectedReplies());
            if (m_links.engine != nullptr && !m_links.engine->IsConnected())
                signalThreadShouldExit();
            return state;
        }
        if (state != SysExTransaction::Pending)
            return state;
        transaction->WaitForChange(kReplyWaitStepMs);
        if (m_links.engine == nullptr)
            return SysExTransaction::Pending;
        // A stopped engine never ends what it holds: withdraw the request and end the job.
        if (!m_links.engine->isThreadRunning() && m_links.engine->RemoveTransaction(transaction))
        {
            signalThreadShouldExit();
            return SysExTransaction::Cancelled;
        }
        if (!threadShouldExit() || transaction->GetState() != SysExTransaction::Pending)
            continue;
        if (m_links.engine->RemoveTransaction(transaction))
            return SysExTransaction::Cancelled;
        // Still held after one cancelled pass: the caller hands it to the engine instead of waiting on.
        if (cancelAsked)
            return SysExTransaction::Pending;
        transaction->RequestCancel();
        m_links.engine->RequestPurge();
        cancelAsked = true;
        transaction->WaitForChange(kReplyWaitStepMs);
    }
}

namespace
{
// Submits one request and waits for its end; a request the engine still holds is abandoned to it.
int Transact(DeviceManagerThread& worker, comm::MidiProcessing* engine, const juce::MidiMessage& request,
             std::optional<int> expectedReplies, const std::function<void(const SysExTransaction&)>& onComplete,
             juce::uint32 timeoutMs = DeviceManagerThread::kRequestTimeoutMs)
{
    if (engine == nullptr)
        return SysExTransaction::Failed;
    const auto transaction = std::make_shared<SysExTransaction>(timeoutMs);
    transaction->request = request;
    if (expectedReplies)
        transaction->SetExpectedReplies(*expectedReplies);
    engine->SubmitTransaction(transaction);
    const int state = worker.WaitForReply(transaction.get());
    if (state == SysExTransaction::Complete && onComplete)
        onComplete(*transaction);
    if (transaction->GetState() == SysExTransaction::Pending)
        engine->AbandonTransaction(transaction.get());
    return state == SysExTransaction::Pending ? SysExTransaction::Cancelled : state;
}
}

int DeviceManagerThread::SendOutgoing(const std::function<void(const SysExTransaction&)>& onComplete)
{
    juce::MidiMessage message;
    if (!comm::EncodeCommandMessage(m_codec, message, m_codec.outgoing))
        return SysExTransaction::Failed;
    return Transact(*this, m_links.engine, message, {}, onComplete);
}

bool DeviceManagerThread::RequestReply(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill,
                                       juce::MidiMessage& reply)
{
    auto& outgoing = m_codec.outgoing;
    outgoing.commandId = ModelCommandId(commandId);
    outgoing.payloadLength = 0;
    if (fill)
        fill(outgoing);
    bool replied = false;
    SendOutgoing([&](const SysExTransaction& transaction) { replied = transaction.GetReply(0, reply); });
    return replied;
}

bool DeviceManagerThread::RequestCommand(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill)
{
    juce::MidiMessage reply;
    return RequestReply(commandId, fill, reply) && comm::DecodeCommandMessage(reply, m_codec.reply)
           && m_codec.reply.status == 0;
}

bool DeviceManagerThread::QueryCurrentState(bool force)
{
    const juce::ScopedLock lock(m_stateLock);
    if (force)
        m_stateHeld = false;
    else if (m_stateHeld)
        return true;
    m_state.fill(0);
    if (RequestCommand(comm::CommandIds::kCurrentState, {}))
    {
        const auto& reply = m_codec.reply;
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
    return !threadShouldExit() && RequestBlockStateOnce(effectId, out);
}

bool DeviceManagerThread::ChangePreset(juce::uint32 preset)
{
    return RequestCommand(comm::CommandIds::kChangePreset, [preset](comm::CommandRecord& r) { r.arg3 = preset; });
}

bool DeviceManagerThread::QueryBlockChannel(juce::uint32 effectId, juce::uint32& channel)
{
    if (!RequestCommand(comm::CommandIds::kQueryChannel, [effectId](comm::CommandRecord& r) { r.arg1 = effectId; }))
        return false;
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
    return RequestCommand(comm::CommandIds::kSavePreset, [preset](comm::CommandRecord& r) { r.arg3 = preset; });
}

// The requests the editing jobs share are made once, by the jobs' routines over this worker.
bool DeviceManagerThread::SendCommand(juce::uint32 arg1, juce::uint32 arg2, juce::uint32 command, float value)
{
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
        const auto dumpRequest = comm::RequestBlockDump(effectId);
        bool parsed = false;
        Transact(*this, m_links.engine, dumpRequest.request, dumpRequest.expectedReplies,
                 [&](const SysExTransaction& transaction) {
                     comm::CompletedDump dump;
                     dump.request = transaction.request;
                     dump.expectedReplies = transaction.GetExpectedReplies();
                     for (int i = 0; i < transaction.GetReplyCount(); ++i)
                     {
                         juce::MidiMessage reply;
                         if (transaction.GetReply(i, reply))
                             dump.replies.push_back(reply);
                     }
                     parsed = comm::ParseBlockDump(dump, header);
                     if (parsed && buffer != nullptr)
                         transaction.CollectReplies(*buffer);
                 });
        if (parsed)
            return true;
    }
    return false;
}

bool DeviceManagerThread::RequestDump(const comm::DumpRequest& request, juce::uint32 timeoutMs,
                                      comm::CompletedDump& dump, juce::MemoryBlock& bytes)
{
    dump = {};
    bytes.reset();
    const int state = Transact(
        *this, m_links.engine, request.request, request.expectedReplies,
        [&](const SysExTransaction& transaction) {
            dump.request = transaction.request;
            dump.expectedReplies = transaction.GetExpectedReplies();
            for (int i = 0; i < transaction.GetReplyCount(); ++i)
            {
                juce::MidiMessage reply;
                if (transaction.GetReply(i, reply))
                    dump.replies.push_back(reply);
            }
            transaction.CollectReplies(bytes);
        },
        timeoutMs);
    return state == SysExTransaction::Complete;
}

bool DeviceManagerThread::SendMultiMessageAndWait(const juce::MemoryBlock& bytes)
{
    if (m_links.engine == nullptr)
        return false;
    auto& sender = m_links.engine->GetMultiMsgSender();
    while (!threadShouldExit() && sender.IsBusy())
        wait(kSenderPollMs);
    if (threadShouldExit())
        return false;
    sender.QueueBytes(bytes.getData(), bytes.getSize(), m_codec.model);
    sender.StartSending(1);
    if (threadShouldExit())
        return false;
    auto state = sender.GetState();
    while (!IsFinalSenderState(state) && !threadShouldExit())
    {
        wait(kSenderPollMs);
        state = sender.GetState();
    }
    return state == comm::SysExMultiMsgTimer::Done;
}
}

/*
 * Runs a worker's SysEx requests through the engine and blocks the worker thread until they end. A
 * single command passes from RequestCommand through RequestReply and SendOutgoing to Transact,
 * which submits it and waits in WaitForReply; ExchangeCommands submits a whole batch before it
 * waits. The codec's outgoing and reply records are shared by successive calls, so a decoded reply
 * must be used before the next command. A wait that ends with the transaction still pending must
 * be followed by AbandonTransaction.
 */
#include "device/worker/WorkerRequests.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "device/jobs/CommandExchange.h"

namespace device
{
using comm::SysExTransaction;

namespace
{
constexpr int kSenderPollMs = 1;

// Relies on the order of the enum: every value from Stopped to TransactionFailed ends the wait, so
// a running state must not be placed between them.
bool IsFinalSenderState(juce::uint32 state)
{
    return state >= comm::SysExMultiMsgTimer::Stopped && state <= comm::SysExMultiMsgTimer::TransactionFailed;
}
}

WorkerRequests::WorkerRequests(juce::Thread& worker, comm::MidiProcessing* engine, comm::SysExCodec& codec)
    : m_worker(worker), m_engine(engine), m_codec(codec)
{
}

juce::uint32 WorkerRequests::ModelCommandId(juce::uint32 id) const
{
    return m_codec.model >= 16 && m_codec.model <= 18 ? id : 0;
}

int WorkerRequests::WaitForReply(SysExTransaction* transaction)
{
    if (transaction == nullptr)
        return SysExTransaction::Pending;
    bool cancelAsked = false;
    for (;;)
    {
        const int state = transaction->GetState();
        if (state == SysExTransaction::Failed)
        {
            // A failure with the connection gone ends the whole job; on a live connection only
            // this request fails.
            if (m_engine != nullptr && !m_engine->IsConnected())
                m_worker.signalThreadShouldExit();
            return state;
        }
        if (state != SysExTransaction::Pending)
            return state;
        transaction->WaitForChange(kReplyWaitStepMs);
        if (m_engine == nullptr)
            return SysExTransaction::Pending;
        // A stopped engine never ends what it holds: withdraw the request and end the job.
        if (!m_engine->isThreadRunning() && m_engine->RemoveTransaction(transaction))
        {
            m_worker.signalThreadShouldExit();
            return SysExTransaction::Cancelled;
        }
        // The state is read again because the reply may have come during the wait. The loop then
        // returns it from the top instead of cancelling a finished request.
        if (!m_worker.threadShouldExit() || transaction->GetState() != SysExTransaction::Pending)
            continue;
        if (m_engine->RemoveTransaction(transaction))
            return SysExTransaction::Cancelled;
        // Still held after one cancelled pass: the caller hands it to the engine instead of waiting on.
        if (cancelAsked)
            return SysExTransaction::Pending;
        // After this cancel request come two waits of up to 20 ms, one here and one in the next
        // pass, so an end reached meanwhile is still returned. Only then does a second failed
        // removal give up.
        transaction->RequestCancel();
        m_engine->RequestPurge();
        cancelAsked = true;
        transaction->WaitForChange(kReplyWaitStepMs);
    }
}

int WorkerRequests::Transact(const juce::MidiMessage& request, std::optional<int> expectedReplies,
                             juce::uint32 timeoutMs, const std::function<void(const SysExTransaction&)>& onComplete)
{
    if (m_engine == nullptr)
        return SysExTransaction::Failed;
    const auto transaction = std::make_shared<SysExTransaction>(timeoutMs);
    transaction->request = request;
    // Set before the submit, since the engine runs on its own thread and may take up the
    // transaction at once.
    if (expectedReplies)
        transaction->SetExpectedReplies(*expectedReplies);
    m_engine->SubmitTransaction(transaction);
    const int state = WaitForReply(transaction.get());
    if (state == SysExTransaction::Complete && onComplete)
        onComplete(*transaction);
    // The state is read afresh, because the transaction may have ended after the wait gave up;
    // then there is nothing left to abandon.
    if (transaction->GetState() == SysExTransaction::Pending)
        m_engine->AbandonTransaction(transaction.get());
    // Callers do not see Pending: a wait that was given up counts as Cancelled, even if the reply
    // came just afterwards.
    return state == SysExTransaction::Pending ? SysExTransaction::Cancelled : state;
}

int WorkerRequests::SendOutgoing(juce::uint32 timeoutMs, const std::function<void(const SysExTransaction&)>& onComplete)
{
    juce::MidiMessage message;
    if (!comm::EncodeCommandMessage(m_codec, message, m_codec.outgoing))
        return SysExTransaction::Failed;
    return Transact(message, {}, timeoutMs, onComplete);
}

bool WorkerRequests::RequestReply(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill,
                                  juce::MidiMessage& reply, juce::uint32 timeoutMs)
{
    auto& outgoing = m_codec.outgoing;
    outgoing.commandId = ModelCommandId(commandId);
    // Without this reset, a request that sets no payload would go out with the length left by the
    // one before.
    outgoing.payloadLength = 0;
    if (fill)
        fill(outgoing);
    bool replied = false;
    // The callback runs before SendOutgoing returns, and only for a completed transaction, so
    // capturing locals by reference works and replied otherwise stays false.
    SendOutgoing(timeoutMs, [&](const SysExTransaction& transaction) { replied = transaction.GetReply(0, reply); });
    return replied;
}

bool WorkerRequests::RequestCommand(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill,
                                    juce::uint32 timeoutMs)
{
    juce::MidiMessage reply;
    // The reply is decoded only after one has come. After a failed request the codec's reply
    // record may still hold an older answer, so check the result before reading it.
    return RequestReply(commandId, fill, reply, timeoutMs) && comm::DecodeCommandMessage(reply, m_codec.reply)
           && m_codec.reply.status == 0;
}

std::vector<jobs::CommandReply> WorkerRequests::ExchangeCommands(const std::vector<comm::CommandRecord>& records,
                                                                 juce::uint32 timeoutMs)
{
    // Each slot starts as a failed reply, which keeps the order when a record cannot be encoded:
    // if the second of three fails, slots 0 and 2 still get their own replies and slot 1 stays
    // failed.
    std::vector<jobs::CommandReply> replies(records.size(), jobs::DecodeReply(false, {}));
    if (m_engine == nullptr)
        return replies;
    std::vector<std::shared_ptr<SysExTransaction>> submitted(records.size());
    for (size_t i = 0; i < records.size(); ++i)
    {
        auto record = records[i];
        record.commandId = ModelCommandId(record.commandId);
        juce::MidiMessage request;
        if (!comm::EncodeCommandMessage(m_codec, request, record))
            continue;
        submitted[i] = std::make_shared<SysExTransaction>(timeoutMs);
        submitted[i]->request = request;
        m_engine->SubmitTransaction(submitted[i]);
    }
    // An exit request does not break this loop: the remaining transactions must still be withdrawn
    // or abandoned one by one.
    for (size_t i = 0; i < submitted.size(); ++i)
    {
        auto* transaction = submitted[i].get();
        if (transaction == nullptr)
            continue;
        juce::MidiMessage reply;
        const bool completed =
            WaitForReply(transaction) == SysExTransaction::Complete && transaction->GetReply(0, reply);
        if (transaction->GetState() == SysExTransaction::Pending)
            m_engine->AbandonTransaction(transaction);
        replies[i] = jobs::DecodeReply(completed, reply);
    }
    return replies;
}

bool WorkerRequests::ChangePreset(juce::uint32 preset)
{
    return RequestCommand(comm::CommandIds::kChangePreset, [preset](comm::CommandRecord& r) {
        // The outgoing record keeps its arguments between requests, so the two unused ones are
        // cleared here.
        r.arg1 = 0;
        r.arg2 = 0;
        r.arg3 = preset;
    });
}

bool WorkerRequests::SavePreset(juce::uint32 preset, juce::uint32 timeoutMs)
{
    return RequestCommand(
        comm::CommandIds::kSavePreset,
        [preset](comm::CommandRecord& r) {
            r.arg1 = 0;
            r.arg2 = 0;
            r.arg3 = preset;
        },
        timeoutMs);
}

bool WorkerRequests::SendMultiMessageAndWait(const juce::MemoryBlock& bytes)
{
    if (m_engine == nullptr)
        return false;
    auto& sender = m_engine->GetMultiMsgSender();
    for (;;)
    {
        // Tested before each claim, so that a worker told to exit starts no new sequence.
        if (m_worker.threadShouldExit())
            return false;
        const auto claim = sender.QueueAndStart(bytes.getData(), bytes.getSize(), m_codec.model, 1);
        if (claim == comm::SysExMultiMsgTimer::Claim::Started)
            break;
        if (claim == comm::SysExMultiMsgTimer::Claim::NothingToSend)
            return false;
        m_worker.wait(kSenderPollMs);
    }
    auto state = sender.GetState();
    // Told to exit, the loop ends early and the last state read decides: anything but Done returns
    // false.
    while (!IsFinalSenderState(state) && !m_worker.threadShouldExit())
    {
        m_worker.wait(kSenderPollMs);
        state = sender.GetState();
    }
    return state == comm::SysExMultiMsgTimer::Done;
}
}

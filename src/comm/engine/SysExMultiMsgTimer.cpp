/*
 * Sends a block of SysEx bytes message by message through the engine, with one transaction in
 * flight at a time. StartSending submits an optional lead-in and starts the timer. Step then looks
 * at how the last transaction ended, and either finishes the run with a state that tells why or
 * submits the next message. The state shared by callers and Step is guarded by m_lock; Step itself
 * must run on the message thread.
 */
#include "comm/engine/SysExMultiMsgTimer.h"
#include "comm/engine/MidiProcessing.h"
#include <utility>
#include "comm/wire/DumpMessageParsers.h"

namespace comm
{
SysExMultiMsgTimer::SysExMultiMsgTimer(MidiProcessing& engine) : m_engine(engine) {}

SysExMultiMsgTimer::~SysExMultiMsgTimer()
{
    // A pending update must not reach a destroyed object. Stop leaves the transaction in flight
    // with the engine, so it is dropped separately below.
    cancelPendingUpdate();
    Stop();
    const juce::ScopedLock sl(m_lock);
    DropInFlight();
}

// The message is copied and kept after a run, so later runs send it too until a null message
// removes it. A first period of 0 leaves the timer at its normal period.
void SysExMultiMsgTimer::SetLeadInMessage(const juce::MidiMessage* message, bool expectsReply,
                                          juce::uint32 firstPeriodMs)
{
    const juce::ScopedLock sl(m_lock);
    m_leadIn.reset();
    if (message == nullptr)
        return;
    m_leadIn = std::make_unique<juce::MidiMessage>(*message);
    m_leadInExpectsReply = expectsReply;
    m_firstPeriodMs = firstPeriodMs;
    m_waitingForLeadIn = false;
}

void SysExMultiMsgTimer::QueueBytes(const void* bytes, size_t length, juce::uint8 model)
{
    jassert(bytes != nullptr || length == 0);
    const juce::ScopedLock sl(m_lock);
    // Bytes offered during a run are ignored, because the run is still reading the ones held.
    if (IsBusyLocked() || bytes == nullptr)
        return;
    m_queuedBytes.replaceAll(bytes, length);
    m_queuedModel = model;
    RestartQueue();
    m_queuedCount = m_queue.MessageCount();
    m_sentCount = 0;
}

void SysExMultiMsgTimer::RestartQueue()
{
    // An empty block may have no data pointer, so Init gets the address of a dummy byte with a
    // length of 0.
    static const uint8_t nothing = 0;
    const auto* data = m_queuedBytes.isEmpty() ? &nothing : static_cast<const uint8_t*>(m_queuedBytes.getData());
    m_queue.Init(data, m_queuedBytes.getSize(), m_queuedModel);
}

// The caller holds m_lock.
bool SysExMultiMsgTimer::IsBusyLocked() const
{
    return m_state == Running || m_state == Busy;
}

bool SysExMultiMsgTimer::IsBusy() const
{
    const juce::ScopedLock sl(m_lock);
    return IsBusyLocked();
}

juce::uint32 SysExMultiMsgTimer::GetState() const
{
    const juce::ScopedLock sl(m_lock);
    return m_state;
}

void SysExMultiMsgTimer::ResetState()
{
    const juce::ScopedLock sl(m_lock);
    if (!IsBusyLocked())
        m_state = Idle;
}

double SysExMultiMsgTimer::GetProgress() const
{
    const juce::ScopedLock sl(m_lock);
    return m_progress;
}

juce::uint32 SysExMultiMsgTimer::GetRefusalCode() const
{
    const juce::ScopedLock sl(m_lock);
    return m_refusalCode;
}

juce::uint32 SysExMultiMsgTimer::GetSentCount() const
{
    const juce::ScopedLock sl(m_lock);
    return m_sentCount;
}

juce::uint32 SysExMultiMsgTimer::GetQueuedMessageCount() const
{
    const juce::ScopedLock sl(m_lock);
    return m_queuedCount;
}

juce::uint32 SysExMultiMsgTimer::GetIntervalMs() const
{
    const juce::ScopedLock sl(m_lock);
    return m_intervalMs;
}

void SysExMultiMsgTimer::SetNoAcknowledgement(bool noAcknowledgement)
{
    const juce::ScopedLock sl(m_lock);
    if (!IsBusyLocked())
        m_noAcknowledgement = noAcknowledgement;
}

void SysExMultiMsgTimer::SetTimeouts(const std::vector<std::pair<juce::uint8, juce::uint32>>& table)
{
    const juce::ScopedLock sl(m_lock);
    m_timeouts.clear();
    for (const auto& entry : table)
    {
        // Function 0 stands for the default. A table without such an entry leaves the earlier
        // default in force.
        if (entry.first == 0)
            m_defaultTimeoutMs = entry.second;
        else
            m_timeouts.push_back(entry);
    }
}

void SysExMultiMsgTimer::SetDefaultTimeoutMs(juce::uint32 ms)
{
    const juce::ScopedLock sl(m_lock);
    m_defaultTimeoutMs = ms;
}

juce::uint32 SysExMultiMsgTimer::TimeoutFor(juce::uint8 function) const
{
    for (const auto& entry : m_timeouts)
        if (entry.first == function)
            return entry.second;
    return m_defaultTimeoutMs;
}

bool SysExMultiMsgTimer::IsFastMode() const
{
    // With acknowledgements and an interval of 0 or 1 ms, the end of each transaction sets the
    // pace instead of the interval.
    return !m_noAcknowledgement && m_intervalMs < 2;
}

int SysExMultiMsgTimer::PeriodMs() const
{
    const auto period = IsFastMode() ? fastModePeriodMs : m_intervalMs;
    return (int) juce::jmax((juce::uint32) 1, period);
}

TransactionPtr SysExMultiMsgTimer::MakeTransaction(const juce::MidiMessage& message, juce::uint32 timeoutMs,
                                                   bool expectsReply)
{
    auto transaction = std::make_shared<SysExTransaction>(timeoutMs);
    transaction->request = message;
    if (!expectsReply)
        transaction->SetExpectedReplies(0);
    return transaction;
}

void SysExMultiMsgTimer::Submit(TransactionPtr transaction)
{
    jassert(transaction != nullptr);
    m_inFlight = std::move(transaction);
    m_engine.SubmitTransaction(m_inFlight);
    m_lastSubmitMs = m_engine.GetClock().NowMs();
    // The lead-in is counted as well: 4 queued messages after a lead-in end at 5 sent.
    ++m_sentCount;
}

void SysExMultiMsgTimer::DropInFlight()
{
    // The exchange clears the member first, while the temporary pointer keeps the transaction
    // alive until the call returns.
    if (m_inFlight != nullptr)
        m_engine.AbandonTransaction(std::exchange(m_inFlight, nullptr).get());
}

void SysExMultiMsgTimer::StartSending(juce::uint32 intervalMs)
{
    const juce::ScopedLock sl(m_lock);
    if (IsBusyLocked())
        return;

    // An interval above the limit is ignored and the one from before stays.
    if (intervalMs <= maxIntervalMs)
        m_intervalMs = intervalMs;
    int period = PeriodMs();

    m_sentCount = 0;
    // A negative time means nothing was submitted yet, so the first message does not wait for the
    // interval.
    m_lastSubmitMs = -1;
    RestartQueue();
    // A transaction left from a stopped or failed run would otherwise be taken by Step for one of
    // this run.
    DropInFlight();
    m_refusalCode = 0;
    m_progress = 0.0;

    if (m_leadIn != nullptr)
    {
        Submit(MakeTransaction(*m_leadIn, 3000, m_leadInExpectsReply));
        m_waitingForLeadIn = true;
        if (m_firstPeriodMs != 0)
            period = (int) m_firstPeriodMs;
    }

    m_state = Running;
    m_running = true;
    startTimer(period);
    triggerAsyncUpdate();
}

SysExMultiMsgTimer::Claim SysExMultiMsgTimer::QueueAndStart(const void* bytes, size_t length, juce::uint8 model,
                                                            juce::uint32 intervalMs)
{
    // Held from the check to the start, so two callers cannot both claim the sender. The calls
    // below lock again, which relies on the lock being re-entrant.
    const juce::ScopedLock sl(m_lock);
    if (IsBusyLocked())
        return Claim::Busy;
    if (bytes == nullptr || length == 0)
        return Claim::NothingToSend;
    QueueBytes(bytes, length, model);
    // The bytes held no message to send; they have replaced the earlier ones all the same.
    if (m_queuedCount == 0)
        return Claim::NothingToSend;
    StartSending(intervalMs);
    return Claim::Started;
}

void SysExMultiMsgTimer::Stop()
{
    const juce::ScopedLock sl(m_lock);
    if (!IsBusyLocked())
        return;
    stopTimer();
    m_state = Stopped;
    m_running = false;
}

// Called under m_lock. A done run reports 0.999 whatever the queue's position; other endings keep
// the share reached. The transaction in flight is not released here but at the next start or on
// destruction.
void SysExMultiMsgTimer::Finish(juce::uint32 state)
{
    UpdateProgress();
    if (state == Done)
        m_progress = 0.999;
    m_state = state;
    m_running = false;
    stopTimer();
}

void SysExMultiMsgTimer::UpdateProgress()
{
    const auto size = m_queue.Size();
    // Counts bytes taken from the queue: 300 of 1200 gives 0.25. The lead-in has no part in it.
    m_progress = size == 0 ? 0.0 : (double) m_queue.ReadPosition() / (double) size;
}

juce::uint32 SysExMultiMsgTimer::RefusalOf(const SysExTransaction& transaction) const
{
    const auto function = transaction.GetRequestFunction();
    const int count = transaction.GetReplyCount();
    for (int i = 0; i < count; ++i)
    {
        juce::MidiMessage reply;
        StatusReply status;
        // A status reply about another function is passed over; the first non-zero result for the
        // request's own function counts.
        if (transaction.GetReply(i, reply) && ParseStatusReply(reply, status) && status.function == function
            && status.result != 0)
            return status.result;
    }
    return 0;
}

void SysExMultiMsgTimer::Step()
{
    JUCE_ASSERT_MESSAGE_THREAD
    const juce::ScopedLock sl(m_lock);
    if (m_state != Running)
        return;

    if (m_inFlight != nullptr)
    {
        switch (m_inFlight->GetState())
        {
            case SysExTransaction::Pending: return;
            case SysExTransaction::Cancelled: return Finish(Stopped);
            case SysExTransaction::Failed: return Finish(TransactionFailed);
            default: break;
        }
        m_refusalCode = RefusalOf(*m_inFlight);
        if (m_refusalCode != 0)
            return Finish(Refused);
        m_inFlight.reset();
    }

    // The lead-in has ended, so the timer goes back from its first period to the normal one.
    if (std::exchange(m_waitingForLeadIn, false) && m_firstPeriodMs != 0)
        startTimer(PeriodMs());

    // With the output closed, the run still counts as done if the queue was read to its end.
    if (!m_engine.IsOutputOpen())
        return Finish(m_queue.ReadPosition() < m_queue.Size() ? OutputClosed : Done);

    if (WaitsForInterval())
        return;

    juce::MemoryBlock next;
    // The end is noticed one step after the last message, once its transaction has ended without a
    // refusal.
    if (!m_queue.Next(next))
        return Finish(Done);

    const juce::MidiMessage message(next.getData(), (int) next.getSize());
    // The function is the sixth byte. A shorter message yields 0, which the timeout table does not
    // hold, so it gets the default timeout.
    const auto function = next.getSize() > 5 ? static_cast<const juce::uint8*>(next.getData())[5] : (juce::uint8) 0;
    Submit(MakeTransaction(message, TimeoutFor(function), !m_noAcknowledgement));
    UpdateProgress();
}

bool SysExMultiMsgTimer::WaitsForInterval()
{
    if (IsFastMode() || m_intervalMs < 2 || m_lastSubmitMs < 0)
        return false;
    const auto elapsed = m_engine.GetClock().NowMs() - m_lastSubmitMs;
    if (elapsed >= (juce::int64) m_intervalMs)
    {
        if (getTimerInterval() != PeriodMs())
            startTimer(PeriodMs());
        return false;
    }
    // Waits for just the rest: at an interval of 20 ms with 12 ms gone, the timer is set to 8 ms.
    // The step that then finds the interval over restores the normal period.
    startTimer((int) juce::jmax((juce::int64) 1, (juce::int64) m_intervalMs - elapsed));
    return true;
}

void SysExMultiMsgTimer::handleAsyncUpdate()
{
    const juce::ScopedLock sl(m_lock);
    if (!IsFastMode())
        return;
    // A lead-in with its own first period leaves the next step to the timer, even when its reply
    // is already in.
    if (m_waitingForLeadIn && m_firstPeriodMs != 0)
        return;
    Step();
}

void SysExMultiMsgTimer::OnEngineTransactionFinished()
{
    // Reads the atomic flag without taking m_lock, which Submit holds while calling the engine.
    // The step itself is left to the message thread.
    if (m_running.load())
        triggerAsyncUpdate();
}
}

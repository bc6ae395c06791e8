/*
 * Sends queued SysEx transactions one at a time and gives each the replies that belong to it.
 * Other threads submit and cancel under m_queueLock; the engine thread alone moves a request from
 * the queue to m_inFlight, matches input against it and ends it on completion or timeout.
 * Cancelling only marks a queued transaction, which a later pass of the engine thread releases.
 * The same thread watches the open ports and reopens lost ones by their remembered names, while a
 * timer refreshes the port lists.
 */
#include "comm/engine/MidiProcessing.h"
#include <utility>
#include "comm/engine/SysExMultiMsgTimer.h"
#include "comm/wire/ReplyMatching.h"

namespace comm
{
// The matcher gets a view of the request and its reply counts, and may answer with a new expected
// count, which is stored before the caller adds the reply. With nothing in flight there is no
// count to change.
bool MatchDeviceReply(const juce::MidiMessage& message, SysExTransaction* inFlight, juce::uint8 model)
{
    if (inFlight == nullptr)
        return MatchReply(message, nullptr, model).isReply;

    const InFlightTransaction view { inFlight->request, inFlight->GetReplyCount(), inFlight->GetExpectedReplies() };
    const auto decision = MatchReply(message, &view, model);
    if (decision.changesExpected)
        inFlight->SetExpectedReplies(decision.expectedReplies);
    return decision.isReply;
}

MidiProcessing::MidiProcessing(std::shared_ptr<MidiPortBackend> backend, app::Clock& clock, ReplyMatcher matcher)
    : juce::Thread("MidiProcessing"), m_backend(std::move(backend)), m_clock(clock), m_matcher(std::move(matcher)),
      m_ports(*m_backend), m_multiMsg(std::make_unique<SysExMultiMsgTimer>(*this))
{
    if (m_matcher == nullptr)
        m_matcher = [this](const juce::MidiMessage& message, SysExTransaction* inFlight) {
            return MatchDeviceReply(message, inFlight, SysExModel());
        };
    m_ports.SetWakeCallback([this] { notify(); });
    CheckDevices();
    m_lastRefreshMs = m_clock.NowMs();
    startTimer(100);
}

// The timer and the wake callback go first, so neither calls into an engine being torn down. Stop
// waits only for a limited time, hence the loop; m_multiMsg may go only after the thread, which
// calls it whenever a request finishes.
MidiProcessing::~MidiProcessing()
{
    stopTimer();
    m_ports.SetWakeCallback(nullptr);
    Stop();
    while (isThreadRunning())
        waitForThreadToExit(stopTimeoutMs);
    m_multiMsg.reset();
    m_ports.CloseInput();
    m_ports.CloseOutput();
}

bool MidiProcessing::Start(bool useInput, bool useOutput)
{
    if (!useInput && !useOutput)
    {
        // Detached mode: both sides count as open so that SendNext does not fail the requests, and
        // SendRequest then drops them. One that expects no reply completes; the others run into
        // their timeout.
        m_usePorts = false;
        m_inputOpen = true;
        m_outputOpen = true;
        startThread();
        return true;
    }

    juce::String inputName, outputName;
    const bool inputOpen = useInput && m_ports.GetInputName(true, inputName);
    const bool outputOpen = useOutput && m_ports.GetOutputName(true, outputName);
    {
        // CheckPorts reopens lost ports by these names. A side that is unused or not open is
        // stored as empty and so is never reopened.
        const juce::ScopedLock sl(m_namesLock);
        m_rememberedInput = inputOpen ? inputName : juce::String();
        m_rememberedOutput = outputOpen ? outputName : juce::String();
    }
    // One open side is enough to run; with only an input, SendNext fails each request it takes.
    if (!inputOpen && !outputOpen)
        return false;

    m_usePorts = true;
    m_inputOpen = inputOpen;
    m_outputOpen = outputOpen;
    startThread();
    return true;
}

void MidiProcessing::Stop()
{
    signalThreadShouldExit();
    notify();
    waitForThreadToExit(stopTimeoutMs);
    // If the wait ran out, the thread still owns the in-flight transaction, and run cancels
    // everything itself when its loop ends.
    if (!isThreadRunning())
        CancelEverything();
    m_inputOpen = false;
    m_outputOpen = false;
    m_usePorts = true;
}

void MidiProcessing::Disconnect()
{
    // The thread stops before the ports close, since CheckPorts in a running thread would open
    // them again.
    Stop();
    m_ports.CloseInput();
    m_ports.CloseOutput();
}

void MidiProcessing::SubmitTransaction(TransactionPtr transaction)
{
    jassert(transaction != nullptr);
    if (transaction == nullptr)
        return;
    {
        const juce::ScopedLock sl(m_queueLock);
        // While paused, a request is still queued but already marked, so it ends as Cancelled
        // along the usual path and its sender sees an outcome.
        if (m_paused.load())
            transaction->RequestCancel();
        transaction->SetInEngine(true);
        transaction->SetState(SysExTransaction::Pending);
        m_queue.push_back(std::move(transaction));
    }
    notify();
}

// The request is written before submitting, because the engine thread may send it at once. The
// transaction is moved out, so an object can send only one message.
void QueuedRequest::Send(const juce::MidiMessage& message)
{
    m_transaction->request = message;
    m_engine.SubmitTransaction(std::move(m_transaction));
}

// Only marks the transactions; SendNext or Purge releases them later. The one in flight is left to
// its reply or timeout.
void MidiProcessing::CancelTransactions(const std::vector<TransactionPtr>& transactions)
{
    const juce::ScopedLock sl(m_queueLock);
    for (const auto& transaction : transactions)
        if (transaction != nullptr && transaction != m_inFlight)
            transaction->RequestCancel();
}

void MidiProcessing::RequestPurge()
{
    m_purgeRequested = true;
    notify();
}

bool MidiProcessing::RemoveTransaction(SysExTransaction* transaction)
{
    // Refused while the thread runs, because that thread reads m_inFlight without the lock.
    if (isThreadRunning() || transaction == nullptr)
        return false;
    const juce::ScopedLock sl(m_queueLock);
    TransactionPtr held;
    for (auto it = m_queue.begin(); it != m_queue.end();)
    {
        if (it->get() == transaction)
        {
            // Keeps the transaction alive after the queue lets go of it, until ReleaseLocked has
            // finished it.
            held = *it;
            it = m_queue.erase(it);
        }
        else
            ++it;
    }
    if (m_inFlight.get() == transaction)
        held = std::exchange(m_inFlight, nullptr);
    if (held != nullptr)
        ReleaseLocked(held, SysExTransaction::Cancelled);
    else
        transaction->SetState(SysExTransaction::Cancelled);
    return true;
}

void MidiProcessing::AbandonTransaction(SysExTransaction* transaction)
{
    if (transaction == nullptr)
        return;
    {
        const juce::ScopedLock sl(m_queueLock);
        // A request in flight cannot be withdrawn; it stays with the engine until it completes or
        // times out.
        if (!transaction->IsInEngine() || transaction == m_inFlight.get())
            return;
        transaction->RequestCancel();
    }
    RequestPurge();
}

// The caller holds m_queueLock, so the end of a transaction and its leaving the queue or
// m_inFlight look like one step to other threads.
void MidiProcessing::ReleaseLocked(const TransactionPtr& transaction, int state)
{
    transaction->Finish(state);
}

int MidiProcessing::GetQueuedCount() const
{
    const juce::ScopedLock lock(m_queueLock);
    return (int) m_queue.size();
}

bool MidiProcessing::IsIdle() const
{
    const juce::ScopedLock lock(m_queueLock);
    return m_queue.empty() && m_inFlight == nullptr;
}

bool MidiProcessing::HasUnsentRequests() const
{
    const juce::ScopedLock lock(m_queueLock);
    // m_handingOver covers the time between leaving the queue and the return of the port's send,
    // when the queue may be empty but the request is not out yet.
    return !m_queue.empty() || m_handingOver.load();
}

void MidiProcessing::SetCommPaused(bool pause)
{
    {
        const juce::ScopedLock pl(m_pauseLock);
        // Set before the queue lock is taken: a concurrent submit either sees the pause and marks
        // its request, or has queued it in time for the loop below. Resuming does not revive
        // marked requests.
        m_paused = pause;
        if (pause)
        {
            const juce::ScopedLock sl(m_queueLock);
            for (const auto& transaction : m_queue)
                if (transaction != nullptr)
                    transaction->RequestCancel();
        }
    }
    notify();
}

// The order within a pass matters: replies already received are counted before the timeout is
// judged, and a finished request frees the place so that the next one goes out in the same pass.
void MidiProcessing::run()
{
    while (!threadShouldExit())
    {
        GatherAndMatchInput();
        SettleInFlight();
        SendNext();
        CheckPorts();
        Purge();
        ++m_passCount;
        m_passEnded.signal();
        wait(ComputeWaitMs());
    }
    CancelEverything();
}

void MidiProcessing::GatherAndMatchInput()
{
    juce::MidiBuffer received;
    if (m_usePorts.load())
        m_ports.TakeReceived(received);

    for (const auto metadata : received)
    {
        const auto message = metadata.getMessage();
        if (message.getRawDataSize() < 1 || message.getRawData()[0] != 0xF0)
            continue;
        // Set before matching, so any SysEx message counts as activity, whether or not it is a
        // reply.
        m_receivedActivity.store(true);

        // Only this thread changes the in-flight pointer, so it can be read without the lock here.
        auto* inFlight = m_inFlight.get();
        const bool isReply = m_matcher(message, inFlight);
        if (isReply && inFlight != nullptr)
            inFlight->AddReply(message, m_clock.NowMs());
    }
}

void MidiProcessing::SettleInFlight()
{
    auto* transaction = m_inFlight.get();
    if (transaction == nullptr)
        return;

    // A request that expects no reply is complete as soon as it has been handed over;
    // ComputeWaitMs keeps the wait before this pass to 1 ms.
    if (transaction->GetExpectedReplies() == 0)
        transaction->SetState(SysExTransaction::Complete);

    const int state = transaction->GetStoredState();
    if (state != SysExTransaction::Complete && !transaction->ExpireIfTimedOut(m_clock.NowMs()))
        return;

    {
        // Other threads compare against m_inFlight under this lock, so it is cleared under it too.
        // The sender is told afterwards, when the place is free.
        const juce::ScopedLock sl(m_queueLock);
        const auto finished = std::exchange(m_inFlight, nullptr);
        ReleaseLocked(finished, finished->GetStoredState());
    }
    NotifySenderOfFinish();
}

void MidiProcessing::SendNext()
{
    if (m_inFlight != nullptr)
        return;

    TransactionPtr next;
    juce::MidiMessage request;
    {
        const juce::ScopedLock sl(m_queueLock);
        // One call clears a run of cancelled requests: with two marked ones ahead of a live one,
        // it releases both and sends the third.
        while (!m_queue.empty() && next == nullptr)
        {
            auto candidate = std::move(m_queue.front());
            m_queue.pop_front();
            if (candidate == nullptr)
                continue;
            if (candidate->IsCancelRequested())
                ReleaseLocked(candidate, SysExTransaction::Cancelled);
            else
                next = candidate;
        }
        if (next == nullptr)
            return;

        // Fails just one request per pass; the rest follow in later passes, about 1 ms apart. It
        // never reaches SettleInFlight, so the sender is notified below.
        if (!m_outputOpen.load())
        {
            ReleaseLocked(next, SysExTransaction::Failed);
            next = nullptr;
        }
        else
        {
            // Stamped before the request becomes the one in flight, so its timeout runs from this
            // handover and not from when it was queued.
            next->SetLastActivityMs(m_clock.NowMs());
            m_inFlight = next;
            // Copied so that the port can send without the queue lock, and submitting threads need
            // not wait for it.
            request = next->request;
            m_handingOver.store(true);
        }
    }

    if (next == nullptr)
        NotifySenderOfFinish();
    else
    {
        SendRequest(request);
        m_handingOver.store(false);
    }
}

// A send that fails is not reported: the request stays in flight and, if it expects replies, ends
// by its timeout.
void MidiProcessing::SendRequest(const juce::MidiMessage& request)
{
    // Detached mode drops requests: nothing is connected to answer them.
    if (m_usePorts.load() && m_ports.Send(request))
        m_sentActivity.store(true);
}

void MidiProcessing::CheckPorts()
{
    if (!m_usePorts.load())
        return;
    const auto now = m_clock.NowMs();
    if (now - m_lastPortCheckMs < portCheckIntervalMs)
        return;

    juce::String inputName, outputName;
    // A port counts as open only if it is also still listed, so an unplugged device turns the flag
    // false although its name is still known.
    m_inputOpen = m_ports.GetInputName(true, inputName) && m_ports.HasInputPort(inputName);
    m_outputOpen = m_ports.GetOutputName(true, outputName) && m_ports.HasOutputPort(outputName);

    juce::String rememberedInput, rememberedOutput;
    {
        const juce::ScopedLock sl(m_namesLock);
        rememberedInput = m_rememberedInput;
        rememberedOutput = m_rememberedOutput;
    }
    // Reopening leaves the flag false until the next check confirms the port. A device that stays
    // away is tried again at each interval.
    if (rememberedInput.isNotEmpty() && !m_inputOpen.load())
    {
        m_ports.CloseInput();
        m_ports.OpenInputByName(rememberedInput, false);
    }
    if (rememberedOutput.isNotEmpty() && !m_outputOpen.load())
    {
        m_ports.CloseOutput();
        m_ports.OpenOutputByName(rememberedOutput, false);
    }
    m_lastPortCheckMs = now;
}

// Releases marked requests even while another is in flight, when SendNext returns without looking
// at the queue. The flag is cleared before the sweep, so a request made meanwhile brings another
// one.
void MidiProcessing::Purge()
{
    if (!m_purgeRequested.exchange(false))
        return;
    const juce::ScopedLock sl(m_queueLock);
    for (auto it = m_queue.begin(); it != m_queue.end();)
    {
        if (*it == nullptr || (*it)->IsCancelRequested())
        {
            if (*it != nullptr)
                ReleaseLocked(*it, SysExTransaction::Cancelled);
            it = m_queue.erase(it);
        }
        else
            ++it;
    }
}

int MidiProcessing::ComputeWaitMs()
{
    const auto now = m_clock.NowMs();
    juce::int64 waitMs = maxWaitMs;
    if (auto* transaction = m_inFlight.get())
    {
        const int state = transaction->GetStoredState();
        if (transaction->GetExpectedReplies() == 0)
            waitMs = 1;
        else if (state == SysExTransaction::Complete || state == SysExTransaction::Failed)
            waitMs = 0;
        else
        {
            const auto left = transaction->MsUntilTimeout(now);
            // The extra millisecond puts the wake-up past the deadline: with 40 ms left the thread
            // waits up to 41, and the timeout has then passed.
            waitMs = left == 0 ? 0 : left + 1;
        }
    }
    else
    {
        const juce::ScopedLock sl(m_queueLock);
        waitMs = m_queue.empty() ? maxWaitMs : 1;
    }
    waitMs = juce::jmin(waitMs, (juce::int64) maxWaitMs);
    // Wakes in time for the next port check; an overdue check gives 1 ms.
    if (m_usePorts.load())
        waitMs = juce::jmin(waitMs, juce::jmax((juce::int64) 1, portCheckIntervalMs - (now - m_lastPortCheckMs)));
    return (int) juce::jmax((juce::int64) 1, waitMs);
}

void MidiProcessing::CancelEverything()
{
    {
        const juce::ScopedLock sl(m_queueLock);
        for (const auto& transaction : m_queue)
            if (transaction != nullptr)
                ReleaseLocked(transaction, SysExTransaction::Cancelled);
        m_queue.clear();

        if (const auto transaction = std::exchange(m_inFlight, nullptr))
        {
            const int state = transaction->GetStoredState();
            // A request that already has its replies keeps Complete; anything else in flight ends
            // as Cancelled.
            ReleaseLocked(transaction, state == SysExTransaction::Complete ? state : SysExTransaction::Cancelled);
        }
    }
    // A pause does not outlast the run, so the next Start accepts requests again.
    m_paused = false;
}

void MidiProcessing::NotifySenderOfFinish()
{
    m_multiMsg->OnEngineTransactionFinished();
}

// Ticks every 100 ms but refreshes only once portScanIntervalMs has passed; the new time is stored
// under the lock, and the scan itself runs outside it.
void MidiProcessing::timerCallback()
{
    const auto now = m_clock.NowMs();
    {
        const juce::ScopedLock sl(m_refreshLock);
        if (now - m_lastRefreshMs < portScanIntervalMs)
            return;
        m_lastRefreshMs = now;
    }
    CheckDevices();
}

void MidiProcessing::CheckDevices()
{
    m_ports.RefreshPortLists();
}

void MidiProcessing::GetInputPorts(juce::Array<MidiPortInfo>& ports) const
{
    ports = m_ports.GetInputList();
}

void MidiProcessing::GetOutputPorts(juce::Array<MidiPortInfo>& ports) const
{
    ports = m_ports.GetOutputList();
}

bool MidiProcessing::OpenPorts(const juce::String& inputName, const juce::String& outputName, bool exact)
{
    if (!m_ports.OpenInputByName(inputName, exact))
        return false;
    if (m_ports.OpenOutputByName(outputName, exact))
        return Start(true, true);
    // Both ports or neither: the input just opened is closed again, after stopping a thread that
    // may still run from an earlier Start.
    Stop();
    m_ports.CloseInput();
    m_ports.CloseOutput();
    return false;
}

// Opens one side only and does not start the engine; Start must follow to remember the port's name
// and mark the side open.
bool MidiProcessing::OpenPortByIdentifier(bool input, const juce::String& identifier)
{
    return input ? m_ports.OpenInputByIdentifier(identifier) : m_ports.OpenOutputByIdentifier(identifier);
}

bool MidiProcessing::GetOpenPortIdentifier(bool input, juce::String& identifier) const
{
    return input ? m_ports.GetInputIdentifier(identifier) : m_ports.GetOutputIdentifier(identifier);
}

bool MidiProcessing::GetInputPortName(bool useName, juce::String& name) const
{
    return m_ports.GetInputName(useName, name);
}

bool MidiProcessing::GetOutputPortName(bool useName, juce::String& name) const
{
    return m_ports.GetOutputName(useName, name);
}
}

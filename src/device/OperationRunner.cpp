/*
 * Runs the device operations as step lists driven by a heartbeat, the oldest active operation
 * first. A step is executed through the host and may submit a request, which goes both to the
 * engine and into the request queue. The operation moves on only when that request has ended and
 * PopFront has marked it handled, so the reply can be applied to the model before the next step
 * relies on it. Ended operations leave the active list, are reported to the host and, on failure,
 * to the user. While the engine is disconnected, WindDownOffline takes the place of the normal
 * run.
 */
#include "device/OperationRunner.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "device/DeviceRefusalText.h"
#include "device/OperationTable.h"
#include "device/StepRequests.h"
#include "comm/wire/CommandMessage.h"

namespace device
{
using comm::SysExTransaction;

OperationRunner::OperationRunner(OperationHost& host, comm::MidiProcessing* engine, comm::CommSettings* settings,
                                 app::UiPrompts& prompts, const app::Clock& clock)
    : m_host(host), m_engine(engine), m_settings(settings), m_prompts(prompts)
{
    // The operations are created once and never replaced, so the raw pointers in the active list
    // stay valid as long as the runner lives.
    for (int number = 0; number < kOperationCount; ++number)
    {
        m_operations[(size_t) number] = std::make_unique<PresetStateMachine>(clock);
        InitOperation(*m_operations[(size_t) number], number);
    }
}

OperationRunner::~OperationRunner()
{
    // This may call into the engine, which therefore has to outlive the runner.
    ReleaseRequests();
}

void OperationRunner::ReleaseRequests()
{
    for (const auto& transaction : m_requestQueue)
        ReleaseTransaction(transaction);
    // The step's request is held separately from the queue, so it is withdrawn and cleared as
    // well; otherwise a step would go on waiting for it.
    m_requestQueue.clear();
    if (m_pending != nullptr)
        ReleaseTransaction(m_pending);
    m_pending = nullptr;
}

// Withdraws a request the engine still holds: removed while the engine is stopped, else cancelled.
void OperationRunner::ReleaseTransaction(const comm::TransactionPtr& transaction)
{
    if (transaction == nullptr || transaction->GetState() != SysExTransaction::Pending || m_engine == nullptr)
        return;
    if (!m_engine->RemoveTransaction(transaction.get()))
        m_engine->AbandonTransaction(transaction.get());
}

void OperationRunner::ChangeSuspendCount(int delta)
{
    if (m_settings == nullptr)
        return;
    // The count is shared through the settings and is held at 0 or above, so a surplus decrement
    // has no effect.
    m_settings->SetRefreshSuspendCount(juce::jmax(0, m_settings->GetRefreshSuspendCount() + delta));
}

void OperationRunner::Start(PresetStateMachine* op)
{
    JUCE_ASSERT_MESSAGE_THREAD
    jassert(op != nullptr);
    if (op == nullptr)
        return;
    // Each counted start is balanced by one decrement, in EndOperation or in RemoveQuietly.
    if (op->m_counted)
        ChangeSuspendCount(1);
    // The reset comes first, since the fields below describe the new run. Callers fill in an
    // operation's arguments after starting it.
    op->Reset();
    op->m_active = true;
    op->m_startTimeMs = op->NowMs();
    op->m_result = app::kStateMachineRunning;
    m_activeOperations.add(op);
}

PresetStateMachine* OperationRunner::StartIdle(int number)
{
    auto& op = Get(number);
    if (op.m_active)
        return nullptr;
    Start(&op);
    return &op;
}

// Returns null without an engine. Otherwise the queue and the engine share the transaction, and
// the queue keeps the order of submission.
comm::TransactionPtr OperationRunner::Submit(const juce::MidiMessage& request, juce::uint32 flags,
                                             juce::uint32 timeoutMs, int expectedReplies)
{
    if (m_engine == nullptr)
        return nullptr;
    auto transaction = std::make_shared<SysExTransaction>(timeoutMs);
    transaction->request = request;
    transaction->SetOwnerFlags(flags);
    transaction->SetExpectedReplies(expectedReplies);
    m_requestQueue.push_back(transaction);
    m_engine->SubmitTransaction(transaction);
    return transaction;
}

void OperationRunner::SubmitForStep(const juce::MidiMessage& request, juce::uint32 timeoutMs, int expectedReplies)
{
    // A null result here looks to HandlePendingOutcome like a step that has nothing to wait for.
    m_pending = Submit(request, 0, timeoutMs, expectedReplies);
}

// Looks at the front alone: a later request that has already ended stays hidden until those before
// it are popped, which keeps replies in order. The pointer is borrowed, so use it before calling
// PopFront.
SysExTransaction* OperationRunner::EndedFront() const
{
    if (m_requestQueue.empty() || m_requestQueue.front() == nullptr)
        return nullptr;
    auto* front = m_requestQueue.front().get();
    return front->GetState() == SysExTransaction::Pending ? nullptr : front;
}

void OperationRunner::PopFront()
{
    if (m_requestQueue.empty())
        return;
    // The copy keeps the transaction alive after the queue drops its reference. The flag set below
    // is what lets a waiting step continue.
    const auto front = m_requestQueue.front();
    m_requestQueue.pop_front();
    if (front != nullptr)
        front->AddOwnerFlags(SysExTransaction::Handled);
}

bool OperationRunner::IsEngineConnected() const
{
    return m_engine != nullptr && m_engine->IsConnected();
}

comm::SysExMultiMsgTimer* OperationRunner::Sender() const
{
    return m_engine != nullptr ? &m_engine->GetMultiMsgSender() : nullptr;
}

void OperationRunner::PublishStatus(juce::uint32 code, bool running)
{
    // All four fields change under one lock, so a reader cannot pair a new code with an old
    // running flag.
    const juce::ScopedLock lock(m_statusLock);
    m_statusWord = code;
    m_statusChanged = true;
    m_statusNew = true;
    m_operationRunning = running;
}

// Either pointer may be null. Reading does not clear the new flag.
juce::uint32 OperationRunner::GetStatus(juce::uint8* statusNew, juce::uint8* running) const
{
    const juce::ScopedLock lock(m_statusLock);
    if (statusNew != nullptr)
        *statusNew = m_statusNew ? 1 : 0;
    if (running != nullptr)
        *running = m_operationRunning ? 1 : 0;
    return m_statusWord;
}

bool OperationRunner::TakeStatusChange()
{
    // Reading and clearing under the same lock means that a change published in between cannot be
    // lost.
    const juce::ScopedLock lock(m_statusLock);
    const bool changed = m_statusChanged;
    m_statusChanged = false;
    return changed;
}

bool OperationRunner::IsStatusChanged() const
{
    const juce::ScopedLock lock(m_statusLock);
    return m_statusChanged;
}

// Leaves the change flag set, so that the heartbeat still announces the end, but clears the new
// flag that GetStatus reports.
void OperationRunner::MarkEndedStatusSeen()
{
    PublishStatus(app::kStatusOperationEnded, false);
    const juce::ScopedLock lock(m_statusLock);
    m_statusNew = false;
}

void OperationRunner::RunStep(PresetStateMachine* op)
{
    JUCE_ASSERT_MESSAGE_THREAD
    jassert(op != nullptr);
    if (op == nullptr || !op->m_active)
        return;
    ShowWaitWhileRunning(*op);
    RunCurrentStep(op);
    // The step itself may have finished the operation, and then the wait display has to go at
    // once.
    if (!op->m_active)
        EndWait(*op);
}

void OperationRunner::ShowWaitWhileRunning(const PresetStateMachine& op)
{
    if (m_waitView == nullptr)
        return;
    // The elapsed time is an unsigned 32-bit difference, which stays right when the counter wraps:
    // from 0xFFFFFFF0 to 0x10 is 32 ms. It must exceed the delay, not just equal it.
    if (op.m_showWaitMessage && (juce::uint32)(op.NowMs() - op.m_startTimeMs) > op.m_waitMessageDelayMs)
    {
        const auto* sender = Sender();
        m_waitView->ShowWait(op.m_fullProgress || sender == nullptr ? 1.0 : sender->GetProgress(), op.m_waitMessage);
    }
    if (op.m_showWaitCursor)
        m_waitView->SetWaitCursor(true);
}

void OperationRunner::EndWait(const PresetStateMachine& op)
{
    if (m_waitView == nullptr)
        return;
    if (op.m_showWaitMessage)
        m_waitView->HideWait();
    if (op.m_showWaitCursor)
        m_waitView->SetWaitCursor(false);
}

void OperationRunner::RunCurrentStep(PresetStateMachine* op)
{
    // Offline, no step is executed. An outstanding request must first end and be handled; after
    // that the operation is aborted.
    if (!IsEngineConnected())
    {
        if (m_pending != nullptr)
        {
            if (m_pending->GetState() == SysExTransaction::Pending
                || (m_pending->GetOwnerFlags() & SysExTransaction::Handled) == 0)
                return;
            m_pending = nullptr;
        }
        op->Finish(app::kStateMachineAborted);
        return;
    }

    // The restart is done in place, without Start, because the operation is already in the active
    // list and already counted. It waits until no request is pending, so that an old reply cannot
    // be taken for one of the new run.
    if (op == &Get(OP_QUERY_DEVICE_VERSION) && m_restart && m_pending == nullptr)
    {
        m_restart = false;
        op->Reset();
        op->m_active = true;
        op->m_startTimeMs = op->NowMs();
        op->m_result = app::kStateMachineRunning;
        m_host.IdentificationRestarted();
    }

    // The step id is read before the host runs, since the outcome must be judged against the step
    // that was executed.
    const auto step = op->CurrentStepId();
    m_host.ExecuteOperationStep(*op, step);
    if (op->m_active)
        HandlePendingOutcome(*op, step);
}

// The status of a command reply that refuses the request; 0 when the device carried it out.
static juce::uint32 StepReplyRefusal(const SysExTransaction& transaction)
{
    // A missing or undecodable reply counts as no refusal.
    juce::MidiMessage reply;
    comm::CommandRecord record;
    if (!transaction.GetReply(0, reply) || !comm::DecodeCommandMessage(reply, record))
        return 0;
    return record.status;
}

// Decides what follows a step: wait, repeat, advance or finish. A step without a request advances
// at once, except STEP_COMPLETE, which stays put until the host ends the operation.
void OperationRunner::HandlePendingOutcome(PresetStateMachine& op, juce::uint32 step)
{
    if (m_pending == nullptr)
    {
        if (step != STEP_COMPLETE)
            op.Advance();
        return;
    }
    const auto state = m_pending->GetState();
    if (state == SysExTransaction::Pending || (m_pending->GetOwnerFlags() & SysExTransaction::Handled) == 0)
        return;
    // The refusal is read before m_pending is dropped, because the reply belongs to that
    // transaction.
    const auto refusal =
        state == SysExTransaction::Complete && RefusalEndsOperation(step) ? StepReplyRefusal(*m_pending) : 0u;
    m_pending = nullptr;
    if (refusal != 0)
    {
        op.m_refusalCode = refusal;
        op.Finish(app::kStateMachineFailed);
        return;
    }
    if (state == SysExTransaction::Failed)
    {
        // The step stays current after the first and second failure and is executed again on a
        // later run. The third failure ends the operation, or skips the step if it is optional.
        if (++op.m_retryCount < kMaxAttempts)
            return;
        if (op.IsCurrentStepRequired())
            op.Finish(app::kStateMachineFailed);
        else
            op.Advance();
        return;
    }
    // A completed version request is not enough: if its reply gave no usable version,
    // identification fails without a retry.
    if (step == STEP_QUERY_VERSION && state == SysExTransaction::Complete && !m_host.IsFirmwareVersionKnown())
    {
        op.Finish(app::kStateMachineFailed);
        return;
    }
    op.Advance();
}

void OperationRunner::RunOldest(bool paused, bool statusChanged)
{
    if (m_activeOperations.isEmpty())
        return;
    auto* op = m_activeOperations.getFirst();
    // An operation still at STEP_BEGIN is held back while paused; one that has gone further gets a
    // single step per call.
    const bool leftStart = op->m_stepIndex >= op->m_stepIds.size() || op->CurrentStepId() != STEP_BEGIN;
    if (paused ? leftStart : !statusChanged)
    {
        // A step that has moved on runs the next one at once: an operation waits a heartbeat only for what the
        // device has still to answer (or a step's own wait), not one heartbeat a step. A changed status word
        // stops the run, so that the heartbeat announces it first.
        for (int steps = 0; steps < kStepsPerHeartbeat; ++steps)
        {
            // An unchanged index means that the step is waiting or must be repeated, so looping
            // again in this heartbeat would gain nothing.
            const int stepBefore = op->m_stepIndex;
            RunStep(op);
            if (paused || !op->m_active || op->m_busy || op->m_stepIndex == stepBefore || m_pending != nullptr
                || IsStatusChanged())
                break;
        }
    }
    if (!op->m_active)
        EndOperation(*op, 0);
}

void OperationRunner::EndOperation(PresetStateMachine& op, int listIndex)
{
    jassert(m_activeOperations[listIndex] == &op);
    if (op.m_counted)
        ChangeSuspendCount(-1);
    // The operation leaves the list before the host hears of it, so the host sees the list without
    // it and a restart can add it again.
    m_activeOperations.remove(listIndex);
    m_host.OperationEnded(op);
    // A restart requested during the run replaces the outcome, so a failure of the old run raises
    // no alert.
    if (&op == &Get(OP_QUERY_DEVICE_VERSION) && m_restart)
    {
        m_restart = false;
        Start(&op);
        m_host.IdentificationRestarted();
        return;
    }
    // A failed operation publishes no end code of its own: the panels waiting for it hear that it ended.
    if (op.m_result == app::kStateMachineFailed)
    {
        if (op.m_reportFailure)
            ShowFailureAlert(op);
        MarkEndedStatusSeen();
    }
}

void OperationRunner::ShowFailureAlert(const PresetStateMachine& op)
{
    // The device answered and said no: that is no time-out, and the player is told what the device said.
    if (op.m_refusalCode != 0)
    {
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", DeviceRefusalText(op.m_name, op.m_refusalCode));
        return;
    }
    const auto name = op.m_name.isEmpty() ? juce::String("<no user-readable name>") : op.m_name;
    const juce::String text =
        "Communication time-out:\n\nUnable to complete the following communication request: " + name + " : "
        + RequestNameOf(op.m_endStep)
        + "\n\nPlease check the selected ports in the Settings / Preferences dialog and try again.";
    m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", text);
}

void OperationRunner::CancelOperation(PresetStateMachine& op)
{
    op.Finish(app::kStateMachineCancelled);
    RemoveQuietly(op);
}

// An operation that ended while offline leaves the list without an alert.
void OperationRunner::RemoveQuietly(PresetStateMachine& op)
{
    // The operation is removed by value, as its position is not passed in. EndWait is needed
    // because a cancelled operation does not pass through RunStep here.
    m_activeOperations.removeFirstMatchingValue(&op);
    EndWait(op);
    m_host.OperationEnded(op);
    if (op.m_counted)
        ChangeSuspendCount(-1);
    MarkEndedStatusSeen();
}

// While offline the running operations are wound down, last first: one at its start step is cancelled;
// one with a worker or a pending request gets one more step so that the worker's or request's end is
// handled; the others are cancelled. A worker that does not stop in time is kept and its operation left
// running: a later heartbeat looks again, without waiting.
void OperationRunner::WindDownOffline()
{
    bool previousCancelled = false;
    // Going backwards keeps the remaining indexes valid when an entry is removed.
    for (int i = m_activeOperations.size() - 1; i >= 0; --i)
    {
        auto* op = m_activeOperations[i];
        if (op == nullptr || !op->m_active)
            continue;
        bool cancel = op->m_stepIndex < op->m_stepIds.size() && op->CurrentStepId() == STEP_BEGIN;
        if (!cancel)
        {
            // The first request may block for up to 3000 ms; later heartbeats ask with a wait of 0
            // and so do not stall the message thread again.
            const auto stop = m_host.StopJobWorker(m_workerStopAsked ? 0 : kWorkerStopWaitMs);
            if (stop == WorkerStop::StillRunning)
            {
                m_workerStopAsked = true;
                continue;
            }
            m_workerStopAsked = false;
            if (stop == WorkerStop::Stopped)
            {
                op->m_busy = false;
                // With its worker stopped, the operation gets a closing step unless the one
                // examined just before it, which started later, was cancelled. Then it is
                // cancelled too.
                cancel = previousCancelled;
            }
            else
            {
                cancel = m_pending == nullptr;
            }
            if (!cancel)
            {
                // The closing step may still find its request unhandled; the operation then stays
                // active for a later heartbeat.
                RunStep(op);
                if (!op->m_active)
                    RemoveQuietly(*op);
            }
        }
        if (cancel && op->m_active)
            CancelOperation(*op);
        previousCancelled = cancel;
    }
}
}

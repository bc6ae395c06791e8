#pragma once
#include "app/Clock.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "comm/engine/CommContext.h"
#include "comm/engine/SysExTransaction.h"
#include "device/DeviceOperation.h"
#include "device/OperationWaitView.h"
#include "device/PresetStateMachine.h"
#include <array>
#include <deque>
#include <memory>

namespace comm
{
class MidiProcessing;
class SysExMultiMsgTimer;
}

namespace device
{
// How asking the job worker to stop ended.
enum class WorkerStop
{
    NoWorker,
    Stopped, // it has stopped and was deleted
    StillRunning // it was asked to stop and kept, to be checked again later
};

// What the operation runner asks of the device model whose operations it runs. Called on the message
// thread, from the runner's step and heartbeat calls.
class OperationHost
{
public:
    virtual ~OperationHost() = default;
    // Executes the operation's current step once: sends its request, runs its job or changes the model.
    virtual void ExecuteOperationStep(PresetStateMachine& op, juce::uint32 step) = 0;
    // The operation has ended (result set) and left the active list.
    virtual void OperationEnded(const PresetStateMachine& op) = 0;
    // "Query device version" starts again: the device's identity is forgotten.
    virtual void IdentificationRestarted() = 0;
    // Asks the job worker to stop, waiting at most timeoutMs; deletes it only once it has stopped.
    virtual WorkerStop StopJobWorker(int timeoutMs) = 0;
    // The firmware-version reply of the identification has been parsed.
    virtual bool IsFirmwareVersionKnown() const = 0;
};

// The named operations of the device model and the pipeline that runs them: the active-operation list, the
// queue of requests whose replies wait to be applied, the pending request of the running step, the status
// word that the heartbeat announces, and the wait view. Message thread only, except the status word, which
// is read under its lock from anywhere.
class OperationRunner
{
public:
    static constexpr int kMaxAttempts = 3;
    // At most this many steps of one operation run in one heartbeat.
    static constexpr int kStepsPerHeartbeat = 16;
    static constexpr int kWorkerStopWaitMs = 3000;

    OperationRunner(OperationHost& host, comm::MidiProcessing* engine, comm::CommSettings* settings,
                    app::UiPrompts& prompts, const app::Clock& clock);
    ~OperationRunner();

    PresetStateMachine& Get(int number)
    {
        jassert(juce::isPositiveAndBelow(number, kOperationCount));
        return *m_operations[(size_t) number];
    }
    const PresetStateMachine& Get(int number) const
    {
        jassert(juce::isPositiveAndBelow(number, kOperationCount));
        return *m_operations[(size_t) number];
    }
    bool IsRunning(int number) const { return Get(number).m_active; }
    int ActiveCount() const { return m_activeOperations.size(); }
    int QueuedRequestCount() const { return (int) m_requestQueue.size(); }

    void Start(PresetStateMachine* op);
    // Starts the operation unless it runs; null when it runs already.
    PresetStateMachine* StartIdle(int number);
    // Restarts "Query device version" in place once its pending request has ended.
    void RequestRestart() { m_restart = true; }

    // Queues a request whose reply the appliers take.
    comm::TransactionPtr Submit(const juce::MidiMessage& request, juce::uint32 flags, juce::uint32 timeoutMs,
                                int expectedReplies);
    // Queues the request of the running step, which waits for it.
    void SubmitForStep(const juce::MidiMessage& request, juce::uint32 timeoutMs, int expectedReplies);
    bool HasPendingRequest() const { return m_pending != nullptr; }

    // The front of the request queue once it has ended, else null; PopFront marks it handled.
    comm::SysExTransaction* EndedFront() const;
    void PopFront();

    void RunStep(PresetStateMachine* op);
    void SetWaitView(OperationWaitView* view) { m_waitView = view; }

    // Heartbeat parts: the status change to announce (cleared), one step of the oldest operation, or the
    // wind-down of every operation while the device is offline.
    bool TakeStatusChange();
    bool IsStatusChanged() const;
    void RunOldest(bool paused, bool statusChanged);
    void WindDownOffline();

    void PublishStatus(juce::uint32 code, bool running);
    juce::uint32 GetStatus(juce::uint8* statusNew, juce::uint8* running) const;

    // Withdraws every request the engine still holds.
    void ReleaseRequests();

private:
    bool IsEngineConnected() const;
    comm::SysExMultiMsgTimer* Sender() const;
    void RunCurrentStep(PresetStateMachine* op);
    void HandlePendingOutcome(PresetStateMachine& op, juce::uint32 step);
    void ShowWaitWhileRunning(const PresetStateMachine& op);
    void EndWait(const PresetStateMachine& op);
    void EndOperation(PresetStateMachine& op, int listIndex);
    void CancelOperation(PresetStateMachine& op);
    void RemoveQuietly(PresetStateMachine& op);
    void ShowFailureAlert(const PresetStateMachine& op);
    void ChangeSuspendCount(int delta);
    void MarkEndedStatusSeen();
    void ReleaseTransaction(const comm::TransactionPtr& transaction);

    OperationHost& m_host;
    comm::MidiProcessing* m_engine;
    comm::CommSettings* m_settings;
    app::UiPrompts& m_prompts;

    std::array<std::unique_ptr<PresetStateMachine>, kOperationCount> m_operations;
    juce::Array<PresetStateMachine*> m_activeOperations;
    // Requests in order of submission, shared with the engine; the reply appliers take them in turn.
    std::deque<comm::TransactionPtr> m_requestQueue;
    // The request of the running operation's current step; also in the request queue until applied.
    comm::TransactionPtr m_pending;
    OperationWaitView* m_waitView = nullptr;
    bool m_restart = false;
    // The offline wind-down has asked the job worker to stop and waits for it on later heartbeats.
    bool m_workerStopAsked = false;

    juce::CriticalSection m_statusLock;
    bool m_statusChanged = false;
    juce::uint32 m_statusWord = 0;
    bool m_statusNew = false;
    bool m_operationRunning = false;
};
}

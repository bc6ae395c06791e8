#pragma once
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/SysExScanner.h"
#include <juce_events/juce_events.h>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace comm
{
class MidiProcessing;

// Sends a queued byte sequence message by message, each as its own transaction, after an optional
// lead-in message: paced (one message per interval) or, below 2 ms, as soon as each transaction has
// ended. Owners poll GetState() for the final state.
class SysExMultiMsgTimer : private juce::Timer, private juce::AsyncUpdater
{
public:
    enum State : juce::uint32
    {
        Idle = 0,
        Running = 1,
        Busy = 2,
        Stopped = 3,
        Done = 4,
        Refused = 5,
        OutputClosed = 6,
        TransactionFailed = 7
    };

    static constexpr juce::uint32 maxIntervalMs = 1000;
    static constexpr juce::uint32 fastModePeriodMs = 50;

    explicit SysExMultiMsgTimer(MidiProcessing& engine);
    ~SysExMultiMsgTimer() override;

    // With a message, keeps a copy to send first; without, only forgets the previous one.
    void SetLeadInMessage(const juce::MidiMessage* message, bool expectsReply, juce::uint32 firstPeriodMs);
    // Ignored while busy. Model 254 takes any model of the maker, 255 any SysEx message.
    void QueueBytes(const void* bytes, size_t length, juce::uint8 model);
    // Ignored while busy; an interval above 1000 ms keeps the previous one.
    void StartSending(juce::uint32 intervalMs);
    void Stop();

    enum class Claim
    {
        Started,
        Busy, // another owner's sequence is being sent: try again later
        NothingToSend // the bytes hold no message of the model
    };
    // Queues the bytes and starts sending them in one step, so that no other owner can slip in between.
    Claim QueueAndStart(const void* bytes, size_t length, juce::uint8 model, juce::uint32 intervalMs);

    juce::uint32 GetState() const;
    // The owner may return a final state to idle once it has read it.
    void ResetState();
    bool IsBusy() const;
    double GetProgress() const;
    juce::uint32 GetRefusalCode() const;
    juce::uint32 GetSentCount() const;
    juce::uint32 GetQueuedMessageCount() const;
    juce::uint32 GetIntervalMs() const;
    int GetTimerPeriodMs() const { return getTimerInterval(); }

    // Only while not busy.
    void SetNoAcknowledgement(bool noAcknowledgement);
    // Per-function time-outs; an entry for function 0 sets the default instead.
    void SetTimeouts(const std::vector<std::pair<juce::uint8, juce::uint32>>& table);
    void SetDefaultTimeoutMs(juce::uint32 ms);

    // The engine calls this on its thread whenever it lets go of a transaction.
    void OnEngineTransactionFinished();
    // One step of the sequence; runs on the message thread from the timer and in fast mode.
    void Step();

private:
    void timerCallback() override { Step(); }
    void handleAsyncUpdate() override;

    // The helpers below run with m_lock held.
    void RestartQueue();
    int PeriodMs() const;
    bool IsFastMode() const;
    // Paced sending: true while the interval since the last message has not passed on the engine's clock; the
    // timer is then set to the time left.
    bool WaitsForInterval();
    bool IsBusyLocked() const;
    void Finish(juce::uint32 state);
    // Lets go of the transaction in flight, handing it to the engine if the engine still holds it.
    void DropInFlight();
    TransactionPtr MakeTransaction(const juce::MidiMessage& message, juce::uint32 timeoutMs, bool expectsReply);
    void Submit(TransactionPtr transaction);
    juce::uint32 TimeoutFor(juce::uint8 function) const;
    juce::uint32 RefusalOf(const SysExTransaction& transaction) const;
    void UpdateProgress();

    MidiProcessing& m_engine;

    // Everything below is shared by the message thread (timer, asynchronous update, owners' polls) and
    // the device worker thread (queueing, starting, polling); one lock guards all of it. Only the
    // running flag is read without it, by the engine thread when a transaction ends.
    juce::CriticalSection m_lock;
    std::atomic<bool> m_running { false };

    juce::uint32 m_state = Idle;
    double m_progress = 0.0;
    juce::uint32 m_refusalCode = 0;

    // The queued bytes; the scanner restarts over them at every start.
    juce::MemoryBlock m_queuedBytes;
    juce::uint8 m_queuedModel = 0;
    SysExScanner m_queue;
    juce::uint32 m_queuedCount = 0;
    juce::uint32 m_sentCount = 0;
    // The engine clock's time of the last message sent; negative before the first of a run.
    juce::int64 m_lastSubmitMs = -1;
    TransactionPtr m_inFlight;

    std::unique_ptr<juce::MidiMessage> m_leadIn;
    bool m_leadInExpectsReply = true;
    juce::uint32 m_firstPeriodMs = 0;
    bool m_waitingForLeadIn = false;

    juce::uint32 m_intervalMs = 0;
    bool m_noAcknowledgement = false;
    std::vector<std::pair<juce::uint8, juce::uint32>> m_timeouts;
    juce::uint32 m_defaultTimeoutMs = 3000;
};
}

#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <atomic>
#include <functional>
#include <memory>

namespace comm
{
// One request/reply exchange with the device. The sender and the engine share it: the sender makes
// it and submits it, the engine keeps its own reference from submission until it lets go, so either
// side may drop its reference at any time and the last one frees it.
class SysExTransaction
{
public:
    enum State : int
    {
        Pending = 0,
        Complete = 1,
        Failed = 2,
        Cancelled = 3
    };

    // Bits the sender keeps on the transaction for its own bookkeeping; the engine never reads them.
    enum OwnerFlag : juce::uint32
    {
        Handled = 1u << 0, // the sender has applied the outcome
        ReportTimeout = 1u << 1 // the sender shows an alert when the request times out
    };

    static constexpr int OpenReplyCount = -1;

    explicit SysExTransaction(juce::uint32 timeoutMs);
    SysExTransaction(const SysExTransaction&) = delete;
    SysExTransaction& operator=(const SysExTransaction&) = delete;

    // The message to send; assign it before submission.
    juce::MidiMessage request;

    // Byte 5 of a proper SysEx request, else 0.
    juce::uint8 GetRequestFunction() const;

    void SetState(int newState);
    int GetStoredState() const;
    // Pending while the engine holds the transaction, whatever the stored state.
    int GetState() const;

    void SetInEngine(bool inEngine);
    bool IsInEngine() const;
    // Stores the final state and leaves the engine in one step, so a waiter never sees one without the other.
    void Finish(int finalState);
    // Called by Finish, on the thread that ends the transaction (the engine's, under its locks): it may only pass
    // the news on, never block or call the engine. Set before submission.
    void SetFinishedHook(std::function<void()> hook) { m_finishedHook = std::move(hook); }

    // Stores the reply unless already complete; completes when the count reaches the expected one,
    // otherwise restarts the time-out from nowMs.
    void AddReply(const juce::MidiMessage& reply, juce::int64 nowMs);
    bool GetReply(int index, juce::MidiMessage& reply) const;
    void CollectReplies(juce::MemoryBlock& block) const;
    int GetReplyCount() const;

    void SetExpectedReplies(int count);
    int GetExpectedReplies() const;

    void SetTimeoutMs(juce::uint32 ms) { m_timeoutMs.store(ms); }
    juce::uint32 GetTimeoutMs() const { return m_timeoutMs.load(); }

    // 0 means the request has not been sent yet.
    void SetLastActivityMs(juce::int64 ms);
    juce::int64 GetLastActivityMs() const;
    // Fails the transaction when more than its time-out has passed since its last activity.
    bool ExpireIfTimedOut(juce::int64 nowMs);
    // Milliseconds until the time-out fires; 0 when it is due or the request has not been sent.
    juce::int64 MsUntilTimeout(juce::int64 nowMs) const;

    void SetCancellable(bool cancellable);
    bool IsCancellable() const;
    // Marks the transaction for cancellation when it is cancellable; returns whether it did.
    bool RequestCancel();
    bool IsCancelRequested() const;

    void SetOwnerFlags(juce::uint32 flags);
    juce::uint32 GetOwnerFlags() const;
    void AddOwnerFlags(juce::uint32 flags);

    // Signalled at every change of state or in-engine flag; resets automatically.
    bool WaitForChange(int timeoutMs) { return m_event.wait(timeoutMs); }

private:
    // The state word: the state in bits 0-1, then the in-engine, cancellable and cancel-requested
    // bits, and the owner's flags from bit 8 up.
    static constexpr juce::uint32 kStateMask = 0x3u;
    static constexpr juce::uint32 kInEngineBit = 1u << 2;
    static constexpr juce::uint32 kCancellableBit = 1u << 3;
    static constexpr juce::uint32 kCancelRequestedBit = 1u << 4;
    static constexpr int kOwnerFlagShift = 8;

    // Replaces the bits of mask with bits and signals the change; returns the word before.
    juce::uint32 Update(juce::uint32 mask, juce::uint32 bits);

    std::atomic<juce::uint32> m_word { kCancellableBit };
    std::atomic<juce::uint32> m_timeoutMs;
    juce::WaitableEvent m_event;
    std::function<void()> m_finishedHook;

    // Guards the replies, the expected count and the time of the last activity, which change together.
    juce::CriticalSection m_lock;
    juce::Array<juce::MidiMessage> m_replies;
    int m_expectedReplies = 1;
    juce::int64 m_lastActivityMs = 0;
};

using TransactionPtr = std::shared_ptr<SysExTransaction>;
}

#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <atomic>

namespace comm
{
// One request/reply exchange with the device. The engine sends the request, attaches the replies
// that answer it and ends it; the creator owns it and deletes it once GetState() is no longer Pending
// (or hands it to MidiProcessing::AbandonTransaction).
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

    // Bits of the owner's flag word used by the request mix-in.
    enum OwnerFlag : juce::uint32
    {
        KeptBySender = 1u << 0,
        Handled = 1u << 1,
        ReportTimeout = 1u << 2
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

    void SetOwnerFlags(juce::uint32 flags) { m_ownerFlags.store(flags); }
    juce::uint32 GetOwnerFlags() const { return m_ownerFlags.load(); }
    void AddOwnerFlags(juce::uint32 flags) { m_ownerFlags.fetch_or(flags); }

    // Signalled at every change of state or in-engine flag; resets automatically.
    bool WaitForChange(int timeoutMs) { return m_event.wait(timeoutMs); }

private:
    juce::Array<juce::MidiMessage> m_replies;
    juce::CriticalSection m_repliesLock;

    juce::CriticalSection m_timeLock;
    juce::int64 m_lastActivityMs = 0;
    std::atomic<juce::uint32> m_timeoutMs;

    juce::CriticalSection m_stateLock;
    int m_state = Pending;

    juce::CriticalSection m_inEngineLock;
    bool m_inEngine = false;

    juce::WaitableEvent m_event;

    juce::CriticalSection m_expectedLock;
    int m_expectedReplies = 1;

    juce::CriticalSection m_cancelLock;
    bool m_cancellable = true;
    bool m_cancelRequested = false;

    std::atomic<juce::uint32> m_ownerFlags { 0 };
};
}

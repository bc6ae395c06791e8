#pragma once
#include "app/Clock.h"
#include <juce_events/juce_events.h>
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandMessage.h"
#include "comm/ports/InProcessPorts.h"
#include "comm/ports/MidiPortBackend.h"
#include "comm/ports/MidiPortInfo.h"
#include "comm/ports/MidiPortManager.h"
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace comm
{
class SysExMultiMsgTimer;
// Decides whether a received SysEx message answers the transaction in flight (null when none);
// may change that transaction's expected reply count. Called on the engine thread.
using ReplyMatcher = std::function<bool(const juce::MidiMessage& message, SysExTransaction* inFlight)>;

// The device's reply rules for a device that frames its replies with model.
bool MatchDeviceReply(const juce::MidiMessage& message, SysExTransaction* inFlight, juce::uint8 model);

// The communication engine: owns the MIDI ports and a queue of transactions, keeps one of them in
// flight on its thread "MidiProcessing", and is the only writer to the output and reader of input.
class MidiProcessing : public juce::Thread, private juce::Timer
{
public:
    // Without a matcher, replies are matched by the device's rules against the engine's model byte.
    MidiProcessing(std::shared_ptr<MidiPortBackend> backend, app::Clock& clock, ReplyMatcher matcher = {});
    ~MidiProcessing() override;

    bool Start(bool useInput, bool useOutput);
    void Stop();
    void Disconnect();

    // The engine keeps its own reference until it ends the transaction.
    void SubmitTransaction(TransactionPtr transaction);
    // Asks each queued transaction of the list to cancel; the one in flight runs on.
    void CancelTransactions(const std::vector<TransactionPtr>& transactions);
    void RequestPurge();
    // Ends the transaction at once (state 3); only while the engine thread is not running.
    bool RemoveTransaction(SysExTransaction* transaction);
    // For a sender that stops waiting: a queued transaction is cancelled and purged; the one in flight
    // runs to its end. The engine drops its reference when it lets go.
    void AbandonTransaction(SysExTransaction* transaction);

    // Transactions waiting in the queue, read under the queue lock.
    int GetQueuedCount() const;
    // No transaction queued or in flight, read under the queue lock.
    bool IsIdle() const;
    // True while a request waits in the queue or is being handed to the output port.
    bool HasUnsentRequests() const;

    // The connected device's model byte: requests to it are framed with it and its replies matched against it.
    // It is kInitialSysExModel until a device has been probed or identified. Any thread.
    juce::uint8 SysExModel() const { return m_sysExModel.load(); }
    void SetSysExModel(juce::uint8 model) { m_sysExModel.store(model); }
    static constexpr juce::uint8 kInitialSysExModel = 3;

    void SetCommPaused(bool pause);
    bool IsCommPaused() const { return m_paused.load(); }
    bool IsInputOpen() const { return m_inputOpen.load(); }
    bool IsOutputOpen() const { return m_outputOpen.load(); }
    bool IsConnected() const { return IsInputOpen() && IsOutputOpen(); }

    // Ports.
    void CheckDevices();
    void GetInputPorts(juce::Array<MidiPortInfo>& ports) const;
    void GetOutputPorts(juce::Array<MidiPortInfo>& ports) const;
    bool OpenPorts(const juce::String& inputName, const juce::String& outputName, bool exact);
    bool OpenPortByIdentifier(bool input, const juce::String& identifier);
    bool GetOpenPortIdentifier(bool input, juce::String& identifier) const;
    bool GetInputPortName(bool useName, juce::String& name) const;
    bool GetOutputPortName(bool useName, juce::String& name) const;
    MidiPortManager& GetPortManager() { return m_ports; }
    // The ports of an emulated device, which no other process reaches; the device lock is named for them.
    InProcessPorts& GetInProcessPorts() { return m_inProcessPorts; }
    const InProcessPorts& GetInProcessPorts() const { return m_inProcessPorts; }

    SysExMultiMsgTimer& GetMultiMsgSender() { return *m_multiMsg; }
    app::Clock& GetClock() const { return m_clock; }
    // Passes of the engine loop completed since construction.
    juce::uint64 GetPassCount() const { return m_passCount.load(); }
    // Blocks until the engine thread ends a pass (one that ended since the last wait counts), at most limitMs;
    // false on time-out.
    bool WaitForPass(int limitMs) const { return m_passEnded.wait(limitMs); }
    // Whether a SysEx message arrived (or one was sent) since the last call; each call clears its flag.
    bool TakeReceivedActivity() { return m_receivedActivity.exchange(false); }
    bool TakeSentActivity() { return m_sentActivity.exchange(false); }

    static constexpr int stopTimeoutMs = 5000;
    static constexpr int portCheckIntervalMs = 1001;
    static constexpr int portScanIntervalMs = 2001;
    static constexpr int maxWaitMs = 50;

private:
    void run() override;
    // Called on the message thread every 100 ms: rescans the ports when due.
    void timerCallback() override;

    void GatherAndMatchInput();
    void SettleInFlight();
    void SendNext();
    void CheckPorts();
    void Purge();
    int ComputeWaitMs();
    // Ends every transaction the engine holds as cancelled, except one already complete.
    void CancelEverything();
    void SendRequest(const juce::MidiMessage& request);
    void NotifySenderOfFinish();

    // Under the queue lock: stores the final state and lets go of the transaction.
    static void ReleaseLocked(const TransactionPtr& transaction, int state);

    std::shared_ptr<MidiPortBackend> m_backend;
    app::Clock& m_clock;
    ReplyMatcher m_matcher;

    MidiPortManager m_ports;
    InProcessPorts m_inProcessPorts;
    std::unique_ptr<SysExMultiMsgTimer> m_multiMsg;

    juce::CriticalSection m_queueLock;
    std::deque<TransactionPtr> m_queue;
    // Written only by the engine thread (or while it is stopped), always under the queue lock.
    TransactionPtr m_inFlight;

    std::atomic<juce::uint64> m_passCount { 0 };
    juce::WaitableEvent m_passEnded;
    std::atomic<juce::uint8> m_sysExModel { kInitialSysExModel };
    std::atomic<bool> m_usePorts { true };
    std::atomic<bool> m_inputOpen { false };
    std::atomic<bool> m_outputOpen { false };
    std::atomic<bool> m_paused { false };
    std::atomic<bool> m_purgeRequested { false };
    std::atomic<bool> m_receivedActivity { false };
    std::atomic<bool> m_sentActivity { false };
    std::atomic<bool> m_handingOver { false };
    juce::CriticalSection m_pauseLock;

    juce::CriticalSection m_namesLock;
    juce::String m_rememberedInput;
    juce::String m_rememberedOutput;

    juce::int64 m_lastPortCheckMs = 0;
    juce::CriticalSection m_refreshLock;
    juce::int64 m_lastRefreshMs = 0;
};

// A component's transaction on its way into the engine's queue: the command made for it becomes its request and it is
// queued at once. Message thread.
class QueuedRequest final : public CommandOut
{
public:
    QueuedRequest(MidiProcessing& engine, TransactionPtr transaction)
        : m_engine(engine), m_transaction(std::move(transaction))
    {
    }
    void Send(const juce::MidiMessage& message) override;

private:
    MidiProcessing& m_engine;
    TransactionPtr m_transaction;
};
}

#pragma once
#include "device/OperationRunner.h"

namespace device
{
// The front of the device model's named operations: starting one, looking at one, counting the running ones,
// queueing a request whose reply the appliers take, the status word and the wait view. The operations run
// in the OperationRunner behind it. Message thread only, except CurrentStatus(), which may be read from anywhere.
class DeviceOperations
{
public:
    explicit DeviceOperations(OperationRunner& runner) : m_runner(runner) {}

    void Start(PresetStateMachine* op) { m_runner.Start(op); }
    // Queues a request whose reply the appliers take; the pointer stays valid while it is queued.
    comm::SysExTransaction* SendRequest(const juce::MidiMessage& request, juce::uint32 flags, juce::uint32 timeoutMs,
                                        int expectedReplies = 1)
    {
        return m_runner.Submit(request, flags, timeoutMs, expectedReplies).get();
    }
    // The main window's progress bar and wait cursor; null shows nothing.
    void SetWaitView(OperationWaitView* view) { m_runner.SetWaitView(view); }

    PresetStateMachine& Get(int number) { return m_runner.Get(number); }
    const PresetStateMachine& Get(int number) const { return m_runner.Get(number); }
    bool IsRunning(int number) const { return m_runner.IsRunning(number); }
    int ActiveCount() const { return m_runner.ActiveCount(); }
    // Requests sent and not yet processed.
    int QueuedRequestCount() const { return m_runner.QueuedRequestCount(); }
    juce::uint32 CurrentStatus(juce::uint8* statusNew, juce::uint8* running) const
    {
        return m_runner.GetStatus(statusNew, running);
    }

private:
    OperationRunner& m_runner;
};
}

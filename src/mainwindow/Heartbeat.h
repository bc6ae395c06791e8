#pragma once
#include "app/Clock.h"
#include "comm/engine/DeviceInUseLock.h"
#include "mainwindow/PortRetrySchedule.h"
#include "mainwindow/requests/DeviceRequestProcessor.h"

namespace app
{
class NexoGlobalConfiguration;
}
namespace comm
{
class MidiProcessing;
}
namespace device
{
class NexoDeviceManager;
}

namespace mainwindow
{
// What the main window does for the heartbeat; the heartbeat itself shows nothing.
class HeartbeatHost
{
public:
    virtual ~HeartbeatHost() = default;

    // Applies the link state to the device model and the panels.
    virtual void UpdateConnectionState(bool connected) = 0;
    // True while another part drives the MIDI ports (the device picker's probe); the heartbeat leaves them alone.
    virtual bool ArePortsHeldElsewhere() const = 0;
    // True while the transfer tool runs over the editor: it drives the ports and the editor polls nothing.
    virtual bool IsTransferToolOpen() const { return false; }
    virtual bool IsAnyDialogVisible() const = 0;
    // A pause asked for while a dialog is open is dropped with a short message.
    virtual void RefusePause() = 0;
    virtual bool IsPausedViewShowing() const = 0;
    // Shows or hides the paused overlay, sets the pause button and announces the change.
    virtual void ShowPaused(bool paused) = 0;
    // Starts a background job taken from the queue; the host calls FinishJob when it has ended.
    virtual void StartJob(int code) = 0;
    // Looks after the running job once a tick, before the device work.
    virtual void PollJobs() {}
};

struct HeartbeatLinks
{
    comm::MidiProcessing* engine = nullptr;
    device::NexoDeviceManager* device = nullptr;
    app::NexoGlobalConfiguration* settings = nullptr;
    comm::DeviceLockHolder* deviceLock = nullptr;
    // Tells the player when another application holds the device; set for a heartbeat that may pause.
    app::UiPrompts* prompts = nullptr;
    // Port retries and hold-offs.
    const app::Clock* clock = nullptr;
    // Sleep detection: a clock that keeps running while the computer sleeps.
    const app::Clock* wallClock = nullptr;
};

// The main window's 33 ms heartbeat without the window: keeps the MIDI ports open, applies the link state,
// advances the device model, carries out pause and resume, sets the poll intervals and runs queued jobs.
// Message thread only.
class Heartbeat
{
public:
    static constexpr int kTickMs = 33;
    // While the device is identified and initialised the player waits on each of its answers.
    static constexpr int kConnectingTickMs = 5;
    static constexpr int kUpdateCheckJob = 5;

    explicit Heartbeat(const HeartbeatLinks& links);

    // The time to the next tick: shorter while the connection's operations run, so that each of their steps
    // follows its answer at once.
    int NextTickMs() const;
    // One tick; a tick reached again from inside itself (an alert's modal loop) only tells the sleep check that
    // the computer is awake and returns.
    void Tick(HeartbeatHost& host);

    // Stops the engine, closes the input and releases the device lock; then opens the input named in the
    // settings and starts the engine when it opened. OpenOutputPort is the same for the output.
    void OpenInputPort();
    void OpenOutputPort();
    // Empties the port names, so nothing is reopened, and closes both ports.
    void ForgetPorts();
    void ReleaseDeviceLock();

    void RequestPauseToggle();
    bool IsPauseToggleRequested() const { return m_pauseToggleRequested; }

    // Appends the update check unless it is already queued.
    void QueueUpdateCheck();
    // Appends a job code unless it is already queued.
    void QueueJob(int code);
    // Drops every queued job and forgets the current one.
    void ClearJobs();
    void FinishJob(int code);
    int GetCurrentJob() const { return m_currentJob; }
    const juce::Array<int>& GetJobQueue() const { return m_jobQueue; }

    const PortRetrySchedule& GetSchedule() const { return m_schedule; }
    // Where the panels register their visits.
    requests::DeviceRequestProcessor& GetRequests() { return m_requests; }

private:
    void TryReopenPorts(juce::int64 nowMs);
    void CarryOutPauseToggle(HeartbeatHost& host, bool paused);
    bool IsOperationBetweenSteps() const;
    void UpdatePollIntervals(bool paused);
    void RunJobs(HeartbeatHost& host);
    static bool IsPortNamed(const juce::String& name);

    HeartbeatLinks m_links;
    PortRetrySchedule m_schedule;
    requests::DeviceRequestProcessor m_requests;
    bool m_inTick = false;
    bool m_pauseToggleRequested = false;
    int m_currentJob = 0;
    juce::Array<int> m_jobQueue;
};
}

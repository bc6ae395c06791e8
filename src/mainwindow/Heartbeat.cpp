/*
 * Works out once per tick, from the engine's ports and thread, whether the device is linked, and
 * passes the answer on to the host before it advances the device requests. Missing ports are
 * reopened on the retry schedule unless the picker or the transfer tool holds them. Pause requests
 * and job codes are only stored when they arrive; a later step of Tick carries them out. The
 * device lock is given up before ports are opened and when communication pauses, and resuming has
 * to pass the in-use check again.
 */
#include "mainwindow/Heartbeat.h"
#include "app/UiPrompts.h"
#include "app/NexoGlobalConfiguration.h"
#include "comm/engine/MidiProcessing.h"
#include "device/NexoDeviceManager.h"

namespace mainwindow
{
namespace
{
const char* const kNoPort = "<< none >>";

requests::RequestLinks RequestLinksOf(const HeartbeatLinks& links)
{
    requests::RequestLinks result;
    // Without an engine the device model is not driven.
    result.device = links.engine != nullptr ? links.device : nullptr;
    result.engine = links.engine;
    result.settings = links.settings;
    result.clock = links.clock;
    return result;
}
}

Heartbeat::Heartbeat(const HeartbeatLinks& links)
    // The retry clock starts at the counter's zero, not at construction: the running program's counter is far
    // past the first delay, so the ports open on the first tick.
    : m_links(links), m_schedule(0), m_requests(RequestLinksOf(links))
{
    jassert(links.clock != nullptr && links.wallClock != nullptr);
}

bool Heartbeat::IsPortNamed(const juce::String& name)
{
    // An empty name and the "none" entry both mean that no port is chosen. This also governs
    // opening by index: an index is used only when the name stored beside it is a real one.
    return name.isNotEmpty() && name != kNoPort;
}

void Heartbeat::Tick(HeartbeatHost& host)
{
    // The tick counts for the sleep check even when it does no more: a tick reached from inside a modal loop shows
    // that the computer is awake, so the time that loop stands open is never taken for a sleep.
    const bool slept = m_schedule.NoteTick(m_links.wallClock->NowMs());
    if (m_inTick)
        return;
    // An alert raised further down can run a modal loop that delivers timer ticks; the setter puts
    // the flag back when the outer tick ends.
    const juce::ScopedValueSetter<bool> inTick(m_inTick, true);

    const auto now = m_links.clock->NowMs();
    bool paused = false;
    host.PollJobs();
    const bool toolOpen = host.IsTransferToolOpen();

    auto* engine = m_links.engine;
    if (engine != nullptr && m_links.device != nullptr)
    {
        // The device picker's probe opens one port pair after another on the engine: none of them is the
        // device's connection until the player picks one.
        const bool pickerHoldsPorts = host.ArePortsHeldElsewhere();
        const bool portsHeld = toolOpen || pickerHoldsPorts;
        // While the picker or the transfer tool holds the ports, a sleep is noticed but the
        // connection is left alone.
        if (slept && !portsHeld)
        {
            engine->Disconnect();
            engine->CheckDevices();
            m_schedule.NoteSleep(now);
        }

        // The poll intervals at the end of the tick use this value too, so a pause toggled below
        // reaches them on the next tick.
        paused = engine->IsCommPaused();
        // A link takes both ports and the running engine thread; one open port alone does not
        // count, so the retries go on for the other.
        const auto isLinked = [engine] {
            return engine->IsInputOpen() && engine->IsOutputOpen() && engine->isThreadRunning();
        };
        if (pickerHoldsPorts)
        {
            host.UpdateConnectionState(false);
        }
        else if (isLinked())
        {
            host.UpdateConnectionState(engine->IsConnected());
        }
        else if (host.IsPausedViewShowing())
        {
            // The ports went away while paused: communication resumes for when they come back.
            host.ShowPaused(false);
            if (paused)
                engine->SetCommPaused(false);
        }
        else
        {
            if (!portsHeld && m_schedule.IsRetryDue(now))
                TryReopenPorts(now);
            // Ports opened now are the device's at once: its identification starts on this beat.
            host.UpdateConnectionState(isLinked() && engine->IsConnected());
        }

        m_requests.ProcessDeviceRequests(!pickerHoldsPorts && m_links.device->IsDeviceOnline());
        if (m_pauseToggleRequested)
            CarryOutPauseToggle(host, paused);
    }
    else
    {
        m_requests.ProcessDeviceRequests(false);
    }

    UpdatePollIntervals(paused || toolOpen);
    RunJobs(host);
}

int Heartbeat::NextTickMs() const
{
    const auto* device = m_links.device;
    // Either operation brings the interval down from 33 to 5 ms. The answer is worked out anew on
    // each call, so it goes back to 33 once both have ended.
    const bool connecting = device != nullptr
                            && (device->Operations().IsRunning(device::OP_QUERY_DEVICE_VERSION)
                                || device->Operations().IsRunning(device::OP_INITIALIZATION));
    return connecting ? kConnectingTickMs : kTickMs;
}

void Heartbeat::TryReopenPorts(juce::int64 nowMs)
{
    // The attempt is noted before anything can fail, so one that opens nothing still waits until
    // the next retry is due.
    m_schedule.NoteAttempt(nowMs);
    auto* settings = m_links.settings;
    if (settings == nullptr)
        return;
    ReleaseDeviceLock();

    auto& ports = m_links.engine->GetPortManager();
    const bool byIndex = settings->m_openPortsByIndex != 0;
    bool inputOpened = false;
    bool outputReady = false;
    if (IsPortNamed(settings->m_midiIn))
        inputOpened =
            ports.IsInputOpen()
            || (byIndex ? ports.OpenInput(settings->m_midiInIndex) : ports.OpenInputByName(settings->m_midiIn, false));
    if (IsPortNamed(settings->m_midiOut))
        outputReady = ports.IsOutputOpen()
                      || (byIndex ? ports.OpenOutput(settings->m_midiOutIndex)
                                  : ports.OpenOutputByName(settings->m_midiOut, false));
    // One port is enough to start the engine. The other is tried again on later attempts, where
    // the port that is already open counts as opened and is not opened twice.
    if (inputOpened || outputReady)
    {
        m_links.engine->Start(true, true);
        // Cleared only after a port has opened: a failed attempt tries the same indexes again, and
        // later reopenings go by name.
        settings->m_openPortsByIndex = 0;
    }
}

void Heartbeat::OpenInputPort()
{
    auto* engine = m_links.engine;
    if (engine == nullptr)
        return;
    // The engine thread is stopped before its port is closed. Without a usable name the port then
    // stays closed and the engine stopped, which ForgetPorts relies on.
    if (engine->isThreadRunning())
        engine->Stop();
    engine->GetPortManager().CloseInput();
    ReleaseDeviceLock();
    if (m_links.settings != nullptr && IsPortNamed(m_links.settings->m_midiIn)
        && engine->GetPortManager().OpenInputByName(m_links.settings->m_midiIn, false))
        engine->Start(true, true);
}

void Heartbeat::OpenOutputPort()
{
    auto* engine = m_links.engine;
    if (engine == nullptr)
        return;
    if (engine->isThreadRunning())
        engine->Stop();
    engine->GetPortManager().CloseOutput();
    ReleaseDeviceLock();
    if (m_links.settings != nullptr && IsPortNamed(m_links.settings->m_midiOut)
        && engine->GetPortManager().OpenOutputByName(m_links.settings->m_midiOut, false))
        engine->Start(true, true);
}

void Heartbeat::ForgetPorts()
{
    // The names must be emptied first, or the two calls below would reopen the ports they close.
    if (m_links.settings != nullptr)
    {
        m_links.settings->m_midiIn.clear();
        m_links.settings->m_midiOut.clear();
    }
    OpenInputPort();
    OpenOutputPort();
}

void Heartbeat::ReleaseDeviceLock()
{
    auto* holder = m_links.deviceLock;
    // After the reset a second call returns here, so callers need not know whether the lock is
    // held.
    if (holder == nullptr || *holder == nullptr)
        return;
    (*holder)->exit();
    holder->reset();
}

void Heartbeat::RequestPauseToggle()
{
    if (m_links.engine != nullptr)
        m_pauseToggleRequested = true;
}

// An operation that has left its first step waits for its replies before communication may pause.
bool Heartbeat::IsOperationBetweenSteps() const
{
    auto* device = m_links.device;
    if (device->Operations().ActiveCount() == 0)
        return false;
    for (int number = 0; number < device::kOperationCount; ++number)
    {
        if (!device->Operations().IsRunning(number))
            continue;
        const auto& op = device->Operations().Get(number);
        // The index test comes first because past the last step there is no current step to read.
        // An operation still at STEP_BEGIN does not hold up the pause.
        if (op.m_stepIndex >= op.m_stepIds.size() || op.CurrentStepId() != device::STEP_BEGIN)
            return true;
    }
    return false;
}

void Heartbeat::CarryOutPauseToggle(HeartbeatHost& host, bool paused)
{
    if (host.IsAnyDialogVisible())
    {
        m_pauseToggleRequested = false;
        host.RefusePause();
        return;
    }
    // The request stays set here, so the following ticks ask again until the operation allows it;
    // the dialog case above drops it instead.
    if (IsOperationBetweenSteps())
        return;
    m_pauseToggleRequested = false;
    if (m_links.deviceLock == nullptr)
        return;

    auto* engine = m_links.engine;
    if (paused)
    {
        juce::String input, output;
        engine->GetInputPortName(true, input);
        engine->GetOutputPortName(true, output);
        jassert(m_links.prompts != nullptr);
        // When the in-use check fails, communication stays paused and the overlay stays up. The
        // request is already cleared, so the user has to ask again.
        if (!comm::CheckDeviceInUse(*m_links.deviceLock, m_links.device->GetModelId(), input, output,
                                    engine->GetInProcessPorts(), m_links.prompts))
            return;
    }
    else
    {
        ReleaseDeviceLock();
    }
    engine->SetCommPaused(!paused);
    host.ShowPaused(!paused);
}

void Heartbeat::UpdatePollIntervals(bool paused)
{
    auto* settings = m_links.settings;
    if (settings == nullptr)
        return;
    // A suspend count above zero keeps the polls off even while communication runs.
    if (paused || settings->m_refreshSuspendCount > 0)
        settings->ZeroRefreshPeriods();
    else
        settings->ApplyRefreshPeriods();
}

void Heartbeat::QueueJob(int code)
{
    // Only waiting jobs are compared: the code of the job now running can be queued again and then
    // runs once more.
    m_jobQueue.addIfNotAlreadyThere(code);
}

void Heartbeat::QueueUpdateCheck()
{
    QueueJob(kUpdateCheckJob);
}

void Heartbeat::ClearJobs()
{
    m_jobQueue.clear();
    m_jobQueue.minimiseStorageOverheads();
    // The running job is forgotten, not stopped, so the next tick may start another one beside it.
    m_currentJob = 0;
}

void Heartbeat::FinishJob(int code)
{
    if (m_currentJob == code)
        m_currentJob = 0;
}

void Heartbeat::RunJobs(HeartbeatHost& host)
{
    if (m_currentJob != 0 || m_jobQueue.isEmpty())
        return;
    // The current job is set before StartJob because the host may call FinishJob from inside it;
    // set afterwards, it would block the queue for good.
    m_currentJob = m_jobQueue.removeAndReturn(0);
    host.StartJob(m_currentJob);
}
}

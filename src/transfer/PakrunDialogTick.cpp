#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "transfer/PakrunDialog.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkDevice.h"

namespace transfer
{
void PakrunDialog::Tick()
{
    auto* engine = m_links.engine;
    if (engine != nullptr)
    {
        const bool inputOpen = engine->IsInputOpen();
        const bool outputOpen = engine->IsOutputOpen();
        const bool needsInput = m_state.device != nullptr && m_state.device->NeedsInputPort();
        const bool needsOutput = m_state.device != nullptr && m_state.device->NeedsOutputPort();
        m_view.BlinkEyes();
        m_view.RefreshWidgets(inputOpen, outputOpen);
        m_firmware.RefreshUpdateNotice();
        m_view.RefreshProgress();
        CheckPortsReady(inputOpen, outputOpen, needsInput, needsOutput);
        if (m_state.portsReady && m_state.sendMode)
            m_send.FollowSend();
        m_firmware.FollowFirmwareCheck();
        m_firmware.RefreshMultiFirmwarePanel();
        if (!m_state.sendMode)
            m_backup.FollowPorts(m_state.portsReady);
        if (m_state.portsReady && !m_state.sendMode)
        {
            m_backup.PollBackup();
            m_backup.StartBackupPoll();
        }
    }
    ProcessReplies();
    UpdateControlsCover();
}

void PakrunDialog::CheckPortsReady(bool inputOpen, bool outputOpen, bool needsInput, bool needsOutput)
{
    auto* engine = m_links.engine;
    m_state.portsReady = engine->isThreadRunning() && (!needsInput || inputOpen) && (!needsOutput || outputOpen);
    if (!m_state.portsReady)
    {
        // A send cut off by the ports going away is told here, before the reset below forgets how it ended.
        if (m_state.sendMode && engine->GetMultiMsgSender().GetState() >= comm::SysExMultiMsgTimer::Stopped)
            m_send.FollowSend();
        if (m_state.deviceEntry.model != DeviceModelEntry::kNoModel)
        {
            ResetDeviceState();
            if (m_state.managePorts && NowMs() - m_lastPortRetry >= kPortRetryMs)
                ReopenPorts();
        }
        return;
    }
    if (m_state.device != nullptr)
        QueryDevice();
}

void PakrunDialog::QueryDevice()
{
    auto* engine = m_links.engine;
    if (m_deviceLock == nullptr)
    {
        juce::String input, output;
        engine->GetInputPortName(true, input);
        engine->GetOutputPortName(true, output);
        if (!comm::CheckDeviceInUse(m_deviceLock, m_state.deviceEntry.model, input, output, engine->GetInProcessPorts(),
                                    nullptr))
        {
            ResetPorts(false);
            stopTimer();
            QueueNotice(DeviceInUseNotice());
            startTimer(kTickMs);
            return;
        }
    }
    const auto now = NowMs();
    if (m_state.device->SupportsVersionQuery() && !m_state.versionReplyOk && !m_versionQuery.IsSet(now))
    {
        QueryVersion();
        m_versionQuery.Set(now);
    }
    if (m_state.device->SupportsDeviceInfoQuery() && !m_state.infoReplyOk && !m_infoQuery.IsSet(now))
    {
        QueryDeviceInfo();
        m_infoQuery.Set(now);
    }
    if (m_state.identified && !m_deviceRequestSent)
    {
        juce::MidiMessage request;
        m_state.device->BuildInfoQuery(m_state.version, request);
        if (IsRealSysEx(request))
            SendRequest(request);
        m_deviceRequestSent = true;
    }
}

}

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
        const bool needsInput = m_device != nullptr && m_device->NeedsInputPort();
        const bool needsOutput = m_device != nullptr && m_device->NeedsOutputPort();
        BlinkEyes();
        RefreshWidgets(inputOpen, outputOpen);
        RefreshProgress();
        CheckPortsReady(inputOpen, outputOpen, needsInput, needsOutput);
        if (m_portsReady && m_sendMode)
            FollowSend();
        FollowFirmwareCheck();
        RefreshMultiFirmwarePanel();
        if (m_portsReady && !m_sendMode)
        {
            PollBackup();
            StartBackupPoll();
        }
    }
    ProcessReplies();
}

void PakrunDialog::CheckPortsReady(bool inputOpen, bool outputOpen, bool needsInput, bool needsOutput)
{
    auto* engine = m_links.engine;
    m_portsReady = engine->isThreadRunning() && (!needsInput || inputOpen) && (!needsOutput || outputOpen);
    if (!m_portsReady)
    {
        // A send cut off by the ports going away is told here, before the reset below forgets how it ended.
        if (m_sendMode && engine->GetMultiMsgSender().GetState() >= comm::SysExMultiMsgTimer::Stopped)
            FollowSend();
        if (m_deviceEntry.model != DeviceModelEntry::kNoModel)
        {
            ResetDeviceState();
            if (m_managePorts && NowMs() - m_lastPortRetry >= kPortRetryMs)
                ReopenPorts();
        }
        return;
    }
    if (m_device != nullptr)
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
        if (!comm::CheckDeviceInUse(m_deviceLock, m_deviceEntry.model, input, output, false))
        {
            ResetPorts(false);
            stopTimer();
            QueueNotice(DeviceInUseNotice());
            startTimer(kTickMs);
            return;
        }
    }
    const auto now = NowMs();
    if (m_device->SupportsVersionQuery() && !m_versionReplyOk && !m_versionQuery.IsSet(now))
    {
        QueryVersion();
        m_versionQuery.Set(now);
    }
    if (m_device->SupportsDeviceInfoQuery() && !m_infoReplyOk && !m_infoQuery.IsSet(now))
    {
        QueryDeviceInfo();
        m_infoQuery.Set(now);
    }
    if (m_identified && !m_deviceRequestSent)
    {
        juce::MidiMessage request;
        m_device->BuildInfoQuery(m_version, request);
        if (IsRealSysEx(request))
            SendRequest(request);
        m_deviceRequestSent = true;
    }
}

void PakrunDialog::FollowSend()
{
    auto& sender = m_links.engine->GetMultiMsgSender();
    const auto state = sender.GetState();
    juce::String text;
    bool show = false;
    bool queued = false;
    if (state == comm::SysExMultiMsgTimer::Running || state == comm::SysExMultiMsgTimer::Busy)
    {
        m_transferRunning = true;
    }
    else
    {
        switch (state)
        {
            case comm::SysExMultiMsgTimer::Stopped:
                show = m_device != nullptr && m_device->GetTransferCancelledText(text);
                break;
            case comm::SysExMultiMsgTimer::Done:
                show = m_device != nullptr && m_device->GetTransferCompleteText(text);
                if (m_sendKind >= pkDevice::FT_PRESET && m_sendKind <= pkDevice::FT_FACTORY_PRESET_BANKS)
                    m_presetsChanged = true;
                else if (m_sendKind >= pkDevice::FT_CAB && m_sendKind <= pkDevice::FT_ALL_CAB_BANKS)
                    m_cabsChanged = true;
                else if (m_sendKind == pkDevice::FT_FIRMWARE || m_sendKind == pkDevice::FT_FIRMWARE_6D
                         || (m_sendKind >= pkDevice::FT_PIVOTCAB && m_sendKind <= pkDevice::FT_RESERVED_16))
                {
                    m_rebootWait = true;
                    m_rebootWaitStart = NowMs();
                    m_firmwareSent = true;
                    ++m_firmwareSendsDone;
                }
                else if (m_sendKind == pkDevice::FT_FOOT_CONTROLLER_FIRMWARE)
                    m_firmwareSent = true;
                else if (m_sendKind == pkDevice::FT_PRESET_WITH_CABS)
                    m_presetsChanged = m_cabsChanged = true;
                else if (m_sendKind == pkDevice::FT_NAM_MODEL || m_sendKind == pkDevice::FT_NAM_BANK)
                    m_namModelsChanged = true;
                break;
            case comm::SysExMultiMsgTimer::Refused:
                text = DeviceErrorNotice(m_device != nullptr
                                             ? m_device->GetErrorStatusText(static_cast<int>(sender.GetRefusalCode()))
                                             : ErrorStatusText(static_cast<int>(sender.GetRefusalCode())));
                show = true;
                break;
            case comm::SysExMultiMsgTimer::OutputClosed:
                // The sender stopped because the output port went away: say so rather than nothing.
                text = kOutputClosedNotice;
                show = true;
                break;
            case comm::SysExMultiMsgTimer::TransactionFailed:
                sender.Stop();
                QueueNotice(kNoResponseNotice);
                queued = true;
                break;
            default: break;
        }
        sender.ResetState();
        m_transferRunning = false;
        if (m_device != nullptr && m_preSendRequestSent)
        {
            juce::MidiMessage request;
            m_device->BuildTransferModeMessage(false, request);
            if (IsRealSysEx(request))
                SendRequest(request);
            m_preSendRequestSent = false;
        }
        if (show)
        {
            QueueNotice(text);
            queued = true;
        }
    }
    if (m_rebootWait && m_device != nullptr
        && NowMs() - m_rebootWaitStart >= static_cast<juce::uint32>(m_device->GetRebootWaitMs()))
    {
        m_rebootWait = false;
        if (!queued)
        {
            m_device->GetFirmwareCompleteText(text);
            if (text.isNotEmpty())
                QueueNotice(text);
        }
    }
}
}

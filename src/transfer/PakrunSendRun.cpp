#include "app/Clock.h"
#include "app/PlainFile.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "comm/wire/SysExFileCheck.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunSendRun.h"
#include "transfer/SendProgress.h"
#include "transfer/PakrunSettings.h"
#include "transfer/PakrunState.h"
#include "transfer/pkDevice.h"
#include "transfer/pkSheet.h"
#include "transfer/SendEffects.h"
#include "transfer/ToolTrace.h"
#include "transfer/TransferPlan.h"
#include "transfer/TransferTexts.h"

namespace transfer
{
namespace
{
// What a bank send's items are called; empty for a send that is not a bank.
juce::String BankItemWords(int kind)
{
    switch (kind)
    {
        case pkDevice::FT_PRESET_BANK:
        case pkDevice::FT_ALL_PRESET_BANKS:
        case pkDevice::FT_FACTORY_PRESET_BANKS: return "presets";
        case pkDevice::FT_CAB_BANK:
        case pkDevice::FT_ALL_CAB_BANKS: return "cabs";
        case pkDevice::FT_NAM_BANK: return "NAM models";
        default: return {};
    }
}

const char* const kNotValidText = "The selected file is not valid for the connected device.";
const char* const kTooLargeText = "The selected file is too large to be sent to the device.";
const char* const kNotNamText = "The selected file is not a NAM A2 model.";
const char* const kNotReadableText = "The selected file can not be read. Choose a file of data, not a folder, a "
                                     "link to a missing file or a pipe.";
constexpr juce::uint8 kAnyModelOfMaker = 254;
}

PakrunSendRun::PakrunSendRun(PakrunDialog& window, const PakrunLinks& links, PakrunState& state,
                             PakrunSettings& settings, const ToolTrace& trace,
                             std::function<void(const juce::String&)> notify)
    : m_window(window), m_links(links), m_state(state), m_settings(settings), m_trace(trace),
      m_notify(std::move(notify))
{
}

juce::uint32 PakrunSendRun::NowMs() const
{
    return static_cast<juce::uint32>(m_links.clock->NowMs());
}

void PakrunSendRun::OpenSendFile(const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return;
    // Nothing is chosen from what cannot be read; the file chosen before stays.
    const auto refuseUnreadable = [this] {
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, kNotReadableText,
                         "OK", &m_window);
    };
    if (!app::IsPlainFile(file))
        return refuseUnreadable();
    if (file.getSize() > kMaxSendFileBytes)
    {
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, kTooLargeText, "OK",
                         &m_window);
        return;
    }
    m_settings.WriteFolder(true, file.getParentDirectory().getFullPathName());
    juce::MemoryBlock data;
    if (file.hasFileExtension(".nam"))
    {
        juce::uint32 code = 0;
        if (!LUM_NAM::LoadNamModelForSlot(file, LUM_NAM::kNamSlotBank, m_state.versionModel, data, &code))
        {
            ClearSendData();
            ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle,
                             code == LUM_NAM::NAM_READ_LEVELS ? LUM_NAM::ReportNamLevelsOutOfRange(file)
                                                              : juce::String(kNotNamText),
                             "OK", &m_window);
            return;
        }
    }
    else if (!file.loadFileAsData(data))
        return refuseUnreadable();
    SetSendData(data, file.getFullPathName(), false);
}

void PakrunSendRun::ClearSendData()
{
    m_state.sendData.reset();
    m_state.sendPath.clear();
    m_state.sendName.clear();
    m_state.sendIsFirmware = false;
}

void PakrunSendRun::SetSendData(const juce::MemoryBlock& block, const juce::String& path, bool firmware)
{
    if (!m_state.sendMode || m_state.device == nullptr)
        return;
    m_state.device->SetDeviceInfo(m_state.deviceEntry.model, m_state.version, m_state.deviceInfo);
    juce::String text;
    const int kind = m_state.device->ClassifyFile(block, text);
    if (kind < pkDevice::FT_PRESET)
    {
        ClearSendData();
        m_state.sendKind = kind == pkDevice::FT_REFUSED || kind == pkDevice::FT_OTHER_MODEL ? kind : pkDevice::FT_NONE;
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle,
                         m_state.sendKind == pkDevice::FT_NONE ? juce::String(kNotValidText) : text, "OK", &m_window);
        return;
    }
    // Every message is checked before the file is offered for sending.
    const auto damaged = comm::FindDamagedMessage(static_cast<const juce::uint8*>(block.getData()), block.getSize());
    if (damaged.Found())
    {
        ClearSendData();
        m_state.sendKind = pkDevice::FT_REFUSED;
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         comm::DamagedFileText(damaged), "OK", &m_window);
        return;
    }
    if ((kind == pkDevice::FT_NAM_MODEL || kind == pkDevice::FT_NAM_BANK)
        && !LUM_NAM::NamSyxLevelsUsable(static_cast<const juce::uint8*>(block.getData()), block.getSize()))
    {
        ClearSendData();
        m_state.sendKind = pkDevice::FT_REFUSED;
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         LUM_NAM::ReportNamSyxLevelsOutOfRange(juce::File(path).getFileName()), "OK", &m_window);
        return;
    }
    m_state.sendData = block;
    m_state.sendIsFirmware = firmware;
    m_state.sendKind = kind;
    if (firmware)
    {
        m_state.sendName = m_state.deviceEntry.name + " firmware ";
        m_state.sendPath.clear();
    }
    else
    {
        m_state.sendPath = path;
        m_state.sendName = juce::File(path).getFileName();
    }
    m_state.progress = 0.0;
    m_trace.Announce("file " + m_state.sendName);
}

bool PakrunSendRun::StartSend()
{
    m_state.device->SetDeviceInfo(m_state.deviceEntry.model, m_state.version, m_state.deviceInfo);
    m_state.device->SetSendName(m_state.sendName);
    TransferPlan plan;
    if (!m_state.device->SendFile(m_state.sendName, m_state.sendData, plan, *m_links.sheets) || m_state.transferRunning)
        return false;
    auto& sender = m_links.engine->GetMultiMsgSender();
    if (IsRealSysEx(plan.firstRequest))
    {
        m_window.SendRequest(plan.firstRequest);
        m_preSendRequestSent = true;
    }
    if (IsRealSysEx(plan.leadIn))
        sender.SetLeadInMessage(&plan.leadIn, plan.leadInAwaitsReply != 0, plan.leadInWaitMs);
    else
        sender.SetLeadInMessage(nullptr, false, 0);
    if (plan.data.isEmpty())
        return false;
    std::vector<std::pair<juce::uint8, juce::uint32>> rules;
    juce::uint32 defaultMs = 3000;
    for (const auto& rule : plan.rules)
    {
        if (rule.function == 0)
            defaultMs = rule.ms;
        else if (std::none_of(rules.begin(), rules.end(), [&](const auto& r) { return r.first == rule.function; }))
            rules.emplace_back(rule.function, rule.ms);
    }
    sender.SetTimeouts(rules);
    sender.SetDefaultTimeoutMs(defaultMs);
    const auto state = sender.GetState();
    if (state != comm::SysExMultiMsgTimer::Running && state != comm::SysExMultiMsgTimer::Busy)
        sender.SetNoAcknowledgement(!m_state.device->NeedsInputPort() || !plan.acknowledgementsExpected);
    const auto model = m_state.versionReplyOk ? m_state.versionModel : kAnyModelOfMaker;
    // The MIDI buffer delay, when offered, is the pause between messages; without it (and below 2 ms) the sender
    // paces itself by the device's acknowledgements.
    const auto* delay = dynamic_cast<const juce::Slider*>(m_window.FindWidget("sliderBufDelay"));
    const auto interval =
        delay != nullptr && delay->isVisible() ? static_cast<juce::uint32>(juce::jmax(0.0, delay->getValue())) : 1u;
    m_state.sendKind = m_state.device->GetSendKind();
    m_itemEnds = ItemEnds(plan.data);
    m_bankWords = BankItemWords(m_state.sendKind);
    m_firmwareUnderWay = EffectsOfFinishedSend(m_state.sendKind).firmware;
    m_leadInSent = IsRealSysEx(plan.leadIn);
    sender.QueueBytes(plan.data.getData(), plan.data.getSize(), model);
    sender.StartSending(interval);
    m_trace.Announce("sending " + m_state.sendName);
    return true;
}

void PakrunSendRun::FollowSend()
{
    auto& sender = m_links.engine->GetMultiMsgSender();
    const auto state = sender.GetState();
    juce::String text;
    bool show = false;
    bool queued = false;
    if (state == comm::SysExMultiMsgTimer::Running || state == comm::SysExMultiMsgTimer::Busy)
    {
        m_state.transferRunning = true;
    }
    else
    {
        switch (state)
        {
            case comm::SysExMultiMsgTimer::Stopped:
                show = m_state.device != nullptr && m_state.device->GetTransferCancelledText(text);
                break;
            case comm::SysExMultiMsgTimer::Done:
                show = m_state.device != nullptr && m_state.device->GetTransferCompleteText(text);
                TakeEffects(EffectsOfFinishedSend(m_state.sendKind));
                break;
            case comm::SysExMultiMsgTimer::Refused:
                text = DeviceErrorNotice(
                    m_state.device != nullptr
                        ? m_state.device->GetErrorStatusText(static_cast<int>(sender.GetRefusalCode()))
                        : ErrorStatusText(static_cast<int>(sender.GetRefusalCode())));
                text << CutShortPart(sender.GetSentCount());
                show = true;
                break;
            case comm::SysExMultiMsgTimer::OutputClosed:
                // The sender stopped because the output port went away: say so rather than nothing.
                text = kOutputClosedNotice + CutShortPart(sender.GetSentCount());
                show = true;
                break;
            case comm::SysExMultiMsgTimer::TransactionFailed:
            {
                // Stopping the sender forgets how far it got.
                const auto cutShort = CutShortPart(sender.GetSentCount());
                sender.Stop();
                m_notify(kNoResponseNotice + cutShort);
            }
                queued = true;
                break;
            default: break;
        }
        sender.ResetState();
        m_state.transferRunning = false;
        if (m_state.device != nullptr && m_preSendRequestSent)
        {
            juce::MidiMessage request;
            m_state.device->BuildTransferModeMessage(false, request);
            if (IsRealSysEx(request))
                m_window.SendRequest(request);
            m_preSendRequestSent = false;
        }
        if (show)
        {
            m_notify(text);
            queued = true;
        }
    }
    if (m_state.rebootWait && m_state.device != nullptr
        && NowMs() - m_state.rebootWaitStart >= static_cast<juce::uint32>(m_state.device->GetRebootWaitMs()))
    {
        m_state.rebootWait = false;
        if (!queued)
        {
            m_state.device->GetFirmwareCompleteText(text);
            if (text.isNotEmpty())
                m_notify(text);
        }
    }
}

// The message that failed was not taken, nor is the lead-in counted with the data's messages.
juce::String PakrunSendRun::CutShortPart(juce::uint32 sentMessages) const
{
    if (m_firmwareUnderWay)
        return kFirmwareNotInstalledPart;
    const int total = static_cast<int>(m_itemEnds.size());
    if (m_bankWords.isEmpty() || total < 2)
        return {};
    const auto taken = sentMessages - juce::jmin(sentMessages, (m_leadInSent ? 1u : 0u) + 1u);
    return "\n\n" + CutShortText(CountWrittenItems(m_itemEnds, taken), total, m_bankWords);
}

void PakrunSendRun::TakeEffects(const SendEffects& effects)
{
    m_presetsChanged = m_presetsChanged || effects.presets;
    m_cabsChanged = m_cabsChanged || effects.cabs;
    m_namModelsChanged = m_namModelsChanged || effects.namModels;
    m_firmwareSent = m_firmwareSent || effects.firmware;
    if (effects.awaitsReboot)
    {
        m_state.rebootWait = true;
        m_state.rebootWaitStart = NowMs();
        ++m_state.firmwareSendsDone;
    }
}
}

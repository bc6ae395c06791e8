#include "app/Launcher.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "nam/NamSysEx.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunSettings.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkDevice.h"
#include "transfer/pkSheet.h"
#include "app/PlainFile.h"

namespace transfer
{
namespace
{
const char* const kNotValidText = "The selected file is not valid for the connected device.";
const char* const kTooLargeText = "The selected file is too large to be sent to the device.";
const char* const kNotNamText = "The selected file is not a NAM A2 model.";
const char* const kNotReadableText = "The selected file can not be read. Choose a file of data, not a folder, a "
                                     "link to a missing file or a pipe.";
constexpr juce::uint8 kAnyModelOfMaker = 254;
}

void PakrunDialog::OpenSendFile(const juce::File& file)
{
    if (file.getFullPathName().isEmpty())
        return;
    // Nothing is chosen from what cannot be read; the file chosen before stays.
    const auto refuseUnreadable = [this] {
        ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, kNotReadableText, "OK", this);
    };
    if (!app::IsPlainFile(file))
        return refuseUnreadable();
    if (file.getSize() > kMaxSendFileBytes)
    {
        ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, kTooLargeText, "OK", this);
        return;
    }
    m_settings->WriteFolder(true, file.getParentDirectory().getFullPathName());
    juce::MemoryBlock data;
    if (file.hasFileExtension(".nam"))
    {
        juce::uint32 code = 0;
        if (!LUM_NAM::LoadNamModelForSlot(file, LUM_NAM::kNamSlotBank, m_versionModel, data, &code))
        {
            ClearSendData();
            ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, kNotNamText, "OK", this);
            return;
        }
    }
    else if (!file.loadFileAsData(data))
        return refuseUnreadable();
    SetSendData(data, file.getFullPathName(), false);
}

void PakrunDialog::ClearSendData()
{
    m_sendData.reset();
    m_sendPath.clear();
    m_sendName.clear();
    m_sendIsFirmware = false;
}

void PakrunDialog::SetSendData(const juce::MemoryBlock& block, const juce::String& path, bool firmware)
{
    if (!m_sendMode || m_device == nullptr)
        return;
    m_device->SetDeviceInfo(m_deviceEntry.model, m_version, m_deviceInfo);
    juce::String text;
    const int kind = m_device->ClassifyFile(block, text);
    if (kind < pkDevice::FT_PRESET)
    {
        ClearSendData();
        m_sendKind = kind == pkDevice::FT_REFUSED || kind == pkDevice::FT_OTHER_MODEL ? kind : pkDevice::FT_NONE;
        ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle,
                         m_sendKind == pkDevice::FT_NONE ? juce::String(kNotValidText) : text, "OK", this);
        return;
    }
    m_sendData = block;
    m_sendIsFirmware = firmware;
    m_sendKind = kind;
    if (firmware)
    {
        m_sendName = m_deviceEntry.name + " firmware ";
        m_sendPath.clear();
    }
    else
    {
        m_sendPath = path;
        m_sendName = juce::File(path).getFileName();
    }
    m_progress = 0.0;
    m_trace.Announce("file " + m_sendName);
}

bool PakrunDialog::isInterestedInFileDrag(const juce::StringArray& files)
{
    return files.size() == 1 && m_links.engine != nullptr && m_links.engine->IsOutputOpen() && !m_rebootWait
           && !m_transferRunning;
}

void PakrunDialog::fileDragEnter(const juce::StringArray&, int, int)
{
    m_dropHighlight = true;
    repaint();
}

void PakrunDialog::fileDragExit(const juce::StringArray&)
{
    m_dropHighlight = false;
    repaint();
}

void PakrunDialog::filesDropped(const juce::StringArray& files, int, int)
{
    if (!files.isEmpty() && juce::File::isAbsolutePath(files[0]))
    {
        const juce::File dropped(files[0]);
        if (m_sendMode && dropped.existsAsFile())
            OpenSendFile(dropped);
        else if (!m_sendMode && dropped.isDirectory())
            m_settings->WriteFolder(false, dropped.getFullPathName());
    }
    m_dropHighlight = false;
    repaint();
}

void PakrunDialog::StartTransfer()
{
    if (m_device == nullptr || m_links.engine == nullptr)
        return;
    if (!m_sendMode)
    {
        ShowBackupPanel();
        return;
    }
    m_device->SetDeviceInfo(m_deviceEntry.model, m_version, m_deviceInfo);
    m_device->SetSendName(m_sendName);
    TransferPlan plan;
    if (!m_device->SendFile(m_sendName, m_sendData, plan) || m_transferRunning)
        return;
    auto& sender = m_links.engine->GetMultiMsgSender();
    if (IsRealSysEx(plan.firstRequest))
    {
        SendRequest(plan.firstRequest);
        m_preSendRequestSent = true;
    }
    if (IsRealSysEx(plan.leadIn))
        sender.SetLeadInMessage(&plan.leadIn, plan.leadInAwaitsReply != 0, plan.leadInWaitMs);
    else
        sender.SetLeadInMessage(nullptr, false, 0);
    if (plan.data.isEmpty())
        return;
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
        sender.SetNoAcknowledgement(!m_device->NeedsInputPort() || !plan.acknowledgementsExpected);
    const auto model = m_versionReplyOk ? m_versionModel : kAnyModelOfMaker;
    // Without the buffer-delay slider the sender paces itself by the device's acknowledgements.
    const juce::uint32 interval = 1;
    m_sendKind = m_device->GetSendKind();
    sender.QueueBytes(plan.data.getData(), plan.data.getSize(), model);
    sender.StartSending(interval);
    m_progressAnnounced = false;
    m_trace.Announce("sending " + m_sendName);
}

void PakrunDialog::CancelTransfer()
{
    if (m_device == nullptr || m_links.engine == nullptr)
        return;
    if (m_sendMode)
        m_links.engine->GetMultiMsgSender().Stop();
    else if (m_backupBusy)
        m_cancelRequested = true;
}

void PakrunDialog::Browse()
{
    auto& prompts = app::UiPrompts::System();
    juce::File chosen;
    if (m_sendMode)
    {
        const juce::File start(m_settings->ReadFolder(true));
        if (prompts.ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Select a file", start, "*.syx;*.nam", chosen))
            OpenSendFile(chosen);
    }
    else
    {
        const juce::File start(m_settings->ReadFolder(false));
        if (prompts.ChooseFile(app::UiPrompts::ChooserMode::ChooseFolder, "Choose save location", start, {}, chosen))
            m_settings->WriteFolder(false, chosen.getFullPathName());
    }
}

void PakrunDialog::ShowFolder()
{
    if (m_sendMode && m_sendIsFirmware)
    {
        ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle,
                         "The firmware is held in memory and was not written to disk.", "OK", this);
        return;
    }
    const juce::File folder(m_settings->ReadFolder(m_sendMode));
    // Opened with xdg-open given the folder as its one argument: no shell sees the path.
    if (folder.isDirectory())
        GetLauncher().OpenFile(folder);
}
}

#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "online/FirmwareCheckThread.h"
#include "online/FirmwareEvaluation.h"
#include "onlineui/LUMFirmwareUpdate.h"
#include "transfer/FirmwarePackage.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunSettings.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkBackupPanel.h"
#include "transfer/pkDevice.h"
#include "transfer/pkDownloadPopup.h"
#include "transfer/pkFirmwarePanel.h"
#include "transfer/pkMultiFirmwarePanel.h"
#include "transfer/pkSheet.h"
#include "transfer/pkUpdateNotice.h"

namespace transfer
{
juce::Component* PakrunDialog::GetDownloadPopup() const
{
    return m_downloadPopup.get();
}

void PakrunDialog::FollowFirmwareCheck()
{
    CollectFirmwareCheck();
    const bool ready = m_device != nullptr && m_device->HasFirmwareOffers() && m_identified && m_versionReplyOk;
    if (!ready || m_firmwareCheckDone || m_firmwareCheckHold.IsSet(NowMs()))
        return;
    if (m_multiFirmwarePanel != nullptr)
    {
        m_firmwareCheckDone = true;
        return;
    }
    m_firmwareCheckHold.Set(NowMs());
    CheckForFirmwareUpdate();
}

void PakrunDialog::CheckForFirmwareUpdate()
{
    if (m_firmwareThread != nullptr)
        return;
    m_firmwareUpdate = std::make_unique<onlineui::LUMFirmwareUpdate>(
        m_links.skin, m_versionModel, m_version.major, m_version.minor, m_firmwareText, m_links.siteSettings);
    m_firmwareUpdate->addChangeListener(this);
    if (m_firmwareUpdate->SkipsCheck())
    {
        ShowFirmwareNotice(false, {});
        return;
    }
    if (m_offerCache.Holds(m_versionModel, NowMs()))
    {
        ShowFirmwareNotice(true, m_offerCache.GetOffer());
        return;
    }
    m_fetchModel = m_versionModel;
    m_fetchMajor = m_version.major;
    m_fetchMinor = m_version.minor;
    m_firmwareThread = std::make_unique<online::FirmwareCheckThread>();
    m_firmwareThread->Start(m_fetchModel, m_links.siteSettings);
}

void PakrunDialog::CollectFirmwareCheck()
{
    if (m_firmwareThread == nullptr || m_firmwareThread->isThreadRunning())
        return;
    const auto thread = std::move(m_firmwareThread);
    const auto& outcome = thread->m_outcome;
    const bool haveOffer = outcome.read && outcome.offered;
    if (haveOffer)
        m_offerCache.Store(m_fetchModel, NowMs(), outcome.offer);
    else if (outcome.error.isNotEmpty())
        m_trace.Announce("firmware feed " + outcome.error);
    const bool current = m_identified && m_firmwareUpdate != nullptr && m_fetchModel == m_versionModel
                         && m_fetchMajor == m_version.major && m_fetchMinor == m_version.minor;
    if (current)
        ShowFirmwareNotice(haveOffer, outcome.offer);
    else
        m_firmwareCheckHold.Clear();
}

void PakrunDialog::ShowFirmwareNotice(bool haveOffer, const online::FirmwareUpdateInfo& offer)
{
    if (m_firmwareUpdate == nullptr)
        return;
    int status = online::kFirmwareCurrent;
    if (haveOffer && !m_firmwareUpdate->SkipsCheck())
    {
        m_firmwareUpdate->m_offer = offer;
        m_offer = offer;
        status = online::EvaluateFirmwareOffer(offer, m_firmwareUpdate->GetInstalled());
    }
    m_firmwareUpdate->GetLatest(m_latestName, m_latestMajor, m_latestRevision);
    const OfferDecision decision { status,         m_forceFirmwareOffer, m_offer.modelId != 0,
                                   m_versionModel, m_latestMajor,        m_latestRevision };
    m_firmwareAvailable = DecideOfferShown(decision, m_skipList, m_firmwareAvailable);
    m_firmwareCheckDone = true;
    m_firmwareCheckHold.Clear();
    if (m_firmwareAvailable)
        m_trace.Announce("firmware offer " + m_latestName);
}

void PakrunDialog::RefreshUpdateNotice()
{
    auto* notice = Widget<pkUpdateNotice>("updateNotice");
    if (notice == nullptr)
        return;
    const bool covered = m_firmwarePanel != nullptr || m_multiFirmwarePanel != nullptr || m_downloadPopup != nullptr;
    const bool shown = m_sendMode && m_firmwareAvailable && !covered;
    if (shown)
    {
        const bool downloaded = m_sendIsFirmware && !m_sendData.isEmpty();
        notice->SetDone(downloaded);
        if (downloaded)
            notice->SetLines("Firmware " + m_latestName + " downloaded.", "Begin Step 3 to install.");
        else
            notice->SetLines("Firmware " + m_latestName + " is available.", "Click for details.");
    }
    SetVisible(notice, shown);
}

void PakrunDialog::ClickUpdateNotice()
{
    auto* notice = Widget<pkUpdateNotice>("updateNotice");
    if (notice == nullptr)
        return;
    if (!notice->IsDone())
    {
        if (m_firmwareAvailable && !m_firmwareDownloading && m_firmwareUpdate != nullptr)
            ShowFirmwarePanel();
    }
    else if (juce::ModifierKeys::currentModifiers.isCommandDown() && m_sendIsFirmware && !m_sendData.isEmpty())
        SaveDownloadedFirmware();
}

void PakrunDialog::ShowFirmwarePanel()
{
    const auto offered = online::FirmwareVersionText((juce::uint8) m_offer.modelId, m_offer.major, m_offer.revision);
    if (m_firmwarePanel != nullptr)
        removeChildComponent(m_firmwarePanel.get());
    m_firmwarePanel = std::make_unique<pkFirmwarePanel>(m_links.skin, offered, m_firmwareText, m_offer.releaseNotes);
    m_firmwarePanel->SetListener(this);
    m_firmwarePanel->setTopLeftPosition(229, 8);
    addAndMakeVisible(*m_firmwarePanel);
    m_firmwarePanel->toFront(true);
    m_firmwarePanel->grabKeyboardFocus();
    m_trace.Announce("panel NEW FIRMWARE AVAILABLE");
}

bool PakrunDialog::FirmwarePanelOkay(pkPanel* panel)
{
    if (panel != nullptr && panel == m_firmwarePanel.get())
    {
        StartFirmwareDownload();
        return true;
    }
    if (panel != nullptr && panel == m_multiFirmwarePanel)
    {
        CloseFirmwarePanels();
        return true;
    }
    return false;
}

bool PakrunDialog::FirmwarePanelCancel(pkPanel* panel)
{
    if (panel != nullptr && panel == m_firmwarePanel.get())
    {
        if (m_firmwareUpdate != nullptr)
            RememberSkippedOffer(m_skipList, m_versionModel, (int) m_offer.major, (int) m_offer.revision,
                                 m_firmwarePanel->IsSkipTicked());
        CloseFirmwarePanels();
        return true;
    }
    if (panel != nullptr && panel == m_multiFirmwarePanel)
    {
        CloseFirmwarePanels();
        return true;
    }
    return false;
}

void PakrunDialog::CloseFirmwarePanels()
{
    if (m_firmwarePanel != nullptr)
    {
        removeChildComponent(m_firmwarePanel.get());
        m_firmwarePanel.reset();
    }
    if (m_multiFirmwarePanel != nullptr)
    {
        m_multiFirmwarePanel->SetListener(nullptr);
        removeChildComponent(m_multiFirmwarePanel);
        m_multiFirmwarePanel = nullptr;
    }
    repaint();
}

void PakrunDialog::StartFirmwareDownload()
{
    CloseFirmwarePanels();
    if (m_firmwareUpdate == nullptr)
        return;
    auto* updater = m_firmwareUpdate.get();
    m_downloadPopup = std::make_unique<pkDownloadPopup>(*updater);
    // Hiding the updater's progress ends its download at its next tick, as cancelled.
    m_downloadPopup->onCancel = [updater] { updater->setVisible(false); };
    addAndMakeVisible(*m_downloadPopup);
    m_downloadPopup->toFront(true);
    m_downloadPopup->grabKeyboardFocus();
    if (!updater->StartDownload())
    {
        removeChildComponent(m_downloadPopup.get());
        m_downloadPopup.reset();
        ShowSheetMessage(juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle, "Download error.", "OK", this);
        return;
    }
    m_firmwareDownloading = true;
    if (auto* label = updater->GetProgressLabel())
        label->setText("Downloading " + pkDevice::GetShortModelName(m_deviceEntry.model, m_deviceEntry.name)
                           + " firmware " + m_latestName + juce::String::fromUTF8("\xe2\x80\xa6"),
                       juce::dontSendNotification);
    m_trace.Announce("downloading firmware " + m_latestName);
}

void PakrunDialog::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == m_firmwareUpdate.get())
        OnFirmwareDownloadDone();
}

void PakrunDialog::OnFirmwareDownloadDone()
{
    if (m_firmwareUpdate == nullptr)
        return;
    m_firmwareDownloading = false;
    if (m_downloadPopup != nullptr)
    {
        removeChildComponent(m_downloadPopup.get());
        m_downloadPopup.reset();
    }
    m_firmwareUpdate->setVisible(true);
    const int result = m_firmwareUpdate->GetDownloadResult();
    if (result == online::DownloadThread::kCanceled)
    {
        ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, "Update canceled.", "OK", this);
        return;
    }
    const auto* data = m_firmwareUpdate->GetDownloadedData();
    if (result != online::DownloadThread::kWritten || data == nullptr || data->isEmpty())
    {
        ShowSheetMessage(juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle, "Download error.", "OK", this);
        return;
    }
    if (m_offer.isZip)
    {
        ShowMultiFirmwarePanel(*data);
        return;
    }
    // Nothing downloaded reaches the device unchecked: one whole firmware upload for this model.
    const auto problem = CheckFirmwareImage(*data, m_versionModel, kMaxPackageMemberBytes);
    if (problem.isNotEmpty())
    {
        m_trace.Announce("firmware refused " + problem);
        ShowSheetMessage(juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle, problem, "OK", this);
        return;
    }
    // The firmware is the block to send: the send page shows it, uncovered.
    panelShowSendMode();
    SetSendData(*data, {}, true);
    if (m_sendIsFirmware)
        m_trace.Announce("firmware downloaded " + m_latestName);
}

void PakrunDialog::ShowMultiFirmwarePanel(const juce::MemoryBlock& package)
{
    auto* panel = m_device != nullptr ? m_device->GetFirmwarePanel() : nullptr;
    if (panel == nullptr)
        return;
    m_multiFirmwarePanel = panel;
    panel->versionInfo = m_version;
    panel->deviceInfo = m_deviceInfo;
    panel->zipData = package;
    panel->offer = m_offer;
    panel->sendingIndex = -1;
    panel->programmingIndex = -1;
    panel->summary = MultiFileSummary(panel->GetDeviceName(), m_offer.major, m_offer.revision, m_offer.files.size());
    panel->BuildFileRows();
    panel->SetListener(this);
    panel->setTopLeftPosition(229, 8);
    RefreshMultiFirmwarePanel();
    addAndMakeVisible(panel);
    panel->toFront(true);
    panel->grabKeyboardFocus();
    m_trace.Announce("panel INSTALL FIRMWARE " + juce::String(panel->GetRowCount()) + " files");
}

void PakrunDialog::RefreshMultiFirmwarePanel()
{
    auto* panel = m_multiFirmwarePanel;
    if (panel == nullptr)
        return;
    // A package file's send has ended once the sender is idle again; sent whole, the device programs it.
    const bool senderIdle =
        m_links.engine == nullptr || m_links.engine->GetMultiMsgSender().GetState() == comm::SysExMultiMsgTimer::Idle;
    if (m_packageSendPending && !m_transferRunning && senderIdle)
    {
        m_packageSendPending = false;
        if (m_firmwareSendsDone != m_packageSendsBefore)
            panel->programmingIndex = panel->sendingIndex;
    }
    panel->RefreshRows(m_transferRunning, m_rebootWait, m_identified, m_progress);
}

void PakrunDialog::panelSendFirmware(const juce::MemoryBlock& block)
{
    // Each file of a package is checked as a downloaded firmware is.
    const auto problem = CheckFirmwareImage(block, m_versionModel, kMaxPackageMemberBytes);
    if (problem.isNotEmpty())
    {
        if (m_multiFirmwarePanel != nullptr)
            m_multiFirmwarePanel->sendingIndex = -1;
        m_trace.Announce("firmware refused " + problem);
        ShowSheetMessage(juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle, problem, "OK", this);
        return;
    }
    SetSendMode(true);
    SetSendData(block, {}, true);
    m_packageSendsBefore = m_firmwareSendsDone;
    StartTransfer();
    m_packageSendPending =
        m_links.engine != nullptr && m_links.engine->GetMultiMsgSender().GetState() != comm::SysExMultiMsgTimer::Idle;
}

void PakrunDialog::panelStopTransfer()
{
    if (m_device == nullptr || m_links.engine == nullptr)
        return;
    if (m_sendMode)
        m_links.engine->GetMultiMsgSender().Stop();
    else
        m_cancelRequested = true;
}

void PakrunDialog::CloseAllPanels()
{
    CloseFirmwarePanels();
    if (m_device != nullptr && m_device->GetBackupPanel() != nullptr)
        removeChildComponent(m_device->GetBackupPanel());
}

void PakrunDialog::panelShowSendMode()
{
    CloseAllPanels();
    SetSendMode(true);
    m_trace.Announce("send page shown");
}

void PakrunDialog::panelClose()
{
    CloseAllPanels();
    SetSendMode(false);
}

void PakrunDialog::SaveDownloadedFirmware()
{
    const juce::File folder(m_settings->ReadFolder(false));
    const auto suggested = folder.getChildFile(SuggestedFirmwareName(m_offer.firmwareUrl));
    juce::File chosen;
    if (!app::UiPrompts::System().ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Save Firmware", suggested, "*.syx",
                                             chosen))
        return;
    if (!chosen.getFileExtension().equalsIgnoreCase(".syx"))
        chosen = juce::File(chosen.getFullPathName() + ".syx");
    // Written beside the target and moved over it, so an old file is never lost to a failed write.
    juce::TemporaryFile temporary(chosen);
    const bool written = temporary.getFile().replaceWithData(m_sendData.getData(), m_sendData.getSize())
                         && temporary.overwriteTargetFileWithTemporary();
    if (!written)
    {
        ShowSheetMessage(juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         "The firmware could not be written to " + chosen.getFullPathName() + ".", "OK", this);
        return;
    }
    m_settings->WriteFolder(false, chosen.getParentDirectory().getFullPathName());
}
}

#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "online/FirmwareCheckThread.h"
#include "online/FirmwareEvaluation.h"
#include "onlineui/LUMFirmwareUpdate.h"
#include "transfer/FirmwarePackage.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunFirmwareOffer.h"
#include "transfer/PakrunSettings.h"
#include "transfer/PakrunState.h"
#include "transfer/pkDevice.h"
#include "transfer/pkDownloadPopup.h"
#include "transfer/pkFirmwarePanel.h"
#include "transfer/pkMultiFirmwarePanel.h"
#include "transfer/pkSheet.h"
#include "transfer/pkUpdateNotice.h"
#include "transfer/ToolTrace.h"
#include "transfer/TransferTexts.h"

namespace transfer
{
PakrunFirmwareOffer::PakrunFirmwareOffer(PakrunDialog& window, const PakrunLinks& links, const PakrunState& state,
                                         PakrunSettings& settings, const ToolTrace& trace)
    : m_window(window), m_links(links), m_state(state), m_settings(settings), m_trace(trace),
      m_skipList(settings.ReadSkipList())
{
}

PakrunFirmwareOffer::~PakrunFirmwareOffer() = default;

juce::uint32 PakrunFirmwareOffer::NowMs() const
{
    return static_cast<juce::uint32>(m_links.clock->NowMs());
}

void PakrunFirmwareOffer::ForgetDevice()
{
    m_firmwareCheckDone = false;
    m_firmwareAvailable = false;
    m_forceFirmwareOffer = false;
    m_firmwareCheckHold.Clear();
}

void PakrunFirmwareOffer::ForceOffer(int model)
{
    RemoveSkipEntriesOf(m_skipList, model);
    m_forceFirmwareOffer = true;
}

void PakrunFirmwareOffer::FollowFirmwareCheck()
{
    CollectFirmwareCheck();
    const bool ready = m_state.device != nullptr && m_state.device->HasFirmwareOffers() && m_state.identified
                       && m_state.versionReplyOk;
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

void PakrunFirmwareOffer::CheckForFirmwareUpdate()
{
    if (m_firmwareThread != nullptr)
        return;
    m_firmwareUpdate = std::make_unique<onlineui::LUMFirmwareUpdate>(
        m_links.skin, m_state.versionModel, m_state.version.major, m_state.version.minor, m_state.firmwareText,
        m_links.siteSettings, m_links.launcher);
    m_firmwareUpdate->ReadSettings(&m_settings.GetFile());
    m_firmwareUpdate->addChangeListener(this);
    if (m_firmwareUpdate->SkipsCheck())
    {
        ShowFirmwareNotice(false, {});
        return;
    }
    if (m_offerCache.Holds(m_state.versionModel, NowMs()))
    {
        ShowFirmwareNotice(true, m_offerCache.GetOffer());
        return;
    }
    m_fetchModel = m_state.versionModel;
    m_fetchMajor = m_state.version.major;
    m_fetchMinor = m_state.version.minor;
    m_firmwareThread = std::make_unique<online::FirmwareCheckThread>();
    m_firmwareThread->Start(m_fetchModel, m_links.siteSettings);
}

void PakrunFirmwareOffer::CollectFirmwareCheck()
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
    const bool current = m_state.identified && m_firmwareUpdate != nullptr && m_fetchModel == m_state.versionModel
                         && m_fetchMajor == m_state.version.major && m_fetchMinor == m_state.version.minor;
    if (current)
        ShowFirmwareNotice(haveOffer, outcome.offer);
    else
        m_firmwareCheckHold.Clear();
}

void PakrunFirmwareOffer::ShowFirmwareNotice(bool haveOffer, const online::FirmwareUpdateInfo& offer)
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
    const OfferDecision decision { status,        m_forceFirmwareOffer, m_offer.modelId != 0, m_state.versionModel,
                                   m_latestMajor, m_latestRevision };
    m_firmwareAvailable = DecideOfferShown(decision, m_skipList, m_firmwareAvailable);
    m_firmwareCheckDone = true;
    m_firmwareCheckHold.Clear();
    if (m_firmwareAvailable)
        m_trace.Announce("firmware offer " + m_latestName);
}

void PakrunFirmwareOffer::RefreshUpdateNotice()
{
    auto* notice = dynamic_cast<pkUpdateNotice*>(m_window.FindWidget("updateNotice"));
    if (notice == nullptr)
        return;
    const bool covered = m_firmwarePanel != nullptr || m_multiFirmwarePanel != nullptr || m_downloadPopup != nullptr;
    const bool shown = m_state.sendMode && m_firmwareAvailable && !covered;
    if (shown)
    {
        const bool downloaded = m_state.sendIsFirmware && !m_state.sendData.isEmpty();
        notice->SetDone(downloaded);
        if (downloaded)
            notice->SetLines("Firmware " + m_latestName + " downloaded.", "Begin Step 3 to install.");
        else
            notice->SetLines("Firmware " + m_latestName + " is available.", "Click for details.");
    }
    if (notice->isVisible() != shown)
        notice->setVisible(shown);
}

void PakrunFirmwareOffer::ClickUpdateNotice()
{
    auto* notice = dynamic_cast<pkUpdateNotice*>(m_window.FindWidget("updateNotice"));
    if (notice == nullptr)
        return;
    if (!notice->IsDone())
    {
        if (m_firmwareAvailable && !m_firmwareDownloading && m_firmwareUpdate != nullptr)
            ShowFirmwarePanel();
    }
    else if (juce::ModifierKeys::currentModifiers.isCommandDown() && m_state.sendIsFirmware
             && !m_state.sendData.isEmpty())
        SaveDownloadedFirmware();
}

void PakrunFirmwareOffer::ShowFirmwarePanel()
{
    const auto offered = online::FirmwareVersionText((juce::uint8) m_offer.modelId, m_offer.major, m_offer.revision);
    if (m_firmwarePanel != nullptr)
        m_window.removeChildComponent(m_firmwarePanel.get());
    m_firmwarePanel =
        std::make_unique<pkFirmwarePanel>(m_links.skin, offered, m_state.firmwareText, m_offer.releaseNotes);
    m_firmwarePanel->SetListener(&m_window);
    m_firmwarePanel->setTopLeftPosition(229, 8);
    m_window.addAndMakeVisible(*m_firmwarePanel);
    m_firmwarePanel->toFront(true);
    m_firmwarePanel->grabKeyboardFocus();
    m_window.UpdateControlsCover();
    m_trace.Announce("panel NEW FIRMWARE AVAILABLE");
}

bool PakrunFirmwareOffer::FirmwarePanelOkay(pkPanel* panel)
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

bool PakrunFirmwareOffer::FirmwarePanelCancel(pkPanel* panel)
{
    if (panel != nullptr && panel == m_firmwarePanel.get())
    {
        if (m_firmwareUpdate != nullptr)
            RememberSkippedOffer(m_skipList, m_state.versionModel, (int) m_offer.major, (int) m_offer.revision,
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

void PakrunFirmwareOffer::CloseFirmwarePanels()
{
    if (m_firmwarePanel != nullptr)
    {
        m_window.removeChildComponent(m_firmwarePanel.get());
        m_firmwarePanel.reset();
    }
    if (m_multiFirmwarePanel != nullptr)
    {
        m_multiFirmwarePanel->SetListener(nullptr);
        m_window.removeChildComponent(m_multiFirmwarePanel);
        m_multiFirmwarePanel = nullptr;
    }
    m_window.UpdateControlsCover();
    m_window.repaint();
}

void PakrunFirmwareOffer::StartFirmwareDownload()
{
    CloseFirmwarePanels();
    if (m_firmwareUpdate == nullptr)
        return;
    auto* updater = m_firmwareUpdate.get();
    m_downloadPopup = std::make_unique<pkDownloadPopup>(*updater);
    // Hiding the updater's progress ends its download at its next tick, as cancelled.
    m_downloadPopup->onCancel = [updater] { updater->setVisible(false); };
    m_window.addAndMakeVisible(*m_downloadPopup);
    m_downloadPopup->toFront(true);
    m_downloadPopup->grabKeyboardFocus();
    if (!updater->StartDownload())
    {
        m_window.removeChildComponent(m_downloadPopup.get());
        m_downloadPopup.reset();
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         "Download error.", "OK", &m_window);
        return;
    }
    m_firmwareDownloading = true;
    if (auto* label = updater->GetProgressLabel())
        label->setText("Downloading " + pkDevice::GetShortModelName(m_state.deviceEntry.model, m_state.deviceEntry.name)
                           + " firmware " + m_latestName + juce::String::fromUTF8("\xe2\x80\xa6"),
                       juce::dontSendNotification);
    m_trace.Announce("downloading firmware " + m_latestName);
}

void PakrunFirmwareOffer::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == m_firmwareUpdate.get())
        OnFirmwareDownloadDone();
}

void PakrunFirmwareOffer::OnFirmwareDownloadDone()
{
    if (m_firmwareUpdate == nullptr)
        return;
    m_firmwareDownloading = false;
    if (m_downloadPopup != nullptr)
    {
        m_window.removeChildComponent(m_downloadPopup.get());
        m_downloadPopup.reset();
    }
    m_firmwareUpdate->setVisible(true);
    const int result = m_firmwareUpdate->GetDownloadResult();
    if (result == online::DownloadThread::kCanceled)
    {
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, "Update canceled.",
                         "OK", &m_window);
        return;
    }
    const auto* data = m_firmwareUpdate->GetDownloadedData();
    if (result != online::DownloadThread::kWritten || data == nullptr || data->isEmpty())
    {
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         "Download error.", "OK", &m_window);
        return;
    }
    if (m_offer.isZip)
    {
        ShowMultiFirmwarePanel(*data);
        return;
    }
    // Nothing downloaded reaches the device unchecked: one whole firmware upload for this model.
    const auto problem = CheckFirmwareImage(*data, m_state.versionModel, kMaxPackageMemberBytes);
    if (problem.isNotEmpty())
    {
        m_trace.Announce("firmware refused " + problem);
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle, problem, "OK",
                         &m_window);
        return;
    }
    // The firmware is the block to send: the send page shows it, uncovered.
    m_window.panelShowSendMode();
    m_window.Send().SetSendData(*data, {}, true);
    if (m_state.sendIsFirmware)
        m_trace.Announce("firmware downloaded " + m_latestName);
}

void PakrunFirmwareOffer::ShowMultiFirmwarePanel(const juce::MemoryBlock& package)
{
    auto* panel = m_state.device != nullptr ? m_state.device->GetFirmwarePanel() : nullptr;
    if (panel == nullptr)
        return;
    m_multiFirmwarePanel = panel;
    panel->versionInfo = m_state.version;
    panel->deviceInfo = m_state.deviceInfo;
    panel->zipData = package;
    panel->offer = m_offer;
    panel->sendingIndex = -1;
    panel->programmingIndex = -1;
    panel->summary = MultiFileSummary(panel->GetDeviceName(), m_offer.major, m_offer.revision, m_offer.files.size());
    panel->BuildFileRows();
    panel->SetListener(&m_window);
    panel->setTopLeftPosition(229, 8);
    RefreshMultiFirmwarePanel();
    m_window.addAndMakeVisible(panel);
    panel->toFront(true);
    panel->grabKeyboardFocus();
    m_window.UpdateControlsCover();
    m_trace.Announce("panel INSTALL FIRMWARE " + juce::String(panel->GetRowCount()) + " files");
}

void PakrunFirmwareOffer::RefreshMultiFirmwarePanel()
{
    auto* panel = m_multiFirmwarePanel;
    if (panel == nullptr)
        return;
    // A package file's send has ended once the sender is idle again; sent whole, the device programs it.
    const bool senderIdle =
        m_links.engine == nullptr || m_links.engine->GetMultiMsgSender().GetState() == comm::SysExMultiMsgTimer::Idle;
    if (m_packageSendPending && !m_state.transferRunning && senderIdle)
    {
        m_packageSendPending = false;
        if (m_state.firmwareSendsDone != m_packageSendsBefore)
            panel->programmingIndex = panel->sendingIndex;
    }
    panel->RefreshRows(m_state.transferRunning, m_state.rebootWait, m_state.identified, m_state.progress);
}

void PakrunFirmwareOffer::SendPackageFile(const juce::MemoryBlock& block)
{
    // Each file of a package is checked as a downloaded firmware is.
    const auto problem = CheckFirmwareImage(block, m_state.versionModel, kMaxPackageMemberBytes);
    if (problem.isNotEmpty())
    {
        if (m_multiFirmwarePanel != nullptr)
            m_multiFirmwarePanel->sendingIndex = -1;
        m_trace.Announce("firmware refused " + problem);
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle, problem, "OK",
                         &m_window);
        return;
    }
    m_window.SetSendMode(true);
    m_window.Send().SetSendData(block, {}, true);
    m_packageSendsBefore = m_state.firmwareSendsDone;
    m_window.StartTransfer();
    m_packageSendPending =
        m_links.engine != nullptr && m_links.engine->GetMultiMsgSender().GetState() != comm::SysExMultiMsgTimer::Idle;
}

void PakrunFirmwareOffer::SaveDownloadedFirmware()
{
    const juce::File folder(m_settings.ReadFolder(false));
    const auto suggested = folder.getChildFile(SuggestedFirmwareName(m_offer.firmwareUrl));
    juce::File chosen;
    jassert(m_links.prompts != nullptr);
    if (!m_links.prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Save Firmware", suggested, "*.syx",
                                     chosen))
        return;
    if (!chosen.getFileExtension().equalsIgnoreCase(".syx"))
        chosen = juce::File(chosen.getFullPathName() + ".syx");
    // Written beside the target and moved over it, so an old file is never lost to a failed write.
    juce::TemporaryFile temporary(chosen);
    const bool written = temporary.getFile().replaceWithData(m_state.sendData.getData(), m_state.sendData.getSize())
                         && temporary.overwriteTargetFileWithTemporary();
    if (!written)
    {
        ShowSheetMessage(*m_links.sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                         "The firmware could not be written to " + chosen.getFullPathName() + ".", "OK", &m_window);
        return;
    }
    m_settings.WriteFolder(false, chosen.getParentDirectory().getFullPathName());
}
}

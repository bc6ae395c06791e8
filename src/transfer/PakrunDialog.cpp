#include "transfer/PakrunDialog.h"
#include "app/Clock.h"
#include "comm/engine/MidiProcessing.h"
#include "transfer/PakrunSettings.h"
#include "transfer/pkBackupPanel.h"
#include "online/FirmwareCheckThread.h"
#include "onlineui/LUMFirmwareUpdate.h"
#include "transfer/pkDevice.h"
#include "transfer/pkDownloadPopup.h"
#include "transfer/pkFirmwarePanel.h"
#include "transfer/pkMultiFirmwarePanel.h"
#include "transfer/pkSheet.h"
#include "transfer/TransferTexts.h"

namespace transfer
{
PakrunDialog::PakrunDialog(const PakrunLinks& links)
    : ComponentComm(links.engine), m_links(links), m_settings(std::make_unique<PakrunSettings>(links.applicationData))
{
    if (m_links.clock == nullptr)
        m_links.clock = &app::Clock::System();
    setName("Pakrun");
    setOpaque(true);
    setWantsKeyboardFocus(true);
    m_skipList = m_settings->ReadSkipList();
    RegisterSheetHost(this, m_links.skin);
    InitializeSkinComponents();
    if (auto* notice = FindWidget("updateNotice"))
        if (auto* button = dynamic_cast<juce::Button*>(notice))
            button->onClick = [this] { ClickUpdateNotice(); };
    setSize(kWidth, kHeight);
    startTimer(kTickMs);
}

PakrunDialog::~PakrunDialog()
{
    stopTimer();
    m_backupPollTimer.stopTimer();
    m_backupWakeup->Detach();
    CancelBackupRequest();
    CloseFirmwarePanels();
    if (m_device != nullptr && m_device->GetBackupPanel() != nullptr)
        removeChildComponent(m_device->GetBackupPanel());
    cancelPendingUpdate();
    if (GetSheetHost() == this)
        RegisterSheetHost(nullptr, nullptr);
    m_settings->WriteSkipList(m_skipList);
    m_settings->RemoveLegacyFlag();
    m_settings->SaveIfNeeded();
    m_deviceLock.reset();
}

juce::uint32 PakrunDialog::NowMs() const
{
    return static_cast<juce::uint32>(m_links.clock->NowMs());
}

void PakrunDialog::QueueNotice(const juce::String& text)
{
    m_noticeText = text;
    m_noticePending = true;
    triggerAsyncUpdate();
}

void PakrunDialog::handleAsyncUpdate()
{
    if (!m_noticePending)
        return;
    m_noticePending = false;
    m_trace.Announce("notice "
                     + m_noticeText.upToFirstOccurrenceOf("\n", false, false).fromLastOccurrenceOf("]]", false, false));
    if (m_links.showNotice)
        m_links.showNotice(m_noticeText);
    else
        ShowSheetMessage(juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, m_noticeText, "OK", this);
}

juce::Component* PakrunDialog::FindWidget(const juce::String& name) const
{
    const auto found = m_widgetsByName.find(name);
    return found != m_widgetsByName.end() ? found->second : nullptr;
}
}

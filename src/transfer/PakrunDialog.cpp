/*
 * Sets up the transfer window, takes it down again and shows its notices. The constructor claims
 * the shared sheet context before the skin widgets are built and starts the tick last; the
 * destructor stops the tick first, closes the running parts and panels, gives the context back and
 * saves the settings. Notices pass through QueueNotice to an async update, so they are shown after
 * the caller has returned.
 */
#include "transfer/PakrunDialog.h"
#include "app/Clock.h"
#include "comm/engine/MidiProcessing.h"
#include "transfer/BackupFileStream.h"
#include "transfer/PakrunSettings.h"
#include "transfer/pkBackupPanel.h"
#include "transfer/pkDevice.h"
#include "transfer/pkSheet.h"
#include "transfer/pkTextPanel.h"
#include "transfer/TransferTexts.h"

namespace transfer
{
PakrunDialog::PakrunDialog(const PakrunLinks& links)
    : ComponentComm(links.engine), m_links(links), m_settings(std::make_unique<PakrunSettings>(links.applicationData))
{
    if (m_links.clock == nullptr)
        m_links.clock = &app::Clock::System();
    m_settings->DefaultMissingFolders(juce::File::getSpecialLocation(juce::File::userHomeDirectory));
    // A run killed in the middle of a backup left its temporary file in the receive folder.
    BackupFileStream::RemoveLeftovers(m_settings->ReadReceiveFolder());
    setName("Pakrun");
    setComponentID("transfer.tool");
    setOpaque(true);
    setWantsKeyboardFocus(true);
    jassert(m_links.sheets != nullptr);
    m_links.sheets->host = this;
    m_links.sheets->skin = m_links.skin;
    InitializeSkinComponents();
    setSize(kWidth, kHeight);
    startTimer(kTickMs);
}

PakrunDialog::~PakrunDialog()
{
    stopTimer();
    m_backup.Close();
    CloseTextPanel();
    m_firmware.CloseFirmwarePanels();
    // The window does not own the device object, so its panel is only detached here.
    if (m_state.device != nullptr && m_state.device->GetBackupPanel() != nullptr)
        removeChildComponent(m_state.device->GetBackupPanel());
    cancelPendingUpdate();
    // Another window may have become the host since; its entries must stay.
    if (m_links.sheets->host == this)
    {
        m_links.sheets->host = nullptr;
        m_links.sheets->skin = nullptr;
    }
    m_settings->WriteSkipList(m_firmware.GetSkipList());
    m_settings->RemoveLegacyFlag();
    m_settings->SaveIfNeeded();
    m_deviceLock.reset();
}

juce::uint32 PakrunDialog::NowMs() const
{
    return static_cast<juce::uint32>(m_links.clock->NowMs());
}

// Holds a single notice: a second one queued before the update runs replaces the first.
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
    // Traces the first line only, without anything up to its last "]]": "[[a]]Done" is traced as
    // "notice Done".
    m_trace.Announce("notice "
                     + m_noticeText.upToFirstOccurrenceOf("\n", false, false).fromLastOccurrenceOf("]]", false, false));
    if (m_links.showNotice)
        m_links.showNotice(m_noticeText);
    else
        ShowSheetMessage(Sheets(), juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle, m_noticeText, "OK", this);
}

bool PakrunDialog::AreEyesShown() const
{
    const auto* eyes = FindWidget("svgBotEyes");
    return eyes != nullptr && eyes->isVisible();
}

void PakrunDialog::paint(juce::Graphics& g)
{
    m_widgets.PaintBackdrop(g);
    if (m_dropHighlight)
        m_widgets.PaintDropTarget(g);
}
}

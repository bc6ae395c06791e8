#include "app/Launcher.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunSettings.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkDevice.h"
#include "transfer/pkSheet.h"

namespace transfer
{
bool PakrunDialog::isInterestedInFileDrag(const juce::StringArray& files)
{
    return files.size() == 1 && m_links.engine != nullptr && m_links.engine->IsOutputOpen() && !m_state.rebootWait
           && !m_state.transferRunning;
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
        if (m_state.sendMode && dropped.existsAsFile())
            m_send.OpenSendFile(dropped);
        else if (!m_state.sendMode && dropped.isDirectory())
            m_settings->WriteFolder(false, dropped.getFullPathName());
    }
    m_dropHighlight = false;
    repaint();
}

void PakrunDialog::StartTransfer()
{
    if (m_state.device == nullptr || m_links.engine == nullptr)
        return;
    if (!m_state.sendMode)
    {
        ShowBackupPanel();
        return;
    }
    if (m_send.StartSend())
        m_view.AnnounceNextProgress();
}

void PakrunDialog::CancelTransfer()
{
    if (m_state.device == nullptr || m_links.engine == nullptr)
        return;
    if (m_state.sendMode)
        m_links.engine->GetMultiMsgSender().Stop();
    else if (m_backup.IsBackupBusy())
        m_backup.RequestCancel();
}

bool PakrunDialog::MayClose()
{
    if (!IsBusy())
        return true;
    const auto* what = m_state.sendMode ? "A file is being sent to the " : "A backup is being received from the ";
    if (!ShowSheetOkCancel(Sheets(), juce::MessageBoxIconType::WarningIcon, "Corvane",
                           juce::String(what) + m_state.deviceEntry.name
                               + ".\nClosing Pakrun now stops it, which can leave a memory slot half-written."
                                 "\n\nStop the transfer and close Pakrun?",
                           "Stop and Close", "Keep Going", this))
        return false;
    CancelTransfer();
    return true;
}

void PakrunDialog::Browse()
{
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    juce::File chosen;
    if (m_state.sendMode)
    {
        const juce::File start(m_settings->ReadFolder(true));
        if (prompts.ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Select a file", start, "*.syx;*.nam", chosen))
            m_send.OpenSendFile(chosen);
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
    if (m_state.sendMode && m_state.sendIsFirmware)
    {
        ShowSheetMessage(Sheets(), juce::MessageBoxIconType::InfoIcon, kTransferNoticeTitle,
                         "The firmware is held in memory and was not written to disk.", "OK", this);
        return;
    }
    const juce::File folder(m_settings->ReadFolder(m_state.sendMode));
    // Opened with xdg-open given the folder as its one argument: no shell sees the path.
    if (folder.isDirectory())
        OpenFolder(folder);
}
}

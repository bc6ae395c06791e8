#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunSettings.h"
#include "transfer/pkBackupPanel.h"
#include "transfer/pkDevice.h"
#include "transfer/pkFirmwarePanel.h"
#include "transfer/pkMultiFirmwarePanel.h"
#include "transfer/pkTextPanel.h"

namespace transfer
{
juce::File PakrunDialog::GetReceiveFolder() const
{
    return m_settings->ReadReceiveFolder();
}

void PakrunDialog::SetReceiveFolder(const juce::File& folder)
{
    m_settings->WriteFolder(false, folder.getFullPathName());
}

bool PakrunDialog::IsBackupPanelShown() const
{
    const auto* panel = m_state.device != nullptr ? m_state.device->GetBackupPanel() : nullptr;
    return panel != nullptr && panel->getParentComponent() == this && panel->isVisible();
}

bool PakrunDialog::IsAnyPanelShown() const
{
    const auto shown = [this](const juce::Component* panel) {
        return panel != nullptr && panel->getParentComponent() == this && panel->isVisible();
    };
    return IsBackupPanelShown() || shown(m_textPanel.get()) || shown(m_firmware.GetFirmwarePanel())
           || shown(m_firmware.GetMultiFirmwarePanel());
}

void PakrunDialog::UpdateControlsCover()
{
    m_widgets.SetCovered({ 229, 8, pkBackupPanel::kWidth, pkBackupPanel::kHeight }, IsAnyPanelShown());
}

void PakrunDialog::ShowBackupPanel()
{
    auto* panel = m_state.device != nullptr ? m_state.device->GetBackupPanel() : nullptr;
    if (panel == nullptr || m_state.sendMode || m_backup.IsBackupBusy())
        return;
    panel->SetDeviceFacts(m_state.deviceEntry.model, m_state.version, m_state.deviceInfo,
                          m_state.device->GetDeviceValue());
    panel->Configure();
    panel->SetListener(this);
    panel->onChoice = [this](const juce::String& choice) { m_trace.Announce("backup choice " + choice); };
    panel->setBounds(229, 8, pkBackupPanel::kWidth, pkBackupPanel::kHeight);
    addAndMakeVisible(panel);
    panel->toFront(true);
    UpdateControlsCover();
    m_trace.Announce("backup selection shown");
}

void PakrunDialog::panelCancel(pkPanel* panel)
{
    if (panel != nullptr && panel == m_textPanel.get())
    {
        CloseTextPanel();
        return;
    }
    if (m_firmware.FirmwarePanelCancel(panel))
        return;
    if (panel != nullptr)
        removeChildComponent(panel);
    UpdateControlsCover();
}

void PakrunDialog::panelOkay(pkPanel* panel)
{
    if (panel != nullptr && panel == m_textPanel.get())
    {
        panelCancel(panel);
        return;
    }
    if (m_firmware.FirmwarePanelOkay(panel))
        return;
    auto* backupPanel = dynamic_cast<pkBackupPanel*>(panel);
    if (backupPanel == nullptr || m_state.device == nullptr || m_links.engine == nullptr || m_backup.IsBackupBusy())
        return;
    BACKUP_SELECTION selection;
    backupPanel->GetSelection(selection);
    removeChildComponent(panel);
    UpdateControlsCover();
    m_backup.Start(selection);
}

void PakrunDialog::panelSendFirmware(const juce::MemoryBlock& block)
{
    m_firmware.SendPackageFile(block);
}

void PakrunDialog::panelStopTransfer()
{
    if (m_state.device == nullptr || m_links.engine == nullptr)
        return;
    if (m_state.sendMode)
        m_links.engine->GetMultiMsgSender().Stop();
    else
        m_backup.RequestCancel();
}

void PakrunDialog::CloseAllPanels()
{
    CloseTextPanel();
    m_firmware.CloseFirmwarePanels();
    if (m_state.device != nullptr && m_state.device->GetBackupPanel() != nullptr)
        removeChildComponent(m_state.device->GetBackupPanel());
    UpdateControlsCover();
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
}

#include "app/KvGlobalConfiguration.h"
#include "device/KvDeviceManager.h"
#include "ir/CaptureCipher.h"
#include "ircapture/IrCaptureDialog.h"
#include "ircapture/IrCaptureSlotList.h"
#include "ircapturejobs/CaptureExport.h"
#include "picker/PickerWindow.h"

namespace ircapture
{
// The slot list in the shared picker, the slot saved last selected.
void IrCaptureDialog::ShowSaveSlotPicker()
{
    const auto* cabs = dynamic_cast<const device::KvDeviceManager*>(m_links.device);
    if (m_picker == nullptr || cabs == nullptr)
        return;
    FillCaptureSlotList(*cabs, IsLumenCapture(), m_pickerItems, m_pickerBanks);
    const auto chosen = m_session.GetChosenSlot();
    m_picker->Show(this, m_pickerItems, m_pickerBanks, chosen ? static_cast<int>(chosen->RowNumber() & 0xFFFF) : 0,
                   false, {});
    m_picker->ShowManageButton(false);
    if (auto* save = m_picker->GetSaveButton())
        save->setVisible(true);
    if (auto* cancel = m_picker->GetCancelButton())
        cancel->setVisible(true);
}

void IrCaptureDialog::HandlePickerResult()
{
    int number = 0;
    const auto result = m_picker->GetSelectedItem(number);
    if (result == PickerCancelled)
        m_picker->Close();
    else if (result == PickerAccepted && m_links.device != nullptr)
    {
        m_picker->Close();
        m_session.SaveTo(ircapturejobs::CaptureSlot::OfRowNumber(static_cast<juce::uint32>(number)), NameText(),
                         m_links.device->GetFirmware().major);
    }
}

// The name the device reads back from the slot goes into every cab list of the editor.
void IrCaptureDialog::RecordStoredName(const juce::String& name, juce::uint32 value)
{
    const auto chosen = m_session.GetChosenSlot();
    auto* cabs = dynamic_cast<device::KvDeviceManager*>(m_links.device);
    if (!chosen || cabs == nullptr)
        return;
    cabs->SetCabName(chosen->bank, chosen->slot, name, cabs->MapCabSlotType(value));
}

// "Save Files to Computer": the capture dump as a .syx file and the enciphered raw capture as an .ir file
// beside it; the folder is remembered.
void IrCaptureDialog::ExportCapture()
{
    auto& prompts = m_links.prompts != nullptr ? *m_links.prompts : app::UiPrompts::System();
    juce::String folder = m_links.settings != nullptr ? m_links.settings->m_mruDirectory : juce::String();
    app::EnsureExistingFolder(folder);
    const auto start = juce::File(folder).getChildFile(juce::File::createLegalFileName(NameText().trim() + ".syx"));
    juce::File chosen;
    if (!prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Save", start, "*.syx", chosen))
        return;
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirectory =
            chosen.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
    const auto error =
        ircapturejobs::ExportCaptureFiles(chosen, NameText().trim(), m_session.GetDump(), m_session.GetSamples());
    if (error.isNotEmpty())
        prompts.ShowMessage(app::UiPrompts::Icon::Warning, "IR Capture", error, this);
}
}

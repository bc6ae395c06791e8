/*
 * Takes a capture out of the wizard, into a cab slot of the device or into files on the computer.
 * ShowSaveSlotPicker opens the slot list, HandlePickerResult hands the accepted row to the
 * session, and RecordStoredName enters the stored name under the slot the session holds as chosen.
 * The picker is shared with the page controls, so m_slotListShown marks when it shows the slot
 * list; closing and rebuilding depend on that flag.
 */
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "app/OperationStatusCodes.h"
#include "device/CabNamesRefresh.h"
#include "device/KvDeviceManager.h"
#include "ir/CaptureCipher.h"
#include "ircapture/IrCaptureDialog.h"
#include "ircapture/IrCaptureSlotList.h"
#include "ircapturejobs/CaptureExport.h"
#include "ircapture/IrCaptureTrace.h"
#include "paramctrl/NexoControlManager.h"
#include "picker/PickerWindow.h"

namespace ircapture
{
namespace
{
// The colour tags cab lists share.
constexpr int kCabColourTagKind = 11;
}

// The slot list in the shared picker, the slot saved last selected.
void IrCaptureDialog::ShowSaveSlotPicker()
{
    // The cast also gives null for a null device link, so the test below covers both a missing
    // device and one of another type.
    const auto* cabs = dynamic_cast<const device::KvDeviceManager*>(m_links.device);
    if (m_picker == nullptr || cabs == nullptr)
        return;
    const auto* icons = m_links.controls != nullptr && m_links.controls->hasCabPickerSettings
                            ? &m_links.controls->cabPickerSettings
                            : nullptr;
    FillCaptureSlotList(*cabs, IsLumenCapture(), icons, m_pickerItems, m_pickerBanks);
    // With no slot chosen yet, row number 0 is passed. Otherwise the picker gets the low 16 bits
    // of the row number: 0x20005 would become 5.
    const auto chosen = m_session.GetChosenSlot();
    m_picker->Show(this, m_pickerItems, m_pickerBanks, chosen ? static_cast<int>(chosen->RowNumber() & 0xFFFF) : 0,
                   false, {});
    m_picker->ShowManageButton(false);
    m_picker->SetExtraButtonsVisible(true);
    m_picker->SetColorAssignment(true, kCabColourTagKind);
    m_slotListShown = true;
    TraceCapture("slot list shows " + juce::String(m_pickerItems.size()) + " rows");
}

void IrCaptureDialog::ClosePicker()
{
    // Without the flag this would also close a control's popup that happens to use the shared
    // picker.
    if (m_slotListShown && m_picker != nullptr && m_picker->isVisible())
        m_picker->Close();
    m_slotListShown = false;
}

void IrCaptureDialog::HandlePickerResult()
{
    int number = 0;
    switch (m_picker->GetSelectedItem(number))
    {
        case PickerCancelled: ClosePicker(); break;
        case PickerAccepted:
            if (m_links.device == nullptr)
                break;
            ClosePicker();
            TraceCapture("saving to slot row " + juce::String(number));
            m_session.SaveTo(ircapturejobs::CaptureSlot::OfRowNumber(static_cast<juce::uint32>(number)), NameText(),
                             m_links.device->Identity().firmware.major);
            break;
        case PickerRefresh:
            // The list stays open while the names are fetched; OnDeviceChange rebuilds it at the
            // end of the refresh.
            if (m_links.device != nullptr && m_links.device->Identity().versionKnown)
                device::StartCabNamesRefresh(m_links.device, device::kCabJobUserAndScratchpad);
            break;
        case PickerManage:
        case PickerUndecided: break;
    }
}

// While the wizard is open it hears the device model: the end of a cab-name refresh rebuilds an open slot list.
void IrCaptureDialog::ListenToDevice(bool listen)
{
    // The flag keeps adding and removing paired, so a repeated call with the same value does
    // nothing.
    if (m_links.device == nullptr || listen == m_listeningToDevice)
        return;
    if (listen)
        m_links.device->addChangeListener(this);
    else
        m_links.device->removeChangeListener(this);
    m_listeningToDevice = listen;
}

void IrCaptureDialog::OnDeviceChange()
{
    if (m_links.device->Operations().CurrentStatus(nullptr, nullptr) != app::kStatusRefreshCabNamesEnd)
        return;
    if (!m_slotListShown || m_picker == nullptr || !m_picker->isVisible())
        return;
    // ClosePicker clears m_slotListShown, and ShowSaveSlotPicker sets it again after filling the
    // rows from the new names.
    ClosePicker();
    ShowSaveSlotPicker();
}

// The name the device reads back from the slot goes into every cab list of the editor.
void IrCaptureDialog::RecordStoredName(const juce::String& name, juce::uint32 value)
{
    const auto chosen = m_session.GetChosenSlot();
    auto* cabs = dynamic_cast<device::KvDeviceManager*>(m_links.device);
    if (!chosen || cabs == nullptr)
        return;
    cabs->SetCabName(chosen->bank, chosen->slot, name, cabs->MapCabSlotType(value));
    TraceCapture("stored " + name.trim() + " in bank " + juce::String(chosen->bank) + " slot "
                 + juce::String(chosen->slot + 1));
}

// "Save Files to Computer": the capture dump as a .syx file and the enciphered raw capture as an .ir file
// beside it; the folder is remembered.
void IrCaptureDialog::ExportCapture()
{
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    juce::String folder = m_links.settings != nullptr ? m_links.settings->m_mruDirectory : juce::String();
    app::EnsureExistingFolder(folder);
    // The name may hold characters a file name cannot, and a slash would otherwise be read as a
    // subfolder: "Mic 1/2 " is trimmed and becomes "Mic 12.syx".
    const auto start = juce::File(folder).getChildFile(juce::File::createLegalFileName(NameText().trim() + ".syx"));
    juce::File chosen;
    if (!prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Save", start, "*.syx", chosen))
        return;
    // Reached once a file is chosen, so a cancelled chooser keeps the old folder, while a failed
    // export still remembers the new one.
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirectory =
            chosen.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
    const auto error = ircapturejobs::ExportCaptureFiles(chosen, NameText().trim(), m_session.GetDump(),
                                                         m_session.GetSamples(), m_session.GetKey());
    if (error.isNotEmpty())
        prompts.ShowMessage(app::UiPrompts::Icon::Warning, "IR Capture", error, this);
}
}

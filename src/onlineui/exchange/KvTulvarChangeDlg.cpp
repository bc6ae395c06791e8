/*
 * Hands downloaded presets and cabs to the device and follows each transfer to its end. An
 * audition is sent at once, while a save keeps the data, opens the location picker and returns;
 * the choice arrives later through changeListenerCallback and leads to StorePreset or StoreCab.
 * The pending flags refuse a second transfer in the meantime. OnDeviceChange clears them when the
 * device's status reports an end, and ResetSearchState clears them without waiting for one.
 */
#include "onlineui/exchange/KvTulvarChangeDlg.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "device/CabBanks.h"
#include "device/KvDeviceManager.h"
#include "ir/CabSysex.h"
#include "online/exchange/DeviceLocations.h"
#include "picker/PickerWindow.h"

namespace onlineui::exchange
{
namespace
{
// The edit buffer's location bytes.
constexpr juce::uint8 kCurrentPreset = 127;
}

KvTulvarChangeDlg::KvTulvarChangeDlg(const ExchangeLinks& links, device::KvDeviceManager* device,
                                     std::function<bool()> promptWhenEdited)
    : TulvarChange(links), m_device(device), m_promptWhenEdited(std::move(promptWhenEdited))
{
    BuildLocationPicker(links);
}

KvTulvarChangeDlg::~KvTulvarChangeDlg()
{
    // The device is not owned here, so the dialog must be off its listener list before it goes
    // away.
    Hidden();
}

void KvTulvarChangeDlg::OnCommand(int modelId, int scratchpads)
{
    // OnCommand can come again while the dialog is open; m_listening keeps registration and the
    // timer start to once per showing, and Hidden clears it.
    if (m_device != nullptr && !m_listening)
    {
        m_device->addChangeListener(this);
        m_listening = true;
        // The timer serves only the trace, polling the preset name four times a second.
        if (Trace().IsEnabled())
            startTimer(250);
    }
    TulvarChange::OnCommand(modelId, scratchpads);
}

void KvTulvarChangeDlg::Hidden()
{
    if (m_device != nullptr && m_listening)
        m_device->removeChangeListener(this);
    m_listening = false;
    stopTimer();
    if (m_locationPicker != nullptr && m_locationPicker->isVisible())
        m_locationPicker->Close();
}

void KvTulvarChangeDlg::timerCallback()
{
    device::PresetStateBlock current;
    if (m_device == nullptr || !m_device->CurrentPreset().Get(current) || current.presetName == m_lastPresetName)
        return;
    m_lastPresetName = current.presetName;
    Trace().Announce("current preset " + current.presetName);
}

void KvTulvarChangeDlg::ResetSearchState()
{
    // The device is not told to stop. With the flags cleared, a later end status matches nothing
    // in OnDeviceChange and is ignored.
    m_presetPending = false;
    m_cabPending = false;
    m_storingPreset = -1;
    m_storingCab = false;
    if (m_locationPicker != nullptr && m_locationPicker->isVisible())
        m_locationPicker->Close();
    // StorePreset and StoreCab may have disabled the controls, and with the flags cleared
    // OnDeviceChange would no longer enable them.
    SetControlsEnabled(true);
    TulvarChange::ResetSearchState();
}

bool KvTulvarChangeDlg::SendPresetToDevice(const juce::MemoryBlock& data, bool audition)
{
    if (m_device == nullptr || IsTransferPending())
        return false;
    // Kept as a member because a save uses the data only after the player has picked a location,
    // long after this call has returned.
    m_presetData = data;
    if (!audition)
    {
        // Returns false because nothing has been sent yet; StorePreset starts the transfer and
        // disables the controls itself.
        ShowPresetLocations();
        return false;
    }
    device::PresetStateBlock current;
    const bool edited = m_device->CurrentPreset().Get(current) && current.edited != 0;
    // The setting is asked for only when the preset is edited, and without a callback the audition
    // goes ahead with no question.
    if (edited && m_promptWhenEdited && m_promptWhenEdited())
    {
        if (!Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane",
                                   "The current preset is edited.\nDo you want to change preset?", "OK", "Cancel",
                                   this))
            return false;
    }
    // m_storingPreset stays -1 here, which is how OnDeviceChange tells the end of an audition from
    // the end of a save.
    m_presetPending = m_device->PastePreset(kCurrentPreset, kCurrentPreset, m_presetData);
    return m_presetPending;
}

bool KvTulvarChangeDlg::SendCabToDevice(const juce::MemoryBlock& data, bool audition, int target)
{
    if (m_device == nullptr || IsTransferPending())
        return false;
    m_cabData = data;
    juce::MemoryBlock cab;
    // Parsed before the branch, so an unreadable file is refused before the player has to pick a
    // slot. An audition reports it only through the return value.
    if (!ir::ParseCabSysex(static_cast<const uint8_t*>(data.getData()), data.getSize(), cab) || cab.isEmpty())
    {
        if (!audition)
            Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Tulvar-Change",
                                  "The cab file could not be read. Nothing was stored.", this);
        return false;
    }
    if (!audition)
    {
        ShowCabLocations();
        return false;
    }
    // Only the low 16 bits of target select the scratchpad: 0x10002 gives slot 2.
    m_cabPending = m_device->ImportUserCab(device::CAB_BANK_SCRATCHPAD, target & 0xFFFF, cab);
    return m_cabPending;
}

void KvTulvarChangeDlg::StorePreset(int index)
{
    // Relies on the caller for a device that is not null and no transfer under way; OnPickerChoice
    // checks both.
    const auto location = online::exchange::PresetLocationOf(index);
    if (!m_device->PastePreset(location.bank, location.slot, m_presetData))
    {
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Tulvar-Change",
                              "The Kestrel is busy. Nothing was stored.", this);
        return;
    }
    m_presetPending = true;
    // Never negative, since -1 stands for an audition and would make OnDeviceChange skip the
    // switch to the stored preset.
    m_storingPreset = juce::jmax(0, index);
    SetControlsEnabled(false);
    Trace().Announce("storing " + SentItemName());
}

void KvTulvarChangeDlg::StoreCab(int bank, int slot)
{
    // m_cabData holds the file as downloaded, so the cab is extracted again for the upload.
    juce::MemoryBlock cab;
    if (!ir::ParseCabSysex(static_cast<const uint8_t*>(m_cabData.getData()), m_cabData.getSize(), cab) || cab.isEmpty())
        return;
    m_cabPending = m_device->ImportUserCab(static_cast<juce::uint32>(bank), slot, cab);
    if (!m_cabPending)
    {
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Tulvar-Change",
                              "The Kestrel is busy. Nothing was stored.", this);
        return;
    }
    m_storingCab = true;
    SetControlsEnabled(false);
    Trace().Announce("storing " + SentItemName());
}

void KvTulvarChangeDlg::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The picker and the device report through this one callback, so the source decides which of
    // them is handled.
    if (m_locationPicker != nullptr && source == m_locationPicker.get())
        OnPickerChoice();
    else if (m_device != nullptr && source == m_device)
        OnDeviceChange();
}

void KvTulvarChangeDlg::OnPickerChoice()
{
    int picked = 0;
    const auto state = m_locationPicker->GetSelectedItem(picked);
    // Other states are not a final answer, so the picker stays open for them.
    if (state != PickerCancelled && state != PickerAccepted)
        return;
    m_locationPicker->Close();
    // Checked again here because the device's state may have changed while the picker was open.
    if (state != PickerAccepted || m_device == nullptr || IsTransferPending())
        return;
    if (m_pickingFor == ItemKind::preset)
    {
        StorePreset(picked);
        return;
    }
    const auto location = online::exchange::CabLocationOf(picked);
    // A choice that does not fall in a user bank stores nothing.
    if (m_device->IsUserCabBank(static_cast<juce::uint32>(location.bank)))
        StoreCab(location.bank, location.slot);
}

void KvTulvarChangeDlg::OnDeviceChange()
{
    // The status is a single value, so one change ends either a preset or a cab transfer; only the
    // general end status can clear both flags.
    const auto status = m_device->Operations().CurrentStatus(nullptr, nullptr);
    const bool presetEnded = m_presetPending && status == app::kStatusPastePresetEnd;
    const bool cabEnded = m_cabPending && status == app::kStatusImportUserCabEnd;
    const bool stopped = IsTransferPending() && status == app::kStatusOperationEnded;
    if (!presetEnded && !cabEnded && !stopped)
        return;
    if (presetEnded && m_storingPreset >= 0)
    {
        // Stored: the device switches to the new preset, and the preset list learns its name.
        m_device->RequestPresetChange(static_cast<juce::uint32>(m_storingPreset), true);
        // The name refresh is started only when the device is online and no such refresh is
        // already running.
        if (m_device->IsDeviceOnline() && !m_device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
            m_device->Operations().Start(&m_device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
    }
    // Has to come before the flags are reset below, because m_storingPreset and m_storingCab are
    // what separate a save from an audition.
    if ((presetEnded && m_storingPreset >= 0) || (cabEnded && m_storingCab))
        Trace().Announce("stored " + SentItemName());
    // Each flag survives unless its own end or the general stop arrived. With a cab pending, a
    // preset-end status returns early above and leaves m_cabPending true.
    m_presetPending = m_presetPending && !presetEnded && !stopped;
    m_cabPending = m_cabPending && !cabEnded && !stopped;
    if (!m_presetPending)
        m_storingPreset = -1;
    if (!m_cabPending)
        m_storingCab = false;
    // Reached only when a transfer of this dialog has ended, so unrelated device changes do not
    // enable the controls early.
    SetControlsEnabled(true);
}
}

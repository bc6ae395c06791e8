#include "onlineui/exchange/KvTulvarChangeDlg.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "device/CabBanks.h"
#include "device/KvDeviceManager.h"
#include "ir/CabSysex.h"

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
}

KvTulvarChangeDlg::~KvTulvarChangeDlg()
{
    Hidden();
}

void KvTulvarChangeDlg::OnCommand(int modelId, int scratchpads)
{
    if (m_device != nullptr && !m_listening)
    {
        m_device->addChangeListener(this);
        m_listening = true;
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
}

void KvTulvarChangeDlg::timerCallback()
{
    device::PresetStateBlock current;
    if (m_device == nullptr || !m_device->GetCurrentPreset(current) || current.presetName == m_lastPresetName)
        return;
    m_lastPresetName = current.presetName;
    Trace().Announce("current preset " + current.presetName);
}

void KvTulvarChangeDlg::ResetSearchState()
{
    m_presetPending = false;
    m_cabPending = false;
    SetControlsEnabled(true);
    TulvarChange::ResetSearchState();
}

bool KvTulvarChangeDlg::SendPresetToDevice(const juce::MemoryBlock& data, bool audition)
{
    if (m_device == nullptr || !audition)
        return false;
    device::PresetStateBlock current;
    const bool edited = m_device->GetCurrentPreset(current) && current.edited != 0;
    if (edited && m_promptWhenEdited && m_promptWhenEdited())
    {
        if (!Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane",
                                   "The current preset is edited.\nDo you want to change preset?", "OK", "Cancel",
                                   this))
            return false;
    }
    m_presetPending = m_device->PastePreset(kCurrentPreset, kCurrentPreset, data);
    return m_presetPending;
}

bool KvTulvarChangeDlg::SendCabToDevice(const juce::MemoryBlock& data, bool audition, int target)
{
    if (m_device == nullptr || !audition)
        return false;
    juce::MemoryBlock cab;
    if (!ir::ParseCabSysex(static_cast<const uint8_t*>(data.getData()), data.getSize(), cab) || cab.isEmpty())
        return false;
    m_cabPending = m_device->ImportUserCab(device::CAB_BANK_SCRATCHPAD, target, cab);
    return m_cabPending;
}

void KvTulvarChangeDlg::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_device == nullptr || source != m_device)
        return;
    const auto status = m_device->GetOperationStatus(nullptr, nullptr);
    const bool presetEnded = m_presetPending && status == app::kStatusPastePresetEnd;
    const bool cabEnded = m_cabPending && status == app::kStatusImportUserCabEnd;
    const bool stopped = (m_presetPending || m_cabPending) && status == app::kStatusOperationEnded;
    if (!presetEnded && !cabEnded && !stopped)
        return;
    m_presetPending = m_presetPending && !presetEnded && !stopped;
    m_cabPending = m_cabPending && !cabEnded && !stopped;
    SetControlsEnabled(true);
}
}

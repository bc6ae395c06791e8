/*
 * Reacts to change messages from the device manager and the picker. A device message is reduced to
 * its current status, which updates the picker controls, runs the follow-up of a finished
 * operation and sets the idle flag. A picker message is turned into an action according to
 * m_pickerPurpose, which is shared with the code that opens the picker. The two paths meet when
 * preset names have been read, since that status may open the picker or fill it again.
 */
#include "commands/NexoCommandTarget.h"
#include "app/TraceLine.h"
#include "app/KvGlobalConfiguration.h"
#include "app/OperationStatus.h"
#include "device/NexoDeviceManager.h"
#include "picker/PickerOperationStatus.h"
#include "picker/PickerWindow.h"

namespace commands
{
namespace
{
// The value stored under EDITOR_VERSION once the definitions or cab names were refreshed.
constexpr int kRefreshedEditorVersion = 0x10F03;

// Start codes of the operations during which the commands stay disabled.
constexpr std::initializer_list<juce::uint32> kTrackedStartCodes = { app::kStatusQueryDeviceVersionBegin,
                                                                     app::kStatusInitializationBegin,
                                                                     app::kStatusLibraryLoadBegin,
                                                                     app::kStatusQueryAllParamDefinitionsBegin,
                                                                     app::kStatusRefreshPresetNamesBegin,
                                                                     app::kStatusRefreshCabNamesBegin,
                                                                     app::kStatusClearPresetBegin,
                                                                     app::kStatusFileSnapshotBegin,
                                                                     app::kStatusFileExportSysexBegin,
                                                                     app::kStatusGetPresetDataBegin,
                                                                     app::kStatusFileExportTemplatesBegin,
                                                                     app::kStatusPastePresetBegin,
                                                                     app::kStatusChangeSceneBegin,
                                                                     app::kStatusImportUserCabBegin,
                                                                     app::kStatusDownloadBegin,
                                                                     app::kStatusBatchSetParameterBegin,
                                                                     app::kStatusListPresetSceneNamesBegin };
}

void NexoCommandTarget::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    // Senders are told apart by address, so a message from an object that is neither the current
    // device nor the current picker is ignored.
    if (m_context.device != nullptr && source == m_context.device)
    {
        // A pending cut is completed before the status is handled.
        m_blocks.FinishPendingCut();
        HandleDeviceStatus(m_context.device->Operations().CurrentStatus(nullptr, nullptr));
    }
    else if (m_context.picker != nullptr && source == m_context.picker)
        OnPickerResult();
}

void NexoCommandTarget::SetPickerControlsEnabled(juce::uint32 status)
{
    bool enabled = false;
    // The helper returns false for a status that has no bearing on the picker, and the controls
    // then stay as they are.
    if (m_context.picker != nullptr && picker::ControlsEnabledAfterStatus(static_cast<int>(status), enabled))
        m_context.picker->SetControlsEnabled(enabled);
}

// Statuses that need a follow-up are handled in the first switch. Those that return there have set
// the idle flag themselves or leave it alone; those that break go on to the general start and end
// check below.
void NexoCommandTarget::HandleDeviceStatus(juce::uint32 status)
{
    SetPickerControlsEnabled(status);
    m_managerCommands.ReopenAfterRefresh(status);
    switch (status)
    {
        case app::kStatusQueryDeviceVersionEnd:
            if (m_context.device == nullptr)
                break;
            // Copies the identity into the context, where later checks read it; the preset name
            // refresh, for one, is started only when versionKnown is set.
            m_context.versionKnown = m_context.device->Identity().versionKnown;
            m_context.firmware = m_context.device->Identity().firmware;
            m_context.deviceInfo = m_context.device->Identity().deviceInfo;
            SetDeviceIdle(true, status);
            return;
        case app::kStatusQueryAllParamDefinitionsEnd:
        case app::kStatusRefreshCabNamesEnd: FinishCabRefresh(); break;
        case app::kStatusRefreshPresetNamesEnd:
            // Runs before the names are used, whoever asked for the refresh.
            if (m_context.device != nullptr)
                m_context.device->SaveDefinitionsIfChanged();
            // The end of a refresh goes either to the picker or to the name lists. The order
            // matters, because ShowPresetPicker relies on the purpose that PickerAwaitsPresetNames
            // has just checked.
            if (PickerAwaitsPresetNames())
                ShowPresetPicker();
            else
                m_nameLists.PresetNamesRead();
            SetDeviceIdle(true, status);
            return;
        // Returns without touching the idle flag.
        case app::kStatusRefreshNamModelsEnd: return;
        case app::kStatusListPresetSceneNamesEnd:
            m_nameLists.PresetSceneNamesListed();
            SetDeviceIdle(true, status);
            return;
        default: break;
    }

    // A start code from the tracked list marks the device busy and the matching end marks it idle;
    // any other status changes nothing.
    switch (app::EdgeOfStatus(status, kTrackedStartCodes))
    {
        case app::StatusEdge::Started: SetDeviceIdle(false, status); break;
        case app::StatusEdge::Ended: SetDeviceIdle(true, status); break;
        case app::StatusEdge::None: break;
    }
}

// While the device works nearly every command is disabled; the trace shows when and why.
void NexoCommandTarget::SetDeviceIdle(bool idle, juce::uint32 status)
{
    // Traces only a change of state, so repeated reports of the same state add no lines.
    if (idle != m_deviceIdle)
        app::AnnounceTrace("Commands", juce::String(idle ? "device idle" : "device busy") + " (status "
                                           + juce::String(status) + ")");
    m_deviceIdle = idle;
}

void NexoCommandTarget::FinishCabRefresh()
{
    if (m_context.settings != nullptr)
        m_context.settings->m_editorVersion = kRefreshedEditorVersion;
}

// True when a finished name refresh should bring up or refill the picker: either a request is
// waiting (2 or 4), or a preset list (1 or 3) is on screen. When nothing waits and the picker is
// not showing for this target, it also resets the purpose to 0, so a stale value cannot affect a
// later refresh.
bool NexoCommandTarget::PickerAwaitsPresetNames()
{
    if (m_pickerPurpose == 2 || m_pickerPurpose == 4)
        return true;
    const bool shown = m_context.picker != nullptr && m_context.picker->IsShowingFor(*this);
    if (!shown)
        m_pickerPurpose = 0;
    return shown && (m_pickerPurpose == 1 || m_pickerPurpose == 3);
}

void NexoCommandTarget::ClosePicker()
{
    if (m_context.picker != nullptr)
        m_context.picker->Close();
    m_pickerPurpose = 0;
}

// Needs a non-null picker, which changeListenerCallback has checked before calling.
void NexoCommandTarget::OnPickerResult()
{
    if (m_context.settings != nullptr)
    {
        // Stored before the result is examined, and read again the next time ShowPresetPicker
        // runs.
        m_context.settings->m_presetPickerSort = m_context.picker->IsSortAlphaOn();
        m_context.settings->m_presetPickerFcBanks = m_context.picker->IsFcBanksOn();
    }
    int selected = 0;
    switch (m_context.picker->GetSelectedItem(selected))
    {
        case PickerCancelled:
            ClosePicker();
            m_import.ClearBankPresets();
            break;
        case PickerAccepted:
            if (m_pickerPurpose == 1 && m_context.device != nullptr)
            {
                // A negative selection is raised to 0, so -1 requests preset 0. A pinned picker
                // stays open for further choices.
                m_context.device->RequestPresetChange(static_cast<juce::uint32>(juce::jmax(0, selected)), true);
                if (!m_context.picker->IsPinned())
                    ClosePicker();
            }
            else if (m_pickerPurpose == 3)
            {
                // When the user declines, the picker stays open so that another target can be
                // chosen.
                if (ConfirmSavePresetTo(static_cast<juce::uint16>(juce::jmax(0, selected))))
                    ClosePicker();
            }
            else if (m_pickerPurpose == 5)
            {
                // The image belongs to the import helper, so it has to be pasted before
                // ClearBankPresets runs below.
                if (const auto* preset = m_import.BankPreset(selected))
                    ImportPresetData(preset);
                // A pinned picker keeps the bank's presets as well, because the next choice still
                // needs them.
                if (!m_context.picker->IsPinned())
                {
                    ClosePicker();
                    m_import.ClearBankPresets();
                }
            }
            break;
        case PickerRefresh:
            // The purpose stays unchanged, so the end of this refresh finds the picker showing and
            // fills it again.
            if (m_context.versionKnown && m_context.device != nullptr
                && !m_context.device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
                m_context.device->Operations().Start(
                    &m_context.device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
            break;
        case PickerManage:
        {
            // Closing first resets the purpose to 0 before the manage command runs.
            ClosePicker();
            juce::ApplicationCommandTarget::InvocationInfo manage(1302);
            // Marks the command as coming from a menu, then sends it through the normal command
            // path.
            manage.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
            perform(manage);
            break;
        }
        case PickerUndecided: break;
    }
}
}

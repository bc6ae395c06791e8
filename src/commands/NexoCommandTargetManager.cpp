/*
 * Opens the manager window on a chosen tab and keeps it current when names are read again from the
 * device. A refresh runs in the background: RequestManagerRefresh notes the waiting tab in
 * m_managerRefreshTab, and ReopenManagerAfterRefresh shows that tab again once the matching end
 * status arrives. Closing the window drops the note.
 */
#include "commands/NexoCommandTarget.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
namespace
{
// These numbers go to ShowTab and are compared with GetCurrentTab, so they must agree with the
// manager's own tab numbering.
constexpr int kPresetsTab = 0;
constexpr int kCabsTab = 1;
constexpr int kLumenCabsTab = 2;
constexpr int kNamTab = 3;
constexpr int kRefreshPresetNames = 0;
constexpr int kRefreshNamModels = 4;
}

bool NexoCommandTarget::PerformManagerCommand(int id)
{
    switch (id)
    {
        case 1302: ManagePresets(); return true;
        case 1303: OpenManagerTab(kCabsTab); return true;
        case 2537: OpenManagerTab(kLumenCabsTab); return true;
        case 1315: OpenManagerTab(kNamTab); return true;
        default: return false;
    }
}

// An edited preset is reverted before the manager lists the presets, after the user agreed.
void NexoCommandTarget::ManagePresets()
{
    device::PresetStateBlock preset;
    if (m_deviceManager != nullptr && m_deviceManager->CurrentPreset().Get(preset) && preset.edited != 0)
    {
        // Without prompts there is no consent, so an edited preset is kept and the manager stays
        // closed.
        if (m_prompts == nullptr
            || !m_prompts->AskOkCancel(app::UiPrompts::Icon::Warning, Translated(98, "Manage Presets"),
                                       Translated(55, "Warning: if you launch Manage Presets your unsaved changes "
                                                      "will be discarded.\n\nDo you wish to continue?"),
                                       "OK", "Cancel", m_content))
            return;
        m_deviceManager->RevertPreset();
    }
    OpenManagerTab(kPresetsTab);
}

// The content's other dialogs close first; one that stays open keeps the manager closed.
void NexoCommandTarget::OpenManagerTab(int tab)
{
    if (m_manager == nullptr)
        return;
    if (m_windowActions.closeAllDialogs && !m_windowActions.closeAllDialogs())
        return;
    m_manager->ShowTab(this, tab);
}

// Kind 0 reads preset names and 4 reads NAM models; any other kind reads cab names.
void NexoCommandTarget::RequestManagerRefresh(int kind)
{
    if (m_deviceManager == nullptr || m_manager == nullptr)
        return;
    if (kind == kRefreshNamModels)
    {
        // The tab is noted only if the refresh was accepted, so no end status is awaited in vain.
        if (m_deviceManager->Nam().RefreshNamModels())
            m_managerRefreshTab = kNamTab;
        return;
    }
    const int operation = kind == kRefreshPresetNames ? device::OP_REFRESH_PRESET_NAMES : device::OP_REFRESH_CAB_NAMES;
    if (!m_versionKnown || m_deviceManager->Operations().IsRunning(operation))
        return;
    // Two tabs list cabs, so for cab names the tab now showing is remembered.
    m_managerRefreshTab = kind == kRefreshPresetNames ? kPresetsTab : m_manager->GetCurrentTab();
    m_deviceManager->Operations().Start(&m_deviceManager->Operations().Get(operation));
}

void NexoCommandTarget::OnManageDialogClosed()
{
    // No tab has the number -1, so a refresh that ends after closing reopens nothing.
    m_managerRefreshTab = -1;
}

// Sends the manager's buttons through perform, the same path as menu commands.
void NexoCommandTarget::PerformManagerButtonCommand(int commandId)
{
    InvocationInfo info(static_cast<juce::CommandID>(commandId));
    info.invocationMethod = InvocationInfo::fromMenu;
    perform(info);
}

// The tab that asked for the refresh is shown again over the new names, outside the heartbeat that announced
// the end.
void NexoCommandTarget::ReopenManagerAfterRefresh(juce::uint32 status)
{
    // Copied because the member is reset before the delayed call runs.
    const int tab = m_managerRefreshTab;
    const bool ended = (status == app::kStatusRefreshPresetNamesEnd && tab == kPresetsTab)
                       || (status == app::kStatusRefreshCabNamesEnd && (tab == kCabsTab || tab == kLumenCabsTab))
                       || (status == app::kStatusRefreshNamModelsEnd && tab == kNamTab);
    if (!ended)
        return;
    m_managerRefreshTab = -1;
    // The user may have closed the manager or changed tabs in the meantime, so both are checked
    // again when the call runs.
    Later([tab](NexoCommandTarget& target) {
        if (target.m_manager != nullptr && target.m_manager->IsShown() && target.m_manager->GetCurrentTab() == tab)
            target.m_manager->ShowTab(&target, tab);
    });
}
}

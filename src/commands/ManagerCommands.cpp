#include "commands/ManagerCommands.h"
#include "app/AppCommandIds.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "device/NexoDeviceManager.h"
#include "device/WorkerJob.h"

namespace commands
{
namespace
{
constexpr int kPresetsTab = 0;
constexpr int kCabsTab = 1;
constexpr int kLumenCabsTab = 2;
constexpr int kNamTab = 3;
constexpr int kRefreshPresetNames = 0;
constexpr int kRefreshNamModels = 4;
}

bool ManagerCommands::PerformWindowCommand(int id)
{
    switch (id)
    {
        case app::cmd::kManagePresets: ManagePresets(); return true;
        case app::cmd::kManageCabs: OpenManagerTab(kCabsTab); return true;
        case app::cmd::kManageLumenCabs: OpenManagerTab(kLumenCabsTab); return true;
        case app::cmd::kManageNAM: OpenManagerTab(kNamTab); return true;
        default: return false;
    }
}

// An edited preset is reverted before the manager lists the presets, after the user agreed.
void ManagerCommands::ManagePresets()
{
    device::PresetStateBlock preset;
    if (m_context.device != nullptr && m_context.device->CurrentPreset().Get(preset) && preset.edited != 0)
    {
        if (m_context.prompts == nullptr
            || !m_context.prompts->AskOkCancel(
                app::UiPrompts::Icon::Warning, m_context.Translated(98, "Manage Presets"),
                m_context.Translated(55, "Warning: if you launch Manage Presets your unsaved changes "
                                         "will be discarded.\n\nDo you wish to continue?"),
                "OK", "Cancel", m_context.content))
            return;
        m_context.device->RevertPreset();
    }
    OpenManagerTab(kPresetsTab);
}

// The content's other dialogs close first; one that stays open keeps the manager closed.
void ManagerCommands::OpenManagerTab(int tab)
{
    if (m_context.manager == nullptr)
        return;
    if (m_context.actions.closeAllDialogs && !m_context.actions.closeAllDialogs())
        return;
    m_context.manager->ShowTab(this, tab);
}

bool ManagerCommands::RequestManagerRefresh(int kind)
{
    if (m_context.device == nullptr || m_context.manager == nullptr)
        return false;
    auto& operations = m_context.device->Operations();
    // The tab is shown again when the read ends, also a read already under way (the start-up read, say).
    if (kind == kRefreshNamModels)
    {
        if (!m_context.device->Nam().RefreshNamModels() && !operations.IsRunning(device::OP_REFRESH_NAM_MODELS))
            return false;
        m_managerRefreshTab = kNamTab;
        return true;
    }
    const int operation = kind == kRefreshPresetNames ? device::OP_REFRESH_PRESET_NAMES : device::OP_REFRESH_CAB_NAMES;
    const bool running = operations.IsRunning(operation);
    if (!running && !m_context.versionKnown)
        return false;
    m_managerRefreshTab = kind == kRefreshPresetNames ? kPresetsTab : m_context.manager->GetCurrentTab();
    if (running)
        return true;
    auto& read = operations.Get(operation);
    operations.Start(&read);
    // Starting resets the arguments: a cab read takes every user bank and the scratchpads, as at start-up.
    if (operation == device::OP_REFRESH_CAB_NAMES)
        read.m_argumentA = device::kCabJobUserAndScratchpad;
    return true;
}

void ManagerCommands::OnManageDialogClosed()
{
    m_managerRefreshTab = -1;
}

void ManagerCommands::PerformManagerButtonCommand(int commandId)
{
    juce::ApplicationCommandTarget::InvocationInfo info(static_cast<juce::CommandID>(commandId));
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
    m_target.perform(info);
}

// The tab that asked for the refresh is shown again over the new names, outside the heartbeat that announced
// the end. Showing a tab starts it afresh, so a tab holding changes not yet saved keeps them and its old names.
void ManagerCommands::ReopenAfterRefresh(juce::uint32 status)
{
    const int tab = m_managerRefreshTab;
    const bool ended = (status == app::kStatusRefreshPresetNamesEnd && tab == kPresetsTab)
                       || (status == app::kStatusRefreshCabNamesEnd && (tab == kCabsTab || tab == kLumenCabsTab))
                       || (status == app::kStatusRefreshNamModelsEnd && tab == kNamTab);
    if (!ended)
        return;
    m_managerRefreshTab = -1;
    m_context.Later([this, tab] {
        if (m_context.manager != nullptr && m_context.manager->IsShown() && m_context.manager->GetCurrentTab() == tab
            && !m_context.manager->GetSnapshot().hasPendingChanges)
            m_context.manager->ShowTab(this, tab);
    });
}

namespace
{
constexpr int kOpenBrowserFolder = 2201;
constexpr int kOpenBrowserFile = 2202;

// Show / Hide, Save As..., the favourites, selection, clearing, sort, Auto-Audition and scratchpad commands.
bool IsPaneCommand(int id)
{
    return id == app::cmd::kShowHide || (id >= app::cmd::kBrowserSaveAs && id <= app::cmd::kAutoAudition)
           || (id >= app::cmd::kClearSelectedEntries && id <= app::cmd::kSortInOrderAdded)
           || id == app::cmd::kShowInFolder || id == app::cmd::kSortByDate || id == app::cmd::kSortByFileName
           || (id >= app::cmd::kScratchpad5 && id <= app::cmd::kScratchpad16);
}
}

bool ManagerCommands::Handles(int id) const
{
    return ((id == app::cmd::kManagePresets || id == app::cmd::kManageCabs || id == app::cmd::kManageNAM
             || id == app::cmd::kManageLumenCabs)
            && m_context.manager != nullptr)
           || HasBrowserHandler(id);
}

bool ManagerCommands::Perform(int id)
{
    return PerformWindowCommand(id) || PerformBrowserCommand(id);
}

bool ManagerCommands::HasBrowserHandler(int id) const
{
    return m_context.manager != nullptr && (id == kOpenBrowserFolder || id == kOpenBrowserFile || IsPaneCommand(id));
}

// The manager's browser commands act on the window's browser list.
bool ManagerCommands::PerformBrowserCommand(int id)
{
    if (!HasBrowserHandler(id))
        return false;
    if (id == kOpenBrowserFolder)
        m_context.manager->OpenBrowserFolder();
    else if (id == kOpenBrowserFile)
        m_context.manager->OpenBrowserFile();
    else
        m_context.manager->RunBrowserCommand(id);
    return true;
}
}

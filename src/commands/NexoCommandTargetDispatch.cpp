/*
 * Answers whether a command id can be handled and carries commands out. perform splits the
 * incoming number into an id and an argument, deals with a few special ids, and then offers the id
 * to a chain of handlers until one claims it. HasHandler is the matching question and runs
 * nothing. The two keep separate lists of ids, so a new command generally has to be added to both;
 * window actions are the shared part, found through WindowActionFor.
 */
#include "commands/NexoCommandTarget.h"
#include "app/AppCommandIds.h"
#include "app/KvGlobalConfiguration.h"
#include "app/SnapshotList.h"
#include "app/UiPrompts.h"
#include "commands/CommandArithmetic.h"
#include "commands/CommandTexts.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
namespace
{
// The block, channel, preset and name-list commands this target carries out itself.
bool HasBlockOrPresetHandler(int id)
{
    // The ranges compare plain numbers, so they depend on the order of the command ids: an id
    // placed between two ends is claimed here as well, even if nothing carries it out.
    return InRange(id, app::cmd::kBlockCut, app::cmd::kBlockDelete)
           || InRange(id, app::cmd::kDisconnectAll, app::cmd::kEngage)
           || InRange(id, app::cmd::kInsertBlock, app::cmd::kSelectEffect) || id == app::cmd::kUnlinkAllBlocksFromGlobal
           || id == app::cmd::kSoftResetAmpChannel
           || InRange(id, app::cmd::kBlockChannelA, app::cmd::kCopyChannelFToChannelE)
           || InRange(id, app::cmd::kSetToA, app::cmd::kSetToF) || id == app::cmd::kNextPage
           || id == app::cmd::kPreviousPage || id == app::cmd::kSetup || id == app::cmd::kControllers
           || id == app::cmd::kMoveFocusToGrid
           || InRange(id, app::cmd::kCopyCurrentChannelToClipboard, app::cmd::kBlockInformation)
           || id == app::cmd::kUndo || id == app::cmd::kRedo
           || InRange(id, app::cmd::kSaveSnapshot, app::cmd::kExportPresetBundle) || id == app::cmd::kClearPreset
           || id == app::cmd::kPresetSaveAllBlocksToLibrary
           || InRange(id, app::cmd::kShowPresetList, app::cmd::kSaveACopy)
           || InRange(id, app::cmd::kPresetList, app::cmd::kFactoryCabsList) || id == app::cmd::kPresetAndScenesList;
}
}

// Looks up the window callback for an id without calling it. The pointer refers to a member of
// m_context.actions, so it is for immediate use and is not owned by the caller.
const std::function<void()>* NexoCommandTarget::WindowActionFor(int id) const
{
    const std::function<void()>* action = nullptr;
    switch (id)
    {
        case app::cmd::kShowAvailableDevices: action = &m_context.actions.showDevicePicker; break;
        case app::cmd::kFullScreen: action = &m_context.actions.fullScreen; break;
        case app::cmd::kNormalSize: action = &m_context.actions.normalSize; break;
        case app::cmd::kPauseCommunications: action = &m_context.actions.togglePause; break;
        case app::cmd::kMidiOpenInput: action = &m_context.actions.openMidiInput; break;
        case app::cmd::kMidiOpenOutput: action = &m_context.actions.openMidiOutput; break;
        case app::cmd::kTooltipStatus: action = &m_context.actions.updateTooltips; break;
        case app::cmd::kAbout: action = &m_context.actions.showAbout; break;
        case app::cmd::kPakrun: action = &m_context.actions.openTransferTool; break;
        case app::cmd::kPreferences: action = &m_context.actions.showPreferences; break;
        case app::cmd::kTuner: action = &m_context.actions.showTuner; break;
        case app::cmd::kIOMeters: action = &m_context.actions.toggleMeters; break;
        case app::cmd::kTONE3000: action = &m_context.actions.showTone3000; break;
        case app::cmd::kTulvarChange: action = &m_context.actions.showExchange; break;
        case app::cmd::kPresetLeveling: action = &m_context.actions.toggleLeveling; break;
        case app::cmd::kIRCapture: action = &m_context.actions.showIrCapture; break;
        case app::cmd::kQuickBuild: action = &m_context.actions.toggleQuickBuild; break;
        default: break;
    }
    // A callback that was never set counts as no action, so callers can call through the pointer
    // without a further test; calling an empty std::function would throw.
    return action != nullptr && *action ? action : nullptr;
}

// True means that perform has somewhere to send the id. Many answers depend on callbacks the
// window supplied, so the same id can be true in one setup and false in another.
bool NexoCommandTarget::HasHandler(int id) const
{
    // The first group is judged by number alone; the library range also needs its callback, just
    // as perform requires before calling it.
    if (HasBlockOrPresetHandler(id) || FileCommands::Handles(id) || HasUpdateHandler(id)
        || (InRange(id, app::cmd::kSave, app::cmd::kBlocksLibraryShowFolder) && m_context.actions.blockLibrary))
        return true;
    // These four ids share one callback, so they become available together.
    if ((id == app::cmd::kRenamePreset || id == app::cmd::kClickToChangePreset || id == app::cmd::kRenameScene
         || id == app::cmd::kClickToChangeScene)
        && m_context.actions.editReadout)
        return true;
    if (id == kSongsAndSetlistsCommand && m_context.actions.showSongsAndSetlists)
        return true;
    if (id == kSceneManagerCommand && m_context.actions.showSceneManager)
        return true;
    if (HasPerformanceHandler(id))
        return true;
    if (id == kFcEditCommand && m_context.actions.showFcSwitchEditor)
        return true;
    if (id == kFcPerPresetCommand && m_context.actions.showPPSwitchEditor)
        return true;
    if (m_managerCommands.Handles(id))
        return true;
    // Apart from the window actions, these ids are accepted without checking for a device,
    // settings or snapshots; perform makes those checks itself and does nothing when the object is
    // absent.
    return WindowActionFor(id) != nullptr || id == app::cmd::kRevertPreset
           || InRange(id, app::cmd::kChooseScene1, app::cmd::kChooseScene8) || id == app::cmd::kNextPreset
           || id == app::cmd::kPreviousPreset || id == app::cmd::kRefreshAfterNewFirmware
           || InRange(id, app::cmd::kSwapCurrentSceneWithScene1, app::cmd::kBypassAllBlocks)
           || id == app::cmd::kRefreshLibrary || id == app::cmd::kClearSnapshotList
           || InRange(id, app::cmd::kIRProcessingModeNone, app::cmd::kVelvet)
           || InRange(id, app::cmd::kLeftOnly, app::cmd::kBothLeftAndRight)
           || InRange(id, app::cmd::kCopyCurrentSceneToScene1, app::cmd::kCopyCurrentSceneToEND);
}

// Returns true on every path, including refusals and commands that do nothing, because JUCE offers
// a command to the next target when perform returns false.
bool NexoCommandTarget::perform(const InvocationInfo& info)
{
    // The low 16 bits hold the command and the high 16 its argument: 0x000304B2 is command 1202
    // with argument 3. The cast to unsigned keeps a sign bit out of the shift further down.
    const int id = static_cast<int>(static_cast<juce::uint32>(info.commandID) & 0xFFFFu);
    // 2214 is not registered: only the manager's help button runs it. 2304's window has not landed.
    if (id == app::cmd::kAuditionHelp)
    {
        // Has to come before the test for registered texts, which would answer this id with the
        // "Coming soon" message.
        if (m_context.manager != nullptr)
            m_context.manager->ShowAuditionHelp();
        return true;
    }
    if (id == 2304)
        return true;
    // An id outside the menu range, or one without texts, gets a message instead of silence.
    if (!InRange(id, app::cmd::kFirstMenuCommand, app::cmd::kLastMenuCommand) || !CommandTextsFor(id).has_value())
    {
        ShowComingSoon(info.commandID);
        return true;
    }

    const auto argument = static_cast<juce::uint16>(static_cast<juce::uint32>(info.commandID) >> 16);
    // Comes before the general window action branch, which would open the exchange at once:
    // ShowTulvarChange may have to read the preset names first. In the rest of the chain order
    // matters too, since the first handler that returns true ends the search.
    if (id == app::cmd::kTulvarChange && WindowActionFor(id) != nullptr)
        m_nameLists.ShowTulvarChange();
    else if (const auto* action = WindowActionFor(id))
        (*action)();
    else if (m_blocks.Perform(id) || PerformPanelCommand(id, argument) || PerformPerformanceCommand(id)
             || PerformPresetCommand(id) || m_insertion.Perform(id, argument) || m_files.Perform(id, argument)
             || PerformUpdateCommand(id) || m_managerCommands.Perform(id))
        return true;
    else if (InRange(id, app::cmd::kSave, app::cmd::kBlocksLibraryShowFolder) && m_context.actions.blockLibrary)
        m_context.actions.blockLibrary(id);
    else if (m_scenes.Perform(id))
        return true;
    else if (InRange(id, app::cmd::kIRProcessingModeNone, app::cmd::kMinPhase) && m_context.settings != nullptr)
        m_context.settings->m_irProcessingMode = id - app::cmd::kShowInFolder;
    else if (InRange(id, app::cmd::kNormal, app::cmd::kVelvet) && m_context.settings != nullptr)
        m_context.settings->m_irOutputFormat = id - app::cmd::kMinPhase;
    else if (InRange(id, app::cmd::kLeftOnly, app::cmd::kBothLeftAndRight) && m_context.settings != nullptr)
        m_context.settings->m_wavImportFormat = id - app::cmd::kSortByFileName;
    else
    {
        // Reached when no handler above claimed the id. The processing mode and format commands
        // also land here when there are no settings, and then fall through to the default.
        switch (id)
        {
            // Reverts without a question, unlike ManagePresets, which asks before it discards
            // edits.
            case app::cmd::kRevertPreset:
                if (m_context.device != nullptr)
                    m_context.device->RevertPreset();
                break;
            case app::cmd::kNextPreset: StepPreset(true); break;
            case app::cmd::kPreviousPreset: StepPreset(false); break;
            case app::cmd::kRefreshAfterNewFirmware:
                m_context.StartWithArgument(device::OP_QUERY_ALL_PARAM_DEFINITIONS, 0xFFFFFFFFu);
                break;
            // The 1 means bypass, the same value SetBlockBypass sends with this operation; 0 would
            // engage the blocks.
            case app::cmd::kBypassAllBlocks: m_context.StartWithArgument(device::OP_BYPASS_ALL_BLOCKS, 1); break;
            case app::cmd::kRefreshLibrary: m_context.StartWithArgument(device::OP_LIBRARY_LOAD, 0); break;
            case app::cmd::kClearSnapshotList:
                // clearQuick empties the list but keeps its allocated storage for later entries.
                if (m_context.snapshots != nullptr)
                    m_context.snapshots->m_entries.clearQuick();
                break;
            default: break; // its panel has not landed; the state rules keep it disabled
        }
    }
    return true;
}

// Uses the command's own short name as the title, so the user sees which command was meant.
// Without prompts nothing is shown.
void NexoCommandTarget::ShowComingSoon(int commandId)
{
    if (m_context.prompts == nullptr)
        return;
    juce::ApplicationCommandInfo info(commandId);
    // Fills in the short name; until then the structure holds just the id.
    getCommandInfo(commandId, info);
    m_context.prompts->ShowMessage(app::UiPrompts::Icon::Warning, info.shortName, "Coming soon.", m_context.content);
}

// Moves to the neighbouring preset, and does nothing until the device's version is known.
void NexoCommandTarget::StepPreset(bool next)
{
    if (m_context.device == nullptr || !m_context.versionKnown)
        return;
    device::PresetStateBlock preset;
    // The step starts from the number in the current preset's state, so without that state there
    // is nothing to count from.
    if (!m_context.device->CurrentPreset().Get(preset))
        return;
    // SteppedPreset works out the new number from the current one, the preset count and the
    // direction, so behaviour at either end of the list is settled there.
    m_context.device->RequestPresetChange(SteppedPreset(preset.presetNumber, m_context.PresetCount(), next), true);
}
}

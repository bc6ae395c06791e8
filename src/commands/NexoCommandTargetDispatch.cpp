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
    return InRange(id, 1200, 1203) || InRange(id, 1205, 1215) || InRange(id, 2000, 2004) || id == 2544 || id == 2550
           || InRange(id, 2408, 2448) || InRange(id, 2490, 2495) || id == 1218 || id == 1219 || id == 2403 || id == 2404
           || id == 1500 || InRange(id, 2509, 2512) || id == 2542 || id == 2543 || InRange(id, 1000, 1005) || id == 1100
           || id == 1102 || InRange(id, 1117, 1119) || InRange(id, 1304, 1306) || id == 1314;
}
}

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
    return action != nullptr && *action ? action : nullptr;
}

bool NexoCommandTarget::HasHandler(int id) const
{
    if (HasBlockOrPresetHandler(id) || FileCommands::Handles(id) || HasUpdateHandler(id)
        || (InRange(id, 1700, 1704) && m_context.actions.blockLibrary))
        return true;
    if ((id == 1108 || id == 1122 || id == 2401 || id == 2402) && m_context.actions.editReadout)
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
    return WindowActionFor(id) != nullptr || id == 1105 || InRange(id, 1109, 1116) || id == 1123 || id == 1124
           || id == 1405 || InRange(id, 1603, 1611) || id == 1705 || id == 1901 || InRange(id, 2225, 2229)
           || InRange(id, 2232, 2234) || InRange(id, 2480, 2489);
}

bool NexoCommandTarget::perform(const InvocationInfo& info)
{
    const int id = static_cast<int>(static_cast<juce::uint32>(info.commandID) & 0xFFFFu);
    // 2214 is not registered: only the manager's help button runs it. 2304's window has not landed.
    if (id == 2214)
    {
        if (m_context.manager != nullptr)
            m_context.manager->ShowAuditionHelp();
        return true;
    }
    if (id == 2304)
        return true;
    if (!InRange(id, 1000, 2552) || !CommandTextsFor(id).has_value())
    {
        ShowComingSoon(info.commandID);
        return true;
    }

    const auto argument = static_cast<juce::uint16>(static_cast<juce::uint32>(info.commandID) >> 16);
    if (id == 1310 && WindowActionFor(id) != nullptr)
        m_nameLists.ShowTulvarChange();
    else if (const auto* action = WindowActionFor(id))
        (*action)();
    else if (m_blocks.Perform(id) || PerformPanelCommand(id, argument) || PerformPerformanceCommand(id)
             || PerformPresetCommand(id) || m_insertion.Perform(id, argument) || m_files.Perform(id, argument)
             || PerformUpdateCommand(id) || m_managerCommands.Perform(id))
        return true;
    else if (InRange(id, 1700, 1704) && m_context.actions.blockLibrary)
        m_context.actions.blockLibrary(id);
    else if (m_scenes.Perform(id))
        return true;
    else if (InRange(id, 2225, 2227) && m_context.settings != nullptr)
        m_context.settings->m_irProcessingMode = id - 2224;
    else if (InRange(id, 2228, 2229) && m_context.settings != nullptr)
        m_context.settings->m_irOutputFormat = id - 2227;
    else if (InRange(id, 2232, 2234) && m_context.settings != nullptr)
        m_context.settings->m_wavImportFormat = id - 2231;
    else
    {
        switch (id)
        {
            case app::cmd::kRevertPreset:
                if (m_context.device != nullptr)
                    m_context.device->RevertPreset();
                break;
            case app::cmd::kNextPreset: StepPreset(true); break;
            case app::cmd::kPreviousPreset: StepPreset(false); break;
            case app::cmd::kRefreshAfterNewFirmware:
                m_context.StartWithArgument(device::OP_QUERY_ALL_PARAM_DEFINITIONS, 0xFFFFFFFFu);
                break;
            case app::cmd::kBypassAllBlocks: m_context.StartWithArgument(device::OP_BYPASS_ALL_BLOCKS, 1); break;
            case app::cmd::kRefreshLibrary: m_context.StartWithArgument(device::OP_LIBRARY_LOAD, 0); break;
            case app::cmd::kClearSnapshotList:
                if (m_context.snapshots != nullptr)
                    m_context.snapshots->m_entries.clearQuick();
                break;
            default: break; // its panel has not landed; the state rules keep it disabled
        }
    }
    return true;
}

void NexoCommandTarget::ShowComingSoon(int commandId)
{
    if (m_context.prompts == nullptr)
        return;
    juce::ApplicationCommandInfo info(commandId);
    getCommandInfo(commandId, info);
    m_context.prompts->ShowMessage(app::UiPrompts::Icon::Warning, info.shortName, "Coming soon.", m_context.content);
}

void NexoCommandTarget::StepPreset(bool next)
{
    if (m_context.device == nullptr || !m_context.versionKnown)
        return;
    device::PresetStateBlock preset;
    if (!m_context.device->CurrentPreset().Get(preset))
        return;
    m_context.device->RequestPresetChange(SteppedPreset(preset.presetNumber, m_context.PresetCount(), next), true);
}
}

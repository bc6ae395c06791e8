#include "commands/NexoCommandTarget.h"
#include "app/KvGlobalConfiguration.h"
#include "app/Launcher.h"
#include "app/SnapshotList.h"
#include "comm/engine/MidiProcessing.h"
#include "commands/CommandArithmetic.h"
#include "commands/CommandTexts.h"
#include "commands/KeyTables.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"
#include "picker/PickerWindow.h"

namespace commands
{
NexoCommandTarget::NexoCommandTarget(const CommandTargetLinks& links)
    : m_midiProcessing(links.engine), m_deviceManager(links.device), m_config(links.settings),
      m_snapshotList(links.snapshots), m_prompts(links.prompts), m_language(links.language), m_library(links.library),
      m_effectManager(links.effects), m_launcher(links.launcher != nullptr ? links.launcher : &app::Launcher::System())
{
}

NexoCommandTarget::~NexoCommandTarget()
{
    // An open release notes window goes before the content it shows.
    delete m_releaseNotesWindow.getComponent();
}

void NexoCommandTarget::SetWindow(juce::Component* content, ::PickerWindow* pickerWindow)
{
    m_content = content;
    m_picker = pickerWindow;
}

void NexoCommandTarget::SetBlockLinks(GridSelection* grid, std::function<juce::uint16()> editorEffectId)
{
    m_grid = grid;
    m_editorEffectId = std::move(editorEffectId);
}

void NexoCommandTarget::getAllCommands(juce::Array<juce::CommandID>& ids)
{
    ids.addArray(AllCommandIds());
}

CommandSnapshot NexoCommandTarget::TakeSnapshot() const
{
    CommandSnapshot state;
    state.deviceIdle = m_deviceIdle;
    state.dialogShown = IsDialogShown();
    if (m_manager != nullptr)
    {
        state.managerShown = m_manager->IsShown();
        state.manager = m_manager->GetSnapshot();
    }
    if (m_midiProcessing != nullptr)
    {
        state.connected = m_midiProcessing->IsConnected();
        state.paused = m_midiProcessing->IsCommPaused();
    }
    if (m_deviceManager != nullptr)
    {
        state.deviceModel = m_deviceManager->GetModelId();
        state.currentScene = static_cast<int>(m_deviceManager->CurrentPreset().Scene());
        state.blockClipboardType = static_cast<int>(m_deviceManager->Clipboards().Block().blockType);
        state.channelClipboardType = static_cast<int>(m_deviceManager->Clipboards().Channel().blockType);
    }
    state.performancePanelShown = m_windowActions.isPerformPanelShown && m_windowActions.isPerformPanelShown();
    state.editorEffectId = EditorEffectId();
    state.editorBlockType = state.editorEffectId != 0 ? effects::EffectIdToBlockType(state.editorEffectId) : 0;
    state.editorHasLibraryBlock = m_windowActions.editorHasLibraryBlock && m_windowActions.editorHasLibraryBlock();
    int row = 0, column = 0;
    if (m_grid != nullptr && m_grid->GetSelectedCell(row, column))
    {
        state.selectedCell = GridCellPosition { row, column };
        state.selectedCellHasConnections = m_grid->CellHasConnections(row, column);
    }
    if (const auto block = EditorFirstBlock(); block != 0 && m_deviceManager != nullptr)
    {
        device::BlockStateRecord record;
        state.block.effectId = block;
        state.block.blockType = effects::EffectIdToBlockType(block);
        if (m_deviceManager->CurrentPreset().GetBlockState(block, record))
        {
            state.block.channel = (int) record.Channel();
            state.block.channelCount = (int) record.ChannelCount();
        }
    }
    if (m_windowActions.focusedUndoManager)
        if (auto* undo = m_windowActions.focusedUndoManager())
        {
            state.canUndo = undo->canUndo();
            state.canRedo = undo->canRedo();
        }
    if (m_snapshotList != nullptr)
        state.snapshotCount = m_snapshotList->m_entries.size();
    if (m_config != nullptr)
    {
        state.irProcessingMode = m_config->m_irProcessingMode;
        state.irOutputFormat = m_config->m_irOutputFormat;
        state.wavImportFormat = m_config->m_wavImportFormat;
    }
    return state;
}

void NexoCommandTarget::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    const auto texts = CommandTextsFor(id);
    if (const auto key = DefaultKeyFor(id))
    {
        info.addDefaultKeypress(key->getKeyCode(), key->getModifiers());
        if (const auto alias = X11AliasFor(*key))
            info.addDefaultKeypress(alias->getKeyCode(), alias->getModifiers());
    }
    if (!texts)
        return;

    auto name = texts->name;
    if (id >= 1109 && id <= 1116 && m_deviceManager != nullptr)
    {
        device::PresetStateBlock preset;
        if (m_deviceManager->CurrentPreset().Get(preset))
            name = SceneCommandName(id - 1109, true, preset.sceneNames[(size_t) (id - 1109)]);
    }
    info.setInfo(name, texts->description, texts->category, 0);

    const auto state = EvaluateCommandState(id, TakeSnapshot(), IsCommandAvailable(id) && HasHandler(id));
    info.setActive(state.active);
    info.setTicked(state.ticked);
}

bool NexoCommandTarget::IsCommandAvailable(int id)
{
    if (id == 2551 || id == 1315)
        return m_deviceManager != nullptr && m_deviceManager->Features().IsNamSupported();
    return true;
}

controls::MenuFilter NexoCommandTarget::GetMenuFilter()
{
    return [this](int id) { return IsCommandAvailable(id); };
}

void NexoCommandTarget::GetCommandTooltip(int id, juce::String& text)
{
    text.clear();
    if (m_commandManager == nullptr)
        return;
    juce::ApplicationCommandInfo info(id);
    getCommandInfo(id, info);
    auto result = info.description.isNotEmpty() ? info.description : info.shortName;
    for (const auto& key : m_commandManager->getKeyMappings()->getKeyPressesAssignedToCommand(id))
        result << " [" << key.getTextDescription() << "]";
    text = result.trim();
}

int NexoCommandTarget::GetPresetCount() const
{
    return PresetCountFor(m_firmwareVersion.model, m_firmwareVersion.major, m_firmwareVersion.minor,
                          m_deviceInfo.MemorySize());
}
}

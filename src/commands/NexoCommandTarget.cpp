/*
 * Describes the commands to JUCE and to the menus: their ids, names, default keys and whether they
 * are active or ticked. getCommandInfo takes the fixed texts, adds live scene and channel names,
 * then has EvaluateCommandState decide from a fresh TakeSnapshot. Tooltips are built from that
 * same result, and the menu filter shares its IsCommandAvailable test. The links to the window and
 * the grid arrive after construction through the setters, so the code here checks them before use.
 */
#include "commands/NexoCommandTarget.h"
#include "app/AppCommandIds.h"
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
// The command groups are built from m_context by their default member initialisers, so it has to
// stay declared before them in the class.
NexoCommandTarget::NexoCommandTarget(const CommandTargetLinks& links) : m_context(links) {}

NexoCommandTarget::~NexoCommandTarget() = default;

void NexoCommandTarget::SetWindow(juce::Component* content, ::PickerWindow* pickerWindow)
{
    m_context.content = content;
    m_context.picker = pickerWindow;
}

void NexoCommandTarget::SetBlockLinks(GridSelection* grid, std::function<juce::uint16()> editorEffectId)
{
    m_context.grid = grid;
    m_context.editorEffectId = std::move(editorEffectId);
}

void NexoCommandTarget::getAllCommands(juce::Array<juce::CommandID>& ids)
{
    ids.addArray(AllCommandIds());
}

// Each part is read only when its link exists; otherwise its fields keep the defaults of
// CommandSnapshot. The rules therefore work on one plain copy and need no null checks of their
// own.
CommandSnapshot NexoCommandTarget::TakeSnapshot() const
{
    CommandSnapshot state;
    state.deviceIdle = m_deviceIdle;
    state.dialogShown = m_context.IsDialogShown();
    if (m_context.manager != nullptr)
    {
        state.managerShown = m_context.manager->IsShown();
        state.manager = m_context.manager->GetSnapshot();
    }
    if (m_context.engine != nullptr)
    {
        state.connected = m_context.engine->IsConnected();
        state.paused = m_context.engine->IsCommPaused();
    }
    if (m_context.device != nullptr)
    {
        state.deviceModel = m_context.device->GetModelId();
        state.currentScene = static_cast<int>(m_context.device->CurrentPreset().Scene());
        state.blockClipboardType = static_cast<int>(m_context.device->Clipboards().Block().blockType);
        state.channelClipboardType = static_cast<int>(m_context.device->Clipboards().Channel().blockType);
    }
    // The function is tested before the call because calling an empty std::function throws. The
    // other window actions read here follow the same pattern.
    state.performancePanelShown = m_context.actions.isPerformPanelShown && m_context.actions.isPerformPanelShown();
    state.editorEffectId = m_context.EditorEffectId();
    // Effect id 0 stands for no block in the editor, and its type is then 0 as well.
    state.editorBlockType = state.editorEffectId != 0 ? effects::EffectIdToBlockType(state.editorEffectId) : 0;
    state.editorHasLibraryBlock = m_context.actions.editorHasLibraryBlock && m_context.actions.editorHasLibraryBlock();
    int row = 0, column = 0;
    // row and column mean something only when the grid reports a selected cell; the zeros above
    // must not be taken for the first cell.
    if (m_context.grid != nullptr && m_context.grid->GetSelectedCell(row, column))
    {
        state.selectedCell = GridCellPosition { row, column };
        state.selectedCellHasConnections = m_context.grid->CellHasConnections(row, column);
    }
    if (const auto block = m_context.EditorFirstBlock(); block != 0 && m_context.device != nullptr)
    {
        device::BlockStateRecord record;
        // Id and type are filled in before the state is read, so a block whose state cannot be
        // read is still known, with its channel fields left at their defaults.
        state.block.effectId = block;
        state.block.blockType = effects::EffectIdToBlockType(block);
        if (m_context.device->CurrentPreset().GetBlockState(block, record))
        {
            state.block.channel = (int) record.Channel();
            state.block.channelCount = (int) record.ChannelCount();
        }
    }
    if (m_context.actions.focusedUndoManager)
        if (auto* undo = m_context.actions.focusedUndoManager())
        {
            state.canUndo = undo->canUndo();
            state.canRedo = undo->canRedo();
        }
    if (m_context.snapshots != nullptr)
        state.snapshotCount = m_context.snapshots->m_entries.size();
    if (m_context.settings != nullptr)
    {
        state.irProcessingMode = m_context.settings->m_irProcessingMode;
        state.irOutputFormat = m_context.settings->m_irOutputFormat;
        state.wavImportFormat = m_context.settings->m_wavImportFormat;
    }
    return state;
}

void NexoCommandTarget::getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    const auto texts = CommandTextsFor(id);
    // Keys are added before the texts are checked, so a command without texts still gets its
    // default key, and the X11 alias where there is one.
    if (const auto key = DefaultKeyFor(id))
    {
        info.addDefaultKeypress(key->getKeyCode(), key->getModifiers());
        if (const auto alias = X11AliasFor(*key))
            info.addDefaultKeypress(alias->getKeyCode(), alias->getModifiers());
    }
    if (!texts)
        return;

    // A working copy: the steps below may replace or extend it for this call, while the table's
    // text stays as it is.
    auto name = texts->name;
    // The distance from kChooseScene1 is the scene's index, from 0 to 7, so these eight ids must
    // stay consecutive: the third command reads sceneNames[2]. If the preset cannot be read, the
    // name from the table stays.
    if (id >= app::cmd::kChooseScene1 && id <= app::cmd::kChooseScene8 && m_context.device != nullptr)
    {
        device::PresetStateBlock preset;
        if (m_context.device->CurrentPreset().Get(preset))
            name = SceneCommandName(id - app::cmd::kChooseScene1, true,
                                    preset.sceneNames[(size_t) (id - app::cmd::kChooseScene1)]);
    }
    // "Channel A" to "Channel D" name the channel's type, as the block editor's channel buttons do.
    if (id >= app::cmd::kBlockChannelA && id <= app::cmd::kBlockChannelD && m_context.actions.channelTypeName)
        if (const auto type = m_context.actions.channelTypeName(id - app::cmd::kBlockChannelA);
            type.isNotEmpty() && type != name)
            name << ": " << type;
    // Has to come before setActive and setTicked, because setInfo overwrites the flags that those
    // two change.
    info.setInfo(name, texts->description, texts->category, 0);

    // A command needs both a device that supports it and a handler before the rules may enable it.
    // The snapshot is taken anew for every command queried, so keep TakeSnapshot cheap.
    const auto state = EvaluateCommandState(id, TakeSnapshot(), IsCommandAvailable(id) && HasHandler(id));
    info.setActive(state.active);
    info.setTicked(state.ticked);
}

bool NexoCommandTarget::IsCommandAvailable(int id)
{
    // With no device connected both commands are refused as well; every other id passes.
    if (id == app::cmd::kTONE3000 || id == app::cmd::kManageNAM)
        return m_context.device != nullptr && m_context.device->Features().IsNamSupported();
    return true;
}

controls::MenuFilter NexoCommandTarget::GetMenuFilter()
{
    // The filter asks again on each call, so it follows a change of device. It holds a bare this
    // and must not outlive the target.
    return [this](int id) { return IsCommandAvailable(id); };
}

void NexoCommandTarget::GetCommandTooltip(int id, juce::String& text)
{
    // Cleared first, so the caller gets an empty text, not an old one, when there is no command
    // manager.
    text.clear();
    if (m_commandManager == nullptr)
        return;
    juce::ApplicationCommandInfo info(id);
    getCommandInfo(id, info);
    auto result = info.description.isNotEmpty() ? info.description : info.shortName;
    // The keys come from the current mappings, not from the defaults, so a key the user has
    // reassigned is shown. "Show Tuner" mapped to F5 and F6 reads "Show Tuner [F5] [F6]".
    for (const auto& key : m_commandManager->getKeyMappings()->getKeyPressesAssignedToCommand(id))
        result << " [" << key.getTextDescription() << "]";
    text = result.trim();
}

}

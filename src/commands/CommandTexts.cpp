/*
 * Supplies the list of command ids and the name, description and category shown for them.
 * AllCommandIds walks the main menu tables and then adds the commands no menu lists.
 * CommandTextsFor looks a command up in three steps: scene ids first, then the literal texts, then
 * the menu table that TableNaming picks from id ranges. The tables are constant, and listing and
 * naming use separate ones, so a new command may need an entry in both.
 */
#include "commands/CommandTexts.h"
#include "app/AppCommandIds.h"
#include "commands/MenuTables.h"

namespace commands
{
namespace
{
// Separator and submenu rows share the id field with real commands, so they are filtered out
// before ids are collected.
bool IsMarker(juce::uint32 id)
{
    return id == controls::Separator || id == controls::SubmenuBegin || id == controls::SubmenuEnd;
}

// Commands no menu table lists, in registration order.
const int kCommandsOutsideMenus[] = {
    app::cmd::kInsertBlock,        app::cmd::kMoveBlock,          app::cmd::kSelectEffect,
    app::cmd::kInsertLibraryBlock, app::cmd::kLoadSnapshot,       app::cmd::kRenamePreset,
    app::cmd::kRenameScene,        app::cmd::kClickToChangeScene, app::cmd::kClickToChangePreset,
    app::cmd::kNextPreset,         app::cmd::kPreviousPreset,     app::cmd::kNextPage,
    app::cmd::kPreviousPage,       app::cmd::kShowPresetList,     app::cmd::kMoveFocusToGrid,
    app::cmd::kInsertShunt,        app::cmd::kMidiOpenInput,      app::cmd::kMidiOpenOutput,
    app::cmd::kTooltipStatus,      app::cmd::kManageLumenCabs,    app::cmd::kSoftResetAmpChannel
};

struct LiteralTexts
{
    int id;
    const char* name;
    const char* description;
    const char* category;
};

// Searched before the menu tables, so a row here wins over a menu entry with the same id. Every id
// in kCommandsOutsideMenus has a row; one added there without texts here and in no menu table
// would be listed but nameless.
const LiteralTexts kLiteralTexts[] = {
    { app::cmd::kRenamePreset, "Rename Preset", "Click to rename preset", "" },
    { app::cmd::kShowPresetList, "Show Preset List", "", "" },
    { app::cmd::kClickToChangePreset, "Click to change Preset", "Click to change Preset", "Preset Navigation" },
    { app::cmd::kNextPreset, "Next Preset", "Next Preset", "Preset Navigation" },
    { app::cmd::kPreviousPreset, "Previous Preset", "Previous Preset", "Preset Navigation" },
    { app::cmd::kInsertShunt, "Insert Shunt", "", "" },
    { app::cmd::kNextPage, "Next Page", "Next Page", "Page Navigation" },
    { app::cmd::kPreviousPage, "Previous Page", "Previous Page", "Page Navigation" },
    { app::cmd::kMidiOpenInput, "Midi Open", "", "" },
    { app::cmd::kMidiOpenOutput, "Midi Open", "", "" },
    { app::cmd::kTooltipStatus, "Tooltip Status", "", "" },
    { app::cmd::kMoveFocusToGrid, "Move focus to Grid", "", "" },
    { app::cmd::kInsertBlock, "Insert", "", "" },
    { app::cmd::kMoveBlock, "Move", "", "" },
    { app::cmd::kInsertLibraryBlock, "Insert", "", "" },
    { app::cmd::kLoadSnapshot, "Load Snapshot", "", "" },
    { app::cmd::kSelectEffect, "Select Effect", "", "" },
    { app::cmd::kRenameScene, "Rename Scene", "Click to rename scene", "" },
    { app::cmd::kClickToChangeScene, "Click to change Scene", "Click to change Scene", "Scene Navigation" },
    { app::cmd::kManageLumenCabs, "Manage Lumen Cabs", "", "" },
    { app::cmd::kSoftResetAmpChannel, "Soft Reset Amp Channel", "Soft Reset Amp Channel", "Channel" },
    { app::cmd::kBlockChannelA, "Channel A", "", "" },
    { app::cmd::kBlockChannelB, "Channel B", "", "" },
    { app::cmd::kBlockChannelC, "Channel C", "", "" },
    { app::cmd::kBlockChannelD, "Channel D", "", "" },
};

// Both ends belong to the range; a single command is written with the same id twice.
struct IdRange
{
    int first;
    int last;
};

// The braces in kTableIds create arrays whose lifetime is extended to that of the static table. A
// TableIds copied out of a shorter-lived object would leave ranges pointing at a destroyed array,
// because copying an initializer_list does not copy its elements.
struct TableIds
{
    const controls::MenuItemDef* table;
    std::initializer_list<IdRange> ranges;
};

// Which main table names each command.
const TableIds kTableIds[] = {
    { PresetMenuTable,
      { { app::cmd::kSaveSnapshot, app::cmd::kExportPresetBundle },
        { app::cmd::kClearPreset, app::cmd::kClearPreset },
        { app::cmd::kPresetSaveAllBlocksToLibrary, app::cmd::kPresetSaveAllBlocksToLibrary },
        { app::cmd::kRevertPreset, app::cmd::kRevertPreset },
        { app::cmd::kSavePreset, app::cmd::kSaveACopy },
        { app::cmd::kUnlinkAllBlocksFromGlobal, app::cmd::kUnlinkAllBlocksFromGlobal } } },
    { BlockMenuTable,
      { { app::cmd::kBlockCut, app::cmd::kBlockDelete },
        { app::cmd::kDisconnectAll, app::cmd::kResetCurrentChannel },
        { app::cmd::kMoveEntireRowUp, app::cmd::kEngage },
        { app::cmd::kBlockChannelE, app::cmd::kBlockChannelF },
        { app::cmd::kSetToA, app::cmd::kSetToF },
        { app::cmd::kUndo, app::cmd::kRedo } } },
    { ToolsMenuTable,
      { { app::cmd::kPakrun, app::cmd::kFactoryCabsList },
        { app::cmd::kTulvarChange, app::cmd::kTulvarChange },
        { app::cmd::kShowAvailableDevices, app::cmd::kGetSysexFileInformation },
        { app::cmd::kSetup, app::cmd::kSceneManager },
        { app::cmd::kBlockInformation, app::cmd::kPresetLeveling },
        { app::cmd::kIRCapture, app::cmd::kIRCapture },
        { app::cmd::kFCSetsSongs, app::cmd::kFCSetsSongs },
        { app::cmd::kTONE3000, app::cmd::kIOMeters } } },
    { SettingsMenuTable,
      { { app::cmd::kPreferences, app::cmd::kNormalSize },
        { app::cmd::kPauseCommunications, app::cmd::kRefreshAfterNewFirmware } } },
    { HelpMenuTable,
      { { app::cmd::kCheckForEditorUpdates, app::cmd::kCheckForFirmwareUpdates },
        { app::cmd::kBlockLibraryLog, app::cmd::kPresetTranslationLog } } },
    { SceneMenuTable,
      { { app::cmd::kSwapCurrentSceneWithScene1, app::cmd::kBypassAllBlocks },
        { app::cmd::kCopyCurrentSceneToScene1, app::cmd::kCopyCurrentSceneToEND } } },
    { ChannelMenuTable,
      { { app::cmd::kCopyChannelAToChannelB, app::cmd::kCopyChannelFToChannelE },
        { app::cmd::kCopyCurrentChannelToClipboard, app::cmd::kCopyCurrentChannelToAllChannels } } },
    { BlocksLibraryMenuTable, { { app::cmd::kSave, app::cmd::kRefreshLibrary } } },
    { SnapshotsMenuTable, { { app::cmd::kSnapshotsShowFolder, app::cmd::kClearSnapshotList } } },
    { BrowserMenuTable,
      { { app::cmd::kShowHide, app::cmd::kAutoAudition },
        { app::cmd::kClearSelectedEntries, app::cmd::kClearAllEntries },
        { app::cmd::kSortAlphabetically, app::cmd::kSortInOrderAdded },
        { app::cmd::kShowInFolder, app::cmd::kShowInFolder },
        { app::cmd::kSortByDate, app::cmd::kSortByFileName } } },
    { CabBrowserMenuTable,
      { { app::cmd::kScratchpad1, app::cmd::kScratchpad4 },
        { app::cmd::kIRProcessingModeNone, app::cmd::kVelvet },
        { app::cmd::kLeftOnly, app::cmd::kBothLeftAndRight },
        { app::cmd::kScratchpad5, app::cmd::kScratchpad16 } } },
    { PerformMenuTable,
      { { app::cmd::kAddPerformanceControlsPerPresetTopA, app::cmd::kAddPerformanceControlsGlobalBottomE } } },
};

// The first range that holds the id wins, in the order of kTableIds, so overlapping ranges would
// be settled by position. The result only says where to look: a gap inside a range still names a
// table, and the row search then fails.
const controls::MenuItemDef* TableNaming(int id)
{
    for (const auto& entry : kTableIds)
        for (const auto& range : entry.ranges)
            if (id >= range.first && id <= range.last)
                return entry.table;
    return nullptr;
}
}

// Appends to ids and does not clear it, so several tables can be gathered into one array; an id
// already present keeps its first position.
void GetMenuTableCommandIds(const controls::MenuItemDef* table, juce::Array<int>* ids)
{
    if (table == nullptr || ids == nullptr)
        return;
    // The walk has no length to go by and ends at the TableEnd row, which a table passed here must
    // have.
    for (auto* row = table; row->id != controls::TableEnd; ++row)
        if (!IsMarker(row->id))
            ids->addIfNotAlreadyThere(static_cast<int>(row->id));
}

// Copies the texts of the first row with this id. Each output pointer may be null when the caller
// does not want that text, and when nothing matches the outputs stay untouched.
bool GetMenuTableCommandInfo(const controls::MenuItemDef* table, int id, juce::String* name, juce::String* description,
                             juce::String* category)
{
    if (table == nullptr)
        return false;
    for (auto* row = table; row->id != controls::TableEnd; ++row)
    {
        if (row->id != static_cast<juce::uint32>(id))
            continue;
        if (name != nullptr)
            *name = controls::MenuText(row->name);
        if (description != nullptr)
            *description = controls::MenuText(row->description);
        if (category != nullptr)
            *category = controls::MenuText(row->category);
        return true;
    }
    return false;
}

// Menu commands come first in table order, then the rest; duplicates across menus are dropped, so
// each id appears once.
juce::Array<int> AllCommandIds()
{
    juce::Array<int> ids;
    for (auto* table : MainMenuTables)
        GetMenuTableCommandIds(table, &ids);
    for (auto id : kCommandsOutsideMenus)
        ids.addIfNotAlreadyThere(id);
    return ids;
}

std::optional<CommandTexts> CommandTextsFor(int id)
{
    CommandTexts texts;
    if (id >= app::cmd::kChooseScene1 && id <= app::cmd::kChooseScene8)
    {
        texts.name = "Change Scene";
        // The number is the distance from kRenamePreset, so the id directly after it reads "Select
        // Scene 1".
        texts.description = "Select Scene " + juce::String(id - app::cmd::kRenamePreset);
        return texts;
    }
    for (const auto& literal : kLiteralTexts)
        if (literal.id == id)
            return CommandTexts { literal.name, literal.description, literal.category };
    // TableNaming may return null, which GetMenuTableCommandInfo answers with false, so an unknown
    // id falls through to nullopt.
    if (GetMenuTableCommandInfo(TableNaming(id), id, &texts.name, &texts.description, &texts.category))
        return texts;
    return std::nullopt;
}

// sceneIndex is 0-based and shown 1-based: index 2 with the name " Lead " gives "Scene 3: Lead".
// Until the names are known, the text matches the one CommandTextsFor gives for scene ids.
juce::String SceneCommandName(int sceneIndex, bool namesKnown, const juce::String& sceneName)
{
    if (!namesKnown)
        return "Change Scene";
    return "Scene " + juce::String(sceneIndex + 1) + ": " + sceneName.trim();
}
}

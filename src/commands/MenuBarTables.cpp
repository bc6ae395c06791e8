/*
 * Lays out the Preset, Block, Tools, Settings and Help menus as flat arrays of rows, then gathers
 * them with seven tables declared in MenuTables.h into MainMenuTables. Row order is menu order:
 * Begin and End bracket a submenu, Separator splits groups, and Last closes the table, since the
 * extern declarations carry no length. The id in an Item row ties it to its command. Keep
 * MenuTables.h included: a const array at namespace scope has internal linkage unless an extern
 * declaration comes first, so other sources could not link to these tables without it.
 */
#include "commands/MenuTables.h"
#include "commands/TableRows.h"

namespace commands
{
using namespace rows;

namespace
{
constexpr const char* kPreset = "Preset";
constexpr const char* kBlock = "Block";
constexpr const char* kTools = "Tools";
constexpr const char* kSettings = "Settings";
constexpr const char* kHelp = "Help";
}

// Ids do not follow the row order: 2544 stands between 1100 and 1118. Place a new row by where it
// should appear, not by its number. Rows that pass no fourth argument take the default that Item
// gives it.
const MenuItemDef PresetMenuTable[] = {
    Item(1105, "Revert Preset", kPreset),
    Item(1100, "Clear Preset", kPreset),
    Separator(kPreset),
    Item(2544, "Unlink All Blocks from Global", kPreset),
    Separator(kPreset),
    Item(1118, "Save Preset", kPreset),
    Item(1119, "Save a Copy...", kPreset, "", 0),
    Item(1000, "Save Snapshot", kPreset,
         "Exports the current preset to the Snapshots folder set in the Workspace Preferences"),
    Item(1102, "Save All Blocks to Library", kPreset),
    Separator(kPreset),
    Item(1001, "Import Preset...", kPreset, "Import Preset"),
    Item(1002, "Export Preset...", kPreset, "Export Preset"),
    Item(1005, "Export Preset Bundle...", kPreset),
    Separator(kPreset),
    Item(1003, "New from Template...", kPreset),
    Item(1004, "Save as Template...", kPreset),
    Last(kPreset),
};

// The three submenus, Move, Channel and All Scenes, lie side by side: each Begin meets its End
// before the next one opens. A lost End would put the rows after it inside the submenu. Channels
// run from A to F here, while getCommandInfo adds a channel type only to the names of A to D.
const MenuItemDef BlockMenuTable[] = {
    Item(2542, "Undo", kBlock),
    Item(2543, "Redo", kBlock),
    Separator(kBlock),
    Item(1200, "Cut", kBlock),
    Item(1201, "Copy", kBlock),
    Item(1202, "Paste", kBlock),
    Separator(kBlock),
    Item(1203, "Delete", kBlock),
    Item(1208, "Reset Current Channel", kBlock),
    Item(1205, "Disconnect All", kBlock),
    Begin("Move", kBlock),
    Item(1210, "Move Entire Row Up", kBlock),
    Item(1211, "Move Entire Row Down", kBlock),
    Separator(kBlock),
    Item(1212, "Move Entire Column Left", kBlock),
    Item(1213, "Move Entire Column Right", kBlock),
    End(kBlock),
    Separator(kBlock),
    Item(1206, "Bypass/Engage", kBlock),
    Begin("Channel", kBlock),
    Item(2408, "Channel A", kBlock),
    Item(2409, "Channel B", kBlock),
    Item(2410, "Channel C", kBlock),
    Item(2411, "Channel D", kBlock),
    Item(2412, "Channel E", kBlock),
    Item(2413, "Channel F", kBlock),
    Separator(kBlock),
    Item(1207, "Next Channel", kBlock),
    End(kBlock),
    Separator(kBlock),
    Begin("All Scenes", kBlock),
    Item(1214, "Bypass", kBlock),
    Item(1215, "Engage", kBlock),
    Separator(kBlock),
    Item(2490, "Set to A", kBlock),
    Item(2491, "Set to B", kBlock),
    Item(2492, "Set to C", kBlock),
    Item(2493, "Set to D", kBlock),
    Item(2494, "Set to E", kBlock),
    Item(2495, "Set to F", kBlock),
    End(kBlock),
    Last(kBlock),
};

// The rows for TONE3000 and Manage NAM stay in the table for every device; the filter from
// GetMenuFilter refuses them at run time when the device has no NAM support. 1310 is the row that
// leads to NameListExports::ShowTulvarChange.
const MenuItemDef ToolsMenuTable[] = {
    Item(1300, "Pakrun...", kTools),
    Separator(kTools),
    Item(1302, "Manage Presets", kTools),
    Item(1303, "Manage Cabs", kTools),
    Item(1315, "Manage NAM", kTools),
    Separator(kTools),
    Item(2551, "TONE3000", kTools, "Browse and download NAM models from TONE3000"),
    Separator(kTools),
    Item(1301, "Tuner", kTools, "Show Tuner"),
    Item(2515, "Preset Leveling", kTools, "Show Leveling Panel"),
    Item(2552, "I/O Meters", kTools, "Show the analog and USB input and output level meters"),
    Item(2536, "IR Capture...", kTools),
    Separator(kTools),
    Item(2403, "Setup", kTools),
    Item(2404, "Controllers", kTools),
    Item(2405, "Quick Build", kTools, "Use Quick Build to drag and drop available blocks to create presets."),
    Item(2407, "Scene Manager", kTools),
    Item(2512, "Block Information", kTools, "Shows the channel and instance number for each block in the preset."),
    Item(2514, "Performance Controls", kTools),
    Item(2406, "FC Edit", kTools),
    Item(2513, "FC Per-Preset", kTools),
    Item(2547, "FC Sets/Songs", kTools),
    Separator(kTools),
    Item(1310, "Tulvar-Change", kTools),
    Separator(kTools),
    Item(1312, "Show Available Devices...", kTools),
    Separator(kTools),
    Begin("Export As Text", kTools),
    Item(1304, "Preset List...", kTools),
    Item(1314, "Preset and Scenes List...", kTools),
    Item(1306, "Factory Cabs List...", kTools),
    Item(1305, "User Cabs List...", kTools),
    End(kTools),
    Separator(kTools),
    Item(1316, "Get Sysex File Information...", kTools),
    Last(kTools),
};

// View is the last submenu, so its End comes directly before Last; both rows are needed, one for
// the submenu and one for the table.
const MenuItemDef SettingsMenuTable[] = {
    Item(1400, "Preferences...", kSettings),
    Item(1404, "Pause Communications", kSettings),
    Separator(kSettings),
    Item(1405, "Refresh After New Firmware", kSettings),
    Separator(kSettings),
    Begin("View", kSettings),
    Item(1401, "Full Screen", kSettings),
    Item(1402, "Normal Size", kSettings),
    End(kSettings),
    Last(kSettings),
};

const MenuItemDef HelpMenuTable[] = {
    Item(2300, "Check for Editor Updates...", kHelp),
    Separator(kHelp),
    Item(2303, "Check for Firmware Updates...", kHelp),
    Separator(kHelp),
    Item(2302, "View Release Notes...", kHelp),
    Item(2301, "About...", kHelp, "About"),
    Separator(kHelp),
    Begin("View Log", kHelp),
    Item(2548, "Block Library Log...", kHelp),
    Item(2549, "Preset Translation Log...", kHelp),
    End(kHelp),
    Last(kHelp),
};

// The position in this array is the registration order, so MainMenuTables[2] is the Tools table.
// The length 12 is repeated in the extern declaration and both must change together; with fewer
// initialisers than the length, the remaining entries would be null pointers. The elements are
// plain addresses, fixed before any dynamic initialisation, so it does not matter which source
// defines a table.
const MenuItemDef* const MainMenuTables[12] = {
    PresetMenuTable,    BlockMenuTable,   ToolsMenuTable,      SettingsMenuTable,
    HelpMenuTable,      SceneMenuTable,   ChannelMenuTable,    BlocksLibraryMenuTable,
    SnapshotsMenuTable, BrowserMenuTable, CabBrowserMenuTable, PerformMenuTable,
};
}

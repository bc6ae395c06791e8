/*
 * Holds the rows of the scene, channel, library, snapshot, save and grid block menus as constant
 * tables. Rows stand in display order: Begin and End enclose a submenu, Separator divides groups,
 * and Last closes each table. An item pairs a command id with its text and a section name. Several
 * ids appear in more than one table, so a command that is renumbered has to be changed in each of
 * them.
 */
#include "commands/MenuTables.h"
#include "commands/TableRows.h"

namespace commands
{
using namespace rows;

namespace
{
// Section names repeated on the rows; sharing constants keeps the spelling the same across tables.
constexpr const char* kScene = "Scene";
constexpr const char* kChannel = "Channel";
constexpr const char* kBlock = "Block";
constexpr const char* kLibrary = "Blocks Library";
constexpr const char* kSnapshots = "Snapshots";
constexpr const char* kPreset = "Preset";
}

// The first eight items have empty texts, so their captions are not set here. Copy and Swap use
// consecutive ids in scene order: copying to Scene 1 is 2480 and to Scene 8 is 2487, while
// swapping runs from 1603 to 1610. A new row has to keep its text and id in step with that order.
// Copying to ALL and to END follow as 2488 and 2489, behind a separator.
const MenuItemDef SceneMenuTable[] = {
    Item(1109, "", kScene), Item(1110, "", kScene), Item(1111, "", kScene), Item(1112, "", kScene),
    Item(1113, "", kScene), Item(1114, "", kScene), Item(1115, "", kScene), Item(1116, "", kScene),
    Separator(kScene),
    Item(1611, "Bypass All Blocks", kScene),
    Separator(kScene),
    Begin("Copy", kScene),
    Item(2480, "Copy current scene to Scene 1", kScene),
    Item(2481, "Copy current scene to Scene 2", kScene),
    Item(2482, "Copy current scene to Scene 3", kScene),
    Item(2483, "Copy current scene to Scene 4", kScene),
    Item(2484, "Copy current scene to Scene 5", kScene),
    Item(2485, "Copy current scene to Scene 6", kScene),
    Item(2486, "Copy current scene to Scene 7", kScene),
    Item(2487, "Copy current scene to Scene 8", kScene),
    Separator(kScene),
    Item(2488, "Copy current scene to ALL", kScene),
    Item(2489, "Copy current scene to END", kScene),
    End(kScene),
    Begin("Swap", kScene),
    Item(1603, "Swap current scene with Scene 1", kScene),
    Item(1604, "Swap current scene with Scene 2", kScene),
    Item(1605, "Swap current scene with Scene 3", kScene),
    Item(1606, "Swap current scene with Scene 4", kScene),
    Item(1607, "Swap current scene with Scene 5", kScene),
    Item(1608, "Swap current scene with Scene 6", kScene),
    Item(1609, "Swap current scene with Scene 7", kScene),
    Item(1610, "Swap current scene with Scene 8", kScene),
    End(kScene),
    Separator(kScene),
    Item(2407, "Manage", kScene),
    Last(kScene),
};

// The copy ids follow a pattern: each source channel starts 6 above the one before, from 2414 for
// A, and its targets follow in letter order with the source itself left out. Copying D starts at
// 2414 + 3 * 6 = 2432, so D to A is 2432, D to C is 2434 and D to E, with D skipped, is 2435. Five
// targets use five of the six ids, which is why 2419 and 2425 do not appear. From "All Scenes" on,
// the rows carry the block section instead of the channel one.
const MenuItemDef ChannelMenuTable[] = {
    Item(2509, "Copy Current Channel to Clipboard", kChannel),
    Item(2510, "Paste Clipboard to Current Channel", kChannel),
    Separator(kChannel),
    Begin("Copy Channel A to", kChannel),
    Item(2414, "Channel B", kChannel), Item(2415, "Channel C", kChannel), Item(2416, "Channel D", kChannel),
    Item(2417, "Channel E", kChannel), Item(2418, "Channel F", kChannel),
    End(kChannel),
    Begin("Copy Channel B to", kChannel),
    Item(2420, "Channel A", kChannel), Item(2421, "Channel C", kChannel), Item(2422, "Channel D", kChannel),
    Item(2423, "Channel E", kChannel), Item(2424, "Channel F", kChannel),
    End(kChannel),
    Begin("Copy Channel C to", kChannel),
    Item(2426, "Channel A", kChannel), Item(2427, "Channel B", kChannel), Item(2428, "Channel D", kChannel),
    Item(2429, "Channel E", kChannel), Item(2430, "Channel F", kChannel),
    End(kChannel),
    Begin("Copy Channel D to", kChannel),
    Item(2432, "Channel A", kChannel), Item(2433, "Channel B", kChannel), Item(2434, "Channel C", kChannel),
    Item(2435, "Channel E", kChannel), Item(2436, "Channel F", kChannel),
    End(kChannel),
    Begin("Copy Channel E to", kChannel),
    Item(2438, "Channel A", kChannel), Item(2439, "Channel B", kChannel), Item(2440, "Channel C", kChannel),
    Item(2441, "Channel D", kChannel), Item(2442, "Channel F", kChannel),
    End(kChannel),
    Begin("Copy Channel F to", kChannel),
    Item(2444, "Channel A", kChannel), Item(2445, "Channel B", kChannel), Item(2446, "Channel C", kChannel),
    Item(2447, "Channel D", kChannel), Item(2448, "Channel E", kChannel),
    End(kChannel),
    Separator(kChannel),
    Item(2511, "Copy Current Channel to All Channels", kChannel),
    Separator(kChannel),
    Begin("All Scenes", kBlock),
    Item(1214, "Bypass", kBlock),
    Item(1215, "Engage", kBlock),
    Separator(kBlock),
    Item(2490, "Set to A", kBlock), Item(2491, "Set to B", kBlock), Item(2492, "Set to C", kBlock),
    Item(2493, "Set to D", kBlock), Item(2494, "Set to E", kBlock), Item(2495, "Set to F", kBlock),
    End(kBlock),
    Item(1208, "Reset Current Channel", kBlock),
    Last(kBlock),
};

// Save, Save As, Rename and Delete have consecutive ids from 1700, but the last two items are not
// in id order: Refresh Library is 1705 and comes before Show Folder, 1704. The order of the rows,
// not of the ids, sets the layout.
const MenuItemDef BlocksLibraryMenuTable[] = {
    Item(1700, "Save", kLibrary),
    Item(1701, "Save As...", kLibrary),
    Item(1702, "Rename", kLibrary),
    Item(1703, "Delete", kLibrary),
    Separator(kLibrary),
    Item(1705, "Refresh Library", kLibrary),
    Separator(kLibrary),
    Item(1704, "Show Folder", kLibrary),
    Last(kLibrary),
};

// The separator keeps the clearing command apart from the harmless one that shows the folder.
const MenuItemDef SnapshotsMenuTable[] = {
    Item(1900, "Show Folder", kSnapshots),
    Separator(kSnapshots),
    Item(1901, "Clear Snapshot List", kSnapshots),
    Last(kSnapshots),
};

// Two save commands in the preset section, without submenus.
const MenuItemDef SavePresetMenuTable[] = {
    Item(1119, "Save to New Preset Number...", kPreset, "", 0),
    Item(1102, "Save All Blocks to Library", kPreset),
    Last(kPreset),
};

// The channel menu for four channels, A to D. It leaves out the rows for E and F but keeps the ids
// of the larger table, so C to D is 2428 in both and the gaps between sources are wider here. It
// also starts with four items without text, 2408 to 2411, the ids that the grid block menu labels
// Channel A to Channel D. A change to a shared row has to be made in both channel tables.
const MenuItemDef Channel4MenuTable[] = {
    Item(2408, "", kBlock), Item(2409, "", kBlock), Item(2410, "", kBlock), Item(2411, "", kBlock),
    Separator(kChannel),
    Item(2509, "Copy Current Channel to Clipboard", kChannel),
    Item(2510, "Paste Clipboard to Current Channel", kChannel),
    Separator(kChannel),
    Begin("Copy Channel A to", kChannel),
    Item(2414, "Channel B", kChannel), Item(2415, "Channel C", kChannel), Item(2416, "Channel D", kChannel),
    End(kChannel),
    Begin("Copy Channel B to", kChannel),
    Item(2420, "Channel A", kChannel), Item(2421, "Channel C", kChannel), Item(2422, "Channel D", kChannel),
    End(kChannel),
    Begin("Copy Channel C to", kChannel),
    Item(2426, "Channel A", kChannel), Item(2427, "Channel B", kChannel), Item(2428, "Channel D", kChannel),
    End(kChannel),
    Begin("Copy Channel D to", kChannel),
    Item(2432, "Channel A", kChannel), Item(2433, "Channel B", kChannel), Item(2434, "Channel C", kChannel),
    End(kChannel),
    Separator(kChannel),
    Item(2511, "Copy Current Channel to All Channels", kChannel),
    Separator(kChannel),
    Begin("All Scenes", kBlock),
    Item(1214, "Bypass", kBlock),
    Item(1215, "Engage", kBlock),
    Separator(kBlock),
    Item(2490, "Set to A", kBlock), Item(2491, "Set to B", kBlock), Item(2492, "Set to C", kBlock),
    Item(2493, "Set to D", kBlock),
    End(kBlock),
    Item(1208, "Reset Current Channel", kBlock),
    Last(kBlock),
};

// Groups the grid block commands into Edit, Move and Channel submenus, with Bypass/Engage directly
// on the top level. The channel items run from 2408 for A to 2413 for F, and Reset Current Channel
// uses the same id, 1208, as in both channel menus.
const MenuItemDef GridBlockMenuTable[] = {
    Begin("Edit", kBlock),
    Item(1200, "Cut Block", kBlock),
    Item(1201, "Copy Block", kBlock),
    Item(1202, "Paste Block", kBlock),
    Separator(kBlock),
    Item(1203, "Delete Block", kBlock),
    Item(1208, "Reset Current Channel", kBlock),
    Separator(kBlock),
    Item(1205, "Disconnect All", kBlock),
    End(kBlock),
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
    Item(2408, "Channel A", kBlock), Item(2409, "Channel B", kBlock), Item(2410, "Channel C", kBlock),
    Item(2411, "Channel D", kBlock), Item(2412, "Channel E", kBlock), Item(2413, "Channel F", kBlock),
    Separator(kBlock),
    Item(1207, "Next Channel", kBlock),
    End(kBlock),
    Last(kBlock),
};
}

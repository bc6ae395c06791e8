#pragma once
#include "commands/LibrarySubmenuTable.h"
#include "controls/menus/MenuItemDef.h"

// The static menu tables, each ended by one TableEnd row. The first twelve name the registered commands.
namespace commands
{
extern const controls::MenuItemDef PresetMenuTable[];
extern const controls::MenuItemDef BlockMenuTable[];
extern const controls::MenuItemDef ToolsMenuTable[];
extern const controls::MenuItemDef SettingsMenuTable[];
extern const controls::MenuItemDef HelpMenuTable[];
extern const controls::MenuItemDef SceneMenuTable[];
extern const controls::MenuItemDef ChannelMenuTable[];
extern const controls::MenuItemDef BlocksLibraryMenuTable[];
extern const controls::MenuItemDef SnapshotsMenuTable[];
extern const controls::MenuItemDef BrowserMenuTable[];
extern const controls::MenuItemDef CabBrowserMenuTable[];
extern const controls::MenuItemDef PerformMenuTable[];

extern const controls::MenuItemDef SavePresetMenuTable[];
extern const controls::MenuItemDef Channel4MenuTable[];
extern const controls::MenuItemDef GridBlockMenuTable[];
extern const controls::MenuItemDef SongMenuTable[];
extern const controls::MenuItemDef SongsMenuTable[];
extern const controls::MenuItemDef SectionMenuTable[];
extern const controls::MenuItemDef SetlistMenuTable[];
extern const controls::MenuItemDef ManagerPresetMenuTable[];
extern const controls::MenuItemDef ManagerCabMenuTable[];
extern const controls::MenuItemDef ManagerNamMenuTable[];

// The twelve tables whose rows are the registered commands, in registration order.
extern const controls::MenuItemDef* const MainMenuTables[12];
}

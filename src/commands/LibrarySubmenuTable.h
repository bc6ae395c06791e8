#pragma once
#include "controls/menus/MenuItemDef.h"

namespace commands
{
// The library commands of the menu bar's "Library" submenu, ended by a TableEnd row.
extern const controls::MenuItemDef LibrarySubmenuTable[];
}

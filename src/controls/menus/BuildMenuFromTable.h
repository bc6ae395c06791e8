#pragma once
#include "controls/menus/MenuItemDef.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// Appends a table's rows to menu: command items through commandManager when given (rows that are not
// registered commands add nothing), plain items with the rows' own flags otherwise. Filtered-out rows
// leave no doubled or leading separators; a submenu without items is shown disabled.
void BuildMenuFromTable(juce::PopupMenu* menu, const MenuItemDef* table,
                        juce::ApplicationCommandManager* commandManager, const MenuFilter& filter);
}

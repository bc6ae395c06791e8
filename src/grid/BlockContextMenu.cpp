/*
 * Builds the block menu from the command table plus optional sections, and sends a chosen insert
 * id on to the matching callback of BlockActions.
 */
#include "grid/BlockActions.h"
#include "app/AppCommandIds.h"
#include "commands/MenuTables.h"
#include "controls/menus/BuildMenuFromTable.h"

namespace grid
{
std::unique_ptr<juce::PopupMenu> BuildBlockContextMenu(const BlockActions& actions)
{
    auto menu = std::make_unique<juce::PopupMenu>();
    controls::BuildMenuFromTable(menu.get(), commands::GridBlockMenuTable, actions.commandManager, {});
    if (actions.libraryMenu)
        if (auto library = actions.libraryMenu())
        {
            menu->addSeparator();
            // addSubMenu takes its own copy of the menu, so library may be destroyed at the end of
            // this scope.
            menu->addSubMenu("Library", *library);
        }
    if (actions.addInsertItems)
    {
        menu->addSeparator();
        actions.addInsertItems(*menu);
    }
    return menu;
}

void PerformBlockMenuResult(const BlockActions& actions, int result)
{
    // Unsigned, so the shift below brings in zeros: effect id 58 packed as (58 << 16) |
    // kInsertBlock reaches insertBlock as 58. Other commands, and inserts whose callback is empty,
    // have no effect here.
    const auto id = (juce::uint32) result;
    const auto command = id & 0xFFFFu;
    if (command == app::cmd::kInsertLibraryBlock && actions.performCommand)
        actions.performCommand(id);
    else if (command == app::cmd::kInsertBlock && actions.insertBlock)
        actions.insertBlock(id >> 16);
}
}

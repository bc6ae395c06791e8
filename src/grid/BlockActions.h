#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include "app/AppCommandIds.h"
#include <functional>
#include <memory>

namespace app
{
class UiPrompts;
}
namespace effects
{
class BlockLibraryManager;
}

namespace grid
{
// The application's services behind a block button's context menu and its drops; any may be empty.
struct BlockActions
{
    // The table rows become command items of this manager, which shows their states and invokes them.
    juce::ApplicationCommandManager* commandManager = nullptr;
    app::UiPrompts* prompts = nullptr;
    effects::BlockLibraryManager* library = nullptr;
    // The block library menu; null when there is no library.
    std::function<std::unique_ptr<juce::PopupMenu>()> libraryMenu;
    // Appends the insert-block items, ids (effect id << 16) | app::cmd::kInsertBlock.
    std::function<void(juce::PopupMenu&)> addInsertItems;
    // Performs a full command id (argument in the high 16 bits) on the command target.
    std::function<void(juce::uint32 commandId)> performCommand;
    // Inserts a block of this effect id into the selected cell.
    std::function<void(juce::uint32 effectId)> insertBlock;
};

// The block context menu: the block command table, then the "Library" submenu and the insert-block items.
std::unique_ptr<juce::PopupMenu> BuildBlockContextMenu(const BlockActions& actions);

// Carries out what the command manager does not for a chosen result: a library insert (low 16 bits app::cmd::kInsertLibraryBlock)
// goes to the command target whole, a block insert (app::cmd::kInsertBlock) inserts the effect id of the high 16 bits.
void PerformBlockMenuResult(const BlockActions& actions, int result);
}

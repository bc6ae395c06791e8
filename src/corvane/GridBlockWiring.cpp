/*
 * Fills the grid's action record with callbacks into the application's menus and the command
 * target. Without a target the record still has its menus and library, but performCommand and
 * insertBlock stay unset. The callbacks hold the application by reference and the target by
 * pointer, so both must outlive the record.
 */
#include "corvane/GridBlockWiring.h"
#include "commands/NexoCommandTarget.h"
#include "corvane/NexoApplication.h"

namespace corvane
{
grid::BlockActions MakeGridBlockActions(NexoApplication& application, juce::ApplicationCommandManager& manager,
                                        commands::NexoCommandTarget* target, effects::BlockLibraryManager* library,
                                        app::UiPrompts& prompts)
{
    grid::BlockActions actions;
    actions.commandManager = &manager;
    actions.prompts = &prompts;
    actions.library = library;
    actions.libraryMenu = [&application] { return application.CreateBlockLibraryMenu(); };
    actions.addInsertItems = [&application](juce::PopupMenu& menu) { application.CreateInsertBlockMenu(&menu); };
    if (target == nullptr)
        return actions;
    actions.performCommand = [target](juce::uint32 commandId) {
        // The command goes straight to this target, without the command manager's search for one;
        // fromMenu marks it as a menu choice.
        juce::ApplicationCommandTarget::InvocationInfo info((juce::CommandID) commandId);
        info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
        target->perform(info);
    };
    actions.insertBlock = [target](juce::uint32 effectId) { target->Insertion().InsertBlock(effectId); };
    return actions;
}
}

#pragma once
#include "grid/BlockActions.h"

class NexoApplication;
namespace commands
{
class NexoCommandTarget;
}

namespace corvane
{
// The grid's block menu and drops over the application's menus, its command target and its block library.
grid::BlockActions MakeGridBlockActions(NexoApplication& application, juce::ApplicationCommandManager& manager,
                                        commands::NexoCommandTarget* target, effects::BlockLibraryManager* library,
                                        app::UiPrompts& prompts);
}

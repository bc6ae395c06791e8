#pragma once
#include "controls/menus/MenuItemDef.h"
#include <juce_core/juce_core.h>
#include <optional>

namespace commands
{
// Appends the id of every row that is not a marker, each once, up to the TableEnd row. Null pointers do nothing.
void GetMenuTableCommandIds(const controls::MenuItemDef* table, juce::Array<int>* ids);

// The texts of the first row with that id; false, leaving the strings alone, when there is none.
bool GetMenuTableCommandInfo(const controls::MenuItemDef* table, int id, juce::String* name, juce::String* description,
                             juce::String* category);

// Every command of the command target, in registration order: the main tables' rows, then the commands that
// no menu lists.
juce::Array<int> AllCommandIds();

struct CommandTexts
{
    juce::String name;
    juce::String description;
    juce::String category;
};

// The start-up texts of a command (scene commands 1109-1116 named "Change Scene"); none for an id that is no
// command.
std::optional<CommandTexts> CommandTextsFor(int id);

// "Scene 2: Lead" for scene index 1 named " Lead "; "Change Scene" while no scene names are known.
juce::String SceneCommandName(int sceneIndex, bool namesKnown, const juce::String& sceneName);
}

#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

namespace commands
{
// One default key in the tables' own coding: key codes as upper-case characters, space 0x20, return 0x0D,
// Backspace 0x7F, F1-F12 0xF704-0xF70F, Page Up 0xF72C, Page Down 0xF72D; modifiers Shift 1, Control 2,
// Option 4, Command 8. A table ends with a record whose command id is 0.
struct KeyShortcutDef
{
    int commandId;
    int keyCode;
    int modifiers;
};

namespace keys
{
constexpr int Shift = 1;
constexpr int Control = 2;
constexpr int Option = 4;
constexpr int Command = 8;
}

extern const KeyShortcutDef DefaultKeyTable[];
// Searched when DefaultKeyTable has no record for the command.
extern const KeyShortcutDef DefaultKeyTable2[];
// The keys of the manager's context-menu items (not registered commands).
extern const KeyShortcutDef ManagerKeyTable[];

// The first record for the command in table, or null.
const KeyShortcutDef* FindKeyShortcut(const KeyShortcutDef* table, int commandId);

// The key press a record stands for on this platform: Command is Ctrl (off the Mac, Command and Control are
// one key), Option is Alt, the special keys are JUCE's.
juce::KeyPress ToKeyPress(const KeyShortcutDef& shortcut);

// Where Command and Control are one key, "Save Snapshot" (1000) takes Ctrl + Alt + Shift + S, since
// Ctrl + Shift + S is "Save a Copy..."'s. Otherwise the first of DefaultKeyTable, then DefaultKeyTable2.
std::optional<juce::KeyPress> DefaultKeyFor(int commandId);

// X11 reports Ctrl + 8 as DEL (0x7F), not as the digit: the press that also stands for key there, if any.
std::optional<juce::KeyPress> X11AliasFor(const juce::KeyPress& key);
}

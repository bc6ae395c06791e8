#include "commands/KeyTables.h"

namespace commands
{
using namespace keys;

namespace
{
constexpr int kSpace = 0x20;
constexpr int kReturn = 0x0D;
constexpr int kBackspace = 0x7F;
constexpr int kF1 = 0xF704;
constexpr int kF12 = 0xF70F;
constexpr int kPageUp = 0xF72C;
constexpr int kPageDown = 0xF72D;

constexpr int F(int n)
{
    return kF1 + n - 1;
}

int PlatformKeyCode(int code)
{
    if (code >= kF1 && code <= kF12)
        return juce::KeyPress::F1Key + (code - kF1);
    switch (code)
    {
        case kSpace: return juce::KeyPress::spaceKey;
        case kReturn: return juce::KeyPress::returnKey;
        case kBackspace: return juce::KeyPress::backspaceKey;
        case kPageUp: return juce::KeyPress::pageUpKey;
        case kPageDown: return juce::KeyPress::pageDownKey;
        default: return code;
    }
}
}

const KeyShortcutDef DefaultKeyTable[] = {
    { 1000, 'S', Command | Control | Shift },
    { 1001, 'I', Command | Control | Shift },
    { 1002, 'X', Command | Control | Shift },
    { 1100, kBackspace, Command | Shift },
    { 1105, F(12), Command | Shift },
    { 1108, F(2), 0 },
    { 1118, 'S', Command },
    { 1119, 'S', Command | Shift },
    { 1109, '1', Command },
    { 1110, '2', Command },
    { 1111, '3', Command },
    { 1112, '4', Command },
    { 1113, '5', Command },
    { 1114, '6', Command },
    { 1115, '7', Command },
    { 1116, '8', Command },
    { 1117, 'P', 0 },
    { 1122, 'G', Command },
    { 1123, kPageUp, Command },
    { 1124, kPageDown, Command },
    { 1218, kPageDown, 0 },
    { 1219, kPageUp, 0 },
    { 1200, 'X', Command },
    { 1201, 'C', Command },
    { 1202, 'V', Command },
    { 1203, kBackspace, 0 },
    { 1208, 'I', Command },
    { 1205, 'D', Command },
    { 1206, kSpace, 0 },
    { 1215, kSpace, Shift },
    { 1214, kSpace, Command | Shift },
    { 1207, 'X', 0 },
    { 1700, 'B', Command },
    { 1301, 'T', Command },
    { 1302, 'M', Command },
    { 1312, 'K', Command },
    { 1400, 'P', Command },
    { 1402, 'W', Shift },
    { 1401, 'W', Command | Shift },
    { 1404, F(8), 0 },
    { 1500, 'G', Command | Shift },
    { 2209, kSpace, 0 },
    { 2207, 'F', 0 },
    { 2208, 'U', 0 },
    { 2200, 'B', Command },
    { 0, 0, 0 },
};

const KeyShortcutDef DefaultKeyTable2[] = {
    { 2408, 'A', 0 },
    { 2409, 'B', 0 },
    { 2410, 'C', 0 },
    { 2411, 'D', 0 },
    { 2412, 'E', 0 },
    { 2413, 'F', 0 },
    { 1209, 'U', Command },
    { 2515, 'L', Command },
    { 1303, 'M', Command | Shift },
    { 1315, 'N', Command | Shift },
    { 2405, 'Q', 0 },
    { 2407, 'S', 0 },
    { 2542, 'Z', Command },
    { 2543, 'Y', Command },
    { 2512, F(1), 0 },
    { 2401, F(2), Command },
    { 1300, F(10), 0 },
    { 2550, 'R', Command },
    { 0, 0, 0 },
};

const KeyShortcutDef ManagerKeyTable[] = {
    { 2105, 'X', Command },
    { 2103, 'C', Command },
    { 2104, 'V', Command },
    { 2101, F(2), 0 },
    { 2107, 'I', Command },
    { 2108, 'E', Command },
    { 2100, 'A', Command },
    { 2106, kReturn, 0 },
    { 2109, 'Z', Command },
    { 2102, kBackspace, 0 },
    { 0, 0, 0 },
};

// Where Command and Control are one key: "Save Snapshot" would share Ctrl + Shift + S with "Save a Copy...".
const KeyShortcutDef CtrlKeyOverrides[] = {
    { 1000, 'S', Command | Option | Shift },
    { 0, 0, 0 },
};

const KeyShortcutDef* FindKeyShortcut(const KeyShortcutDef* table, int commandId)
{
    for (auto* row = table; row != nullptr && row->commandId != 0; ++row)
        if (row->commandId == commandId)
            return row;
    return nullptr;
}

juce::KeyPress ToKeyPress(const KeyShortcutDef& shortcut)
{
    int flags = 0;
    if ((shortcut.modifiers & Shift) != 0)
        flags |= juce::ModifierKeys::shiftModifier;
    if ((shortcut.modifiers & Option) != 0)
        flags |= juce::ModifierKeys::altModifier;
    if ((shortcut.modifiers & Command) != 0)
        flags |= juce::ModifierKeys::commandModifier;
    if ((shortcut.modifiers & Control) != 0)
        flags |= juce::ModifierKeys::ctrlModifier;
    return juce::KeyPress(PlatformKeyCode(shortcut.keyCode), juce::ModifierKeys(flags), 0);
}

std::optional<juce::KeyPress> DefaultKeyFor(int commandId)
{
#if JUCE_MAC
    const KeyShortcutDef* shortcut = nullptr;
#else
    const auto* shortcut = FindKeyShortcut(CtrlKeyOverrides, commandId);
#endif
    if (shortcut == nullptr)
        shortcut = FindKeyShortcut(DefaultKeyTable, commandId);
    if (shortcut == nullptr)
        shortcut = FindKeyShortcut(DefaultKeyTable2, commandId);
    if (shortcut == nullptr)
        return std::nullopt;
    return ToKeyPress(*shortcut);
}

std::optional<juce::KeyPress> X11AliasFor(const juce::KeyPress& key)
{
#if JUCE_LINUX || JUCE_BSD
    constexpr int kControlEight = 0x7F;
    if (key.getKeyCode() == '8' && key.getModifiers().isCtrlDown())
        return juce::KeyPress(kControlEight, key.getModifiers(), 0);
#else
    juce::ignoreUnused(key);
#endif
    return std::nullopt;
}
}

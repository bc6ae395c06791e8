/*
 * Holds the default shortcuts as constant tables in a platform-neutral coding and turns a command
 * id into a JUCE key press. DefaultKeyFor searches the tables in a fixed order and hands the row
 * it finds to ToKeyPress, which translates the key code and the modifiers separately. X11AliasFor
 * works on a finished key press instead, adding a second form that the same keys can arrive as.
 * Nothing here keeps state, so lookups can come in any order.
 */
#include "commands/KeyTables.h"
#include "app/AppCommandIds.h"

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

// n counts from 1: F(1) is 0xF704 itself and F(12) is 0xF704 + 11 = 0xF70F, the last code
// PlatformKeyCode treats as a function key.
constexpr int F(int n)
{
    return kF1 + n - 1;
}

// The function keys are mapped by their distance from F1, which relies on JUCE numbering F1 to F12
// consecutively as well: F(8) is 0xF70B, 7 above kF1, and becomes F1Key + 7. Characters such as
// 'S' fall through to the default and keep their code.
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

// Rows are looked up by command id, not by key, so a key may appear more than once: Space without
// modifiers belongs to both kBypassEngage and kToggleMarkUnmarkFavorites. A second row for the
// same command would never be found, as the search stops at the first.
const KeyShortcutDef DefaultKeyTable[] = {
    { app::cmd::kSaveSnapshot, 'S', Command | Control | Shift },
    { app::cmd::kImportPreset, 'I', Command | Control | Shift },
    { app::cmd::kExportPreset, 'X', Command | Control | Shift },
    { app::cmd::kClearPreset, kBackspace, Command | Shift },
    { app::cmd::kRevertPreset, F(12), Command | Shift },
    { app::cmd::kRenamePreset, F(2), 0 },
    { app::cmd::kSavePreset, 'S', Command },
    { app::cmd::kSaveACopy, 'S', Command | Shift },
    { app::cmd::kChooseScene1, '1', Command },
    { app::cmd::kChooseScene2, '2', Command },
    { app::cmd::kChooseScene3, '3', Command },
    { app::cmd::kChooseScene4, '4', Command },
    { app::cmd::kChooseScene5, '5', Command },
    { app::cmd::kChooseScene6, '6', Command },
    { app::cmd::kChooseScene7, '7', Command },
    { app::cmd::kChooseScene8, '8', Command },
    { app::cmd::kShowPresetList, 'P', 0 },
    { app::cmd::kClickToChangePreset, 'G', Command },
    { app::cmd::kNextPreset, kPageUp, Command },
    { app::cmd::kPreviousPreset, kPageDown, Command },
    { app::cmd::kNextPage, kPageDown, 0 },
    { app::cmd::kPreviousPage, kPageUp, 0 },
    { app::cmd::kBlockCut, 'X', Command },
    { app::cmd::kBlockCopy, 'C', Command },
    { app::cmd::kBlockPaste, 'V', Command },
    { app::cmd::kBlockDelete, kBackspace, 0 },
    { app::cmd::kResetCurrentChannel, 'I', Command },
    { app::cmd::kDisconnectAll, 'D', Command },
    { app::cmd::kBypassEngage, kSpace, 0 },
    { app::cmd::kEngage, kSpace, Shift },
    { app::cmd::kBypass, kSpace, Command | Shift },
    { app::cmd::kNextChannel, 'X', 0 },
    { app::cmd::kSave, 'B', Command },
    { app::cmd::kTuner, 'T', Command },
    { app::cmd::kManagePresets, 'M', Command },
    { app::cmd::kShowAvailableDevices, 'K', Command },
    { app::cmd::kPreferences, 'P', Command },
    { app::cmd::kNormalSize, 'W', Shift },
    { app::cmd::kFullScreen, 'W', Command | Shift },
    { app::cmd::kPauseCommunications, F(8), 0 },
    { app::cmd::kMoveFocusToGrid, 'G', Command | Shift },
    { app::cmd::kToggleMarkUnmarkFavorites, kSpace, 0 },
    { app::cmd::kMarkSelectedAsFavorites, 'F', 0 },
    { app::cmd::kUnmarkSelectedAsFavorites, 'U', 0 },
    { app::cmd::kShowHide, 'B', Command },
    { 0, 0, 0 },
};

// A row here takes effect only while DefaultKeyTable has none for the same command; a row added
// there for, say, kUndo would hide this one.
const KeyShortcutDef DefaultKeyTable2[] = {
    { app::cmd::kBlockChannelA, 'A', 0 },
    { app::cmd::kBlockChannelB, 'B', 0 },
    { app::cmd::kBlockChannelC, 'C', 0 },
    { app::cmd::kBlockChannelD, 'D', 0 },
    { app::cmd::kBlockChannelE, 'E', 0 },
    { app::cmd::kBlockChannelF, 'F', 0 },
    { app::cmd::kInsertShunt, 'U', Command },
    { app::cmd::kPresetLeveling, 'L', Command },
    { app::cmd::kManageCabs, 'M', Command | Shift },
    { app::cmd::kManageNAM, 'N', Command | Shift },
    { app::cmd::kQuickBuild, 'Q', 0 },
    { app::cmd::kSceneManager, 'S', 0 },
    { app::cmd::kUndo, 'Z', Command },
    { app::cmd::kRedo, 'Y', Command },
    { app::cmd::kBlockInformation, F(1), 0 },
    { app::cmd::kRenameScene, F(2), Command },
    { app::cmd::kPakrun, F(10), 0 },
    { app::cmd::kSoftResetAmpChannel, 'R', Command },
    { 0, 0, 0 },
};

// DefaultKeyFor does not search this table, so these keys may repeat those of the block commands,
// as Command + X, C and V do. A caller passes the table to FindKeyShortcut itself.
const KeyShortcutDef ManagerKeyTable[] = {
    { app::cmd::kManagerPresetCut, 'X', Command },
    { app::cmd::kManagerPresetCopy, 'C', Command },
    { app::cmd::kManagerPresetPaste, 'V', Command },
    { app::cmd::kManagerPresetRename, F(2), 0 },
    { app::cmd::kManagerPresetImport, 'I', Command },
    { app::cmd::kManagerPresetExport, 'E', Command },
    { app::cmd::kSelectAll, 'A', Command },
    { app::cmd::kLoad, kReturn, 0 },
    { app::cmd::kRevertSelectedToSaved, 'Z', Command },
    { app::cmd::kClear, kBackspace, 0 },
    { 0, 0, 0 },
};

// Where Command and Control are one key: "Save Snapshot" would share Ctrl + Shift + S with "Save a Copy...".
const KeyShortcutDef CtrlKeyOverrides[] = {
    { app::cmd::kSaveSnapshot, 'S', Command | Option | Shift },
    { 0, 0, 0 },
};

// The closing row with id 0 is what stops the loop, so a table without it would be read past its
// end. For the same reason id 0 is never found. A null table gives null.
const KeyShortcutDef* FindKeyShortcut(const KeyShortcutDef* table, int commandId)
{
    for (auto* row = table; row != nullptr && row->commandId != 0; ++row)
        if (row->commandId == commandId)
            return row;
    return nullptr;
}

// Each modifier bit is tested on its own and sets one JUCE flag. Off the Mac, JUCE's
// commandModifier and ctrlModifier are the same flag, so Command | Control | Shift, as for
// kImportPreset, comes out as plain Ctrl + Shift.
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
    // The text character is left 0, which JUCE's key comparison takes as matching any character;
    // key code and modifiers alone decide.
    return juce::KeyPress(PlatformKeyCode(shortcut.keyCode), juce::ModifierKeys(flags), 0);
}

std::optional<juce::KeyPress> DefaultKeyFor(int commandId)
{
#if JUCE_MAC
    const KeyShortcutDef* shortcut = nullptr;
#else
    // The override has to be looked up first, because DefaultKeyTable holds a row for
    // kSaveSnapshot too and would otherwise win.
    const auto* shortcut = FindKeyShortcut(CtrlKeyOverrides, commandId);
#endif
    if (shortcut == nullptr)
        shortcut = FindKeyShortcut(DefaultKeyTable, commandId);
    if (shortcut == nullptr)
        shortcut = FindKeyShortcut(DefaultKeyTable2, commandId);
    // A command without a row in the searched tables has no default key, which differs from an
    // invalid key press.
    if (shortcut == nullptr)
        return std::nullopt;
    return ToKeyPress(*shortcut);
}

// For the kChooseScene8 key, Ctrl + 8, this gives 0x7F with the same modifiers, so the caller can
// register both forms. Other keys, and other platforms, give nullopt.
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

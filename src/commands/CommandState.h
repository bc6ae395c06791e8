#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace commands
{
struct GridCellPosition
{
    int row = 0;
    int column = 0;
};

struct BlockSnapshot
{
    juce::uint16 effectId = 0;
    int blockType = 0;
    int channel = 0; // 0-based
    int channelCount = 0;
};

// What the manager window reports for its browser commands.
struct ManagerSnapshot
{
    int browserItemCount = 0;
    int selectedBrowserItems = 0;
    bool showsOnlyFavorites = false;
    bool autoAuditionEnabled = false;
    bool autoAudition = false;
    int scratchpadIndex = -1;
    int sortOrder = 0;
    bool sortStillValid = false;
    bool hasPendingChanges = false; // cells changed and not yet saved to the device
};

// The program's state as the command rules see it, gathered fresh for every question.
struct CommandSnapshot
{
    bool deviceIdle = true;
    bool dialogShown = false;
    bool managerShown = false;
    bool performancePanelShown = false;
    bool connected = true;
    bool paused = false;
    juce::uint16 editorEffectId = 0;
    std::optional<GridCellPosition> selectedCell;
    bool selectedCellHasConnections = false;
    BlockSnapshot block;
    juce::uint8 deviceModel = 0;
    int currentScene = 0;
    int blockClipboardType = 0;
    int channelClipboardType = 0;
    bool editorHasLibraryBlock = false;
    int snapshotCount = 0;
    bool canUndo = false;
    bool canRedo = false;
    int editorBlockType = 0;
    ManagerSnapshot manager;
    int irProcessingMode = 0;
    int irOutputFormat = 0;
    int wavImportFormat = 0;
};

struct CommandState
{
    bool active = false;
    bool ticked = false;
};

// The command's own enable and tick, before the global rules.
CommandState OwnCommandState(int id, const CommandSnapshot& state);

// The global rules (busy, paused, offline, a dialog shown) over the own rule. `available` is the final gate: a
// command whose feature or handler is missing is inactive.
CommandState EvaluateCommandState(int id, const CommandSnapshot& state, bool available);
}

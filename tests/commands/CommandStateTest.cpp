/*
 * Checks the rules that decide whether a command is enabled and ticked, without a device or a
 * window. Small helpers build a CommandSnapshot by changing a few fields of the default one, and
 * EvaluateCommandState turns an id and a snapshot into the two flags. The first test walks a table
 * of expected results. The second uses the same helpers to show that two commands enabled in the
 * same state do not share a default key.
 */
#include "commands/CommandState.h"
#include "commands/CommandTexts.h"
#include "commands/KeyTables.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace
{
using commands::CommandSnapshot;

CommandSnapshot Busy()
{
    CommandSnapshot s;
    s.deviceIdle = false;
    return s;
}

CommandSnapshot Paused()
{
    CommandSnapshot s;
    s.paused = true;
    return s;
}

CommandSnapshot Offline()
{
    CommandSnapshot s;
    s.connected = false;
    return s;
}

// The manager counts as a dialog, so both flags are set. One selected browser item is there so
// that commands which need a selection can be enabled.
CommandSnapshot ManagerOpen()
{
    CommandSnapshot s;
    s.dialogShown = true;
    s.managerShown = true;
    s.manager.selectedBrowserItems = 1;
    return s;
}

// The parameters take the count before the channel, but the block's fields take the channel first,
// so the last two swap places below. Channels, rows and columns count from zero: channel 2 is C,
// and the cell 2, 3 is away from the grid's top edge.
CommandSnapshot WithBlock(juce::uint16 effectId, int channelCount, int channel, int blockType = 5)
{
    CommandSnapshot s;
    s.deviceModel = 16;
    s.block = { effectId, blockType, channel, channelCount };
    s.selectedCell = commands::GridCellPosition { 2, 3 };
    return s;
}

CommandSnapshot InScene(int scene)
{
    CommandSnapshot s;
    s.currentScene = scene;
    return s;
}

// Starts from a selected block with channels, so the block commands are off because of the panel
// and not because nothing is selected.
CommandSnapshot PerformancePanel()
{
    auto s = WithBlock(60, 4, 0);
    s.performancePanelShown = true;
    return s;
}

// The clipboard's type stays 10 and the parameter sets the selected block's type. Pasting with
// 2510 needs the two to match: 10 passes and 5 does not.
CommandSnapshot AmpClipboard(int blockType)
{
    auto s = WithBlock(60, 4, 0, blockType);
    s.channelClipboardType = 10;
    return s;
}

// One expected result. The state's name is used only in failure messages, to tell apart rows that
// share an id.
struct Rule
{
    const char* state;
    CommandSnapshot snapshot;
    int id;
    bool active;
    bool ticked;
};
}

TEST(CommandState, GlobalAndOwnRules)
{
    // Some of the false rows follow from the numbers. With four channels, indexes 0 to 3 exist, so
    // 2412 (E) and 2413 (F) are off, as are copies from or to E, while D to B stays on. In scene
    // index 7, 2487 would copy the scene onto itself and 2489 finds no later scene, so both are
    // off, but 2480, which targets scene 0, stays on.
    const Rule rules[] = {
        // Busy: only "Pause Communications".
        { "busy", Busy(), 1404, true, false },
        { "busy", Busy(), 1400, false, false },
        { "busy", Busy(), 2301, false, false },
        { "busy", Busy(), 1401, false, false },
        // Paused: the view sizes and "Pause Communications", ticked.
        { "paused", Paused(), 1401, true, false },
        { "paused", Paused(), 1402, true, false },
        { "paused", Paused(), 1404, true, true },
        { "paused", Paused(), 1400, false, false },
        { "paused", Paused(), 1118, false, false },
        // Offline: the commands that need no device.
        { "offline", Offline(), 1316, true, false },
        { "offline", Offline(), 1400, true, false },
        { "offline", Offline(), 2300, true, false },
        { "offline", Offline(), 2303, true, false },
        { "offline", Offline(), 2548, true, false },
        { "offline", Offline(), 2549, true, false },
        { "offline", Offline(), 1900, true, false },
        { "offline", Offline(), 1118, false, false },
        { "offline", Offline(), 1404, false, false },
        // A dialog shown: the manager's browser commands follow their rules, most others stop.
        { "manager", ManagerOpen(), 1301, true, false },
        { "manager", ManagerOpen(), 1118, false, false },
        { "manager", ManagerOpen(), 2207, true, false },
        { "manager", ManagerOpen(), 2224, true, false },
        { "manager", ManagerOpen(), 2203, false, false },
        { "manager", ManagerOpen(), 2551, true, false },
        { "manager", ManagerOpen(), 1401, true, false },
        { "manager", ManagerOpen(), 1700, false, false },
        { "no manager", CommandSnapshot(), 2207, false, false },
        { "no manager", CommandSnapshot(), 2200, false, false },
        // Performance panel: the block commands stop, "Save" stays.
        { "perform", PerformancePanel(), 1200, false, false },
        { "perform", PerformancePanel(), 1201, false, false },
        { "perform", PerformancePanel(), 1203, false, false },
        { "perform", PerformancePanel(), 1206, false, false },
        { "perform", PerformancePanel(), 1700, true, false },
        // A shunt: no cut or copy, delete allowed.
        { "shunt", WithBlock(1030, 1, 0), 1200, false, false },
        { "shunt", WithBlock(1030, 1, 0), 1201, false, false },
        { "shunt", WithBlock(1030, 1, 0), 1203, true, false },
        // Four channels, in C.
        { "4ch C", WithBlock(60, 4, 2), 2408, true, false },
        { "4ch C", WithBlock(60, 4, 2), 2410, true, true },
        { "4ch C", WithBlock(60, 4, 2), 2411, true, false },
        { "4ch C", WithBlock(60, 4, 2), 2412, false, false },
        { "4ch C", WithBlock(60, 4, 2), 2413, false, false },
        { "4ch C", WithBlock(60, 4, 2), 2494, false, false },
        { "4ch C", WithBlock(60, 4, 2), 2495, false, false },
        { "4ch C", WithBlock(60, 4, 2), 2433, true, false }, // D to B
        { "4ch C", WithBlock(60, 4, 2), 2417, false, false }, // A to E
        { "4ch C", WithBlock(60, 4, 2), 2438, false, false }, // E to A
        { "6ch F", WithBlock(60, 6, 5), 2413, true, false },
        // Scene 8.
        { "scene 8", InScene(7), 2487, false, false },
        { "scene 8", InScene(7), 2489, false, false },
        { "scene 8", InScene(7), 1610, false, false },
        { "scene 8", InScene(7), 1116, true, true },
        { "scene 8", InScene(7), 2480, true, false },
        { "scene 8", InScene(7), 1109, true, false },
        // The channel clipboard holds an amplifier channel.
        { "amp clip", AmpClipboard(10), 2510, true, false },
        { "amp clip", AmpClipboard(5), 2510, false, false },
        // Grid edges.
        { "row 2", WithBlock(60, 1, 0), 1210, true, false },
        { "row 0",
          [] {
              auto s = WithBlock(60, 1, 0);
              // WithBlock has filled the optional cell, so it can be changed in place. Row 0 is
              // the edge for 1210, which the row above shows enabled at row 2.
              s.selectedCell->row = 0;
              return s;
          }(),
          1210, false, false },
        { "column 13",
          [] {
              auto s = WithBlock(60, 1, 0);
              // Column 13 is the edge for 1213.
              s.selectedCell->column = 13;
              return s;
          }(),
          1213, false, false },
    };
    for (const auto& rule : rules)
    {
        // The last argument is the final gate. It is held open here, so the result depends on the
        // snapshot's rules alone.
        const auto state = commands::EvaluateCommandState(rule.id, rule.snapshot, true);
        EXPECT_EQ(state.active, rule.active) << rule.state << " " << rule.id;
        EXPECT_EQ(state.ticked, rule.ticked) << rule.state << " " << rule.id;
    }
    // The final gate switches off what the rules allow.
    EXPECT_FALSE(commands::EvaluateCommandState(2551, Offline(), false).active);
    // 1404 is the one command that a busy device leaves on, so this shows that the gate also
    // overrides that exception.
    EXPECT_FALSE(commands::EvaluateCommandState(1404, Busy(), false).active);
}

TEST(CommandState, NoTwoEnabledCommandsShareAKey)
{
    // The block has six channels so that the commands for E and F are enabled too and their keys
    // take part in the comparison.
    const std::pair<const char*, CommandSnapshot> states[] = {
        { "idle", CommandSnapshot() },
        { "block", WithBlock(60, 6, 0) },
        { "manager", ManagerOpen() },
        { "perform", PerformancePanel() },
        { "paused", Paused() },
        { "offline", Offline() },
        { "busy", Busy() },
    };
    const auto ids = commands::AllCommandIds();
    for (const auto& [name, snapshot] : states)
    {
        // A new map for each state: two commands may have the same key as long as they are never
        // enabled together in one of these states.
        std::map<juce::String, int> owners;
        for (auto id : ids)
        {
            const auto key = commands::DefaultKeyFor(id);
            // A command without a default key, or one disabled in this state, cannot clash and is
            // left out.
            if (!key || !commands::EvaluateCommandState(id, snapshot, true).active)
                continue;
            // The text serves as the map's key because juce::KeyPress has no ordering.
            const auto text = key->getTextDescription();
            // emplace keeps the first owner when the key is already there, so the message can name
            // both commands.
            const auto [it, inserted] = owners.emplace(text, id);
            EXPECT_TRUE(inserted) << name << ": " << text << " on " << it->second << " and " << id;
        }
    }
}

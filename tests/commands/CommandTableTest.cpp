/*
 * Pins the static command data: the list of ids, their names, descriptions and categories, the
 * size of the menu tables and the default keys. The lookups return an optional that is empty for
 * an unknown id or a command without a key, so the tests assert a value before they read it.
 * Numbers such as the 229 ids and the row counts must be changed together with the tables.
 */
#include "commands/CommandTexts.h"
#include "commands/KeyTables.h"
#include "commands/MenuTables.h"
#include "controls/menus/BuildMenuFromTable.h"
#include <gtest/gtest.h>
#include <set>

namespace
{
// Counts the closing TableEnd row as well, which is why it starts at 1. The walk stops at that row
// alone, so a table without it would be read past its end.
int RowCount(const controls::MenuItemDef* table)
{
    int rows = 1;
    for (auto* row = table; row->id != controls::TableEnd; ++row)
        ++rows;
    return rows;
}
}

TEST(CommandTable, EveryCommandHasANameACategoryAndADescriptionField)
{
    const auto ids = commands::AllCommandIds();
    EXPECT_EQ(ids.size(), 229);
    // The order of the list matters too: its first six entries are fixed here.
    const juce::Array<int> firstIds = { 1105, 1100, 2544, 1118, 1119, 1000 };
    for (int i = 0; i < firstIds.size(); ++i)
        EXPECT_EQ(ids[i], firstIds[i]);
    for (int present : { 1209, 2550 })
        EXPECT_TRUE(ids.contains(present)) << present;
    // 2419 is the unused id between the copies from channel A and those from channel B.
    for (int absent : { 1403, 2214, 2304, 2400, 2419 })
        EXPECT_FALSE(ids.contains(absent)) << absent;

    // Categories may only be empty for the literal commands that have none.
    const std::set<int> noCategory = { 1108, 1117, 1209, 1406, 1407, 1408, 1500, 2000, 2001, 2002, 2003, 2004, 2401,
                                       2537, 2408, 2409, 2410, 2411, 1109, 1110, 1111, 1112, 1113, 1114, 1115, 1116 };
    for (auto id : ids)
    {
        const auto texts = commands::CommandTextsFor(id);
        // Stops the test on a missing entry, since the lines below dereference the optional.
        ASSERT_TRUE(texts.has_value()) << id;
        EXPECT_TRUE(texts->name.isNotEmpty()) << id;
        if (noCategory.count(id) == 0)
        {
            EXPECT_TRUE(texts->category.isNotEmpty()) << id;
        }
    }
    for (int unknown : { 999, 1106, 2419, 2553 })
        EXPECT_FALSE(commands::CommandTextsFor(unknown).has_value()) << unknown;
}

TEST(CommandTable, NamesComeFromTheCommandsOwnTable)
{
    struct Case
    {
        int id;
        const char* name;
        const char* description;
        const char* category;
    };
    // An id can appear in several menus under different names. 1200 is "Cut" here, while the
    // grid's block menu calls it "Cut Block". 2433, the copy from D to B, is named after its
    // target channel.
    const Case cases[] = {
        { 1200, "Cut", "", "Block" },
        { 1000, "Save Snapshot", "Exports the current preset to the Snapshots folder set in the Workspace Preferences",
          "Preset" },
        { 1119, "Save a Copy...", "", "Preset" },
        { 1700, "Save", "", "Blocks Library" },
        { 1110, "Change Scene", "Select Scene 2", "" },
        { 1123, "Next Preset", "Next Preset", "Preset Navigation" },
        { 2433, "Channel B", "", "Channel" },
        { 1214, "Bypass", "", "Block" },
        { 2508, "Scratchpad 16", "", "Browser" },
        { 2535, "Bottom E", "", "Perform" },
    };
    for (const auto& c : cases)
    {
        const auto texts = commands::CommandTextsFor(c.id);
        ASSERT_TRUE(texts.has_value()) << c.id;
        EXPECT_EQ(texts->name, c.name) << c.id;
        EXPECT_EQ(texts->description, c.description) << c.id;
        EXPECT_EQ(texts->category, c.category) << c.id;
    }

    // The marker text shows whether a lookup wrote to its outputs.
    juce::String name = "unchanged", description = "unchanged", category = "unchanged";
    EXPECT_TRUE(commands::GetMenuTableCommandInfo(commands::GridBlockMenuTable, 1200, &name, &description, &category));
    EXPECT_EQ(name, "Cut Block");
    // The hit above has overwritten the name, so it is set again before the lookup that must fail
    // and leave it alone.
    name = "unchanged";
    EXPECT_FALSE(commands::GetMenuTableCommandInfo(commands::GridBlockMenuTable, 1100, &name, &description, &category));
    EXPECT_EQ(name, "unchanged");
    // A null table counts as not found.
    EXPECT_FALSE(commands::GetMenuTableCommandInfo(nullptr, 1200, &name, &description, &category));

    // The scene index counts from zero, so 1 becomes "Scene 2", and the blanks around the name are
    // trimmed. With false the name is ignored and the general text is returned.
    EXPECT_EQ(commands::SceneCommandName(1, true, "  Lead "), "Scene 2: Lead");
    EXPECT_EQ(commands::SceneCommandName(1, false, "Lead"), "Change Scene");
}

TEST(CommandTable, TablesHaveTheirRows)
{
    struct Case
    {
        const controls::MenuItemDef* table;
        int rows;
    };
    // The numbers include the closing row: 3 for the save menu means two entries and the end.
    const Case cases[] = {
        { commands::PresetMenuTable, 17 },        { commands::ToolsMenuTable, 36 },
        { commands::SettingsMenuTable, 10 },      { commands::HelpMenuTable, 12 },
        { commands::SceneMenuTable, 37 },         { commands::ChannelMenuTable, 61 },
        { commands::BlocksLibraryMenuTable, 9 },  { commands::SnapshotsMenuTable, 4 },
        { commands::BrowserMenuTable, 32 },       { commands::CabBrowserMenuTable, 65 },
        { commands::PerformMenuTable, 27 },       { commands::LibrarySubmenuTable, 9 },
        { commands::SavePresetMenuTable, 3 },     { commands::Channel4MenuTable, 42 },
        { commands::SongMenuTable, 5 },           { commands::SongsMenuTable, 5 },
        { commands::SectionMenuTable, 20 },       { commands::SetlistMenuTable, 9 },
        { commands::ManagerPresetMenuTable, 21 }, { commands::ManagerCabMenuTable, 16 },
        { commands::ManagerNamMenuTable, 15 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowCount(c.table), c.rows) << c.table[0].name;
}

TEST(CommandTable, DefaultKeysUseCtrlForTheCommandKey)
{
    using juce::KeyPress;
    using juce::ModifierKeys;
    struct Case
    {
        int id;
        KeyPress key;
    };
    // The trailing 0 leaves the text character open, and juce::KeyPress then compares the key code
    // and modifiers alone. commandModifier means Ctrl except on Apple systems, where it is the
    // Command key.
    const Case cases[] = {
        { 1118, KeyPress('S', ModifierKeys::commandModifier, 0) },
        { 1119, KeyPress('S', ModifierKeys::commandModifier | ModifierKeys::shiftModifier, 0) },
        // Ctrl + Shift + S is taken by 1119, so "Save Snapshot" moves to Ctrl + Alt + Shift + S.
        { 1000,
          KeyPress('S', ModifierKeys::commandModifier | ModifierKeys::altModifier | ModifierKeys::shiftModifier, 0) },
        { 1001, KeyPress('I', ModifierKeys::commandModifier | ModifierKeys::shiftModifier, 0) },
        { 1214, KeyPress(KeyPress::spaceKey, ModifierKeys::commandModifier | ModifierKeys::shiftModifier, 0) },
        { 1215, KeyPress(KeyPress::spaceKey, ModifierKeys::shiftModifier, 0) },
        { 1301, KeyPress('T', ModifierKeys::commandModifier, 0) },
        { 1404, KeyPress(KeyPress::F8Key, 0, 0) },
        { 1123, KeyPress(KeyPress::pageUpKey, ModifierKeys::commandModifier, 0) },
        { 1100, KeyPress(KeyPress::backspaceKey, ModifierKeys::commandModifier | ModifierKeys::shiftModifier, 0) },
        { 2413, KeyPress('F', 0, 0) },
        { 2512, KeyPress(KeyPress::F1Key, 0, 0) },
    };
    for (const auto& c : cases)
    {
        const auto key = commands::DefaultKeyFor(c.id);
        ASSERT_TRUE(key.has_value()) << c.id;
        EXPECT_EQ(*key, c.key) << c.id << " " << key->getTextDescription();
    }
    EXPECT_FALSE(commands::DefaultKeyFor(1102).has_value());
    // This text is what a user sees in the menu, and it holds where commandModifier is Ctrl.
    EXPECT_EQ(commands::DefaultKeyFor(1118)->getTextDescription(), "ctrl + S");
}

// Ctrl + 8 ("Select Scene 8") reaches the program from X11 as DEL; no other default key gains a second press.
TEST(CommandTable, CtrlEightAlsoAnswersToTheDelX11Reports)
{
    const auto eight = commands::DefaultKeyFor(1116);
    ASSERT_TRUE(eight.has_value());
    const auto alias = commands::X11AliasFor(*eight);
    ASSERT_TRUE(alias.has_value());
    // The alias keeps the Ctrl modifier and changes only the key code, to 0x7F, the code of DEL.
    EXPECT_EQ(*alias, juce::KeyPress(0x7F, juce::ModifierKeys::commandModifier, 0));
    // These ids must have a default key, because the result is dereferenced unchecked. 1100 is on
    // Backspace, which is close to DEL but must not get an alias.
    for (const int id : { 1109, 1115, 1118, 1100 })
        EXPECT_FALSE(commands::X11AliasFor(*commands::DefaultKeyFor(id)).has_value()) << id;
}

/*
 * Builds popup menus from constant tables and reads the result back through small helpers that
 * flatten a menu into rows. The tests cover filtering, nested submenus, null arguments and
 * misplaced end markers. The last one adds a command manager, whose target then decides names and
 * enabled states in place of the table. The menus are only built and inspected, not shown.
 */
#include "controls/menus/BuildMenuFromTable.h"
#include <gtest/gtest.h>

using controls::MenuItemDef;

namespace
{
// The last two numbers of a row are its enabled and ticked flags. Hiding id 11 makes the two
// separators meet, so one must go, and it empties the last submenu. Revert, one separator, Save a
// Copy, Export and Gone remain: 5 of the 7 top-level rows.
constexpr MenuItemDef kTable[] = {
    { 10, "Revert", "", "Preset", 1, 0 },
    { controls::Separator, "", "", "", 0, 0 },
    { 11, "Hidden", "", "Preset", 1, 0 },
    { controls::Separator, "", "", "", 0, 0 },
    { 12, "Save a Copy...", "", "Preset", 0, 1 },
    { controls::SubmenuBegin, "Export", "", "", 1, 0 },
    { 13, "Caf\xE9 List", "", "Preset", 1, 0 },
    { controls::SubmenuEnd, "", "", "", 0, 0 },
    { controls::SubmenuBegin, "Gone", "", "", 1, 0 },
    { 11, "Hidden", "", "Preset", 1, 0 },
    { controls::SubmenuEnd, "", "", "", 0, 0 },
    { controls::TableEnd, "", "", "", 0, 0 },
};

struct Row
{
    juce::String text;
    int id;
    bool separator, enabled, ticked, submenu;
};

// Lists one level only: a submenu counts as a single row and its items are not entered, so an
// expected size covers just the menu passed in.
std::vector<Row> Rows(const juce::PopupMenu& menu)
{
    std::vector<Row> rows;
    // The iterator starts before the first item, so next must succeed before getItem is called.
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
    {
        const auto& item = it.getItem();
        rows.push_back(
            { item.text, item.itemID, item.isSeparator, item.isEnabled, item.isTicked, item.subMenu != nullptr });
    }
    return rows;
}

// Returns a pointer into the given menu, which still owns the submenu; it is valid only while that
// menu lives. It is null if no item has the title or the item has no submenu.
const juce::PopupMenu* Submenu(const juce::PopupMenu& menu, const juce::String& title)
{
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().text == title)
            return it.getItem().subMenu.get();
    return nullptr;
}

// The filter answers true for the ids to keep.
const controls::MenuFilter kHide11 = [](int id) { return id != 11; };
}

TEST(MenuTable, PlainItemsKeepTheRowFlagsAndFilteredRowsLeaveNoDoubleSeparator)
{
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, kTable, nullptr, kHide11);

    const auto rows = Rows(menu);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].text, "Revert");
    EXPECT_TRUE(rows[0].enabled);
    EXPECT_TRUE(rows[1].separator);
    EXPECT_EQ(rows[2].id, 12);
    EXPECT_FALSE(rows[2].enabled);
    EXPECT_TRUE(rows[2].ticked);
    EXPECT_TRUE(rows[3].submenu);
    EXPECT_TRUE(rows[3].enabled);
    // Every item of "Gone" was filtered out, so the submenu shows disabled.
    EXPECT_EQ(rows[4].text, "Gone");
    EXPECT_FALSE(rows[4].enabled);

    const auto* exportMenu = Submenu(menu, "Export");
    ASSERT_NE(exportMenu, nullptr);
    const auto exported = Rows(*exportMenu);
    ASSERT_EQ(exported.size(), 1u);
    // The table holds the accented letter as the single byte E9, and the menu text must contain
    // the same character, which is C3 A9 in UTF-8.
    EXPECT_EQ(exported[0].text, juce::String(juce::CharPointer_UTF8("Caf\xC3\xA9 List")));
}

TEST(MenuTable, WithoutFilterEveryRowShows)
{
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, kTable, nullptr, {});
    EXPECT_EQ(Rows(menu).size(), 7u);
    EXPECT_TRUE(Submenu(menu, "Gone")->containsAnyActiveItems());
}

TEST(MenuTable, NullArgumentsAndUnclosedSubmenus)
{
    juce::PopupMenu menu;
    // This item shows that a null table leaves the menu as it was; it is also the first of the two
    // rows counted further down.
    menu.addItem(1, "kept");
    controls::BuildMenuFromTable(&menu, nullptr, nullptr, {});
    controls::BuildMenuFromTable(nullptr, kTable, nullptr, {});
    EXPECT_EQ(Rows(menu).size(), 1u);

    // A table that forgets to close its submenu still ends at its end row.
    constexpr MenuItemDef unclosed[] = {
        { controls::SubmenuBegin, "Open", "", "", 1, 0 },
        { 5, "Inside", "", "", 1, 0 },
        { controls::TableEnd, "", "", "", 0, 0 },
        { 6, "Beyond", "", "", 1, 0 },
    };
    controls::BuildMenuFromTable(&menu, unclosed, nullptr, {});
    const auto rows = Rows(menu);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].text, "Open");
    // The row after the end marker must not appear here either: one end row closes the open
    // submenu and the table together.
    EXPECT_EQ(Rows(*Submenu(menu, "Open")).size(), 1u);

    // A stray submenu end at the top level ends the build early.
    constexpr MenuItemDef early[] = {
        { 7, "First", "", "", 1, 0 },
        { controls::SubmenuEnd, "", "", "", 0, 0 },
        { 8, "Never", "", "", 1, 0 },
        { controls::TableEnd, "", "", "", 0, 0 },
    };
    juce::PopupMenu short_;
    controls::BuildMenuFromTable(&short_, early, nullptr, {});
    EXPECT_EQ(Rows(short_).size(), 1u);
}

namespace
{
// Supplies commands 10 and 12, of which only 10 is active. The null next target ends the search
// for a command here.
class Target : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& commands) override { commands.addArray({ 10, 12 }); }
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo(id == 10 ? "Revert Preset" : "Save Copy", "", "Preset", 0);
        // Must follow setInfo, which overwrites the flags in which setActive records the disabled
        // state.
        info.setActive(id == 10);
    }
    bool perform(const InvocationInfo&) override { return true; }
};
}

TEST(MenuTable, CommandItemsTakeStateFromTheCommandTarget)
{
    // Declared before the manager, so it is destroyed after the manager that refers to it.
    Target target;
    juce::ApplicationCommandManager commands;
    commands.registerAllCommandsForTarget(&target);
    // Registering makes the commands known; this call makes the manager ask the target for their
    // current state.
    commands.setFirstCommandTarget(&target);

    constexpr MenuItemDef table[] = {
        { 10, "", "", "Preset", 1, 0 },
        { 12, "Save a Copy...", "", "Preset", 1, 0 },
        { 99, "Not registered", "", "Preset", 1, 0 },
        { controls::TableEnd, "", "", "", 0, 0 },
    };
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, table, &commands, {});

    const auto rows = Rows(menu);
    // Id 99 has no registered command, so its row is dropped.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "Revert Preset"); // empty row name: the command's own name
    EXPECT_TRUE(rows[0].enabled);
    EXPECT_EQ(rows[1].text, "Save a Copy...");
    EXPECT_FALSE(rows[1].enabled); // the target's state wins over the row's byte
}

#include "commands/LibrarySubmenuTable.h"
#include "controls/menus/BuildMenuFromTable.h"
#include <gtest/gtest.h>

namespace
{
// Registers the library commands with a fixed enabled state.
class LibraryCommands : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& ids) override { ids.addArray({ 1700, 1701, 1702, 1703, 1705 }); }
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo("command " + juce::String(id), {}, "Block", 0);
        info.setActive(id != 1703);
    }
    bool perform(const InvocationInfo&) override { return true; }
};

std::vector<std::pair<int, juce::String>> Items(const juce::PopupMenu& menu)
{
    std::vector<std::pair<int, juce::String>> items;
    juce::PopupMenu::MenuItemIterator it(menu);
    while (it.next())
        items.emplace_back(it.getItem().isSeparator ? -1 : it.getItem().itemID, it.getItem().text);
    return items;
}
}

TEST(LibrarySubmenuTable, BuildsTheLibraryCommands)
{
    juce::PopupMenu plain;
    controls::BuildMenuFromTable(&plain, commands::LibrarySubmenuTable, nullptr, {});
    const std::vector<std::pair<int, juce::String>> expected = {
        { 1700, "Save..." }, { 1701, "Save As..." },      { -1, "" }, { 1702, "Rename" }, { 1703, "Delete" },
        { -1, "" },          { 1705, "Refresh Library" }, { -1, "" },
    };
    EXPECT_EQ(Items(plain), expected);

    juce::ApplicationCommandManager manager;
    LibraryCommands target;
    manager.registerAllCommandsForTarget(&target);
    manager.setFirstCommandTarget(&target);
    juce::PopupMenu bound;
    controls::BuildMenuFromTable(&bound, commands::LibrarySubmenuTable, &manager, {});
    juce::PopupMenu::MenuItemIterator it(bound);
    while (it.next())
    {
        if (it.getItem().isSeparator)
            continue;
        EXPECT_EQ(it.getItem().isEnabled, it.getItem().itemID != 1703) << it.getItem().itemID;
    }
}

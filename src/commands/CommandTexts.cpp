#include "commands/CommandTexts.h"
#include "commands/MenuTables.h"

namespace commands
{
namespace
{
bool IsMarker(juce::uint32 id)
{
    return id == controls::Separator || id == controls::SubmenuBegin || id == controls::SubmenuEnd;
}

// Commands no menu table lists, in registration order.
const int kCommandsOutsideMenus[] = { 2000, 2001, 2004, 2002, 2003, 1108, 2401, 2402, 1122, 1123, 1124,
                                      1218, 1219, 1117, 1500, 1209, 1406, 1407, 1408, 2537, 2550 };

struct LiteralTexts
{
    int id;
    const char* name;
    const char* description;
    const char* category;
};

const LiteralTexts kLiteralTexts[] = {
    { 1108, "Rename Preset", "Click to rename preset", "" },
    { 1117, "Show Preset List", "", "" },
    { 1122, "Click to change Preset", "Click to change Preset", "Preset Navigation" },
    { 1123, "Next Preset", "Next Preset", "Preset Navigation" },
    { 1124, "Previous Preset", "Previous Preset", "Preset Navigation" },
    { 1209, "Insert Shunt", "", "" },
    { 1218, "Next Page", "Next Page", "Page Navigation" },
    { 1219, "Previous Page", "Previous Page", "Page Navigation" },
    { 1406, "Midi Open", "", "" },
    { 1407, "Midi Open", "", "" },
    { 1408, "Tooltip Status", "", "" },
    { 1500, "Move focus to Grid", "", "" },
    { 2000, "Insert", "", "" },
    { 2001, "Move", "", "" },
    { 2002, "Insert", "", "" },
    { 2003, "Load Snapshot", "", "" },
    { 2004, "Select Effect", "", "" },
    { 2401, "Rename Scene", "Click to rename scene", "" },
    { 2402, "Click to change Scene", "Click to change Scene", "Scene Navigation" },
    { 2537, "Manage Lumen Cabs", "", "" },
    { 2550, "Soft Reset Amp Channel", "Soft Reset Amp Channel", "Channel" },
    { 2408, "Channel A", "", "" },
    { 2409, "Channel B", "", "" },
    { 2410, "Channel C", "", "" },
    { 2411, "Channel D", "", "" },
};

struct IdRange
{
    int first;
    int last;
};

struct TableIds
{
    const controls::MenuItemDef* table;
    std::initializer_list<IdRange> ranges;
};

// Which main table names each command.
const TableIds kTableIds[] = {
    { PresetMenuTable,
      { { 1000, 1005 }, { 1100, 1100 }, { 1102, 1102 }, { 1105, 1105 }, { 1118, 1119 }, { 2544, 2544 } } },
    { BlockMenuTable,
      { { 1200, 1203 }, { 1205, 1208 }, { 1210, 1215 }, { 2412, 2413 }, { 2490, 2495 }, { 2542, 2543 } } },
    { ToolsMenuTable,
      { { 1300, 1306 },
        { 1310, 1310 },
        { 1312, 1316 },
        { 2403, 2407 },
        { 2512, 2515 },
        { 2536, 2536 },
        { 2547, 2547 },
        { 2551, 2552 } } },
    { SettingsMenuTable, { { 1400, 1402 }, { 1404, 1405 } } },
    { HelpMenuTable, { { 2300, 2303 }, { 2548, 2549 } } },
    { SceneMenuTable, { { 1603, 1611 }, { 2480, 2489 } } },
    { ChannelMenuTable, { { 2414, 2448 }, { 2509, 2511 } } },
    { BlocksLibraryMenuTable, { { 1700, 1705 } } },
    { SnapshotsMenuTable, { { 1900, 1901 } } },
    { BrowserMenuTable, { { 2200, 2212 }, { 2215, 2216 }, { 2221, 2222 }, { 2224, 2224 }, { 2230, 2231 } } },
    { CabBrowserMenuTable, { { 2217, 2220 }, { 2225, 2229 }, { 2232, 2234 }, { 2497, 2508 } } },
    { PerformMenuTable, { { 2516, 2535 } } },
};

const controls::MenuItemDef* TableNaming(int id)
{
    for (const auto& entry : kTableIds)
        for (const auto& range : entry.ranges)
            if (id >= range.first && id <= range.last)
                return entry.table;
    return nullptr;
}
}

void GetMenuTableCommandIds(const controls::MenuItemDef* table, juce::Array<int>* ids)
{
    if (table == nullptr || ids == nullptr)
        return;
    for (auto* row = table; row->id != controls::TableEnd; ++row)
        if (!IsMarker(row->id))
            ids->addIfNotAlreadyThere(static_cast<int>(row->id));
}

bool GetMenuTableCommandInfo(const controls::MenuItemDef* table, int id, juce::String* name, juce::String* description,
                             juce::String* category)
{
    if (table == nullptr)
        return false;
    for (auto* row = table; row->id != controls::TableEnd; ++row)
    {
        if (row->id != static_cast<juce::uint32>(id))
            continue;
        if (name != nullptr)
            *name = controls::MenuText(row->name);
        if (description != nullptr)
            *description = controls::MenuText(row->description);
        if (category != nullptr)
            *category = controls::MenuText(row->category);
        return true;
    }
    return false;
}

juce::Array<int> AllCommandIds()
{
    juce::Array<int> ids;
    for (auto* table : MainMenuTables)
        GetMenuTableCommandIds(table, &ids);
    for (auto id : kCommandsOutsideMenus)
        ids.addIfNotAlreadyThere(id);
    return ids;
}

std::optional<CommandTexts> CommandTextsFor(int id)
{
    CommandTexts texts;
    if (id >= 1109 && id <= 1116)
    {
        texts.name = "Change Scene";
        texts.description = "Select Scene " + juce::String(id - 1108);
        return texts;
    }
    for (const auto& literal : kLiteralTexts)
        if (literal.id == id)
            return CommandTexts { literal.name, literal.description, literal.category };
    if (GetMenuTableCommandInfo(TableNaming(id), id, &texts.name, &texts.description, &texts.category))
        return texts;
    return std::nullopt;
}

juce::String SceneCommandName(int sceneIndex, bool namesKnown, const juce::String& sceneName)
{
    if (!namesKnown)
        return "Change Scene";
    return "Scene " + juce::String(sceneIndex + 1) + ": " + sceneName.trim();
}
}

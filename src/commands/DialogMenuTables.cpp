#include "commands/MenuTables.h"
#include "commands/MenuCategories.h"
#include "commands/TableRows.h"

namespace commands
{
using namespace rows;

// The preset browser's rows, ahead of the cab browser's extra submenus.
#define CORVANE_BROWSER_ROWS(bankTitle)                                                                                \
    Item(2200, "Show / Hide", kBrowser), Separator(kBrowser), Item(2201, "Open Folder...", kBrowser),                  \
        Begin(bankTitle, kBrowser), Item(2202, "Open...", kBrowser), Item(2203, "Save As...", kBrowser),               \
        End(kBrowser), Item(2224, "Show in Folder", kBrowser), Separator(kBrowser),                                    \
        Item(2211, "Show Only Favorites", kBrowser), Begin("Favorites", kBrowser),                                     \
        Item(2207, "Mark Selected as Favorite(s)", kBrowser), Item(2208, "Unmark Selected as Favorite(s)", kBrowser),  \
        Item(2209, "Toggle Mark/Unmark Favorites", kBrowser), Item(2210, "Clear Favorites", kBrowser), End(kBrowser),  \
        Separator(kBrowser), Begin("Select", kBrowser), Item(2204, "All", kBrowser), Item(2205, "None", kBrowser),     \
        Item(2206, "Inverse", kBrowser), End(kBrowser), Item(2216, "Clear All Entries", kBrowser),                     \
        Item(2215, "Clear Selected Entries", kBrowser), Separator(kBrowser),                                           \
        Item(2221, "Sort Alphabetically", kBrowser), Item(2222, "Sort in Order Added", kBrowser),                      \
        Item(2230, "Sort by Date", kBrowser), Item(2231, "Sort by File Name", kBrowser), Separator(kBrowser),          \
        Item(2212, "Auto-Audition", kBrowser)

const MenuItemDef BrowserMenuTable[] = {
    CORVANE_BROWSER_ROWS("Bank"),
    Last(kBrowser),
};

const MenuItemDef CabBrowserMenuTable[] = {
    CORVANE_BROWSER_ROWS("Cab Bank"),
    Begin("Audition to", kBrowser),
    Item(2217, "Scratchpad 1", kBrowser),
    Item(2218, "Scratchpad 2", kBrowser),
    Item(2219, "Scratchpad 3", kBrowser),
    Item(2220, "Scratchpad 4", kBrowser),
    Item(2497, "Scratchpad 5", kBrowser),
    Item(2498, "Scratchpad 6", kBrowser),
    Item(2499, "Scratchpad 7", kBrowser),
    Item(2500, "Scratchpad 8", kBrowser),
    Item(2501, "Scratchpad 9", kBrowser),
    Item(2502, "Scratchpad 10", kBrowser),
    Item(2503, "Scratchpad 11", kBrowser),
    Item(2504, "Scratchpad 12", kBrowser),
    Item(2505, "Scratchpad 13", kBrowser),
    Item(2506, "Scratchpad 14", kBrowser),
    Item(2507, "Scratchpad 15", kBrowser),
    Item(2508, "Scratchpad 16", kBrowser),
    End(kBrowser),
    Separator(kBrowser),
    Begin("IR Processing Mode", kBrowser),
    Item(2225, "None", kBrowser),
    Item(2226, "Auto Trim", kBrowser),
    Item(2227, "Min Phase", kBrowser),
    End(kBrowser),
    Begin("IR Output Format", kBrowser),
    Item(2228, "Normal", kBrowser),
    Item(2229, "Velvet", kBrowser),
    End(kBrowser),
    Begin("WAV Import Format", kBrowser),
    Item(2232, "Left Only", kBrowser),
    Item(2233, "Right Only", kBrowser),
    Item(2234, "Both Left and Right", kBrowser),
    End(kBrowser),
    Last(kBrowser),
};

#undef CORVANE_BROWSER_ROWS

const MenuItemDef PerformMenuTable[] = {
    Begin("Add Performance Controls: Per-Preset", kPerform),
    Item(2516, "Top A", kPerform),
    Item(2517, "Top B", kPerform),
    Item(2518, "Top C", kPerform),
    Item(2519, "Top D", kPerform),
    Item(2520, "Top E", kPerform),
    Separator(kPerform),
    Item(2521, "Bottom A", kPerform),
    Item(2522, "Bottom B", kPerform),
    Item(2523, "Bottom C", kPerform),
    Item(2524, "Bottom D", kPerform),
    Item(2525, "Bottom E", kPerform),
    End(kPerform),
    Begin("Add Performance Controls: Global", kPerform),
    Item(2526, "Top A", kPerform),
    Item(2527, "Top B", kPerform),
    Item(2528, "Top C", kPerform),
    Item(2529, "Top D", kPerform),
    Item(2530, "Top E", kPerform),
    Separator(kPerform),
    Item(2531, "Bottom A", kPerform),
    Item(2532, "Bottom B", kPerform),
    Item(2533, "Bottom C", kPerform),
    Item(2534, "Bottom D", kPerform),
    Item(2535, "Bottom E", kPerform),
    End(kPerform),
    Last(kPerform),
};

const MenuItemDef SongMenuTable[] = {
    Item(5014, "Clear Song", kSong), Separator(kSong), Item(5015, "Copy Song", kSong),
    Item(5016, "Paste Song", kSong), Last(kSong),
};

const MenuItemDef SongsMenuTable[] = {
    Item(5018, "Export All Songs...", kSong),
    Item(5019, "Import All Songs...", kSong),
    Separator(kSong),
    Item(5017, "Clear All Songs", kSong),
    Last(kSong),
};

const MenuItemDef SectionMenuTable[] = {
    Begin("Copy", kSection),
    Item(5001, "Copy to Section 1", kSection),
    Item(5002, "Copy to Section 2", kSection),
    Item(5003, "Copy to Section 3", kSection),
    Item(5004, "Copy to Section 4", kSection),
    Item(5005, "Copy to Section 5", kSection),
    Item(5006, "Copy to Section 6", kSection),
    Separator(kSection),
    Item(5013, "Copy Preset to all Sections", kSection),
    End(kSection),
    Begin("Swap", kSection),
    Item(5007, "Swap with Section 1", kSection),
    Item(5008, "Swap with Section 2", kSection),
    Item(5009, "Swap with Section 3", kSection),
    Item(5010, "Swap with Section 4", kSection),
    Item(5011, "Swap with Section 5", kSection),
    Item(5012, "Swap with Section 6", kSection),
    End(kSection),
    Item(5000, "Clear Section", kSection),
    Last(kSection),
};

const MenuItemDef SetlistMenuTable[] = {
    Item(5020, "Clear Current Setlist", kSetlist),
    Separator(kSetlist),
    Item(5021, "Copy", kSetlist),
    Item(5022, "Paste", kSetlist),
    Separator(kSetlist),
    Item(5023, "Export...", kSetlist),
    Item(5024, "Export All...", kSetlist),
    Item(5025, "Import...", kSetlist),
    Last(kSetlist),
};

const MenuItemDef ManagerPresetMenuTable[] = {
    Item(2105, "Cut", kManage),
    Item(2103, "Copy", kManage),
    Item(2104, "Paste", kManage),
    Separator(kManage),
    Item(2102, "Clear", kManage),
    Item(2101, "Rename", kManage),
    Item(2541, "Alphabetize selected", kManage),
    Separator(kManage),
    Item(2107, "Import...", kManage),
    Item(2108, "Export...", kManage),
    Separator(kManage),
    Item(2106, "Load", kManage),
    Separator(kManage),
    Item(2540, "Save All Blocks to Library", kManage),
    Separator(kManage),
    Item(2100, "Select All", kManage),
    Separator(kManage),
    Item(2109, "Revert Selected to Saved", kManage, "", 0),
    Separator(kManage),
    Item(2539, "Reset Amp Blocks", kManage, "", 0),
    Last(kManage),
};

const MenuItemDef ManagerCabMenuTable[] = {
    Item(2105, "Cut", kManage),
    Item(2103, "Copy", kManage),
    Item(2104, "Paste", kManage),
    Separator(kManage),
    Item(2102, "Clear", kManage),
    Item(2101, "Rename", kManage),
    Item(2541, "Alphabetize selected", kManage),
    Separator(kManage),
    Item(2107, "Import...", kManage),
    Item(2108, "Export...", kManage),
    Item(2538, "Audition to Scratchpad", kManage),
    Separator(kManage),
    Item(2100, "Select All", kManage),
    Separator(kManage),
    Item(2109, "Revert Selected to Saved", kManage, "", 0),
    Last(kManage),
};

const MenuItemDef ManagerNamMenuTable[] = {
    Item(2105, "Cut", kManage),
    Item(2103, "Copy", kManage),
    Item(2104, "Paste", kManage),
    Separator(kManage),
    Item(2102, "Clear", kManage),
    Item(2101, "Rename", kManage),
    Item(2541, "Alphabetize selected", kManage),
    Separator(kManage),
    Item(2107, "Import...", kManage),
    Item(2108, "Export...", kManage),
    Separator(kManage),
    Item(2100, "Select All", kManage),
    Separator(kManage),
    Item(2109, "Revert Selected to Saved", kManage, "", 0),
    Last(kManage),
};
}

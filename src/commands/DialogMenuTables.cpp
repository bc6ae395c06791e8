/*
 * Lays out the menus for browsing, performance controls, songs, sections, setlists and the manager
 * lists as constant arrays of rows. Item ties a command id to its text and category, Separator
 * divides groups, and Begin and End bracket a submenu. The arrays hold no behaviour: a reader such
 * as GetMenuTableCommandIds gets a bare pointer without a length and walks the rows in order, so
 * each table has to close with Last and each Begin needs its End. Some ids stand in several
 * tables, and a lookup answers from the table it is given, so the texts of a shared id must be
 * kept equal by hand.
 */
#include "commands/MenuTables.h"
#include "app/AppCommandIds.h"
#include "commands/MenuCategories.h"
#include "commands/TableRows.h"

namespace commands
{
using namespace rows;

// The preset browser's rows, ahead of the cab browser's extra submenus.
#define CORVANE_BROWSER_ROWS(bankTitle)                                                                                \
    Item(app::cmd::kShowHide, "Show / Hide", kBrowser), Separator(kBrowser),                                           \
        Item(app::cmd::kOpenFolder, "Open Folder...", kBrowser), Begin(bankTitle, kBrowser),                           \
        Item(app::cmd::kOpen, "Open...", kBrowser), Item(app::cmd::kBrowserSaveAs, "Save As...", kBrowser),            \
        End(kBrowser), Item(app::cmd::kShowInFolder, "Show in Folder", kBrowser), Separator(kBrowser),                 \
        Item(app::cmd::kShowOnlyFavorites, "Show Only Favorites", kBrowser), Begin("Favorites", kBrowser),             \
        Item(app::cmd::kMarkSelectedAsFavorites, "Mark Selected as Favorite(s)", kBrowser),                            \
        Item(app::cmd::kUnmarkSelectedAsFavorites, "Unmark Selected as Favorite(s)", kBrowser),                        \
        Item(app::cmd::kToggleMarkUnmarkFavorites, "Toggle Mark/Unmark Favorites", kBrowser),                          \
        Item(app::cmd::kClearFavorites, "Clear Favorites", kBrowser), End(kBrowser), Separator(kBrowser),              \
        Begin("Select", kBrowser), Item(app::cmd::kAll, "All", kBrowser),                                              \
        Item(app::cmd::kSelectNone, "None", kBrowser), Item(app::cmd::kInverse, "Inverse", kBrowser), End(kBrowser),   \
        Item(app::cmd::kClearAllEntries, "Clear All Entries", kBrowser),                                               \
        Item(app::cmd::kClearSelectedEntries, "Clear Selected Entries", kBrowser), Separator(kBrowser),                \
        Item(app::cmd::kSortAlphabetically, "Sort Alphabetically", kBrowser),                                          \
        Item(app::cmd::kSortInOrderAdded, "Sort in Order Added", kBrowser),                                            \
        Item(app::cmd::kSortByDate, "Sort by Date", kBrowser),                                                         \
        Item(app::cmd::kSortByFileName, "Sort by File Name", kBrowser), Separator(kBrowser),                           \
        Item(app::cmd::kAutoAudition, "Auto-Audition", kBrowser)

// The macro expands to 31 rows and ends without a comma, so the comma after the call is what
// separates its last row, Auto-Audition, from Last. The argument becomes the title of the submenu
// holding Open and Save As, the one text that differs between the two users of the macro. A row
// added to the macro therefore appears in both browser menus.
const MenuItemDef BrowserMenuTable[] = {
    CORVANE_BROWSER_ROWS("Bank"),
    Last(kBrowser),
};

// Starts with the same 31 rows as the preset browser, so "Audition to" comes directly after
// Auto-Audition with no separator between them. Each scratchpad has its own command id instead of
// one id with an argument, so a further scratchpad needs a new id as well as a new row. The macro
// is undefined after this table because nothing below uses it.
const MenuItemDef CabBrowserMenuTable[] = {
    CORVANE_BROWSER_ROWS("Cab Bank"),
    Begin("Audition to", kBrowser),
    Item(app::cmd::kScratchpad1, "Scratchpad 1", kBrowser),
    Item(app::cmd::kScratchpad2, "Scratchpad 2", kBrowser),
    Item(app::cmd::kScratchpad3, "Scratchpad 3", kBrowser),
    Item(app::cmd::kScratchpad4, "Scratchpad 4", kBrowser),
    Item(app::cmd::kScratchpad5, "Scratchpad 5", kBrowser),
    Item(app::cmd::kScratchpad6, "Scratchpad 6", kBrowser),
    Item(app::cmd::kScratchpad7, "Scratchpad 7", kBrowser),
    Item(app::cmd::kScratchpad8, "Scratchpad 8", kBrowser),
    Item(app::cmd::kScratchpad9, "Scratchpad 9", kBrowser),
    Item(app::cmd::kScratchpad10, "Scratchpad 10", kBrowser),
    Item(app::cmd::kScratchpad11, "Scratchpad 11", kBrowser),
    Item(app::cmd::kScratchpad12, "Scratchpad 12", kBrowser),
    Item(app::cmd::kScratchpad13, "Scratchpad 13", kBrowser),
    Item(app::cmd::kScratchpad14, "Scratchpad 14", kBrowser),
    Item(app::cmd::kScratchpad15, "Scratchpad 15", kBrowser),
    Item(app::cmd::kScratchpad16, "Scratchpad 16", kBrowser),
    End(kBrowser),
    Separator(kBrowser),
    Begin("IR Processing Mode", kBrowser),
    Item(app::cmd::kIRProcessingModeNone, "None", kBrowser),
    Item(app::cmd::kAutoTrim, "Auto Trim", kBrowser),
    Item(app::cmd::kMinPhase, "Min Phase", kBrowser),
    End(kBrowser),
    Begin("IR Output Format", kBrowser),
    Item(app::cmd::kNormal, "Normal", kBrowser),
    Item(app::cmd::kVelvet, "Velvet", kBrowser),
    End(kBrowser),
    Begin("WAV Import Format", kBrowser),
    Item(app::cmd::kLeftOnly, "Left Only", kBrowser),
    Item(app::cmd::kRightOnly, "Right Only", kBrowser),
    Item(app::cmd::kBothLeftAndRight, "Both Left and Right", kBrowser),
    End(kBrowser),
    Last(kBrowser),
};

#undef CORVANE_BROWSER_ROWS

// The two submenus repeat the same ten texts, and only the ids tell them apart:
// kAddPerformanceControlsPerPresetTopA and kAddPerformanceControlsGlobalTopA are both named "Top
// A" in the category kPerform. The submenu title sits in the Begin row, not in the item, so a name
// looked up by id does not say whether the per-preset or the global control is meant. Keep the
// pairs in step when a slot is added or removed.
const MenuItemDef PerformMenuTable[] = {
    Begin("Add Performance Controls: Per-Preset", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetTopA, "Top A", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetTopB, "Top B", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetTopC, "Top C", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetTopD, "Top D", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetTopE, "Top E", kPerform),
    Separator(kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetBottomA, "Bottom A", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetBottomB, "Bottom B", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetBottomC, "Bottom C", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetBottomD, "Bottom D", kPerform),
    Item(app::cmd::kAddPerformanceControlsPerPresetBottomE, "Bottom E", kPerform),
    End(kPerform),
    Begin("Add Performance Controls: Global", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalTopA, "Top A", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalTopB, "Top B", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalTopC, "Top C", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalTopD, "Top D", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalTopE, "Top E", kPerform),
    Separator(kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalBottomA, "Bottom A", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalBottomB, "Bottom B", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalBottomC, "Bottom C", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalBottomD, "Bottom D", kPerform),
    Item(app::cmd::kAddPerformanceControlsGlobalBottomE, "Bottom E", kPerform),
    End(kPerform),
    Last(kPerform),
};

// Acts on one song; the commands for all songs are in SongsMenuTable, whose name differs by a
// single letter. Both use the category kSong, so the category does not show which of the two menus
// a command came from.
const MenuItemDef SongMenuTable[] = {
    Item(app::cmd::kClearSong, "Clear Song", kSong), Separator(kSong), Item(app::cmd::kCopySong, "Copy Song", kSong),
    Item(app::cmd::kPasteSong, "Paste Song", kSong), Last(kSong),
};

// Each command here covers all songs and has an id of its own, separate from the single-song ids,
// so Clear All Songs cannot be mistaken for Clear Song by a handler that goes by id. The separator
// keeps the clearing command apart from the export and import rows.
const MenuItemDef SongsMenuTable[] = {
    Item(app::cmd::kExportAllSongs, "Export All Songs...", kSong),
    Item(app::cmd::kImportAllSongs, "Import All Songs...", kSong),
    Separator(kSong),
    Item(app::cmd::kClearAllSongs, "Clear All Songs", kSong),
    Last(kSong),
};

// The target section is part of the command id, so the rows need no argument: "Copy to Section 3"
// and "Swap with Section 3" are two separate ids. The range 1 to 6 is written out in both submenus
// and must be changed in both. Copying to all sections has no counterpart under Swap, which is why
// the submenus differ in length.
const MenuItemDef SectionMenuTable[] = {
    Begin("Copy", kSection),
    Item(app::cmd::kCopyToSection1, "Copy to Section 1", kSection),
    Item(app::cmd::kCopyToSection2, "Copy to Section 2", kSection),
    Item(app::cmd::kCopyToSection3, "Copy to Section 3", kSection),
    Item(app::cmd::kCopyToSection4, "Copy to Section 4", kSection),
    Item(app::cmd::kCopyToSection5, "Copy to Section 5", kSection),
    Item(app::cmd::kCopyToSection6, "Copy to Section 6", kSection),
    Separator(kSection),
    Item(app::cmd::kCopyPresetToAllSections, "Copy Preset to all Sections", kSection),
    End(kSection),
    Begin("Swap", kSection),
    Item(app::cmd::kSwapWithSection1, "Swap with Section 1", kSection),
    Item(app::cmd::kSwapWithSection2, "Swap with Section 2", kSection),
    Item(app::cmd::kSwapWithSection3, "Swap with Section 3", kSection),
    Item(app::cmd::kSwapWithSection4, "Swap with Section 4", kSection),
    Item(app::cmd::kSwapWithSection5, "Swap with Section 5", kSection),
    Item(app::cmd::kSwapWithSection6, "Swap with Section 6", kSection),
    End(kSection),
    Item(app::cmd::kClearSection, "Clear Section", kSection),
    Last(kSection),
};

// The short texts "Copy", "Paste", "Export..." and "Import..." also occur in the manager tables,
// but under different ids, so a command here must be identified by its id and not by its text.
// Exporting has a second row for all setlists, kExportAll, while importing has a single row.
const MenuItemDef SetlistMenuTable[] = {
    Item(app::cmd::kClearCurrentSetlist, "Clear Current Setlist", kSetlist),
    Separator(kSetlist),
    Item(app::cmd::kSetlistCopy, "Copy", kSetlist),
    Item(app::cmd::kSetlistPaste, "Paste", kSetlist),
    Separator(kSetlist),
    Item(app::cmd::kSetlistExport, "Export...", kSetlist),
    Item(app::cmd::kExportAll, "Export All...", kSetlist),
    Item(app::cmd::kSetlistImport, "Import...", kSetlist),
    Last(kSetlist),
};

// The rows from Cut to Export are repeated in the cab and NAM tables with the same ids, although
// those ids say ManagerPreset. The id alone therefore does not tell a handler which list the menu
// was opened on. Load, Save All Blocks to Library and Reset Amp Blocks occur in this table only.
// Revert and Reset pass two further arguments to Item; dropping them would leave the row to
// whatever the shorter form of Item supplies.
const MenuItemDef ManagerPresetMenuTable[] = {
    Item(app::cmd::kManagerPresetCut, "Cut", kManage),
    Item(app::cmd::kManagerPresetCopy, "Copy", kManage),
    Item(app::cmd::kManagerPresetPaste, "Paste", kManage),
    Separator(kManage),
    Item(app::cmd::kClear, "Clear", kManage),
    Item(app::cmd::kManagerPresetRename, "Rename", kManage),
    Item(app::cmd::kAlphabetizeSelected, "Alphabetize selected", kManage),
    Separator(kManage),
    Item(app::cmd::kManagerPresetImport, "Import...", kManage),
    Item(app::cmd::kManagerPresetExport, "Export...", kManage),
    Separator(kManage),
    Item(app::cmd::kLoad, "Load", kManage),
    Separator(kManage),
    Item(app::cmd::kManagerPresetSaveAllBlocksToLibrary, "Save All Blocks to Library", kManage),
    Separator(kManage),
    Item(app::cmd::kSelectAll, "Select All", kManage),
    Separator(kManage),
    Item(app::cmd::kRevertSelectedToSaved, "Revert Selected to Saved", kManage, "", 0),
    Separator(kManage),
    Item(app::cmd::kResetAmpBlocks, "Reset Amp Blocks", kManage, "", 0),
    Last(kManage),
};

// Has the shared editing rows plus Audition to Scratchpad, which stands in the import and export
// group without a separator of its own. There is no Load row as there is for presets. A text
// changed on a shared row here must also be changed in the preset and NAM tables, or the same
// command would be named differently depending on the table searched.
const MenuItemDef ManagerCabMenuTable[] = {
    Item(app::cmd::kManagerPresetCut, "Cut", kManage),
    Item(app::cmd::kManagerPresetCopy, "Copy", kManage),
    Item(app::cmd::kManagerPresetPaste, "Paste", kManage),
    Separator(kManage),
    Item(app::cmd::kClear, "Clear", kManage),
    Item(app::cmd::kManagerPresetRename, "Rename", kManage),
    Item(app::cmd::kAlphabetizeSelected, "Alphabetize selected", kManage),
    Separator(kManage),
    Item(app::cmd::kManagerPresetImport, "Import...", kManage),
    Item(app::cmd::kManagerPresetExport, "Export...", kManage),
    Item(app::cmd::kAuditionToScratchpad, "Audition to Scratchpad", kManage),
    Separator(kManage),
    Item(app::cmd::kSelectAll, "Select All", kManage),
    Separator(kManage),
    Item(app::cmd::kRevertSelectedToSaved, "Revert Selected to Saved", kManage, "", 0),
    Last(kManage),
};

// Row for row the cab table without Audition to Scratchpad, and so the smallest set that the three
// manager menus have in common. A command meant for all three has to be added to each array, as no
// macro joins them the way the browser rows are joined.
const MenuItemDef ManagerNamMenuTable[] = {
    Item(app::cmd::kManagerPresetCut, "Cut", kManage),
    Item(app::cmd::kManagerPresetCopy, "Copy", kManage),
    Item(app::cmd::kManagerPresetPaste, "Paste", kManage),
    Separator(kManage),
    Item(app::cmd::kClear, "Clear", kManage),
    Item(app::cmd::kManagerPresetRename, "Rename", kManage),
    Item(app::cmd::kAlphabetizeSelected, "Alphabetize selected", kManage),
    Separator(kManage),
    Item(app::cmd::kManagerPresetImport, "Import...", kManage),
    Item(app::cmd::kManagerPresetExport, "Export...", kManage),
    Separator(kManage),
    Item(app::cmd::kSelectAll, "Select All", kManage),
    Separator(kManage),
    Item(app::cmd::kRevertSelectedToSaved, "Revert Selected to Saved", kManage, "", 0),
    Last(kManage),
};
}

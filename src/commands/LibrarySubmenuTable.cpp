/*
 * Lays out the library commands as constant rows: saving, then renaming and deleting, then
 * refreshing, each group followed by a separator. New rows belong above the TableEnd row, which
 * marks where the table stops.
 */
#include "commands/LibrarySubmenuTable.h"
#include "app/AppCommandIds.h"
#include "commands/MenuCategories.h"

namespace commands
{

const controls::MenuItemDef LibrarySubmenuTable[] = {
    { app::cmd::kSave, "Save...", "", kBlock, 1, 0 },
    { app::cmd::kBlocksLibrarySaveAs, "Save As...", "", kBlock, 1, 0 },
    { controls::Separator, "", "", kBlock, 0, 0 },
    { app::cmd::kBlocksLibraryRename, "Rename", "", kBlock, 1, 0 },
    { app::cmd::kBlocksLibraryDelete, "Delete", "", kBlock, 1, 0 },
    { controls::Separator, "", "", kBlock, 0, 0 },
    { app::cmd::kRefreshLibrary, "Refresh Library", "", kBlock, 1, 0 },
    { controls::Separator, "", "", kBlock, 0, 0 },
    { controls::TableEnd, "", "", kBlock, 0, 0 },
};
}

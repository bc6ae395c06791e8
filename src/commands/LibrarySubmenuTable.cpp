#include "commands/LibrarySubmenuTable.h"
#include "commands/MenuCategories.h"

namespace commands
{

const controls::MenuItemDef LibrarySubmenuTable[] = {
    { 1700, "Save...", "", kBlock, 1, 0 },         { 1701, "Save As...", "", kBlock, 1, 0 },
    { controls::Separator, "", "", kBlock, 0, 0 }, { 1702, "Rename", "", kBlock, 1, 0 },
    { 1703, "Delete", "", kBlock, 1, 0 },          { controls::Separator, "", "", kBlock, 0, 0 },
    { 1705, "Refresh Library", "", kBlock, 1, 0 }, { controls::Separator, "", "", kBlock, 0, 0 },
    { controls::TableEnd, "", "", kBlock, 0, 0 },
};
}

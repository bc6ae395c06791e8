#include "commands/LibrarySubmenuTable.h"

namespace commands
{
namespace
{
constexpr const char* kCategory = "Block";
}

const controls::MenuItemDef LibrarySubmenuTable[] = {
    { 1700, "Save...", "", kCategory, 1, 0 },         { 1701, "Save As...", "", kCategory, 1, 0 },
    { controls::Separator, "", "", kCategory, 0, 0 }, { 1702, "Rename", "", kCategory, 1, 0 },
    { 1703, "Delete", "", kCategory, 1, 0 },          { controls::Separator, "", "", kCategory, 0, 0 },
    { 1705, "Refresh Library", "", kCategory, 1, 0 }, { controls::Separator, "", "", kCategory, 0, 0 },
    { controls::TableEnd, "", "", kCategory, 0, 0 },
};
}

#pragma once
#include "app/IdTextTable.h"

namespace effects
{
// The library sub-folder of each block type; types without a folder name map to an empty text.
extern const app::IdTextEntry LibraryFolderNameTable[];
}

#pragma once
#include "filebrowser/BrowserRows.h"
#include <vector>

// What the Browser menu's commands do to a list's entries and rows, apart from any component.
namespace filebrowser
{
// How the favourites commands change the marks of the selected entries.
enum class FavouriteChange
{
    Unmark = 0,
    Mark = 1,
    Toggle = 2
};

// Changes the favourite mark of every entry whose id is listed; ids of no entry are passed over.
void ChangeFavourites(BrowserEntries& entries, const std::vector<juce::uint32>& ids, FavouriteChange change);
// Unmarks every entry.
void ClearFavourites(BrowserEntries& entries);
// Deletes the entries whose id is listed and answers how many went; the files on disk are not touched.
int RemoveEntries(BrowserEntries& entries, const std::vector<juce::uint32>& ids);

// Selection commands: 1 selects every row, 0 none, -1 flips each row; a blank row is never selected.
enum BrowserSelectMode
{
    BrowserSelectInverse = -1,
    BrowserSelectNone = 0,
    BrowserSelectAll = 1
};
// The rows' selected flags after the command; an unknown mode leaves them as they are.
std::vector<bool> SelectionAfter(const std::vector<bool>& selected, const std::vector<bool>& blank, int mode);

// The last sort the player asked for, and the rows the list held right after it: the sort's menu item stays
// ticked only while the list holds that many rows.
struct BrowserSortRecord
{
    int mode = BrowserSortNone;
    int rowCount = 0;

    void Record(int sortMode, int rows)
    {
        mode = sortMode;
        rowCount = rows;
    }
    // Whether the command of sortMode is ticked over a list of rows rows.
    bool Ticks(int sortMode, int rows) const { return mode != BrowserSortNone && mode == sortMode && rowCount == rows; }
};
}

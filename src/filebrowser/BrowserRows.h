#pragma once
#include "filebrowser/BrowserData.h"
#include <memory>
#include <vector>

namespace filebrowser
{
// The entries of one browser list, in the order they were added.
using BrowserEntries = std::vector<std::unique_ptr<BROWSER_DATA>>;

// Sort orders of a list; none keeps the order the rows were last sorted in.
enum BrowserSortMode
{
    BrowserSortNone = 0,
    BrowserSortName = 1,
    BrowserSortAdded = 2,
    BrowserSortDate = 3,
    BrowserSortFileName = 4
};

// Whether an entry shows: every word of the search is in its name (case ignored), and it is a favourite
// while only favourites are shown.
bool RowMatches(const BROWSER_DATA& entry, const juce::String& search, bool favouritesOnly);

// Reorders the entries; mode none and unknown modes leave them as they are.
void SortEntries(BrowserEntries& entries, int mode);

// The entries that show, in list order.
std::vector<BROWSER_DATA*> ShownEntries(const BrowserEntries& entries, const juce::String& search, bool favouritesOnly);
}

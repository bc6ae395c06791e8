/*
 * Decides which entries of a browser list show and in what order. SortEntries reorders the owning
 * vector itself, so a chosen order persists, while ShownEntries leaves it alone and returns
 * pointers that stay valid only while their entries exist.
 */
#include "filebrowser/BrowserRows.h"
#include <algorithm>

namespace filebrowser
{
namespace browserrows
{
// The part after the last separator; no juce::File, which refuses relative paths.
juce::String FileNameOf(const juce::String& path)
{
    return path.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf("\\", false, false);
}
}
bool RowMatches(const BROWSER_DATA& entry, const juce::String& search, bool favouritesOnly)
{
    if (favouritesOnly && !entry.favourite)
        return false;
    // Words may match in any order: "clean twin" finds "Twin 65 Clean". An empty search yields no
    // words, so nothing is filtered out.
    juce::StringArray words;
    words.addTokens(search, " \t", "");
    words.removeEmptyStrings();
    for (const auto& word : words)
        if (!entry.name.containsIgnoreCase(word))
            return false;
    return true;
}

void SortEntries(BrowserEntries& entries, int mode)
{
    using Entry = std::unique_ptr<BROWSER_DATA>;
    switch (mode)
    {
        case BrowserSortName:
            // Stable sorting keeps equal entries in their previous order, here and in the other
            // modes. Natural comparison puts "Amp 2" before "Amp 10".
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a->name.compareNatural(b->name) < 0; });
            break;
        case BrowserSortAdded:
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a->entryId < b->entryId; });
            break;
        case BrowserSortDate:
            // Oldest files come first.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a->date < b->date; });
            break;
        case BrowserSortFileName:
            std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                // Folders are ignored: "z/a.nam" sorts before "a/b.nam".
                return browserrows::FileNameOf(a->path).compareNatural(browserrows::FileNameOf(b->path)) < 0;
            });
            break;
        default: break;
    }
}

std::vector<BROWSER_DATA*> ShownEntries(const BrowserEntries& entries, const juce::String& search, bool favouritesOnly)
{
    std::vector<BROWSER_DATA*> shown;
    for (const auto& entry : entries)
        if (RowMatches(*entry, search, favouritesOnly))
            shown.push_back(entry.get());
    return shown;
}
}

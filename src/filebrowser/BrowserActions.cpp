#include "filebrowser/BrowserActions.h"
#include <algorithm>

namespace filebrowser
{
namespace browseractions
{
bool Listed(const std::vector<juce::uint32>& ids, juce::uint32 id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}

void ChangeFavourites(BrowserEntries& entries, const std::vector<juce::uint32>& ids, FavouriteChange change)
{
    for (auto& entry : entries)
    {
        if (!browseractions::Listed(ids, entry->entryId))
            continue;
        switch (change)
        {
            case FavouriteChange::Unmark: entry->favourite = false; break;
            case FavouriteChange::Mark: entry->favourite = true; break;
            case FavouriteChange::Toggle: entry->favourite = !entry->favourite; break;
        }
    }
}

void ClearFavourites(BrowserEntries& entries)
{
    for (auto& entry : entries)
        entry->favourite = false;
}

int RemoveEntries(BrowserEntries& entries, const std::vector<juce::uint32>& ids)
{
    const auto before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&ids](const auto& entry) { return browseractions::Listed(ids, entry->entryId); }),
                  entries.end());
    return (int) (before - entries.size());
}

std::vector<bool> SelectionAfter(const std::vector<bool>& selected, const std::vector<bool>& blank, int mode)
{
    auto after = selected;
    for (size_t i = 0; i < after.size(); ++i)
    {
        const bool isBlank = i < blank.size() && blank[i];
        switch (mode)
        {
            case BrowserSelectAll: after[i] = true; break;
            case BrowserSelectNone: after[i] = false; break;
            case BrowserSelectInverse: after[i] = !isBlank && !selected[i]; break;
            default: break;
        }
    }
    return after;
}
}

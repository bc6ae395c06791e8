/*
 * Places one entry by binary search, so the list must already be in the order SortsBefore gives.
 */
#include "panelkit/library/SortedNameEntries.h"
#include "comm/wire/BlockTypeIds.h"
#include <algorithm>

namespace panelkit::library
{
namespace
{
bool IsInputOrOutput(juce::uint16 effectId)
{
    return effectId >= kestrel::kEffectIdInput1 && effectId <= kestrel::kEffectIdOutput4;
}

bool SortsBefore(const NameEntry& a, const NameEntry& b)
{
    if (IsInputOrOutput(a.effectId) || IsInputOrOutput(b.effectId))
        return a.effectId < b.effectId;
    // The comparison is case-sensitive: "Zoo" (Z is 90) goes ahead of "amp" (a is 97).
    return a.name.compare(b.name) < 0;
}
}

void InsertSortedNameEntry(std::vector<NameEntry>& list, const NameEntry& entry)
{
    const auto at = std::upper_bound(list.begin(), list.end(), entry, SortsBefore);
    list.insert(at, entry);
}
}

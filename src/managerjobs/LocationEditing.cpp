/*
 * Carries out copy, cut, paste, drag, swap and sort on the slot records in memory and hands back
 * the indices whose cells changed. FillClipboard takes copies of slots, PlanPaste turns the
 * selection into targets or a message id, and Paste writes the copies there. For a drag, CheckDrop
 * judges the run first; DragCopyOrMove or Swap then does the work. PlanPaste and CheckDrop change
 * no slot, so a refused edit leaves the list as it was. Copied records go through TakeRecord,
 * which lets MarkMoved flag the target as pending.
 */
#include "managerjobs/LocationEditing.h"
#include <algorithm>

namespace managerjobs
{
namespace
{
// A cleared slot has no name of its own; it ranks and shows as the empty placeholder.
juce::String SortName(const MemoryLocation& location)
{
    return location.name.isEmpty() ? juce::String("<EMPTY>") : location.name;
}

// The sorted insertion of names[offset] into order (offsets into names, sorted so far): a name equal to the
// element at the lower bound goes right after it, so ties keep the order in which they were inserted only as far
// as that rule goes.
size_t InsertionPoint(const std::vector<juce::String>& names, const std::vector<int>& order, int offset)
{
    // A binary search that reuses the last comparison at lo. With B, D, F in order and E to
    // insert, lo = 0 and hi = 3: D at 1 moves lo to 1, F at 2 moves hi to 2, then mid equals lo
    // and E goes to position 2.
    const auto& name = names[(size_t) offset];
    const auto compareWith = [&](size_t at) { return CompareLocationNames(name, names[(size_t) order[at]]); };
    size_t lo = 0;
    size_t hi = order.size();
    // The comparison with the element at lo, carried over from the step that moved lo there.
    int atLo = lo < hi ? compareWith(lo) : 0;
    while (lo < hi)
    {
        if (atLo == 0)
            return lo + 1;
        const size_t mid = (lo + hi) / 2;
        // The range is down to the one element at lo, and its comparison is already known: the
        // name goes after it, or before it when it is smaller than the first element.
        if (mid == lo)
            return atLo >= 0 ? lo + 1 : lo;
        const int atMid = compareWith(mid);
        if (atMid >= 0)
        {
            lo = mid;
            atLo = atMid;
        }
        else
            hi = mid;
    }
    // Reached with an empty order only, since the loop ends by returning; the first name goes to
    // 0.
    return lo;
}

// A cleared record stays merely cleared wherever it goes, so its new slot still counts as a
// clearing and not as content to write. Flags 0 become 2, flags 1 stay 1.
void MarkMoved(MemoryLocation& location)
{
    if ((location.flags & LOCATION_CLEARED) == 0)
        location.flags |= LOCATION_CHANGED;
}
}

void TakeRecord(MemoryLocation& target, const MemoryLocation& record)
{
    // The record's own pending flags travel with it, so a renamed record (4) arrives as renamed
    // and changed (6).
    target.flags = record.flags;
    target.name = record.name;
    target.hasColour = record.hasColour;
    target.colour = record.colour;
    target.cabResolution = record.cabResolution;
    // Assigning an empty block would copy from a null pointer.
    if (record.data.isEmpty())
        target.data.reset();
    else
        target.data = record.data;
    MarkMoved(target);
}

MemoryLocation CopyForClipboard(const MemoryLocation& source)
{
    auto copy = source;
    // Back to unknown, so that ResolveCabResolution works it out from the data of the slot that
    // receives the copy.
    copy.cabResolution = -1;
    return copy;
}

std::vector<int> FillClipboard(MemoryLocationList& list, const juce::Array<int>& sources, bool cut,
                               std::vector<MemoryLocation>& clipboard)
{
    clipboard.clear();
    std::vector<int> changed;
    for (const int index : sources)
    {
        const auto* location = list.Get(index);
        if (location == nullptr)
            continue;
        // Copied before the clearing below, which would otherwise leave an empty record on the
        // clipboard. A plain copy alters no cell and returns an empty list.
        clipboard.push_back(CopyForClipboard(*location));
        if (!cut)
            continue;
        list.ClearLocation(index);
        changed.push_back(index);
    }
    return changed;
}

PastePlan PlanPaste(size_t clipboardCount, const juce::Array<int>& selected, int count)
{
    PastePlan plan;
    // One record fills the whole selection. Several records need exactly one selected slot as
    // their start; several records with several slots, or an empty clipboard, end at 64.
    if (clipboardCount == 1 && selected.size() >= 2)
    {
        plan.message = 65;
        plan.targets.assign(selected.begin(), selected.end());
    }
    else if (clipboardCount >= 1 && selected.size() == 1)
    {
        const int start = selected[0];
        // The run has to fit completely, as nothing is cut off: 3 records from 125 in a list of
        // 128 fill 125 to 127, while from 126 they give 63.
        if (start >= 0 && start + static_cast<int>(clipboardCount) <= count)
            for (int k = 0; k < static_cast<int>(clipboardCount); ++k)
                plan.targets.push_back(start + k);
        else
            plan.message = 63;
    }
    else
        plan.message = 64;
    return plan;
}

std::vector<int> Paste(MemoryLocationList& list, const std::vector<MemoryLocation>& clipboard,
                       const std::vector<int>& targets)
{
    std::vector<int> changed;
    if (clipboard.empty())
        return changed;
    for (size_t k = 0; k < targets.size(); ++k)
    {
        auto* location = list.Get(targets[k]);
        // The index is capped at the last record, so a target list longer than the clipboard never
        // reads past its end.
        const auto& record = clipboard.size() == 1 ? clipboard.front() : clipboard[juce::jmin(k, clipboard.size() - 1)];
        if (location == nullptr)
            continue;
        TakeRecord(*location, record);
        changed.push_back(targets[k]);
    }
    return changed;
}

int CheckDrop(const juce::Array<int>& sources, int destination, int count, bool swap,
              const std::function<bool(int)>& dragEnabled)
{
    const int n = sources.size();
    // Tested first, so that dragEnabled below is asked about slots inside the list only.
    if (destination < 0 || destination + n > count)
        return 57;
    // Overlap matters to a swap alone, because a copy or move writes from snapshots. Sources 4 and
    // 5 dropped on 5 cover 5 and 6, and slot 5 gives 58.
    for (int d = destination; d < destination + n; ++d)
        if (swap && sources.contains(d))
            return 58;
    for (int d = destination; d < destination + n; ++d)
        if (dragEnabled != nullptr && !dragEnabled(d))
            return 59;
    return 0;
}

std::vector<int> DragCopyOrMove(MemoryLocationList& list, const juce::Array<int>& sources, int destination, bool move)
{
    // The snapshots are taken before anything is cleared or written, so the destination may
    // overlap the sources.
    std::vector<MemoryLocation> snapshot;
    juce::Array<int> taken;
    for (const int index : sources)
        if (const auto* location = list.Get(index))
        {
            snapshot.push_back(CopyForClipboard(*location));
            taken.add(index);
        }
    std::vector<int> changed;
    // Has to come before the clearing: a move that does not fit returns with its sources intact.
    // It also guarantees that the Get below finds each slot.
    if (destination < 0 || destination + static_cast<int>(snapshot.size()) > list.GetCount())
        return changed;
    if (move)
        for (const int index : taken)
        {
            list.ClearLocation(index);
            changed.push_back(index);
        }
    for (size_t j = 0; j < snapshot.size(); ++j)
    {
        const int d = destination + static_cast<int>(j);
        TakeRecord(*list.Get(d), snapshot[j]);
        // An overlapping move has already listed some targets as cleared. Moving 2 and 3 to 3
        // reports 2, 3 and 4, with 3 once.
        if (std::find(changed.begin(), changed.end(), d) == changed.end())
            changed.push_back(d);
    }
    return changed;
}

std::vector<int> Swap(MemoryLocationList& list, const juce::Array<int>& sources, int destination)
{
    std::vector<int> changed;
    for (int j = 0; j < sources.size(); ++j)
    {
        auto* source = list.Get(sources[j]);
        auto* target = list.Get(destination + j);
        // A slot dropped on itself is skipped, or it would be marked changed although nothing
        // moved.
        if (source == nullptr || target == nullptr || source == target)
            continue;
        // Pairs are exchanged one after the other, so overlapping runs would pass a record on
        // twice; CheckDrop answers 58 for those. Flags and resolution change places along with the
        // data they describe.
        std::swap(*source, *target);
        MarkMoved(*source);
        MarkMoved(*target);
        changed.push_back(sources[j]);
        changed.push_back(destination + j);
    }
    return changed;
}

std::vector<int> Alphabetize(MemoryLocationList& list, const juce::Array<int>& sources)
{
    std::vector<int> changed;
    if (sources.isEmpty())
        return changed;
    // Only the first index and the number of sources are used, so the sources must be one unbroken
    // run in increasing order.
    const int first = sources[0];
    jassert(first >= 0);
    const int end = juce::jmin(first + sources.size(), list.GetCount());
    // The run's names are worked out once, and only slot offsets move while the order is found: a slot's record is
    // moved once, to where it lands.
    std::vector<juce::String> names;
    for (int i = first; i < end; ++i)
        names.push_back(SortName(*list.Get(i)));
    // order[k] is the old offset of the record that ends at offset k. Slots 10 to 12 named A, C, B
    // give 0, 2, 1.
    std::vector<int> order;
    order.reserve(names.size());
    for (int offset = 0; offset < (int) names.size(); ++offset)
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(InsertionPoint(names, order, offset)), offset);
    // All records leave their slots before the first is put back; writing straight into the list
    // would overwrite records not yet moved.
    std::vector<MemoryLocation> sorted;
    sorted.reserve(order.size());
    for (const auto offset : order)
        sorted.push_back(std::move(*list.Get(first + offset)));
    for (size_t k = 0; k < sorted.size(); ++k)
    {
        const int index = first + static_cast<int>(k);
        *list.Get(index) = std::move(sorted[k]);
        // A record that kept its place gains no flags: for the order 0, 2, 1 from slot 10, slots
        // 11 and 12 are reported and slot 10 is not.
        if (first + order[k] == index)
            continue;
        // Set without MarkMoved, so a cleared record that moved is marked as well: flags 1 become
        // 7.
        list.Get(index)->flags |= LOCATION_CHANGED | LOCATION_NAME_CHANGED;
        changed.push_back(index);
    }
    return changed;
}
}

#pragma once
#include "managerjobs/MemoryLocationList.h"
#include <functional>
#include <vector>

namespace managerjobs
{
// The edits of the manager's lists that need no window: each changes only the window's copy of the slots and
// returns the indices whose cells must show the change. Out-of-range indices are skipped.

// The slot takes the record's flags, name, colour mark, resolution and data; unless the record was cleared it
// gains LOCATION_CHANGED.
void TakeRecord(MemoryLocation& target, const MemoryLocation& record);

// A copy of the slot for a clipboard or a drag: everything but the resolution, which is determined again.
MemoryLocation CopyForClipboard(const MemoryLocation& source);

// The clipboard of a copy or cut, in source order; a cut clears every copied source.
std::vector<int> FillClipboard(MemoryLocationList& list, const juce::Array<int>& sources, bool cut,
                               std::vector<MemoryLocation>& clipboard);

// Where a paste goes: either the target slots in order, or the id of the message that refuses it.
struct PastePlan
{
    std::vector<int> targets;
    // 63 too few slots after the start, 64 the selection does not fit the clipboard, 65 one record onto several
    // slots (to be confirmed first; the targets are then filled); 0 otherwise.
    int message = 0;
};
PastePlan PlanPaste(size_t clipboardCount, const juce::Array<int>& selected, int count);
// Copies the clipboard into the targets: one record into every target, or record k into target k.
std::vector<int> Paste(MemoryLocationList& list, const std::vector<MemoryLocation>& clipboard,
                       const std::vector<int>& targets);

// The refusal of a drop of the sources onto the run from destination, or 0: 57 the run passes the end of the
// list, 58 a swap's run overlaps its sources, 59 a target slot cannot be dragged to.
int CheckDrop(const juce::Array<int>& sources, int destination, int count, bool swap,
              const std::function<bool(int)>& dragEnabled);
// Snapshots the sources, clears them for a move, and writes the snapshots onto the run from destination.
std::vector<int> DragCopyOrMove(MemoryLocationList& list, const juce::Array<int>& sources, int destination, bool move);
// Exchanges each source with its slot of the run from destination.
std::vector<int> Swap(MemoryLocationList& list, const juce::Array<int>& sources, int destination);

// Sorts the run of sources.size() slots from the first source by CompareLocationNames, stable for ties; every
// slot that lands elsewhere gains LOCATION_CHANGED and LOCATION_NAME_CHANGED.
std::vector<int> Alphabetize(MemoryLocationList& list, const juce::Array<int>& sources);
}

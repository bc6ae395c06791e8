/*
 * Plans drag and drop and other armed operations from list indices alone, changing neither the
 * slots nor the operation.
 */
#include "manager/ManagerOperationPlan.h"

namespace manager
{
// Dragging 3 and 4 onto 3 covers 3 and 4, so true; onto 4 it covers 4 and 5, so false.
bool DropsOntoItself(const juce::Array<int>& dragged, int target)
{
    bool onItself = true;
    for (int k = 0; k < dragged.size(); ++k)
        onItself = onItself && dragged.contains(target + k);
    return onItself;
}

juce::Array<int> SlotsToFetch(const ArmedOperation& operation, const managerjobs::MemoryLocationList& locations,
                              const std::function<bool(int)>& blocked)
{
    juce::Array<int> fetches = operation.fetches;
    juce::Array<int> candidates = operation.sources;
    // A destination of -1 means no drop; two sources dropped at 10 add 10 and 11.
    if (operation.destination != -1)
        for (int k = 0; k < operation.sources.size(); ++k)
            candidates.add(operation.destination + k);
    const int count = locations.GetCount();
    for (const int index : candidates)
    {
        // The range check comes first because the tests below look the slot up.
        if (index < 0 || index >= count)
            continue;
        if ((locations.ReadFlags(index) & managerjobs::LOCATION_CLEARED) != 0)
            continue;
        if (blocked(index))
            continue;
        if (!locations.Get(index)->data.isEmpty() || fetches.contains(index))
            continue;
        fetches.add(index);
    }
    return fetches;
}
}

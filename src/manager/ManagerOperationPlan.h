#pragma once
#include "manager/ManageDialogState.h"
#include <functional>

namespace manager
{
// Whether a drop of the dragged cells onto the run starting at target lands every one on a dragged cell, so that
// it would change nothing.
bool DropsOntoItself(const juce::Array<int>& dragged, int target);

// The slots an armed operation must have read from the device before it completes: its sources and, for a drop,
// the run of cells from the destination, each once and in that order. Slots outside the list, cleared ones, ones
// holding their content already or already listed are left out, and so are those blocked says count as empty.
juce::Array<int> SlotsToFetch(const ArmedOperation& operation, const managerjobs::MemoryLocationList& locations,
                              const std::function<bool(int)>& blocked);
}

#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace panelkit::library
{
struct NameEntry
{
    juce::String name;
    juce::uint16 effectId = 0;
};

// Inserts entry after its equals: inputs and outputs (effect ids 37 to 45) order by id against any entry,
// the others by name, character code by character code.
void InsertSortedNameEntry(std::vector<NameEntry>& list, const NameEntry& entry);
}

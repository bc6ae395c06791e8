/*
 * Reads and files the colour of a name, with one set of names for each list kind.
 */
#include "picker/PickerColorStore.h"

namespace picker
{
juce::uint32 LookupColour(const app::ColorAssignments& store, int listKind, const juce::String& name)
{
    for (const auto& set : store.sets)
        if (set.id == (juce::uint32) listKind)
            return set.GroupOf(name);
    return 0;
}

void AssignColour(app::ColorAssignments& store, int listKind, const juce::String& name, juce::uint32 colour)
{
    if (name.isEmpty() || (listKind == 11 && name == "EMPTY"))
        return;
    // An existing set is reused: LookupColour stops at the first set of a kind and would never see
    // names in a second one.
    for (auto& set : store.sets)
        if (set.id == (juce::uint32) listKind)
        {
            set.Add(colour, name);
            return;
        }
    app::ColorSet set;
    set.id = (juce::uint32) listKind;
    set.Add(colour, name);
    store.sets.push_back(std::move(set));
}
}

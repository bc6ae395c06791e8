#pragma once
#include "app/ColorAssignments.h"

namespace picker
{
// The colour assigned to a name in a list kind, 0 when none.
juce::uint32 LookupColour(const app::ColorAssignments& store, int listKind, const juce::String& name);

// Files name under colour in the list kind (colour 0 removes it); an empty name, and "EMPTY" for cabinets
// (kind 11), are ignored.
void AssignColour(app::ColorAssignments& store, int listKind, const juce::String& name, juce::uint32 colour);
}

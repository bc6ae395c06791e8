#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace app
{
// Colours the user gave to named items, one set per kind of list. A name is in at most one group of a set.
struct ColorGroup
{
    juce::uint32 id = 0; // the colour
    juce::StringArray names;
};

struct ColorSet
{
    juce::uint32 id = 0; // the kind of list
    std::vector<ColorGroup> groups;

    // Moves name into group groupId (created when needed); group 0 only removes the name.
    void Add(juce::uint32 groupId, const juce::String& name);
    // The group holding name, 0 when none.
    juce::uint32 GroupOf(const juce::String& name) const;
};

struct ColorAssignments
{
    juce::uint16 format = 1;
    std::vector<ColorSet> sets;
};

// The file image: little-endian, each set block and the whole file ended by an XOR checksum byte.
juce::MemoryBlock SerializeColorAssignments(const ColorAssignments& tree);

// Rebuilds tree from a file image. A damaged image (wrong checksum, or a count, length or name that does not fit
// the bytes present) leaves tree empty and returns false; an empty image gives an empty tree and true.
bool ParseColorAssignments(const void* data, size_t size, ColorAssignments& tree);
}

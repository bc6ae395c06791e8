#pragma once
#include <juce_core/juce_core.h>

namespace app
{
constexpr juce::uint32 kIdTextEndMarker = 0xFFFFFFFFu;

// One row of an id-text table; a table is an array of rows ended by a row whose id is kIdTextEndMarker.
struct IdTextEntry
{
    juce::uint32 id;
    const char* text;
};

// The text of the first row with that id, or an empty string (also for a null table).
juce::String GetIdText(const IdTextEntry* table, juce::uint32 id);

// The number of rows before the end marker.
int CountIdTextEntries(const IdTextEntry* table);
}

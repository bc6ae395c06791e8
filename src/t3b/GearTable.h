#pragma once
#include <juce_graphics/juce_graphics.h>

namespace t3b
{
// One kind of gear the service files tones under, with its picture and colours.
struct GearRow
{
    const char* key;
    const char* label;
    const char* asset;
    juce::Colour accent;
    juce::Colour dark;
    juce::Colour light;
    // Tones of this kind can be searched for.
    bool available;
};

// The rows in the order the gear filter shows them.
const std::vector<GearRow>& GearRows();

// The row of the key ("full-rig" reads as "amp-cab"), or null.
const GearRow* FindGearRow(const juce::String& key);
// The row's label, else the service's label for the key, else the key.
juce::String GearDisplayName(const juce::String& key);
// The key and the label of row index - 1, so a gear chip's index can be passed: chip 0 is "All"; empty for an
// index outside the rows.
juce::String GearKey(int index);
juce::String GearName(int index);
}

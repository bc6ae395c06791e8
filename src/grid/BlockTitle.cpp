/*
 * Composes the accessible title of a grid cell, stopping early for empty cells and for shunts,
 * whose titles have no channel or bypass part.
 */
#include "grid/BlockTitle.h"
#include "effects/EffectNames.h"
#include "grid/GridTypes.h"

namespace grid
{
juce::String BlockAccessibleText(int row, int column, juce::uint16 blockId, int channel, bool engaged)
{
    auto text = juce::String::formatted("Grid row %d column %d: ", row, column);
    if (blockId == 0)
        return text + "Empty";
    juce::String name;
    effects::GetEffectName(blockId, name);
    if (IsShunt(blockId))
        return text + name;
    // The channel counts from 0 and joins without a space: "Amp 1" with channel 0 becomes "Amp
    // 1A".
    text << name << juce::String::charToString((juce::juce_wchar)('A' + channel));
    return text + ", " + (engaged ? "Active" : "Bypassed");
}
}

#pragma once
#include <juce_core/juce_core.h>

namespace grid
{
// "Grid row 0 column 3: Amp 1A, Active": the cell, then "Empty", the shunt's name, or the block's name
// joined to its channel letter with its bypass state.
juce::String BlockAccessibleText(int row, int column, juce::uint16 blockId, int channel, bool engaged);
}

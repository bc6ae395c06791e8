#pragma once
#include <juce_graphics/juce_graphics.h>

namespace grid
{
// Where the grid's parts lie, in unscaled skin pixels relative to the grid.
struct GridGeometry
{
    juce::Rectangle<int> gridBlock; // the block of cell (0, 0)
    int spacingX = 0;
    int spacingY = 0;
    juce::Point<int> inputJackSize;
    juce::Point<int> outputJackSize;

    juce::Rectangle<int> BlockBounds(int row, int column) const;
    // Half the block height, rounded to even.
    int HalfHeight() const;
    // The middle of the right edge of the from block; (0, 0) for a cell outside the grid.
    juce::Point<int> CableStart(int row, int column) const;
    // The middle of the left edge of the to block; (0, 0) for a cell outside the grid.
    juce::Point<int> CableEnd(int row, int column) const;
    juce::Rectangle<int> InputJackBounds(int row, int column) const;
    juce::Rectangle<int> OutputJackBounds(int row, int column) const;
    // The snap rectangles of the column selector (14) or the row selector (6) at selectorOrigin.
    juce::Array<juce::Rectangle<int>> SelectorSlots(bool isRow, juce::Point<int> selectorOrigin) const;
};

// The bounds of a cable component with the given thickness: its margin is twice the rounded half thickness.
juce::Rectangle<int> CableBounds(juce::Point<int> start, juce::Point<int> end, float thickness);
int RoundHalfEven(double value);
}

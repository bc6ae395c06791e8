#pragma once
#include <juce_graphics/juce_graphics.h>

namespace paramctrl
{
// How far the search field and the clear button sit from the search panel's edges.
struct BrowserSearchGaps
{
    int fieldLeft = 0; // field x - panel left
    int fieldRight = 0; // panel right - field right
    int clearButton = 0; // panel right - button x
};

// The gaps as the skin placed the row: the panel's edges rounded to whole pixels; a missing field or button
// (null) leaves its gaps 0.
BrowserSearchGaps MeasureSearchGaps(juce::Rectangle<float> panel, const juce::Rectangle<int>* field,
                                    const juce::Rectangle<int>* clearButton);

// Where the search row goes in a list of the given width: the panel spans the width less sideMargin on each
// side (never negative), the field keeps its gaps to it, the button its distance from the panel's right.
struct BrowserSearchRow
{
    int panelX = 0;
    int panelWidth = 0;
    int fieldX = 0;
    int fieldWidth = 0;
    int clearButtonX = 0;
};
BrowserSearchRow PlaceSearchRow(int listWidth, int sideMargin, const BrowserSearchGaps& gaps);

// The cell list's height when it reaches the list's bottom edge from y; 0 when nothing is left.
int StretchedListHeight(int listHeight, int y);
}

/*
 * Measures a search row's gaps from its original placement and reapplies them at another list
 * width, so the field stretches while the button keeps its distance from the right.
 */
#include "paramctrl/widgets/BrowserSearchLayout.h"

namespace paramctrl
{
BrowserSearchGaps MeasureSearchGaps(juce::Rectangle<float> panel, const juce::Rectangle<int>* field,
                                    const juce::Rectangle<int>* clearButton)
{
    BrowserSearchGaps gaps;
    const int left = juce::roundToInt(panel.getX());
    // Rounds the true edge rather than the width: x 10.4 and width 20.4 give 31, not 10 + 20.
    const int right = juce::roundToInt(panel.getX() + panel.getWidth());
    if (field != nullptr)
    {
        gaps.fieldLeft = field->getX() - left;
        gaps.fieldRight = right - field->getRight();
    }
    if (clearButton != nullptr)
        gaps.clearButton = right - clearButton->getX();
    return gaps;
}

BrowserSearchRow PlaceSearchRow(int listWidth, int sideMargin, const BrowserSearchGaps& gaps)
{
    BrowserSearchRow row;
    // A width of 10 with margin 8 gives max(8, 2) = 8, hence a panel of width 0.
    const int right = juce::jmax(sideMargin, listWidth - sideMargin);
    row.panelX = sideMargin;
    row.panelWidth = right - sideMargin;
    row.fieldX = sideMargin + gaps.fieldLeft;
    row.fieldWidth = juce::jmax(row.fieldX, right - gaps.fieldRight) - row.fieldX;
    row.clearButtonX = right - gaps.clearButton;
    return row;
}

int StretchedListHeight(int listHeight, int y)
{
    const int height = listHeight - y;
    return height < 1 ? 0 : height;
}
}

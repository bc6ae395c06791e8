/*
 * Resolves a cell's colours from its state and works out the outlines around groups of cells.
 * ResolveCellLook branches on selection first, then on hover or drag; with hoverOverlay set, the
 * hover colour goes into the overlay and the background stays.
 */
#include "controls/list/CellLook.h"

namespace controls
{
CellLook ResolveCellLook(const CellLookInputs& in)
{
    CellLook look;
    const bool hoverOrDrag = in.hovered || in.dragOver;
    look.focusedSelectedLook = in.selected && !in.listUnfocused;
    look.number = in.numberColour;
    look.name = in.nameColour;
    if (!in.selected)
    {
        // A blank cell ignores hover, item background and the item's own number colour.
        if (in.blank)
            return look;
        if (!in.hoverOverlay && in.hovered)
        {
            look.background = in.hoverColour;
            look.name = in.nameHoverColour;
        }
        else if (!in.hoverOverlay && in.dragOver)
        {
            // Unlike hovering, a drag over the cell leaves the name colour alone.
            look.background = in.hoverColour;
        }
        else
        {
            if (in.itemHasBackground)
                look.background = in.itemBackground;
            if (in.hoverOverlay && hoverOrDrag)
                look.overlay = in.hoverColour;
        }
    }
    else
    {
        look.number = in.numberSelectedColour;
        // In an unfocused list the name returns to its normal colour, while the number keeps the
        // selected one.
        look.name = look.focusedSelectedLook ? in.nameSelectedColour : in.nameColour;
        if (!in.hoverOverlay && hoverOrDrag)
        {
            look.background = in.selectedHoverColour;
        }
        else
        {
            look.background = in.selectedColour;
            // A zero colour means no separate unfocused look, so selectedColour stays.
            if (in.listUnfocused && in.unfocusedSelectionColour.getARGB() != 0)
                look.background = in.unfocusedSelectionColour;
            if (in.hoverOverlay && hoverOrDrag)
                look.overlay = in.hoverColour;
        }
    }
    // Comes last so that the item's own colour wins over the selected one.
    if (in.itemHasNumberColour)
        look.number = in.itemNumberColour;
    return look;
}

// Outlines every second group: with 10 cells and a group size of 4, cells 0 to 3 and 8 to 9 get
// one and 4 to 7 do not. Needs a column entry for each cell.
std::vector<juce::Rectangle<int>> GroupOutlineRects(const std::vector<juce::Rectangle<int>>& cellBounds,
                                                    const std::vector<int>& cellColumns, int groupSize)
{
    std::vector<juce::Rectangle<int>> outlines;
    const auto count = (int) cellBounds.size();
    // A size of zero would leave the loop below without a step and it would not end.
    if (groupSize < 1)
        return outlines;
    for (int start = 0; start < count; start += 2 * groupSize)
    {
        juce::Rectangle<int> accumulated;
        for (int i = start; i < juce::jmin(start + groupSize, count); ++i)
        {
            const auto& b = cellBounds[(size_t) i];
            const juce::Rectangle<int> r(b.getX() + 1, b.getY(), b.getWidth() - 2, b.getHeight());
            // A group that runs into another column gets one outline per column, not one box
            // spanning both.
            if (i > start && cellColumns[(size_t) i] != cellColumns[(size_t) i - 1])
            {
                outlines.push_back(accumulated);
                accumulated = r;
            }
            else
            {
                accumulated = accumulated.isEmpty() ? r : accumulated.getUnion(r);
            }
        }
        if (!accumulated.isEmpty())
            outlines.push_back(accumulated);
    }
    return outlines;
}
}

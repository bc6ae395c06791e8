#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace controls
{
// What decides the colours of a cell.
struct CellLookInputs
{
    bool selected = false;
    bool hovered = false;
    bool dragOver = false;
    bool blank = false;
    bool hoverOverlay = false; // the list draws hovering as an overlay
    bool listUnfocused = false; // unfocused selection enabled and the list lacks focus
    juce::Colour unfocusedSelectionColour;
    juce::Colour hoverColour, selectedColour, selectedHoverColour;
    juce::Colour numberColour, numberSelectedColour;
    juce::Colour nameColour, nameSelectedColour, nameHoverColour;
    bool itemHasBackground = false;
    juce::Colour itemBackground;
    bool itemHasNumberColour = false;
    juce::Colour itemNumberColour;
};

struct CellLook
{
    juce::Colour background;
    juce::Colour overlay;
    juce::Colour number;
    juce::Colour name;
    bool focusedSelectedLook = false;
};

CellLook ResolveCellLook(const CellLookInputs& in);

// The colour, or the fallback when the colour is unset (all bits zero).
inline juce::Colour ColourOr(juce::Colour colour, juce::Colour fallback)
{
    return colour.getARGB() != 0 ? colour : fallback;
}

// The rounded outlines of every other group of cells: each group's cells joined per column. Cell bounds are
// narrowed by one pixel on both sides.
std::vector<juce::Rectangle<int>> GroupOutlineRects(const std::vector<juce::Rectangle<int>>& cellBounds,
                                                    const std::vector<int>& cellColumns, int groupSize);
}

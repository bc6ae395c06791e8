#pragma once
#include <juce_graphics/juce_graphics.h>

namespace panels
{
// Where an overlay dialog draws itself in the unscaled 1280 x 932 content: the panel centred on the content and
// its body below the 28-pixel title strip, one pixel in from the panel's other edges.
struct DialogFrame
{
    static constexpr int kContentWidth = 1280;
    static constexpr int kContentHeight = 932;
    static constexpr int kTitleHeight = 28;

    juce::Rectangle<int> panel;
    juce::Rectangle<int> body;

    // Halves are truncated toward zero, so an odd width leans left.
    static DialogFrame Centred(int width, int height);

    // A press here dismisses the dialog: outside the panel, whose right and bottom edges count as outside.
    bool IsOutside(juce::Point<int> position) const { return !panel.contains(position); }
};
}
